/*
 * Turns the texts of a deal into a Deal and its rates in one pass that stops at the first text it
 * can't read. The currency is settled first, since the typed amounts are read in its unit; presets
 * come before expenses, whose withholding they may switch off, and typed withholdings, the
 * deposit, the exchange rate and the engagement's rates follow. Each step hands back a
 * DealProblem, and an empty Message means that reading goes on. A problem leaves the deal partly
 * filled, so a caller should use it only when the returned Message is empty.
 */
#include "DealText.h"

#include <array>

#include "Ascii.h"
#include "Catalog.h"
#include "Translatable.h"

namespace {

DealProblem DecimalProblem(DecimalReading reading, const char* name, std::string_view text,
                           int places, std::string_view unit) {
    return DealDecimalProblem(reading, name, text, places, unit);
}

DealProblem ReadAmount(std::string_view text, const char* name, const CurrencyUnit& currency,
                       MinorAmount& amount) {
    return ReadDealAmount(text, name, currency, amount);
}

DealProblem ReadRate(std::string_view text, const char* name, ExactRate& rate) {
    return ReadDealRate(text, name, rate);
}

// The value and then its ":"-separated suffixes, without taking memory: a batch reads millions.
class Parts {
public:
    // Cuts at each colon, so "120:label=Hotel:commission" gives "120", "label=Hotel" and
    // "commission". At least one part is stored even for an empty text, which is why callers may
    // read parts[0] unchecked. A label can't hold a colon, as it would be cut there.
    explicit Parts(std::string_view text) {
        for (;;) {
            const std::size_t colon = text.find(':');
            if (count_ == parts_.size()) {
                // What is left after six parts is kept whole, colons included, and counts as one
                // more part.
                overflow_ = text; // more suffixes than any option has: refused as unknown
                return;
            }
            parts_[count_++] = text.substr(0, colon);
            if (colon == std::string_view::npos)
                return;
            text.remove_prefix(colon + 1);
        }
    }
    std::size_t size() const { return overflow_.empty() ? count_ : count_ + 1; }
    std::string_view operator[](std::size_t i) const { return i < count_ ? parts_[i] : overflow_; }

private:
    // Views into the caller's text, which must outlive this object. There is room for the value
    // and five suffixes.
    std::array<std::string_view, 6> parts_;
    std::size_t count_ = 0;
    std::string_view overflow_;
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what the text has, so a text shorter than the prefix compares
    // unequal and nothing is read past its end.
    return text.substr(0, prefix.size()) == prefix;
}

DealProblem UnknownSuffix(const char* option, std::string_view suffix, const char* known) {
    // `known` comes in as the untranslated literal, marked by QT_TRANSLATE_NOOP at the call, and
    // is translated only here; the option's name is shown as it is.
    return {FillIn(language::translate("Deal", "The %1 suffix %2 is not one of %3."),
                   {option, Quoted(suffix), language::translate("Deal", known)}),
            false};
}

// Changes ASCII letters only, whatever the locale: "gbp" becomes "GBP", and the bytes of a UTF-8
// sequence pass unchanged.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

} // namespace

