#pragma once

namespace tq::engine {

// The standard easing curves; each maps progress 0..1 to 0..1 (out-back overshoots on the way).
enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, OutBack };

// Eased progress at t; exactly 0 at t <= 0 and exactly 1 at t >= 1.
double Evaluate(Ease ease, double t);

}  // namespace tq::engine
