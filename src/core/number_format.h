#pragma once
#include <cstdint>
#include <string>

namespace tq {

// Values of GameData::Set2, the number format the player picked in the settings.
namespace number_format {
inline constexpr int32_t Chinese = 0;     // 万, 亿, 兆 ... 那由他, then the starred repeat
inline constexpr int32_t English = 1;     // M, B, T ... Vg (short scale)
inline constexpr int32_t Scientific = 2;  // 1.235e7
}  // namespace number_format

// Every displayed amount. The amount is floored to a whole number first; fractions never show.
//
// Decimal semantics, used by every rounding below: an amount stands for the decimal of its
// shortest round-trip form (the digits ShortestText prints), and dividing by a unit (always a
// power of ten) only moves the decimal point. Rounding therefore decides on those decimal
// digits, not on a scaled binary product, so a true tie such as 100,050 / 10^4 = 10.005 is a
// tie and goes to even (10万), where scaling the binary double by 100 would land on either side
// of .5 by accident.
//
// - Unit texts (Chinese and English): quotient rounded to 2 decimals, round half to even,
//   trailing zeros dropped ("12.35万", "2M"). A quotient that rounds up to the next unit's
//   size keeps its unit (999,999,999 shows "1000M").
// - The "0.###e0" pattern: mantissa of 1 to 4 significant digits, rounded half away from zero
//   (as a numeric format pattern rounds), trailing zeros dropped, exponent without "+" or
//   leading zeros; a mantissa that rounds up to 10 moves to the next exponent (9,999,600 shows
//   "1e7").
// - Plain whole number: below 10^15 in magnitude the integer digits ("-42", "999999"); from
//   10^15 on the shortest round-trip digits in exponent form "1E+20",
//   "1.2345678901234568E+17", as the round-trip form prints such doubles. Zero of either sign
//   shows "0".
// - Not a number shows "NaN", infinities "Infinity" and "-Infinity", in every format.
std::string ShowNum(double Cost, int32_t numberFormat);

// Amounts that may have fractions (Aether): below 1000 the value rounded to 3 decimals (round
// half to even on its decimal digits, as above) in shortest form ("12.346", "0.5", "-3");
// from 1000 on, ShowNum.
std::string ShowNumSmall(double Cost, int32_t numberFormat);

// A duration: "{d}天{h}小时{m}分钟{s}秒", leaving out the parts that are zero, with "0秒"
// for nothing at all (3661 gives "1小时1分钟1秒", 90000 gives "1天1小时"). A negative duration
// writes its seconds alone ("-5秒").
std::string ShowCostTime(int64_t seconds);

}  // namespace tq