namespace {

DealProblem Read(const DealTexts& texts, const EngagementTexts& engagement, Deal& deal,
                 DealRates& rates, const ExactEngagementRates* exact) {
    // A typed code wins and is put in capitals; otherwise the caller's default is taken as it
    // stands, and the locale's only when that is empty. The deal's currency and the base currency
    // both go through here.
    const auto currencyOf = [&](std::optional<std::string_view> code) {
        if (code)
            return Upper(*code);
        return texts.DefaultCurrency.empty() ? DefaultCurrency()
                                             : std::string(texts.DefaultCurrency);
    };
    // Everything is set or cleared before the first return, so a Deal used again for another row
    // keeps nothing of the row before.
    deal.Currency = currencyOf(texts.Currency);
    deal.Expenses.clear();
    deal.Withholdings.clear();
    deal.NetOfTax = texts.NetOfTax;
    deal.Deposit.reset();
    deal.Exchange.reset();
    rates = DealRates();
    const auto currency = FindCurrency(deal.Currency);
    if (!currency) {
        return {
            FillIn(language::translate("Deal", "The currency %1 is not an ISO 4217 code Varnaby "
                                               "knows (as GBP, EUR or JPY)."),
                   {Quoted(*texts.Currency)}),
            true};
    }

    // Kept beside the deal's withholdings because the expenses below must ask each chosen preset
    // about their kind, which a DealWithholding doesn't carry.
    std::vector<const WithholdingPreset*> presets;
    for (const std::string_view key : texts.Presets) {
        const WithholdingPreset* preset = FindPreset(BuiltInPresets(), key);
        if (!preset) {
            std::string keys;
            for (const WithholdingPreset& p : BuiltInPresets())
                keys += (keys.empty() ? "" : " ") + p.Key;
            return {FillIn(language::translate("Deal",
                                               "There is no withholding preset %1; there are %2."),
                           {Quoted(key), keys}),
                    false};
        }
        // The values go by the order of DealWithholding's members. The threshold starts out empty
        // and is filled in only after its currency has been checked.
        DealWithholding w{preset->Name, preset->Rate, std::nullopt, preset->Base};
        // A preset with no threshold skips the currency check and so serves a deal in any
        // currency.
        if (preset->Threshold) {
            // A threshold is law in its own currency; converting it is the agent's call.
            if (preset->ThresholdCurrency != deal.Currency) {
                return {FillIn(language::translate(
                                   "Deal", "The preset %1 has its threshold in %2 and the deal is "
                                           "in %3: give the withholding with --withholding and a "
                                           "threshold in %3."),
                               {"'" + preset->Key + "'", preset->ThresholdCurrency, deal.Currency}),
                        true};
            }
            w.Threshold = preset->Threshold;
        }
        // Presets are added in the order given and stand ahead of the typed withholdings, which
        // are appended further down.
        deal.Withholdings.push_back(std::move(w));
        presets.push_back(preset);
    }

    for (const ExpenseText& given : texts.Expenses) {
        const Parts parts(given.Text);
        DealExpense expense;
        expense.Commissionable = given.Commissionable;
        expense.WithholdingApplies = !given.NoWithholding;
        if (auto message = ReadAmount(parts[0], "expense", *currency, expense.Amount);
            !message.Message.empty())
            return message;
        // Notes that the expense itself ruled withholding out, by its column or its suffix.
        // Presets can only switch withholding off, so there is then nothing left to ask them.
        bool withholdingSaid = given.NoWithholding;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (StartsWith(parts[i], "label=")) {
                // Skips the six characters of "label=". A label given twice keeps the later one.
                expense.Label = parts[i].substr(6);
            } else if (parts[i] == "commission") {
                expense.Commissionable = true;
            } else if (parts[i] == "no-withholding") {
                expense.WithholdingApplies = false;
                withholdingSaid = true;
            } else {
                return UnknownSuffix(
                    "--expense", parts[i],
                    QT_TRANSLATE_NOOP("Deal", "label=..., commission and no-withholding"));
            }
        }
        // Waits until all suffixes are read, because the presets judge by the label, which may
        // stand anywhere after the amount. One preset that exempts the kind is enough to switch
        // withholding off for the expense as a whole.
        if (!withholdingSaid) {
            for (const WithholdingPreset* preset : presets)
                if (ExpenseKindWithoutWithholding(*preset, expense.Label))
                    expense.WithholdingApplies = false;
        }
        deal.Expenses.push_back(std::move(expense));
    }

