/*
 * Uploads one captured picture to the renderer and keeps that texture for as long as the same
 * capture id is asked for.
 */
#include "app/captured_texture.h"

#include <SDL.h>

namespace tq::app {

CapturedTexture::~CapturedTexture() { Release(); }

void CapturedTexture::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    id_ = 0;
}

SDL_Texture* CapturedTexture::Get(int32_t id, const platform::FramePicture& picture) {
    // The id alone decides a hit and the picture is not compared, so changed pixels need a new id
    // or a Release first.
    if (texture_ && id_ == id) return texture_;
    Release();
    const size_t bytes = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3;
    // SDL_UpdateTexture reads height rows of width * 3 bytes, so short data must stop here: 540 x
    // 960 needs 1,555,200 bytes.
    if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() < bytes) return nullptr;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC, picture.width,
                                 picture.height);
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture_, nullptr, picture.rgb.data(), picture.width * 3);
    id_ = id;
    return texture_;
}

}  // namespace tq::app
