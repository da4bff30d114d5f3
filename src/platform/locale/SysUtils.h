#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Types.h"

// Text-to-integer as the classic runtime reads it: optional blanks in front, an optional sign,
// then decimal digits, or hexadecimal after "$" or "0x"/"0X". Anything else, or a value
// outside the signed 32-bit range, is not an integer.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, but a text that isn't an integer raises EConvertError with
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// `value` as a double, rounded to nearest; nullopt for a finite value beyond the double's
// range, which a plain conversion would leave undefined.
std::optional<double> NarrowToDouble(RateValue value);

// The decimal digits of |value| rounded to `significant` significant digits (1 to 18), a tie
// away from zero, with the exponent of the first: digits[k] weighs 10^(exponent - k). Zero
// gives "0" and 0.
struct ScientificDigits {
    std::string digits;
    int exponent = 0;
};
ScientificDigits DigitsOf(RateValue value, int significant);

// How every number format writes a value that is not a number: "NAN", "INF" or "-INF";
// nullopt for a finite value.
std::optional<std::string> NonFiniteText(RateValue value);

// The general number format: at most `precision` significant digits, fixed notation unless
// the exponent calls for scientific notation, trailing zeros and a bare decimal point dropped,
// no thousands separators, `decimalSeparator` as the point ("15", "17.5", "1E20", "1.5E-7").
std::string FloatToStrGeneral(RateValue value, int precision = 15,
                              std::string_view decimalSeparator = ".");
