#pragma once

#include "Calculation.h"

// An engagement with the main window's first-run choices: commission 15 %, agent VAT
// registered at 17.5 %, artiste not registered (rate 17.5 %), no rounding step.
inline CalculationInputs Defaults(RateValue fee, std::int32_t type = ctGross) {
    CalculationInputs inputs;
    inputs.Fee = fee;
    inputs.CalculationType = type;
    inputs.CommissionRate = 15;
    inputs.ArtisteVatRegistered = false;
    inputs.ArtisteVatRate = 17.5L;
    inputs.AgentVatRegistered = true;
    inputs.AgentVatRate = 17.5L;
    inputs.RoundUp = false;
    inputs.RoundUpStep = 5;
    return inputs;
}
