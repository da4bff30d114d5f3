#pragma once

#include <string>
#include <string_view>

#include "Types.h"

// Formats `value` by a display format of up to three sections (positive;negative;zero):
// "0" digit placeholders, "." the decimal point, "," anywhere turns on grouping, quoted text
// and every other character literal.
//
// A negative value uses the second section when there is one and it isn't empty, and then gets
// no minus sign of its own; through the first section it is preceded by "-". A value that
// rounds to zero uses the third section (or the first) and never shows a minus sign. Rounding
// is half away from zero on the value's 18-significant-digit decimal form. An empty section
// that must be used gives the general number format. Separators and format are UTF-8.
std::string FormatFloat(std::string_view format, RateValue value, std::string_view decimalSeparator,
                        std::string_view thousandSeparator);

// `text` as a piece of a display format that shows it literally: unchanged when it holds no
// character with a meaning in a format (a digit, ".", ",", ";" or a quote), else quoted.
std::string QuoteFormatLiteral(std::string_view text);
