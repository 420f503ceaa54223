#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/double_text.h"

namespace tq {
namespace {

// A finite decimal: value = (negative ? -1 : 1) × digits × 10^scale. digits has no leading
// zeros except for the value zero, which is the single digit "0".
struct Decimal {
    std::array<char, 32> digits{};
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 1 && digits[0] == '0'; }
    // Exponent of the leading digit: 1234 × 10^2 has exponent 5.
    int Exponent() const { return count - 1 + scale; }
};

// The shortest round-trip digits of a finite double.
Decimal ToDecimal(double value) {
    const std::string text = ShortestText(value, std::chars_format::scientific);
    const char* const end = text.data() + text.size();
    Decimal d;
    const char* p = text.data();
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    d.scale = exponent - (d.count - 1);
    if (d.digits[0] == '0') {  // zero, of either sign
        d.count = 1;
        d.scale = 0;
        d.negative = false;
    }
    return d;
}

enum class Tie { ToEven, AwayFromZero };

// Adds one unit in the last place of the digits, carrying into a new leading digit.
void IncrementLast(Decimal& d) {
    for (int i = d.count - 1; i >= 0; --i) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    for (int i = d.count; i > 0; --i) d.digits[i] = d.digits[i - 1];
    d.digits[0] = '1';
    ++d.count;
}

// Drops the last `cut` digits (cut > 0), rounding by the tie rule on the dropped decimals.
void DropDigits(Decimal& d, int cut, Tie tie) {
    const int keep = d.count - cut;
    bool up = false;
    if (keep >= 0) {
        const int first = d.digits[keep] - '0';
        bool restNonZero = false;
        for (int i = keep + 1; i < d.count; ++i) restNonZero |= d.digits[i] != '0';
        if (first > 5 || (first == 5 && restNonZero)) {
            up = true;
        } else if (first == 5) {
            const bool lastOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
            up = tie == Tie::AwayFromZero || lastOdd;
        }
    }  // keep < 0: the dropped part starts with zeros, so it is below one half
    d.scale += cut;
    d.count = keep > 0 ? keep : 0;
    if (d.count == 0) {
        d.digits[0] = up ? '1' : '0';
        d.count = 1;
        if (!up) {
            d.scale = 0;
            d.negative = false;
        }
        return;
    }
    if (up) IncrementLast(d);
}

// Rounds to `decimals` places after the point.
void RoundToDecimals(Decimal& d, int decimals, Tie tie) {
    if (d.scale < -decimals) DropDigits(d, -decimals - d.scale, tie);
}

// Rounds to `significant` digits.
void RoundToSignificant(Decimal& d, int significant, Tie tie) {
    if (d.count > significant) DropDigits(d, d.count - significant, tie);
}

// Removes trailing zeros; the value is unchanged.
void Trim(Decimal& d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') {
        --d.count;
        ++d.scale;
    }
}

// Fixed-point text without trailing fractional zeros: "12.35", "2", "0.005", "1200".
void AppendFixed(std::string& out, Decimal d) {
    Trim(d);
    if (d.negative && !d.IsZero()) out += '-';
    const std::string_view digits(d.digits.data(), d.count);
    if (d.scale >= 0) {
        out += digits;
        if (!d.IsZero()) out.append(d.scale, '0');
        return;
    }
    const int intLen = d.count + d.scale;
    if (intLen > 0) {
        out += digits.substr(0, intLen);
        out += '.';
        out += digits.substr(intLen);
    } else {
        out += "0.";
        out.append(-intLen, '0');
        out += digits;
    }
}

// Mantissa and exponent: "1.235" + sep + exponent, exponent digits padded to minExpDigits.
void AppendExponent(std::string& out, Decimal d, std::string_view sep, bool plusSign,
                    int minExpDigits) {
    Trim(d);
    if (d.negative) out += '-';
    out += d.digits[0];
    if (d.count > 1) {
        out += '.';
        out.append(d.digits.data() + 1, d.count - 1);
    }
    out += sep;
    int exponent = d.Exponent();
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    char buf[8];
    auto res = std::to_chars(buf, buf + sizeof buf, exponent);
    out.append(minExpDigits - std::min<int>(minExpDigits, res.ptr - buf), '0');
    out.append(buf, res.ptr);
}

// The plain form of a number: fixed below 10^15, the round-trip exponent form from there on.
std::string Plain(const Decimal& d) {
    std::string out;
    if (!d.IsZero() && d.Exponent() >= 15)
        AppendExponent(out, d, "E", true, 2);
    else
        AppendFixed(out, d);
    return out;
}

