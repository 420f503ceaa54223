// The reset's transition: the frame as it was, spun away over the new run.
#include "engine/engine.h"
#include "platform/platform.h"
#include "prestige/restart.h"

namespace tq {

namespace {
constexpr double kWarpSeconds = 1.5;
constexpr float kWarpTurn = 720;
}  // namespace

void ReStart::Start() {
    // Above the battle area and the screens; its coordinates are the screen's, from its centre.
    effectCanvas = &engine.Root().AddChild("effectCanvas");
}

engine::Operation<platform::CaptureResult> ReStart::CaptureCurrentRenderTargetTexture() {
    engine::Operation<platform::CaptureResult> op;
    platform::FrameCapture& capture = platform.capture ? *platform.capture : blankCapture_;
    capture.RequestCapture([op](platform::CaptureResult r) mutable { op.Complete(std::move(r)); });
    return op;
}

void ReStart::PlayTimeWarp(platform::FramePicture picture) {
    capturedTexture = std::move(picture);
    const int32_t id = ++capturedId;
    engine::Node& image = effectCanvas->AddChild("TimeWarpImage");
    image.picture = {"TimeWarpCapture", id};
    image.size = {static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
    engine::TweenManager& tweens = engine.Tweens();
    engine::Sequence s = tweens.NewSequence();
    s.Append(tweens.Scale(image, 0, kWarpSeconds).SetEase(engine::Ease::InCubic));
    s.Join(tweens.Rotate(image, kWarpTurn, kWarpSeconds).SetEase(engine::Ease::InCubic));
    s.Join(tweens.Fade(image, 0, kWarpSeconds).SetEase(engine::Ease::InCubic));
    engine::Node* node = &image;
    ReStart* self = this;
    s.AppendCallback([self, node, id] {
        node->Destroy();
        if (self->capturedId == id) self->capturedTexture.reset();
    });
    s.SetLink(image);
}

}  // namespace tq
