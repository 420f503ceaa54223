#pragma once
// Capturing the frame that the screen shows next, for the transition effect of the time-sand
// reset.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tq::platform {

// One captured frame: 24-bit RGB, three bytes a pixel, rows from the top down. The captured
// region is anchored at the frame's lower-left corner when it is smaller than the frame.
struct FramePicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;
};

// A capture's outcome: the picture, or why there is none.
struct CaptureResult {
    bool ok = false;
    std::string error;
    FramePicture picture;
};

struct PixelSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The size a capture takes: each side the smaller of the screen's and the active render
// target's; 90% of the screen (rounded down) when nothing is being drawn into; at least 1.
PixelSize CaptureSize(PixelSize screen, std::optional<PixelSize> renderTarget);

// Answers each request exactly once, with the frame drawn after the request was made (so that
// whatever the game changed before asking shows in the picture). `done` may run at once.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    virtual void RequestCapture(std::function<void(CaptureResult)> done) = 0;
};

// Where nothing is drawn (the headless runner, tests): at once, a black picture of the size a
// capture takes without a render target.
class BlankFrameCapture : public FrameCapture {
public:
    explicit BlankFrameCapture(PixelSize screen) : screen_(screen) {}
    void RequestCapture(std::function<void(CaptureResult)> done) override;

private:
    PixelSize screen_;
};

}  // namespace tq::platform