// The "0.###e0" pattern.
std::string Scientific(Decimal d) {
    RoundToSignificant(d, 4, Tie::AwayFromZero);
    std::string out;
    AppendExponent(out, d, "e", false, 1);
    return out;
}

// d divided by 10^unitExponent, rounded to 2 decimals (ties to even), then the unit text.
std::string WithUnit(Decimal d, int unitExponent, std::string_view unit) {
    d.scale -= unitExponent;
    RoundToDecimals(d, 2, Tie::ToEven);
    std::string out;
    AppendFixed(out, d);
    out += unit;
    return out;
}

const char* NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// English short scale: unit k is 10^(6 + 3k), up to 10^63.
constexpr std::array<std::string_view, 19> kEnglishUnits = {
    "M",  "B",  "T",  "Qa",  "Qi",  "Sx",  "Sp",  "Oc",  "No", "Dc",
    "Ud", "Td", "Qad", "Qid", "Sxd", "Spd", "Ocd", "Nod", "Vg"};
constexpr std::array<double, 20> kEnglishFrom = {1e6,  1e9,  1e12, 1e15, 1e18, 1e21, 1e24,
                                                 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45,
                                                 1e48, 1e51, 1e54, 1e57, 1e60, 1e63};

// Chinese units: unit k is 10^(4k + 4); the first range starts at 10^5, the others at their
// unit; the sequence repeats with a star from 10^64 up to 10^124.
constexpr std::array<std::string_view, 30> kChineseUnits = {
    "万",  "亿",  "兆",  "京",  "垓",  "秭",  "穰",  "沟",  "涧",  "正",
    "载",  "极",  "恒河沙",  "阿僧祇",  "那由他",  "万*", "亿*", "兆*", "京*", "垓*",
    "秭*", "穰*", "沟*", "涧*", "正*", "载*", "极*", "恒河沙*", "阿僧祇*", "那由他*"};
constexpr std::array<double, 31> kChineseFrom = {
    1e5,  1e8,  1e12, 1e16, 1e20, 1e24,  1e28,  1e32,  1e36,  1e40,  1e44,
    1e48, 1e52, 1e56, 1e60, 1e64, 1e68,  1e72,  1e76,  1e80,  1e84,  1e88,
    1e92, 1e96, 1e100, 1e104, 1e108, 1e112, 1e116, 1e120, 1e124};

// Index of the range holding v in a table of ascending range starts; v ≥ from[0], v < last.
template <size_t N>
size_t RangeIndex(const std::array<double, N>& from, double v) {
    size_t i = 0;
    while (v >= from[i + 1]) ++i;
    return i;
}

}  // namespace

std::string ShowNum(double Cost, int32_t numberFormat) {
    const double v = std::floor(Cost);
    if (!std::isfinite(v)) return NonFinite(v);
    const Decimal d = ToDecimal(v);
    switch (numberFormat) {
        case number_format::Scientific:
            if (v >= 1e6) return Scientific(d);
            break;
        case number_format::English:
            if (v >= kEnglishFrom.back()) return Scientific(d);
            if (v >= kEnglishFrom.front()) {
                const size_t i = RangeIndex(kEnglishFrom, v);
                return WithUnit(d, 6 + 3 * static_cast<int>(i), kEnglishUnits[i]);
            }
            break;
        case number_format::Chinese:
            if (v >= kChineseFrom.back()) return Scientific(d);
            if (v >= kChineseFrom.front()) {
                const size_t i = RangeIndex(kChineseFrom, v);
                return WithUnit(d, 4 + 4 * static_cast<int>(i), kChineseUnits[i]);
            }
            break;
        default:
            break;
    }
    return Plain(d);
}

std::string ShowNumSmall(double Cost, int32_t numberFormat) {
    if (std::isnan(Cost) || Cost >= 1000) return ShowNum(Cost, numberFormat);
    if (std::isinf(Cost)) return NonFinite(Cost);
    Decimal d = ToDecimal(Cost);
    RoundToDecimals(d, 3, Tie::ToEven);
    return Plain(d);
}

std::string ShowCostTime(int64_t seconds) {
    std::string out;
    int64_t rest = seconds;
    if (rest >= 86400) {
        out += std::to_string(rest / 86400) + "天";
        rest %= 86400;
    }
    if (rest >= 3600) {
        out += std::to_string(rest / 3600) + "小时";
        rest %= 3600;
    }
    if (rest >= 60) {
        out += std::to_string(rest / 60) + "分钟";
        rest %= 60;
    }
    if (rest > 0 || out.empty()) out += std::to_string(rest) + "秒";
    return out;
}

}  // namespace tq
