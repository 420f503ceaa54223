// The browser build's picture decoding: stb_image (SDL_image's web port cannot be fetched here).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <SDL.h>

#include "app/picture_file.h"

namespace tq::app {

void StartPictureDecoding() {}

void StopPictureDecoding() {}

SDL_Surface* LoadPictureFile(const std::string& path, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        for (int y = 0; y < h; ++y)
            SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, pixels + y * w * 4,
                       static_cast<size_t>(w) * 4);
    } else {
        error = SDL_GetError();
    }
    stbi_image_free(pixels);
    return surface;
}

}  // namespace tq::app
