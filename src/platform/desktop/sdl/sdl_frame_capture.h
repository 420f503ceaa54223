#pragma once
// The window's frame capture: a request is answered with the pixels of the next frame drawn
// after it, read from the renderer before that frame is presented.
#include <functional>
#include <vector>

#include "platform/frame_capture.h"

struct SDL_Renderer;

namespace tq::platform {

class SdlFrameCapture : public FrameCapture {
public:
    void RequestCapture(std::function<void(CaptureResult)> done) override;
    // Called as a frame starts to be drawn: the requests made so far are answered with it.
    void BeginDraw();
    // Called once the frame is drawn and before it is presented.
    void Fulfil(SDL_Renderer* renderer);
    // Drops every request unanswered (the game that asked is gone).
    void Clear();

private:
    std::vector<std::function<void(CaptureResult)>> pending_;
    std::vector<std::function<void(CaptureResult)>> armed_;
};

}  // namespace tq::platform
