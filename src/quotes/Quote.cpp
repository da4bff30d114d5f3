/*
 * Compares two quotes field by field and turns the calculation type into its word. The inputs go
 * through SameInputs, which hands each RateValue to Same; the other fields use their own ==.
 */
#include "Quote.h"

#include <cmath>

namespace {

// The same value with the same sign: -0 is not 0, as the calculation could tell them apart.
bool Same(RateValue a, RateValue b) {
    // A NaN equals nothing, itself included, so a quote holding one differs even from its own
    // copy.
    return a == b && std::signbit(a) == std::signbit(b);
}

bool SameInputs(const CalculationInputs& a, const CalculationInputs& b) {
    return Same(a.Fee, b.Fee) && a.CalculationType == b.CalculationType &&
           Same(a.CommissionRate, b.CommissionRate) &&
           a.ArtisteVatRegistered == b.ArtisteVatRegistered &&
           Same(a.ArtisteVatRate, b.ArtisteVatRate) &&
           a.AgentVatRegistered == b.AgentVatRegistered && Same(a.AgentVatRate, b.AgentVatRate) &&
           a.RoundUp == b.RoundUp && a.RoundUpStep == b.RoundUpStep;
}

} // namespace

bool operator==(const Quote& a, const Quote& b) {
    // The fields are listed by hand: a new one in Quote counts only once it is added here.
    return a.Id == b.Id && a.Artiste == b.Artiste && a.Client == b.Client && a.Venue == b.Venue &&
           a.EngagementDate == b.EngagementDate && a.Reference == b.Reference &&
           a.Notes == b.Notes && SameInputs(a.Inputs, b.Inputs) && a.InputTexts == b.InputTexts &&
           a.Results == b.Results && a.CurrencyCode == b.CurrencyCode && a.Locale == b.Locale && a.Deal == b.Deal &&
           a.SavedAt == b.SavedAt && a.ChangedAt == b.ChangedAt && a.RowVersion == b.RowVersion &&
           a.SavedBy == b.SavedBy && a.ChangedBy == b.ChangedBy;
}

QString CalculationTypeName(const Quote& quote) {
    // Any number but ctNett's gives "Gross".
    return quote.Inputs.CalculationType == ctNett ? QStringLiteral("Nett")
                                                  : QStringLiteral("Gross");
}
