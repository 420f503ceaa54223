/*
 * Paints a 64 by 64 icon in memory and hands it to SDL for the given window.
 */
#include "app/window_icon.h"

#include <SDL.h>

#include <cstdint>

namespace tq::app {

void SetWindowIcon(SDL_Window* window) {
    constexpr int kSide = 64;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    // Without a surface the window simply keeps the icon it has.
    if (!icon) return;
    auto* pixels = static_cast<uint32_t*>(icon->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const int stride = icon->pitch / 4;
    auto rgba = [icon](int r, int g, int b) { return SDL_MapRGBA(icon->format, r, g, b, 255); };
    const uint32_t tile = rgba(30, 34, 64), cover = rgba(120, 36, 44), edge = rgba(236, 200, 96),
                   pages = rgba(244, 236, 214);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            uint32_t c = tile;
            const bool inBook = x >= 14 && x < 52 && y >= 8 && y < 56;
            if (inBook) {
                const bool border = x < 17 || x >= 49 || y < 11 || y >= 53;
                const bool spine = x >= 17 && x < 22;
                const bool pageEdge = x >= 46 && y >= 11 && y < 53 && (y % 3 != 0);
                const bool emblem = (x - 34) * (x - 34) + (y - 30) * (y - 30) <= 36;
                // The first match wins: border and spine cover the page edges, which cover the
                // emblem, a disc of radius 6.
                c = border || spine ? edge : pageEdge ? pages : emblem ? edge : cover;
            }
            pixels[y * stride + x] = c;
        }
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can be freed here.
    SDL_FreeSurface(icon);
}

}  // namespace tq::app
