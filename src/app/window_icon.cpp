/*
 * Paints a 64 by 64 opaque icon from IconPixel into a temporary SDL surface and gives it to the
 * window, which is left as it was when the surface can't be created.
 */
#include "app/window_icon.h"

#include <SDL.h>

#include "app/logic/icon_pixels.h"

namespace tq::app {

void SetWindowIcon(SDL_Window* window) {
    constexpr int kSide = 64;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    auto* pixels = static_cast<uint32_t*>(icon->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by it, not by kSide.
    const int stride = icon->pitch / 4;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const IconColour c = IconPixel(x, y, kSide);
            pixels[y * stride + x] = SDL_MapRGBA(icon->format, c.r, c.g, c.b, 255);
        }
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface is released here.
    SDL_FreeSurface(icon);
}

}  // namespace tq::app
