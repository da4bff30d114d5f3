// The rounding step an item of the step list names.
#pragma once

#include <cstdint>
#include <string_view>

// The whole number of currency units that a step list's item reads ("25" is 25). Raises
// EConvertError "'<text>' is not a valid integer value" for a text that is none, such as the
// empty text where no item is selected.
std::int32_t RoundUpStepOf(std::string_view itemText);
