#pragma once

#include <limits>

// The number every numeric edit holds and every rate enters the calculation as: the x87
// 80-bit extended type. Amounts are defined on it, so a platform whose long double is
// anything else would compute different money; refuse to build there.
using RateValue = long double;
static_assert(std::numeric_limits<RateValue>::digits == 64,
              "RateValue must be the 80-bit extended type with a 64-bit significand");
