#pragma once
// How well a text colour reads on the colour behind it, by the WCAG 2 contrast ratio.
#include "core/registry.h"

namespace tq::app {

// The relative luminance of a colour's sRGB channels (its alpha is not looked at), 0..1.
double RelativeLuminance(const Color& c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const Color& a, const Color& b);
// The ratio a text of `pixels` height needs: 4.5, or 3 for text of 18 pixels and more.
double RequiredContrast(float pixels);

}  // namespace tq::app
