/*
 * Loads single PNG files into textures on first request and keeps each result, misses included, in
 * entries_ under key and index. Get returns a reference into that map; it stays valid as others
 * are added, since std::map does not move its nodes.
 */
#include "app/picture_cache.h"

#include <SDL.h>
#include <sys/stat.h>

#include "app/picture_file.h"

namespace tq::app {

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetDirectory,
                           platform::Log& log)
    : renderer_(renderer), log_(log), directory_(std::move(assetDirectory)), atlas_(renderer, directory_ + "/atlas", log) {}

PictureCache::~PictureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const PictureCache::Entry& PictureCache::Get(const std::string& key, int index) {
    // The empty entry goes in before the disk is touched, so after any failure below later calls
    // return it at once.
    auto [it, added] = entries_.try_emplace({key, index});
    if (!added) return it->second;
    const std::string path = directory_ + "/" + key +
                             (index >= 0 ? "/" + std::to_string(index) : std::string()) + ".png";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return it->second;  // no picture: the placeholder
    std::string error;
    if (SDL_Surface* surface = LoadPictureFile(path, error)) {
        it->second.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        it->second.width = surface->w;
        it->second.height = surface->h;
        SDL_FreeSurface(surface);
    } else {
        log_.Warning("图片读取失败: " + path + ": " + error);
    }
    return it->second;
}

}  // namespace tq::app
