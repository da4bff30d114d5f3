// An amount as an exact plain decimal, for files and scripts rather than for reading.
#pragma once

#include <string>

#include "Calculation.h"

// An amount of ten-thousandths as a plain decimal with a point and no grouping: four decimals
// with the trailing zeros dropped, but never fewer than two (12139625 is "1213.9625", 12139600
// "1213.96", 10000000 "1000.00", -5 "-0.0005"). Whatever the locale.
std::string PlainAmountText(MoneyAmount amount);
// The same text appended to `text`, for a writer of many.
void AppendPlainAmount(std::string& text, MoneyAmount amount);
