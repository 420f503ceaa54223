#include "core/rounding.h"

#include <cfenv>
#include <cmath>

namespace tq {

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // nearbyint rounds half to even under the default rounding mode.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(previous);
    return rounded / scale;
}

}  // namespace tq
