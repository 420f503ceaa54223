/*
 * Doubles and floats are printed with ShortestText and doubles read with ReadDouble, and both are
 * held to the behaviour of std::to_chars and std::from_chars. Fixed tables give the expected
 * texts, values and error codes in every build. Where the standard library has the floating-point
 * overloads, the same inputs and large sets of random ones are also compared with it directly.
 * Values are compared as bit patterns, because == cannot tell -0 from 0 and fails for NaN.
 */
#include "core/double_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "support/bits.h"

// Where the standard library has the double overloads (the desktop's), every text is also
// compared with them byte for byte; the tables of expected texts hold in every build.
#if defined(__cpp_lib_to_chars)
#define TQ_HAVE_STD_DOUBLE_CHARS 1
#endif

namespace tq {
namespace {

using std::chars_format;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

#ifdef TQ_HAVE_STD_DOUBLE_CHARS
// std::to_chars in the plain form (no format), in fixed or in scientific form.
template <class T>
std::string StdText(T v, const chars_format* format) {
    // Fixed form is the longest: the largest double has 309 digits, and the smallest takes "0.",
    // 323 zeros and a digit, 326 characters, so both fit with a sign.
    char buffer[400];
    // The plain form needs its own overload, which picks the shorter of fixed and scientific; a
    // null pointer selects it here.
    const auto r = format ? std::to_chars(buffer, buffer + sizeof buffer, v, *format)
                          : std::to_chars(buffer, buffer + sizeof buffer, v);
    // EXPECT is used because ASSERT returns without a value, which a function returning a string
    // cannot do.
    EXPECT_EQ(r.ec, std::errc());
    // std::to_chars writes no terminating zero, so the length has to come from r.ptr.
    return std::string(buffer, r.ptr);
}
#endif

// The value's three texts, each compared with the standard library's where it has them, and
// each read back to the same bits.
void ExpectAsStandardAndReadsBack(double v) {
    const std::string plain = ShortestText(v);
    const std::string fixed = ShortestText(v, chars_format::fixed);
    const std::string scientific = ShortestText(v, chars_format::scientific);
#ifdef TQ_HAVE_STD_DOUBLE_CHARS
    // Named constants, because StdText takes the format by address.
    const chars_format kFixed = chars_format::fixed, kScientific = chars_format::scientific;
    // The bits go into the failure message since they identify the value exactly, even where the
    // text itself is what is wrong.
    ASSERT_EQ(plain, StdText(v, static_cast<const chars_format*>(nullptr))) << testing::BitCast<uint64_t>(v);
    ASSERT_EQ(fixed, StdText(v, &kFixed)) << testing::BitCast<uint64_t>(v);
    ASSERT_EQ(scientific, StdText(v, &kScientific)) << testing::BitCast<uint64_t>(v);
#endif
    // The text of a NaN does not carry its payload, so reading it back need not give the same
    // bits.
    if (std::isnan(v)) return;
    for (const std::string* text : {&plain, &fixed, &scientific}) {
        double back = 0;
        const auto r = ReadDouble(text->data(), text->data() + text->size(), back);
        ASSERT_EQ(r.ec, std::errc()) << *text;
        // Reading must use up the whole text; stopping early could still give a plausible number.
        ASSERT_EQ(r.ptr, text->data() + text->size()) << *text;
        ASSERT_EQ(testing::BitCast<uint64_t>(back), testing::BitCast<uint64_t>(v)) << *text;
    }
}

// The value has to stay a float all the way. Widened to double, 0.1f would need the digits
// 0.10000000149011612, while as a float 0.1 is enough.
void ExpectFloatAsStandard(float v) {
#ifdef TQ_HAVE_STD_DOUBLE_CHARS
    for (const chars_format format : {chars_format::fixed, chars_format::scientific})
        ASSERT_EQ(ShortestText(v, format), StdText(v, &format)) << testing::BitCast<uint32_t>(v);
#else
    (void)v;
#endif
}

// A null fixed text means the form is too long for the table; it is then checked only against the
// standard library, or by a separate expectation.
struct TextCase {
    double value;
    const char* plain;
    const char* fixed;
    const char* scientific;
};

TEST(DoubleText, EdgeValuesPrintAsTheStandardLibraryPrintsThem) {
    // Up to 2^53 every whole number has its own double, and from there on they lie 2 apart, which
    // is why the table steps from at2To53 to at2To53 + 2.
    const double below2To53 = 9007199254740991.0, at2To53 = 9007199254740992.0;
    const TextCase cases[] = {
        {0.0, "0", "0", "0e+00"},
        {-0.0, "-0", "-0", "-0e+00"},
        {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004", "3.0000000000000004e-01"},
        {0.1, "0.1", "0.1", "1e-01"},
        {300, "300", "300", "3e+02"},
        {-42.5, "-42.5", "-42.5", "-4.25e+01"},
        // Fixed while no longer than scientific: 0.001 ties at five characters, 1e-05 is shorter.
        {0.001, "0.001", "0.001", "1e-03"},
        {1e-5, "1e-05", "0.00001", "1e-05"},
        {1.5e-7, "1.5e-07", "0.00000015", "1.5e-07"},
        {1e15, "1e+15", "1000000000000000", "1e+15"},
        {123456789012345.6, "123456789012345.6", "123456789012345.6", "1.234567890123456e+14"},
        {below2To53, "9007199254740991", "9007199254740991", "9.007199254740991e+15"},
        {at2To53, "9007199254740992", "9007199254740992", "9.007199254740992e+15"},
        {at2To53 + 2, "9007199254740994", "9007199254740994", "9.007199254740994e+15"},
        // A whole number in fixed form shows its exact digits, not the shortest ones and zeros.
        {123456789012345680000.0, "123456789012345683968", "123456789012345683968",
         "1.2345678901234568e+20"},
        {1e20, "1e+20", "100000000000000000000", "1e+20"},
        {1e21, "1e+21", "1000000000000000000000", "1e+21"},
        {1e23, "1e+23", "99999999999999991611392", "1e+23"},
        // 22 characters either way: the tie goes to fixed, with the exact digits of 2^70.
        {std::ldexp(1.0, 70), "1180591620717411303424", "1180591620717411303424", "1.1805916207174113e+21"},
        {std::ldexp(1.0, 73), "9.44473296573929e+21", "9444732965739290427392", "9.44473296573929e+21"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308", nullptr, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::lowest(), "-1.7976931348623157e+308", nullptr, "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308", nullptr, "2.2250738585072014e-308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324", nullptr, "5e-324"},
        {-std::numeric_limits<double>::denorm_min(), "-5e-324", nullptr, "-5e-324"},
        {2.225073858507201e-308, "2.225073858507201e-308", nullptr, "2.225073858507201e-308"},
        {1e-300, "1e-300", nullptr, "1e-300"},
        {1e100, "1e+100", nullptr, "1e+100"},
        {kInf, "inf", "inf", "inf"},
        {-kInf, "-inf", "-inf", "-inf"},
        {kNaN, "nan", "nan", "nan"},
        {-kNaN, "-nan", "-nan", "-nan"},
    };
    // The plain text is the shorter of the other two, with ties going to fixed. For 2^73 fixed
    // takes 22 characters and 9.44473296573929e+21 only 20, so scientific wins; for 1e-5 it is 5
    // characters against 7.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(ShortestText(c.value), c.plain);
        // With no expected text the fixed form is skipped here, but the call below still formats
        // it and reads it back.
        if (c.fixed) {
            EXPECT_EQ(ShortestText(c.value, chars_format::fixed), c.fixed);
        }
        EXPECT_EQ(ShortestText(c.value, chars_format::scientific), c.scientific);
        ExpectAsStandardAndReadsBack(c.value);
    }
    // The largest double in fixed form is its 309 exact digits.
    const std::string largest = ShortestText(std::numeric_limits<double>::max(), chars_format::fixed);
    // The largest double is about 1.8 x 10^308, so its whole part has 308 + 1 digits.
    EXPECT_EQ(largest.size(), 309u);
    // The shortest digits end at 17976931348623157. The 081452... after them shows that the exact
    // value is printed and not a padding of zeros.
    EXPECT_TRUE(largest.starts_with("17976931348623157081452742373170435679807056752584499659891747680315726078"));
    // A subnormal in fixed form: 323 zeros after the point, then its digit.
    EXPECT_EQ(ShortestText(std::numeric_limits<double>::denorm_min(), chars_format::fixed),
              "0." + std::string(323, '0') + "5");
}

TEST(DoubleText, FloatsPrintTheirOwnShortestDigits) {
    struct FloatCase {
        float value;
        const char* fixed;
        const char* scientific;
    };
    // The literal 16777217.0f is 2^24 + 1, which no float holds; it rounds to 16777216 before any
    // printing. For 1e20f, fixed shows the exact value stored while scientific needs only one
    // digit.
    const FloatCase cases[] = {
        {0.1f, "0.1", "1e-01"},
        {2.5f, "2.5", "2.5e+00"},
        {3.0f, "3", "3e+00"},
        {-0.0f, "-0", "-0e+00"},
        {16777217.0f, "16777216", "1.6777216e+07"},
        {1e20f, "100000002004087734272", "1e+20"},
        {std::numeric_limits<float>::denorm_min(), nullptr, "1e-45"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440", "3.4028235e+38"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.scientific);
        if (c.fixed) {
            EXPECT_EQ(ShortestText(c.value, chars_format::fixed), c.fixed);
        }
        EXPECT_EQ(ShortestText(c.value, chars_format::scientific), c.scientific);
        ExpectFloatAsStandard(c.value);
    }
}

// Random bit patterns cover every exponent (and NaNs and infinities); values built from a few
// decimal digits and a power of ten have short digits, where fixed and scientific compete and a
// whole number past 2^53 prints its exact digits.
TEST(DoubleText, ManyValuesPrintAsTheStandardLibraryAndReadBack) {
    // A constant seed repeats the same bit patterns on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 200000; ++i) {
        ExpectAsStandardAndReadsBack(testing::BitCast<double>(random()));
        // A failed ASSERT in the helper returns only from the helper. Without this check the loop
        // would go on and could report thousands of failures.
        if (HasFatalFailure()) return;
    }
    std::uniform_int_distribution<int> digitCount(1, 17), exponent(-40, 40);
    for (int i = 0; i < 200000; ++i) {
        // Builds texts such as -0425e-7, where leading zeros are possible and the digits may even
        // be all zero.
        std::string text = random() % 2 ? "-" : "";
        for (int n = digitCount(random); n > 0; --n) text += static_cast<char>('0' + random() % 10);
        text += "e" + std::to_string(exponent(random));
        double v = 0;
        // At most 17 digits and a power between -40 and 40 keep the value below 10^57, and the
        // smallest one that is not zero is 10^-40, so a range error is impossible and reading has
        // to succeed.
        ASSERT_EQ(ReadDouble(text.data(), text.data() + text.size(), v).ec, std::errc()) << text;
        ExpectAsStandardAndReadsBack(v);
        if (HasFatalFailure()) return;
    }
    for (int i = 0; i < 200000; ++i) {
        // The cast keeps the low 32 bits, so infinities, NaNs and subnormal floats can turn up as
        // well.
        ExpectFloatAsStandard(testing::BitCast<float>(static_cast<uint32_t>(random())));
        if (HasFatalFailure()) return;
    }
}

// For invalid text nothing is taken. For a number out of range its whole length is taken although
// no value is stored.
struct ReadCase {
    const char* text;
    size_t taken;  // characters read
    std::errc ec;
    double value;  // when read
};

#ifdef TQ_HAVE_STD_DOUBLE_CHARS
// Position and error code must agree first, since they tell a caller where to continue; the values
// are compared only after a successful read.
void ExpectReadAsStandard(const std::string& text) {
    double mine = 0, standard = 0;
    const char* const end = text.data() + text.size();
    const auto a = ReadDouble(text.data(), end, mine);
    const auto b = std::from_chars(text.data(), end, standard);
    ASSERT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
    ASSERT_EQ(a.ec, b.ec) << text;
    // A failed read stores nothing, so there is no value to compare.
    if (a.ec != std::errc()) return;
    // For NaN only the sign is compared, as the payload bits are not settled by the text.
    if (std::isnan(standard))
        ASSERT_TRUE(std::isnan(mine) && std::signbit(mine) == std::signbit(standard)) << text;
    else
        ASSERT_EQ(testing::BitCast<uint64_t>(mine), testing::BitCast<uint64_t>(standard)) << text;
}
#endif

TEST(DoubleText, ReadsTheTextsTheStandardLibraryReads) {
    const double denormMin = std::numeric_limits<double>::denorm_min();
    const std::errc ok{}, invalid = std::errc::invalid_argument, range = std::errc::result_out_of_range;
    // The limits are approached from both sides. 1.7976931348623158e308 still rounds down to the
    // largest double and ...159e308 does not. 2.4703282292062328e-324 is just over half the
    // smallest subnormal and rounds up to it, while ...327e-324 is just under and counts as out of
    // range. An exponent without digits is left unread, so 1e+ takes only the 1.
    const ReadCase cases[] = {
        {"0", 1, ok, 0.0},
        {"-0", 2, ok, -0.0},
        {"0.30000000000000004", 19, ok, 0.1 + 0.2},
        {"1e+21", 5, ok, 1e21},
        {"1E21", 4, ok, 1e21},
        {".5", 2, ok, 0.5},
        {"-.5", 3, ok, -0.5},
        {"5.", 2, ok, 5},
        {"0012.50", 7, ok, 12.5},
        {"1e", 1, ok, 1},
        {"1e+", 1, ok, 1},
        {"1.5e-x", 3, ok, 1.5},
        {"12abc", 2, ok, 12},
        {"1 ", 1, ok, 1},
        {"0x10", 1, ok, 0},
        {"9007199254740993", 16, ok, 9007199254740992.0},  // the halfway case goes to even
        {"9007199254740993.000000000000000000000000001", 44, ok, 9007199254740994.0},
        {"1.7976931348623157e308", 22, ok, std::numeric_limits<double>::max()},
        {"1.7976931348623158e308", 22, ok, std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", 23, ok, denormMin},
        {"2.4703282292062328e-324", 23, ok, denormMin},
        {"0e999999999999", 14, ok, 0},
        {"inf", 3, ok, kInf},
        {"-Infinity", 9, ok, -kInf},
        {"infinit", 3, ok, kInf},
        {"+1", 0, invalid, 0},
        {"", 0, invalid, 0},
        {"-", 0, invalid, 0},
        {".", 0, invalid, 0},
        {".e1", 0, invalid, 0},
        {" 1", 0, invalid, 0},
        {"e5", 0, invalid, 0},
        {"1e400", 5, range, 0},
        {"-1e400", 6, range, 0},
        {"1.7976931348623159e308", 22, range, 0},
        {"1e-400", 6, range, 0},
        {"2.4703282292062327e-324", 23, range, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        // A marker value: on an error the read must leave v alone, so 7 has to be found there
        // afterwards.
        double v = 7;
        const auto r = ReadDouble(text.data(), text.data() + text.size(), v);
        EXPECT_EQ(static_cast<size_t>(r.ptr - text.data()), c.taken);
        EXPECT_EQ(r.ec, c.ec);
        EXPECT_EQ(testing::BitCast<uint64_t>(v), testing::BitCast<uint64_t>(c.ec == ok ? c.value : 7.0));
#ifdef TQ_HAVE_STD_DOUBLE_CHARS
        ExpectReadAsStandard(text);
#endif
    }
    // An unfinished or malformed bracket, as in nan( or nan(a b), does not spoil the nan before
    // it. How many characters are taken is checked only by the comparison with the standard
    // library.
    for (const char* text : {"nan", "-NaN", "nan(abc_1)", "nan(", "nan(a b)"}) {
        SCOPED_TRACE(text);
        double v = 0;
        const auto r = ReadDouble(text, text + std::char_traits<char>::length(text), v);
        EXPECT_EQ(r.ec, std::errc());
        EXPECT_TRUE(std::isnan(v));
#ifdef TQ_HAVE_STD_DOUBLE_CHARS
        ExpectReadAsStandard(text);
#endif
    }
    // Past the digits a double needs, the rest still decides the rounding, in the whole part
    // and in the fraction alike: 2^53 + 1 is halfway (to even, 2^53), anything above it is not.
    const std::string zeros(900, '0');
    // The 900 zeros and e-900 cancel out, so the value is still exactly 2^53 + 1. The next text
    // adds one more digit and lowers the exponent to -901 to match, which puts it slightly above
    // halfway.
    const std::string halfway = "9007199254740993" + zeros + "e-900";
    const std::string aboveHalfway = "9007199254740993" + zeros + "1e-901";
    const std::string halfwayFraction = "9007199254740993." + zeros;
    const std::string aboveFraction = halfwayFraction + "1";
    for (const auto& [text, expected] : {std::pair{halfway, 9007199254740992.0}, std::pair{aboveHalfway, 9007199254740994.0},
                                         std::pair{halfwayFraction, 9007199254740992.0},
                                         std::pair{aboveFraction, 9007199254740994.0}}) {
        double v = 0;
        const auto r = ReadDouble(text.data(), text.data() + text.size(), v);
        EXPECT_EQ(r.ec, std::errc());
        EXPECT_EQ(r.ptr, text.data() + text.size());
        EXPECT_EQ(v, expected) << text.substr(0, 20);
    }
#ifdef TQ_HAVE_STD_DOUBLE_CHARS
    // Two extremes join the rounding cases: 5000 nines are far too large, and 400 zeros before the
    // 1 give 10^-401, far too small. For both, the position and the error code are what gets
    // compared.
    for (const std::string& text : {halfway, aboveHalfway, halfwayFraction, aboveFraction,
                                    std::string(5000, '9'), "0." + std::string(400, '0') + "1"})
        ExpectReadAsStandard(text);
#endif
}

#ifdef TQ_HAVE_STD_DOUBLE_CHARS
// Random texts cover combinations the table does not list, including points at the start, missing
// points and exponents far out of range. Nothing is expected of a text except that both readers
// treat it alike.
TEST(DoubleText, ManyDecimalTextsReadAsTheStandardLibraryReadsThem) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 300000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 25);
        // The point can fall on positions the loop never reaches. With 3 digits it is drawn from 0
        // to 4: 0 gives a text like .123, while 3 and 4 leave a whole number without a point.
        const int point = static_cast<int>(random() % (digits + 2));
        for (int k = 0; k < digits; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3) {
            text += random() % 2 ? 'e' : 'E';
            // Of the three outcomes, 0 writes no sign, 1 a plus and 2 a minus.
            if (const auto sign = random() % 3) text += sign == 1 ? "+" : "-";
            // Half of the exponents stay below 30, where rounding matters; the others go up to
            // 399, enough to overflow or underflow.
            text += std::to_string(random() % (random() % 2 ? 30 : 400));
        }
        ExpectReadAsStandard(text);
        if (HasFatalFailure()) return;
    }
}
#endif

}  // namespace
}  // namespace tq
