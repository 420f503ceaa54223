#pragma once
// The texture of the frame the time-sand reset captured, made once from its pixels while the
// transition shows it.
#include <cstdint>

#include "platform/frame_capture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tq::app {

class CapturedTexture {
public:
    explicit CapturedTexture(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~CapturedTexture();
    CapturedTexture(const CapturedTexture&) = delete;
    CapturedTexture& operator=(const CapturedTexture&) = delete;

    // The texture of capture `id`, made from `picture` the first time; none if it cannot be made.
    SDL_Texture* Get(int32_t id, const platform::FramePicture& picture);
    // The transition is over: the texture goes.
    void Release();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int32_t id_ = 0;
};

}  // namespace tq::app
