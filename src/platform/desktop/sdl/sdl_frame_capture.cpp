#include "platform/desktop/sdl/sdl_frame_capture.h"

#include <SDL.h>

#include <string>

namespace tq::platform {

void SdlFrameCapture::RequestCapture(std::function<void(CaptureResult)> done) { pending_.push_back(std::move(done)); }

void SdlFrameCapture::BeginDraw() {
    for (auto& p : pending_) armed_.push_back(std::move(p));
    pending_.clear();
}

void SdlFrameCapture::Clear() {
    pending_.clear();
    armed_.clear();
}

namespace {

CaptureResult Read(SDL_Renderer* renderer) {
    CaptureResult r;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        r.error = SDL_GetError();
        return r;
    }
    // The window is being drawn into: its drawing surface is the render target, as large as
    // the screen, so the capture takes the whole frame.
    std::optional<PixelSize> target = PixelSize{w, h};
    if (SDL_Texture* t = SDL_GetRenderTarget(renderer)) {
        int tw = 0, th = 0;
        if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0) target = PixelSize{tw, th};
    }
    const PixelSize size = CaptureSize({w, h}, target);
    r.picture.width = size.width;
    r.picture.height = size.height;
    r.picture.rgb.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 3);
    // From the lower-left corner of the frame.
    const SDL_Rect area{0, h - size.height, size.width, size.height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB24, r.picture.rgb.data(), size.width * 3) != 0) {
        r.error = SDL_GetError();
        r.picture = {};
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace

void SdlFrameCapture::Fulfil(SDL_Renderer* renderer) {
    if (armed_.empty()) return;
    const CaptureResult result = Read(renderer);
    std::vector<std::function<void(CaptureResult)>> answering = std::move(armed_);
    armed_.clear();
    for (auto& done : answering) done(result);
}

}  // namespace tq::platform
