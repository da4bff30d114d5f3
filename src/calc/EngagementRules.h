// What an engagement must satisfy before it is calculated, for every front end alike.
#pragma once

#include <string>

#include "Calculation.h"

// The first rule an engagement breaks, in the order they are checked.
enum class EngagementFault {
    None,
    FeeMissing,               // the fee is zero
    CommissionRateOutOfRange, // not from 0 to 100 %
    ArtisteVatRateOutOfRange, // registered, and not from 0 to 100 %
    AgentVatRateOutOfRange,   // registered, and not from 0 to 100 %
};

// Checks the fee, then the commission rate, then each registered party's VAT rate; the rate
// of a party not registered is not looked at. A rate that is no number is out of range.
EngagementFault CheckEngagement(const CalculationInputs& inputs);

// What the program tells the user of a broken rule, in the window and on the command line alike
// ("You must enter a Fee to calculate."); empty for None.
std::string EngagementFaultMessage(EngagementFault fault);
