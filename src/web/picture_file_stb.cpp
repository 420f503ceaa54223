// The browser build's picture decoding: stb_image (SDL_image's web port cannot be fetched here).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <SDL.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <map>

#include "app/picture_file.h"

namespace tq::app {
namespace {

// The atlases are not in the page's preloaded data: each is fetched from the page's atlas/
// folder into the same path the first time it is asked for, so that the first load carries only
// what the title screen needs. Done: fetched or failed (then the read fails and the plates show).
std::map<std::string, bool>& Fetches() {
    static std::map<std::string, bool> fetches;
    return fetches;
}

void Fetched(const char* file) { Fetches()[file] = true; }

}  // namespace

bool PictureFileReady(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return true;
    auto [it, added] = Fetches().try_emplace(path, false);
    if (!added) return it->second;
    const std::string url = "atlas/" + path.substr(path.find_last_of('/') + 1);
    emscripten_async_wget(url.c_str(), path.c_str(), Fetched, Fetched);
    return false;
}

void PreparePictureFile(const std::string&) {}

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
