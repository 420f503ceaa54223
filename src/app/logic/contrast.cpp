/*
 * Undoes the sRGB curve of each channel, weighs the channels into a luminance and compares two
 * luminances as a ratio.
 */
#include "app/logic/contrast.h"

#include <algorithm>
#include <cmath>

namespace tq::app {
namespace {

double Linear(float channel) {
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const Color& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// Order does not matter. Mid grey (0.5) has luminance 0.214, so on white it gives 1.05 / 0.264,
// about 3.98: enough at 18 pixels, too little below.
double ContrastRatio(const Color& a, const Color& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double RequiredContrast(float pixels) { return pixels >= 18 ? 3.0 : 4.5; }

}  // namespace tq::app
