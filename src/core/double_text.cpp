#include "core/double_text.h"

#include <double-conversion/double-to-string.h>
#include <double-conversion/strtod.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace tq {
namespace {

using double_conversion::DoubleToStringConverter;

// A finite value as decimal digits: ±0.text × 10^point, text without trailing zeros ("0" for
// zero, with point 1). The room holds the 309 digits of the largest whole double.
struct Digits {
    char text[320];
    int length = 0;
    int point = 0;
    bool negative = false;
};

Digits ToDigits(double v, DoubleToStringConverter::DtoaMode mode) {
    Digits d;
    DoubleToStringConverter::DoubleToAscii(v, mode, 0, d.text, sizeof d.text, &d.negative, &d.length,
                                           &d.point);
    return d;
}

bool IsWhole(const Digits& d) { return d.point >= d.length; }

void AppendNonFinite(std::string& out, double v) {
    if (std::signbit(v)) out += '-';
    out += std::isnan(v) ? "nan" : "inf";
}

void AppendScientific(std::string& out, const Digits& d) {
    out += d.text[0];
    if (d.length > 1) {
        out += '.';
        out.append(d.text + 1, d.length - 1);
    }
    const int exponent = d.point - 1;
    out += exponent < 0 ? "e-" : "e+";
    if (std::abs(exponent) < 10) out += '0';
    out += std::to_string(std::abs(exponent));
}

// d holds v's shortest digits. A whole number prints all of its own digits, which past 2^53 are
// not the shortest ones followed by zeros (2^70 is 1180591620717411303424, not
// 1180591620717411300000).
void AppendFixed(std::string& out, const Digits& d, double v) {
    if (IsWhole(d)) {
        const Digits whole = ToDigits(v, DoubleToStringConverter::FIXED);
        out.append(whole.text, whole.length);
        out.append(whole.point - whole.length, '0');
    } else if (d.point <= 0) {
        out += "0.";
        out.append(-d.point, '0');
        out.append(d.text, d.length);
    } else {
        out.append(d.text, d.point);
        out += '.';
        out.append(d.text + d.point, d.length - d.point);
    }
}

int ScientificLength(const Digits& d) {
    return d.length + (d.length > 1 ? 1 : 0) + 2 + (std::abs(d.point - 1) >= 100 ? 3 : 2);
}

// A whole number's exact digits are as many as its shortest digits and their zeros.
int FixedLength(const Digits& d) {
    if (IsWhole(d)) return d.point;
    return d.point <= 0 ? d.length + 2 - d.point : d.length + 1;
}

// v is a double, or a float widened to one (mode SHORTEST_SINGLE), which is exact.
std::string Format(double v, DoubleToStringConverter::DtoaMode mode, std::chars_format format) {
    std::string out;
    if (!std::isfinite(v)) {
        AppendNonFinite(out, v);
        return out;
    }
    const Digits d = ToDigits(v, mode);
    if (d.negative) out += '-';
    const bool scientific = format == std::chars_format::scientific ||
                            (format != std::chars_format::fixed && ScientificLength(d) < FixedLength(d));
    if (scientific)
        AppendScientific(out, d);
    else
        AppendFixed(out, d, v);
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether [p, last) starts with the lowercase word, in any case.
bool StartsWithWord(const char* p, const char* last, std::string_view word) {
    if (static_cast<size_t>(last - p) < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = p[i] >= 'A' && p[i] <= 'Z' ? static_cast<char>(p[i] - 'A' + 'a') : p[i];
        if (c != word[i]) return false;
    }
    return true;
}

// "inf", "infinity", "nan" or "nan(chars)" at p: the end of the word, or nullptr.
const char* SpecialEnd(const char* p, const char* last, bool& isNan) {
    isNan = false;
    if (StartsWithWord(p, last, "inf")) return StartsWithWord(p, last, "infinity") ? p + 8 : p + 3;
    if (!StartsWithWord(p, last, "nan")) return nullptr;
    isNan = true;
    p += 3;
    if (p == last || *p != '(') return p;
    const char* q = p + 1;
    while (q != last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_')) ++q;
    return q != last && *q == ')' ? q + 1 : p;
}

// The significant digits of a decimal text and their power of ten. Digits past the first
// kKept are folded into one final non-zero digit, which keeps the rounding of every double
// (no double needs more than 767 digits to be told from its neighbours' halfway points).
class SignificantDigits {
public:
    void Add(char c, bool fraction) {
        if (digits_.empty() && c == '0') {
            if (fraction) --exponent_;
        } else if (digits_.size() < kKept) {
            digits_ += c;
            if (fraction) --exponent_;
        } else {
            sticky_ |= c != '0';
            if (!fraction) ++exponent_;
        }
    }
    void AddExponent(int64_t e) { exponent_ += e; }

    // The magnitude, or nothing when it lies beyond the doubles (zero or infinite although
    // the digits are not all zero).
    std::optional<double> Magnitude() {
        if (digits_.empty()) return 0.0;
        if (sticky_) {
            digits_ += '1';
            --exponent_;
        }
        const int64_t leading = exponent_ + static_cast<int64_t>(digits_.size()) - 1;
        if (leading > std::numeric_limits<double>::max_exponent10 ||
            leading < std::numeric_limits<double>::min_exponent10 - 20)
            return std::nullopt;
        const double m = double_conversion::Strtod(
            double_conversion::Vector<const char>(digits_.data(), static_cast<int>(digits_.size())),
            static_cast<int>(exponent_));
        if (m == 0 || std::isinf(m)) return std::nullopt;
        return m;
    }

private:
    static constexpr size_t kKept = 800;
    std::string digits_;
    int64_t exponent_ = 0;
    bool sticky_ = false;
};

}  // namespace

std::string ShortestText(double v) { return Format(v, DoubleToStringConverter::SHORTEST, {}); }

std::string ShortestText(double v, std::chars_format format) {
    return Format(v, DoubleToStringConverter::SHORTEST, format);
}

std::string ShortestText(float v, std::chars_format format) {
    return Format(v, DoubleToStringConverter::SHORTEST_SINGLE, format);
}

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;

    bool isNan = false;
    if (const char* end = SpecialEnd(p, last, isNan)) {
        const double magnitude = isNan ? std::numeric_limits<double>::quiet_NaN()
                                       : std::numeric_limits<double>::infinity();
        value = negative ? -magnitude : magnitude;
        return {end, std::errc()};
    }

    SignificantDigits digits;
    bool any = false;
    for (; p != last && IsDigit(*p); ++p) {
        digits.Add(*p, false);
        any = true;
    }
    if (p != last && *p == '.') {
        const char* q = p + 1;
        for (; q != last && IsDigit(*q); ++q) {
            digits.Add(*q, true);
            any = true;
        }
        if (any) p = q;  // a point alone is no number, "5." is
    }
    if (!any) return {first, std::errc::invalid_argument};

    // An exponent counts only with at least one digit; "1e" and "1e+" end before the "e".
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negativeExponent = q != last && *q == '-';
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            int64_t e = 0;
            for (; q != last && IsDigit(*q); ++q)
                if (e < 1'000'000'000) e = e * 10 + (*q - '0');
            digits.AddExponent(negativeExponent ? -e : e);
            p = q;
        }
    }

    const std::optional<double> magnitude = digits.Magnitude();
    if (!magnitude) return {p, std::errc::result_out_of_range};
    value = negative ? -*magnitude : *magnitude;
    return {p, std::errc()};
}

}  // namespace tq
