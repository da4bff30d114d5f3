// What an engagement must satisfy before it is calculated.
#include "EngagementRules.h"

namespace {

// Written so that a NaN is refused too.
bool IsPercentage(RateValue rate) {
    return rate >= 0 && rate <= 100;
}

std::string RateMessage(const char* name) {
    std::string message = "The ";
    message += name;
    message += " must be from 0 to 100 %.";
    return message;
}

} // namespace

EngagementFault CheckEngagement(const CalculationInputs& inputs) {
    if (inputs.Fee == 0)
        return EngagementFault::FeeMissing;
    if (!IsPercentage(inputs.CommissionRate))
        return EngagementFault::CommissionRateOutOfRange;
    if (inputs.ArtisteVatRegistered && !IsPercentage(inputs.ArtisteVatRate))
        return EngagementFault::ArtisteVatRateOutOfRange;
    if (inputs.AgentVatRegistered && !IsPercentage(inputs.AgentVatRate))
        return EngagementFault::AgentVatRateOutOfRange;
    return EngagementFault::None;
}

std::string EngagementFaultMessage(EngagementFault fault) {
    switch (fault) {
    case EngagementFault::FeeMissing:
        return "You must enter a Fee to calculate.";
    case EngagementFault::CommissionRateOutOfRange:
        return RateMessage("Agency Commission Rate");
    case EngagementFault::ArtisteVatRateOutOfRange:
        return RateMessage("Artiste Vat Rate");
    case EngagementFault::AgentVatRateOutOfRange:
        return RateMessage("Agent Vat Rate");
    case EngagementFault::None:
        break;
    }
    return {};
}
