#pragma once
// Decimal text of doubles, the same in every build. The shortest digits that read back as the
// same value, laid out exactly as std::to_chars lays them out, and the reading of decimal text
// exactly as std::from_chars reads it. Saves, scripts and screens are written and read through
// these, never through the standard library's double overloads, which the browser build's
// standard library does not have. The digits come from the double-conversion library.
#include <charconv>
#include <string>

namespace tq {

// As std::to_chars(first, last, v): the fixed form unless the scientific one is shorter
// ("300", "0.1", "1e+20", "123456789012345683968").
std::string ShortestText(double v);

// As std::to_chars(first, last, v, format) for chars_format::fixed ("0.00001", "100000000000000000000")
// and chars_format::scientific ("3e+02", "1.5e-07"); any other format gives ShortestText(v).
// A whole number in fixed form shows its exact value, as printf's "%.0f" would.
// Infinities and not-a-number show "inf", "-inf", "nan" and "-nan" in every form.
std::string ShortestText(double v, std::chars_format format);
std::string ShortestText(float v, std::chars_format format);

// As std::from_chars(first, last, value) with chars_format::general: an optional "-", digits with
// an optional point, an optional exponent, or "inf", "infinity", "nan", "nan(chars)" in any case;
// no "+", blanks or hexadecimal. ptr is the end of the longest such prefix (first when there is
// none, with invalid_argument). A number beyond the largest double, or one with non-zero digits
// that comes to zero, gives result_out_of_range. value is only written on success.
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

}  // namespace tq
