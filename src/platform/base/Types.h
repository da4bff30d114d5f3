#pragma once

#include <limits>

// The number every numeric edit holds and every rate enters the calculation as. The
// calculation works in the x87 80-bit extended type (natively or in software), so a typed
// figure must reach it at no less than that precision: the x87 type itself or binary128, whose
// value rounds to the same extended one.
using RateValue = long double;
static_assert(std::numeric_limits<RateValue>::digits >= 64,
              "RateValue must hold at least the 64-bit significand of the extended type");
