// The rounding step an item of the step list names.
#include "RoundUpStep.h"

#include "SysUtils.h"

std::int32_t RoundUpStepOf(std::string_view itemText) {
    return StrToInt(itemText);
}
