// Decimal digits read as a number: one rule for the settings file and the numeric edit alike,
// where too large is no number and too small reads as zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value of ±<whole>.<fraction>×10^exponent, given ASCII digits only (either part may be
// empty, not both), rounded to nearest in T (double or long double). nullopt when it is too
// large for T; too small for T reads as a zero of its sign.
template <typename T>
std::optional<T> DecimalDigitsValue(bool negative, std::string_view whole,
                                    std::string_view fraction, long long exponent = 0);

extern template std::optional<double> DecimalDigitsValue<double>(bool, std::string_view,
                                                                 std::string_view, long long);
extern template std::optional<long double>
DecimalDigitsValue<long double>(bool, std::string_view, std::string_view, long long);

// The same value read in software to the x87 extended type (64-bit significand, 15-bit exponent),
// in one rounding by the current rounding mode, and held in a long double, which holds every
// extended value where it is the x87 type or wider. DecimalDigitsValue<long double> reads this
// way where long double is not the x87 type, so that a text gives the same amount on every
// processor; where it is, the hardware's own reading gives the same.
std::optional<long double> ExtendedDigitsValue(bool negative, std::string_view whole,
                                               std::string_view fraction, long long exponent = 0);

// `magnitude` (finite, above zero) in the scientific form of "%.*Le" ("1.2345e+03") with
// `significant` digits, rounded in `roundingMode` (FE_TONEAREST, FE_UPWARD, FE_DOWNWARD or
// FE_TOWARDZERO), in software: MinGW-w64's printf rounds to nearest whatever the mode.
std::string ExtendedScientificText(long double magnitude, int significant, int roundingMode);

// A decimal number as the settings file holds it: optional sign, digits with one point (a full
// stop or `separator`), an optional exponent, nothing else. Words such as "inf" or "nan" are
// not numbers, nor is a value too large for a double; one too small for it rounds as the
// hardware would, towards zero.
std::optional<double> ParseDecimal(std::string_view text, std::string_view separator);
