// What an engagement must satisfy before it is calculated.
#include "EngagementRules.h"

namespace {

// Written so that a NaN is refused too.
bool IsPercentage(RateValue rate) {
    return rate >= 0 && rate <= 100;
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
