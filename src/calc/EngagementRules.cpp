// What an engagement must satisfy before it is calculated.
#include "EngagementRules.h"

#include "Catalog.h"
#include "Translatable.h"

namespace {

// Written so that a NaN is refused too.
bool IsPercentage(RateValue rate) {
    // Both ends are allowed, so 0 and 100 pass.
    return rate >= 0 && rate <= 100;
}

// Takes the English field name and translates it here, so callers pass it only marked for
// translation.
std::string RateMessage(const char* name) {
    return FillIn(language::translate("Engagement", "The %1 must be from 0 to 100 %."),
                  {language::translate("Fields", name)});
}

} // namespace

// Returns at the first broken rule, so a missing fee hides a bad rate until the fee is entered.
EngagementFault CheckEngagement(const CalculationInputs& inputs) {
    // Only zero counts as missing; a negative fee passes on to the rate checks.
    if (inputs.Fee == 0)
        return EngagementFault::FeeMissing;
    if (!IsPercentage(inputs.CommissionRate))
        return EngagementFault::CommissionRateOutOfRange;
    // The registration flag is tested first, so a rate of 250 left over for an unregistered party
    // is no fault.
    if (inputs.ArtisteVatRegistered && !IsPercentage(inputs.ArtisteVatRate))
        return EngagementFault::ArtisteVatRateOutOfRange;
    if (inputs.AgentVatRegistered && !IsPercentage(inputs.AgentVatRate))
        return EngagementFault::AgentVatRateOutOfRange;
    return EngagementFault::None;
}

std::string EngagementFaultMessage(EngagementFault fault) {
    switch (fault) {
    case EngagementFault::FeeMissing:
        return language::translate("Engagement", "You must enter a Fee to calculate.");
    case EngagementFault::CommissionRateOutOfRange:
        return RateMessage(QT_TRANSLATE_NOOP("Fields", "Agency Commission Rate"));
    case EngagementFault::ArtisteVatRateOutOfRange:
        return RateMessage(QT_TRANSLATE_NOOP("Fields", "Artiste Vat Rate"));
    case EngagementFault::AgentVatRateOutOfRange:
        return RateMessage(QT_TRANSLATE_NOOP("Fields", "Agent Vat Rate"));
    case EngagementFault::None:
        // None leaves the switch for the empty text below.
        break;
    }
    return {};
}
