#pragma once
#include <cmath>
#include <numbers>

namespace tq::engine {

// The standard easing curves; each maps progress 0..1 to 0..1 (out-back overshoots on the way).
enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, OutBack };

// Eased progress at t; exactly 0 at t <= 0 and exactly 1 at t >= 1. Inline: every live tween
// evaluates it every frame.
inline double Evaluate(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine: return -(std::cos(std::numbers::pi * t) - 1) / 2;
        case Ease::OutBack: {
            constexpr double c1 = 1.70158, c3 = c1 + 1;
            const double u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace tq::engine
