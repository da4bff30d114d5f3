#pragma once

#include "Calculation.h"
#include "Extended.h"

// The calculation on each extended type, side by side for the tests and benchmarks that set
// them against each other; CalculateFees and RoundItUp use Extended.
CalculationResults CalculateFeesPortable(const CalculationInputs& inputs);
PortableExtended RoundItUpPortable(const PortableExtended& value, std::int32_t places);
#if VARNABY_HAS_X87
CalculationResults CalculateFeesNative(const CalculationInputs& inputs);
long double RoundItUpNative(long double value, std::int32_t places);
#endif
