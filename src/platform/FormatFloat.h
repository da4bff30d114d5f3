#pragma once

#include <string>
#include <string_view>

#include "Types.h"

// Formats `value` by a display format of up to three sections (positive;negative;zero):
// "0" digit placeholders, "." the decimal point, "," anywhere turns on grouping, quoted text
// and every other character literal.
std::string FormatFloat(std::string_view format, RateValue value,
                        std::string_view decimalSeparator, std::string_view thousandSeparator);
