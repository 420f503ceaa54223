/*
 * Works out how large a captured picture is and, where nothing is drawn, answers a capture request
 * with a black picture of that size before the request returns.
 */
#include "platform/frame_capture.h"

#include <algorithm>

namespace tq::platform {

PixelSize CaptureSize(PixelSize screen, std::optional<PixelSize> renderTarget) {
    PixelSize s;
    if (renderTarget) {
        s = {std::min(screen.width, renderTarget->width), std::min(screen.height, renderTarget->height)};
    } else {
        // 90% rounded down, in whole numbers so no rounding of a product can make it 1 more.
        s = {static_cast<int32_t>(static_cast<int64_t>(screen.width) * 9 / 10),
             static_cast<int32_t>(static_cast<int64_t>(screen.height) * 9 / 10)};
    }
    // A zero or negative side gives 1, and so does a 1-pixel screen at 90% (1 * 9 / 10 = 0), so
    // the picture has at least one pixel.
    return {std::max(s.width, 1), std::max(s.height, 1)};
}

void BlankFrameCapture::RequestCapture(std::function<void(CaptureResult)> done) {
    CaptureResult r;
    r.ok = true;
    const PixelSize size = CaptureSize(screen_, std::nullopt);
    r.picture.width = size.width;
    r.picture.height = size.height;
    r.picture.rgb.assign(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 3, 0);
    done(std::move(r));
}

}  // namespace tq::platform
