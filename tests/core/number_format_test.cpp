/*
 * Checks the text that amounts and durations are turned into under the Chinese, English and
 * scientific formats. Most tests are tables of value, format and expected text run through
 * ExpectShowNum, while the two unit sweeps build their values from powers of ten. Together they
 * fix the order of the rules: an amount is floored first, stays plain below the first unit, takes
 * a unit with at most two decimals, and changes to exponent form beyond the last unit.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tq {
namespace {

constexpr int32_t kChinese = number_format::Chinese;
constexpr int32_t kEnglish = number_format::English;
constexpr int32_t kScientific = number_format::Scientific;

struct Case {
    double value;
    int32_t format;
    std::string expected;
};

void ExpectShowNum(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Names the failing row, as the loop would otherwise report the same source line for each
        // of them.
        SCOPED_TRACE("value " + std::to_string(c.value) + " format " + std::to_string(c.format));
        EXPECT_EQ(ShowNum(c.value, c.format), c.expected);
    }
}

// 10^e as the compiler would read the literal "1e<e>", so the table edges are the exact doubles
// the game compares with.
double Pow10(int e) { return std::stod("1e" + std::to_string(e)); }
// Builds the number as text and parses it once, for example "1.500000e6". Multiplying by a power
// of ten could add a rounding error of its own and move a value off its edge.
double Scaled(double mantissa, int e) {
    return std::stod(std::to_string(mantissa) + "e" + std::to_string(e));
}

TEST(ShowNumChinese, EveryUnitCoversItsWholeRange) {
    const std::vector<std::string> units = {
        "万",  "亿",  "兆",  "京",  "垓",  "秭",  "穰",  "沟",  "涧",  "正",
        "载",  "极",  "恒河沙",  "阿僧祇",  "那由他",  "万*", "亿*", "兆*", "京*", "垓*",
        "秭*", "穰*", "沟*", "涧*", "正*", "载*", "极*", "恒河沙*", "阿僧祇*", "那由他*"};
    for (size_t i = 0; i < units.size(); ++i) {
        // Each unit is 10^4 times the one before, starting at 10^4. The starred names begin a
        // second round at index 15, which is 10^64, and the last one starts at 10^120.
        const int e = 4 + 4 * static_cast<int>(i);
        SCOPED_TRACE(units[i]);
        // The first unit is used only from 100000 on, so 10^4 itself would print as plain digits;
        // the sweep starts one power higher here.
        if (i == 0)
            EXPECT_EQ(ShowNum(Pow10(5), kChinese), "10万");
        else
            EXPECT_EQ(ShowNum(Pow10(e), kChinese), "1" + units[i]);
        // 1.5 * 10^(e+2) is 150 of the unit, and 9.999 * 10^(e+3) is 9999 of it, close to the top
        // of its range.
        EXPECT_EQ(ShowNum(Scaled(1.5, e + 2), kChinese), "150" + units[i]);
        EXPECT_EQ(ShowNum(Scaled(9.999, e + 3), kChinese), "9999" + units[i]);
    }
}

TEST(ShowNumChinese, RangeEdges) {
    // 123456 / 10^4 = 12.3456 rounds to 12.35. 1e63 is still 1000 of the 10^60 unit, 1e64 opens
    // the starred round, and at 1e124 no unit is left, so the exponent form takes over.
    ExpectShowNum({
        {0, kChinese, "0"},
        {99999, kChinese, "99999"},
        {100000, kChinese, "10万"},
        {123456, kChinese, "12.35万"},
        {1e8, kChinese, "1亿"},
        // Rounding up to the next unit's size keeps the unit.
        {99999999, kChinese, "10000万"},
        {1.5e70, kChinese, "150亿*"},
        {1e63, kChinese, "1000那由他"},
        {1e64, kChinese, "1万*"},
        {std::nextafter(1e124, 0.0), kChinese, "10000那由他*"},
        {1e124, kChinese, "1e124"},
        {1.2345e130, kChinese, "1.235e130"},
        {1e308, kChinese, "1e308"},
    });
}

TEST(ShowNumEnglish, EveryUnitCoversItsWholeRange) {
    const std::vector<std::string> units = {"M",  "B",  "T",   "Qa",  "Qi",  "Sx",  "Sp",
                                            "Oc", "No", "Dc",  "Ud",  "Td",  "Qad", "Qid",
                                            "Sxd", "Spd", "Ocd", "Nod", "Vg"};
    for (size_t i = 0; i < units.size(); ++i) {
        // English units are 10^3 apart from 10^6 up, so the nineteenth, Vg, stands for 10^60.
        const int e = 6 + 3 * static_cast<int>(i);
        SCOPED_TRACE(units[i]);
        EXPECT_EQ(ShowNum(Pow10(e), kEnglish), "1" + units[i]);
        EXPECT_EQ(ShowNum(Scaled(1.5, e + 1), kEnglish), "15" + units[i]);
        EXPECT_EQ(ShowNum(Scaled(9.99, e + 2), kEnglish), "999" + units[i]);
    }
}

TEST(ShowNumEnglish, RangeEdges) {
    // Trailing zeros are dropped, so 1.50 becomes 1.5M and 2.00 becomes 2M. The double just below
    // 1e63 rounds to 1000Vg, while 1e63 itself is already past the last unit.
    ExpectShowNum({
        {999999, kEnglish, "999999"},
        {1000000, kEnglish, "1M"},
        {1234567, kEnglish, "1.23M"},
        {1500000, kEnglish, "1.5M"},
        {2000000, kEnglish, "2M"},
        {999999999, kEnglish, "1000M"},
        {std::nextafter(1e63, 0.0), kEnglish, "1000Vg"},
        {1e63, kEnglish, "1e63"},
        {1.5e100, kEnglish, "1.5e100"},
    });
}

TEST(ShowNumScientific, PatternAndMantissaRounding) {
    // Below 10^6 the digits stay plain; from there the mantissa keeps at most three decimals.
    // 1234500 is 1.2345e6 and gives 1.235, where half-to-even would give 1.234.
    ExpectShowNum({
        {999999.9, kScientific, "999999"},
        {1e6, kScientific, "1e6"},
        {1234567, kScientific, "1.235e6"},
        {1234400, kScientific, "1.234e6"},
        {1234500, kScientific, "1.235e6"},  // the pattern rounds a half away from zero
        {1200000, kScientific, "1.2e6"},
        {9999499, kScientific, "9.999e6"},
        {9999600, kScientific, "1e7"},  // mantissa carry moves to the next exponent
        {9.9996e99, kScientific, "1e100"},
        {1e124, kScientific, "1e124"},
        {1.5e70, kScientific, "1.5e70"},
    });
}

TEST(ShowNum, FractionsAreFlooredBeforeAnyRule) {
    // Flooring goes towards negative infinity, so -0.5 becomes -1 and not 0. 1e8 - 0.5 becomes
    // 99999999 first, which is why it shows as 10000万 and not as 1亿.
    ExpectShowNum({
        {12.9, kChinese, "12"},
        {12.9, kEnglish, "12"},
        {12.9, kScientific, "12"},
        {99999.99, kChinese, "99999"},
        {999999.99, kEnglish, "999999"},
        {0.99, kChinese, "0"},
        {-0.5, kChinese, "-1"},
        {1e8 - 0.5, kChinese, "10000万"},
    });
}

// Ties are decided on the decimal value of the amount: v / 10^k is exact in decimal, so a 5
// followed by nothing is a true tie and goes to the even neighbour.
TEST(ShowNum, UnitQuotientRoundsHalfToEven) {
    // 12.345 has no exact binary form, so rounding a double quotient could fall on either side.
    // The rows pair true ties with amounts one off the tie to catch that.
    ExpectShowNum({
        {123450, kChinese, "12.34万"},   // 12.345 -> even 4
        {123350, kChinese, "12.34万"},   // 12.335 -> even 4
        {123451, kChinese, "12.35万"},   // above the half
        {123449, kChinese, "12.34万"},
        {100050, kChinese, "10万"},      // 10.005 -> 10.00, not 10.01
        {100150, kChinese, "10.02万"},   // 10.015 -> 10.02
        {1005000, kEnglish, "1M"},
        {1015000, kEnglish, "1.02M"},
        {1025000, kEnglish, "1.02M"},
        {1025001, kEnglish, "1.03M"},
        {1.2345e17, kChinese, "12.34京"},
        {1.2355e17, kChinese, "12.36京"},
    });
}

TEST(ShowNum, NegativeAndUnknownFormatsArePlain) {
    // Negative amounts never get a unit or the scientific pattern, whatever their size, and
    // negative zero loses its sign. 999999999999999, with fifteen digits, is the largest whole
    // number still written out in full.
    ExpectShowNum({
        {-1234567, kChinese, "-1234567"},
        {-1234567, kEnglish, "-1234567"},
        {-1234567, kScientific, "-1234567"},
        {-0.0, kChinese, "0"},
        {1234567, 3, "1234567"},
        {1234567, -1, "1234567"},
        {999999999999999, 3, "999999999999999"},
        // From 10^15 on the plain form is the round-trip exponent form.
        {1e15, 3, "1E+15"},
        {1e20, 3, "1E+20"},
        {123456789012345678.0, 3, "1.2345678901234568E+17"},
        {-1e20, kChinese, "-1E+20"},
        {-1e300, kScientific, "-1E+300"},
    });
}

TEST(ShowNum, NonFiniteValuesShowAWord) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 7 is not a known format; it is included to show that the word does not depend on the format.
    for (int32_t format : {kChinese, kEnglish, kScientific, 7}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(ShowNum(nan, format), "NaN");
        EXPECT_EQ(ShowNum(inf, format), "Infinity");
        EXPECT_EQ(ShowNum(-inf, format), "-Infinity");
        EXPECT_EQ(ShowNumSmall(nan, format), "NaN");
        EXPECT_EQ(ShowNumSmall(inf, format), "Infinity");
        EXPECT_EQ(ShowNumSmall(-inf, format), "-Infinity");
    }
}

TEST(ShowNumSmall, ThreeDecimalsBelowAThousandThenShowNum) {
    // Below a thousand, up to three decimals are kept and ties go to the even digit. 1000.5
    // already goes through ShowNum, which floors it to 1000. -1.23456 keeps its decimals here,
    // while -0.0004 rounds to zero and must not print as "-0".
    const std::vector<Case> cases = {
        {12.34567, kChinese, "12.346"},
        {1000.5, kChinese, "1000"},
        {1000.5, kScientific, "1000"},
        {999.9994, kChinese, "999.999"},
        {999.9995, kChinese, "1000"},   // tie, 9 is odd: rounds up
        {0.0005, kChinese, "0"},        // tie, goes to the even 0
        {0.0015, kChinese, "0.002"},
        {0.0025, kChinese, "0.002"},
        {0.5, kChinese, "0.5"},
        {0.1 + 0.2, kChinese, "0.3"},
        {5, kChinese, "5"},
        {-1.23456, kChinese, "-1.235"},
        {-0.0004, kChinese, "0"},
        {123456.7, kChinese, "12.35万"},
        {1234567.8, kEnglish, "1.23M"},
        {1234567.8, kScientific, "1.235e6"},
        {-1e20, kChinese, "-1E+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(ShowNumSmall(c.value, c.format), c.expected);
    }
}

TEST(ShowCostTime, WritesOnlyTheNonZeroParts) {
    // Parts that are zero are left out, but a duration of zero still needs a text and gives 0秒.
    // 172799 = 86400 + 23 * 3600 + 59 * 60 + 59 uses all four parts. Days are the largest unit, so
    // 34560000 seconds stay 400 days.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0秒"},
        {59, "59秒"},
        {60, "1分钟"},
        {3600, "1小时"},
        {3661, "1小时1分钟1秒"},
        {86400, "1天"},
        {86460, "1天1分钟"},
        {90000, "1天1小时"},
        {172799, "1天23小时59分钟59秒"},
        {43200 * 2 * 400, "400天"},
        {-5, "-5秒"},
    };
    for (const auto& [seconds, expected] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(ShowCostTime(seconds), expected);
    }
}

}  // namespace
}  // namespace tq