    for (const WithholdingText& given : texts.Withholdings) {
        const Parts parts(given.Text);
        DealWithholding w;
        if (auto message = ReadRate(parts[0], "withholding rate", w.Rate); !message.Message.empty())
            return message;
        // Sets the threshold only once the amount is read and isn't negative. Zero is accepted and
        // stored, which is not the same as having no threshold.
        const auto threshold = [&](std::string_view text) -> DealProblem {
            MinorAmount amount = 0;
            if (auto message = ReadAmount(text, "withholding threshold", *currency, amount);
                !message.Message.empty())
                return message;
            if (amount < 0)
                return {language::translate("Deal", "A withholding's threshold can't be negative."),
                        true};
            w.Threshold = amount;
            return {};
        };
        // False for an unknown word, with w.Base left as it was; the two callers word the refusal
        // differently.
        const auto base = [&](std::string_view text) {
            if (text == "fee")
                w.Base = WithholdingBase::Fee;
            else if (text == "fee+expenses")
                w.Base = WithholdingBase::FeeAndExpenses;
            else
                return false;
            return true;
        };
        // The separate columns are read before the suffixes, so a threshold or base written in the
        // text itself replaces the column's.
        if (given.Threshold) {
            if (auto message = threshold(*given.Threshold); !message.Message.empty())
                return message;
        }
        if (given.Base && !base(*given.Base))
            return {FillIn(language::translate("Deal", "The withholding base %1 is neither fee nor "
                                                       "fee+expenses."),
                           {Quoted(*given.Base)}),
                    false};
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (StartsWith(parts[i], "threshold=")) {
                if (auto message = threshold(parts[i].substr(10)); !message.Message.empty())
                    return message;
            } else if (StartsWith(parts[i], "base=") && base(parts[i].substr(5))) {
                // Reached only when the base was known. With "base=net" the condition fails, the
                // text isn't a label either, and the whole suffix ends up in the unknown-suffix
                // message.
                continue;
            } else if (StartsWith(parts[i], "label=")) {
                w.Label = parts[i].substr(6);
            } else {
                return UnknownSuffix("--withholding", parts[i],
                                     QT_TRANSLATE_NOOP("Deal", "threshold=..., base=fee, "
                                                               "base=fee+expenses and label=..."));
            }
        }
        deal.Withholdings.push_back(std::move(w));
    }

    if (texts.Deposit) {
        std::string_view text = *texts.Deposit;
        DealDeposit deposit;
        // The last character decides: "25%" is read as the rate 25, "250" as an amount in the
        // deal's currency. The empty check must come first, as back() on an empty view is
        // undefined.
        deposit.IsPercent = !text.empty() && text.back() == '%';
        if (deposit.IsPercent) {
            text.remove_suffix(1);
            if (auto message = ReadRate(text, "deposit percentage", deposit.Percent);
                !message.Message.empty())
                return message;
        } else if (auto message = ReadAmount(text, "deposit", *currency, deposit.Amount);
                   !message.Message.empty()) {
            return message;
        }
        deal.Deposit = deposit;
    }

    // The base currency is looked at only when there is a rate; given alone it changes nothing, in
    // line with DealTexts::Any.
    if (texts.Rate) {
        DealExchange exchange;
        exchange.BaseCurrency = currencyOf(texts.BaseCurrency);
        if (auto message = DecimalProblem(ReadExactDecimal(*texts.Rate, 6, exchange.Rate),
                                          "exchange rate", *texts.Rate, 6, {});
            !message.Message.empty())
            return message;
        deal.Exchange = std::move(exchange);
    }

    // The rates matter to the deal only through its expenses; read as typed, to four decimals.
    if (!deal.Expenses.empty()) {
        // A VAT rate that isn't given stays at zero, and has_value() is passed on beside it, so
        // that "not registered" can be told from "registered at 0".
        ExactRate commission = 0, artiste = 0, agent = 0;
        // With `exact`, the value and its reading come from ReadEngagement's work and `text`
        // serves only the message, so `exact` must belong to this same engagement. Without it the
        // text is read here.
        const auto engagementRate = [&](std::string_view text, const char* name, ExactRate& rate,
                                        ExactRateReading ExactEngagementRates::*reading) {
            if (!exact)
                return ReadRate(text, name, rate);
            const ExactRateReading& read = (*exact).*reading;
            rate = read.Value;
            return DecimalProblem(read.Reading, name, text, 4, {});
        };
        if (auto message = engagementRate(engagement.CommissionRate, "Agency Commission Rate",
                                          commission, &ExactEngagementRates::Commission);
            !message.Message.empty())
            return message;
        if (engagement.ArtisteVatRate) {
            if (auto message = engagementRate(*engagement.ArtisteVatRate, "Artiste Vat Rate",
                                              artiste, &ExactEngagementRates::ArtisteVat);
                !message.Message.empty())
                return message;
        }
        if (engagement.AgentVatRate) {
            if (auto message = engagementRate(*engagement.AgentVatRate, "Agent Vat Rate", agent,
                                              &ExactEngagementRates::AgentVat);
                !message.Message.empty())
                return message;
        }
        // Skipped for a deal with no expenses, which leaves `rates` as the fresh DealRates set at
        // the start.
        rates = EffectiveDealRates(commission, engagement.ArtisteVatRate.has_value(), artiste,
                                   engagement.AgentVatRate.has_value(), agent);
    }
    return {};
}

} // namespace

DealProblem ReadDeal(const DealTexts& texts, const EngagementTexts& engagement, Deal& deal,
                     DealRates& rates, const ExactEngagementRates* exact) {
    return Read(texts, engagement, deal, rates, exact);
}
