#include "QuoteDeal.h"

#include "ExactNumber.h"

namespace {

// A rate kept in the book as the shortest text that reads back as its value, which is the text
// the user typed for any rate of up to 4 decimals.
bool ExactRateOf(RateValue value, ExactRate& rate) {
    const auto text = RateText(value);
    return text && ReadExactDecimal(text->toStdString(), 4, rate) == DecimalReading::Exact;
}

} // namespace

std::string QuoteDealRates(const Quote& quote, DealRates& rates) {
    const CalculationInputs& in = quote.Inputs;
    ExactRate commission = 0, artiste = 0, agent = 0;
    if (!ExactRateOf(in.CommissionRate, commission))
        return "The commission rate has more than 4 decimals, which a deal can't take.";
    if (in.ArtisteVatRegistered && !ExactRateOf(in.ArtisteVatRate, artiste))
        return "The artiste's VAT rate has more than 4 decimals, which a deal can't take.";
    if (in.AgentVatRegistered && !ExactRateOf(in.AgentVatRate, agent))
        return "The agent's VAT rate has more than 4 decimals, which a deal can't take.";
    rates = EffectiveDealRates(commission, in.ArtisteVatRegistered, artiste, in.AgentVatRegistered,
                               agent);
    return {};
}

std::string WorkOutQuoteDeal(const Quote& quote, DealFigures& figures) {
    DealRates rates;
    if (std::string message = QuoteDealRates(quote, rates); !message.empty())
        return message;
    return WorkOutDeal(quote.Deal, rates, quote.Results, figures);
}
