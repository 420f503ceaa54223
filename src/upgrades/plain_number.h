#pragma once
// A value written as a plain decimal number, as the automation inputs and the Leadership header
// show it: the shortest digits that read back as the same double ("0", "1500", "-1", "2.5"),
// in exponent form "1E+20" from 10^15 on.
#include <charconv>
#include <cmath>
#include <string>

#include "core/double_text.h"

namespace tq {

inline std::string PlainNumber(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    const bool exponent = std::fabs(v) >= 1e15 || std::fabs(v) < 1e-5;
    std::string s = ShortestText(v, exponent ? std::chars_format::scientific : std::chars_format::fixed);
    if (!exponent) return s;
    // "1e+20" -> "1E+20", "1.5e-07" -> "1.5E-07"
    const size_t e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
}

// A single-precision value in its own shortest digits ("2.5", "0.1", "3").
inline std::string PlainFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    return ShortestText(v, std::chars_format::fixed);
}

}  // namespace tq
