/*
 * Turns a picture key into a texture and a pair of UV corners. The constructor reads just the
 * index and the credits; an atlas image is decoded and uploaded inside Find, when one of its
 * pictures is first wanted. atlases_ runs parallel to index_.Atlases(), so a place's atlas number
 * selects both the file name and the texture slot. The destructor frees the textures, so the
 * renderer must outlive this object.
 */
#include "app/picture_atlas.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "app/picture_file.h"

namespace tq::app {
namespace {

// A file that cannot be opened gives an empty string, with no error raised.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PictureAtlas::PictureAtlas(SDL_Renderer* renderer, std::string directory, platform::Log& log)
    : renderer_(renderer), log_(log), directory_(std::move(directory)) {
    index_ = AtlasIndex::Parse(ReadText(directory_ + "/index.tsv"));
    atlases_.resize(index_.Atlases().size());
    credits_ = ReadText(directory_ + "/credits.txt");
    if (!index_.Empty())
        log_.Info("图集: " + std::to_string(index_.Size()) + " 张图片, " + std::to_string(atlases_.size()) + " 个图集");
}

PictureAtlas::~PictureAtlas() {
    for (Atlas& a : atlases_)
        if (a.texture) SDL_DestroyTexture(a.texture);
}

void PictureAtlas::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    for (size_t k = 0; k < atlases_.size(); ++k)
        if (!atlases_[k].tried) PreparePictureFile(directory_ + "/" + index_.Atlases()[k]);
}

PictureAtlas::Lookup PictureAtlas::Find(std::string_view key, float pixels) {
    const AtlasPlace* place = index_.Find(key, pixels);
    if (!place) return {};
    Atlas& atlas = atlases_[static_cast<size_t>(place->atlas)];
    if (!atlas.tried) {
        const std::string path = directory_ + "/" + index_.Atlases()[static_cast<size_t>(place->atlas)];
        // tried stays false here, so a later call asks again until the file is ready.
        if (!PictureFileReady(path)) return {{}, true};
        // Set before the load, so a broken atlas is read and logged once and then simply misses.
        atlas.tried = true;
        std::string error;
        if (SDL_Surface* surface = LoadPictureFile(path, error)) {
            atlas.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            atlas.width = surface->w;
            atlas.height = surface->h;
            SDL_FreeSurface(surface);
            // Renderers that filter (the browser's) scale the pictures smoothly.
            if (atlas.texture) SDL_SetTextureScaleMode(atlas.texture, SDL_ScaleModeLinear);
        }
        if (!atlas.texture) log_.Warning("图集读取失败: " + path + (error.empty() ? "" : ": " + error));
    }
    if (!atlas.texture) return {};
    const float w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
    // Pixel places become fractions of the atlas: x 256 and w 128 in an atlas 1024 wide give u
    // from 0.25 to 0.375.
    Picture picture{atlas.texture,
                    ImVec2(static_cast<float>(place->x) / w, static_cast<float>(place->y) / h),
                    ImVec2(static_cast<float>(place->x + place->w) / w, static_cast<float>(place->y + place->h) / h),
                    place};
    return {picture, false};
}

void PictureAtlas::CountFallback(std::string_view key, bool pending) {
    if (pending || !index_.Has(key)) return;
    ++fallbacks_;
    if (reported_.insert(std::string(key)).second) log_.Warning("占位图代替了图集里的图片: " + std::string(key));
}

}  // namespace tq::app
