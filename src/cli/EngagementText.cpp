/*
 * Reads an engagement's typed texts into CalculationInputs, runs the calculation and supplies the
 * names its amounts are written under. ReadEngagement checks only what each text says by itself,
 * along with the rounding step against the type; CalculateEngagement then applies the rules before
 * it calculates, so it is to be called second. Both return an empty string for success and
 * otherwise the message to show. Numbers all pass through PlainNumberParts, which takes a point
 * and no grouping, whatever the locale.
 */
#include "EngagementText.h"

#include <algorithm>

#include "Ascii.h"
#include "Catalog.h"
#include "DecimalValue.h"
#include "EngagementRules.h"
#include "Exception.h"
#include "Report.h"
#include "RoundUpStep.h"
#include "Translatable.h"

namespace {

// True for an empty text as well, so callers test for emptiness themselves.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return ascii::IsDigit(c); });
}

// The views point into the text that was split and hold only as long as it does.
struct NumberParts {
    bool Negative;
    std::string_view Whole, Fraction;
};

// The sign, the digits before the point and those after it.
std::optional<NumberParts> PlainNumberParts(std::string_view text) {
    // "-12.50" gives negative, "12" and "50". One side of the point may be empty, so ".5" and "5."
    // pass, while "-", ".", "+5", "1,000" and "1.2.3" are refused.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction))
        return std::nullopt;
    return NumberParts{negative, whole, fraction};
}

// A text as a message shows it: in quotes, and cut short where it is long.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string quoted = "'";
    if (text.size() <= kShown) {
        quoted += text;
    } else {
        // The text is longer than 40 bytes here, so text[cut] exists. If a two-byte character
        // fills bytes 39 and 40, text[40] is its second byte, and the cut moves back to 39 and
        // drops the character whole.
        std::size_t cut = kShown;
        // Not inside a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        quoted += text.substr(0, cut);
        quoted += "...";
    }
    quoted += '\'';
    return quoted;
}

std::string NotANumber(const char* name, std::string_view text) {
    const std::string_view field = language::translate("Fields", name);
    if (text.empty())
        return FillIn(language::translate("Engagement", "The %1 is missing."), {field});
    return FillIn(language::translate(
                      "Numbers", "The %1 %2 is not a number (digits with a point, as 1234.56)."),
                  {field, Quoted(text)});
}

// Only `text` is lowered, so `lower` must be in small letters already. The sizes are compared
// first because std::equal, given one end only, would read past a shorter second text.
bool SameLetters(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(),
                      [](char a, char b) { return ascii::ToLower(a) == b; });
}

} // namespace

std::optional<RateValue> ReadPlainNumber(std::string_view text) {
    if (const auto parts = PlainNumberParts(text))
        return DecimalDigitsValue<RateValue>(parts->Negative, parts->Whole, parts->Fraction);
    return std::nullopt;
}

bool IsPlainNumber(std::string_view text) {
    // Judges the form alone; ReadPlainNumber may still give nothing for such a text if its digits
    // yield no value.
    return PlainNumberParts(text).has_value();
}

std::string ReadEngagement(const EngagementTexts& texts, CalculationInputs& inputs,
                           ExactEngagementRates* exact) {
    // A rate's digits split once, for its value and for its exact reading.
    const auto readRate = [&](std::string_view text, const char* name, RateValue& rate,
                              ExactRateReading ExactEngagementRates::*reading) -> std::string {
        const auto parts = PlainNumberParts(text);
        const auto value =
            parts ? DecimalDigitsValue<RateValue>(parts->Negative, parts->Whole, parts->Fraction)
                  : std::nullopt;
        // Covers both a text of the wrong form and digits that give no value. Past this point
        // `parts` is known to be set, which the exact reading relies on.
        if (!value)
            return NotANumber(name, text);
        rate = *value;
        if (exact) {
            ExactRateReading& r = exact->*reading;
            // Read to four decimals. How the reading went is stored and not reported here, as it
            // matters only to a deal with expenses, where ReadDeal turns it into a message.
            r.Reading = ReadExactDigits(parts->Negative, parts->Whole, parts->Fraction, 4, r.Value);
        }
        return {};
    };
    // Starts from fresh inputs, so nothing stays from an earlier engagement; after a message they
    // are only partly filled.
    inputs = CalculationInputs();
    if (SameLetters(texts.Type, "gross")) {
        inputs.CalculationType = ctGross;
    } else if (SameLetters(texts.Type, "nett")) {
        inputs.CalculationType = ctNett;
    } else {
        if (texts.Type.empty())
            return language::translate("Engagement",
                                       "The calculation type is missing: gross or nett.");
        return FillIn(
            language::translate("Engagement", "The calculation type %1 is neither gross nor nett."),
            {Quoted(texts.Type)});
    }

    // An empty fee is no fee, as in the window, whose rules then say so.
    if (!texts.Fee.empty()) {
        const auto fee = ReadPlainNumber(texts.Fee);
        if (!fee)
            return NotANumber("Fee", texts.Fee);
        inputs.Fee = *fee;
    }
    if (auto message = readRate(texts.CommissionRate, "Agency Commission Rate",
                                inputs.CommissionRate, &ExactEngagementRates::Commission);
        !message.empty())
        return message;

    const auto readVatRate = [&](std::optional<std::string_view> text, const char* name,
                                 bool& registered, RateValue& rate,
                                 ExactRateReading ExactEngagementRates::*reading) -> std::string {
        // Giving a rate is what makes a party registered. "0" means registered at zero, and a rate
        // given but empty is reported as missing.
        registered = text.has_value();
        if (!registered)
            return {};
        return readRate(*text, name, rate, reading);
    };
    if (auto message =
            readVatRate(texts.ArtisteVatRate, "Artiste Vat Rate", inputs.ArtisteVatRegistered,
                        inputs.ArtisteVatRate, &ExactEngagementRates::ArtisteVat);
        !message.empty())
        return message;
    if (auto message = readVatRate(texts.AgentVatRate, "Agent Vat Rate", inputs.AgentVatRegistered,
                                   inputs.AgentVatRate, &ExactEngagementRates::AgentVat);
        !message.empty())
        return message;

    if (texts.RoundUpStep) {
        if (inputs.CalculationType != ctGross)
            return language::translate(
                "Engagement",
                "Only a gross calculation rounds up; a nett one takes no rounding step.");
        const std::string_view step = *texts.RoundUpStep;
        // Zero stands for every unusable step, so an empty text, "1.5", "0" and "4294967296" all
        // end in the one message below. Only digits reach RoundUpStepOf, so no sign does.
        std::int32_t value = 0;
        if (!step.empty() && AllDigits(step)) {
            try {
                value = RoundUpStepOf(step);
            } catch (const EConvertError&) {
                value = 0; // beyond a 32-bit whole number
            }
        }
        if (value < 1) {
            return FillIn(language::translate(
                              "Engagement",
                              "The rounding step %1 is not a whole number from 1 to 2147483647."),
                          {Quoted(step)});
        }
        inputs.RoundUp = true;
        inputs.RoundUpStep = value;
    }
    return {};
}

std::string CalculateEngagement(const CalculationInputs& inputs, CalculationResults& results) {
    // The rules come before CalculateFees, and on a fault `results` is left untouched.
    if (const EngagementFault fault = CheckEngagement(inputs); fault != EngagementFault::None)
        return EngagementFaultMessage(fault);
    try {
        results = CalculateFees(inputs);
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}

const std::array<std::string, 7>& AmountKeys() {
    // Built once, on the first call, from the labels of empty results, as the amounts don't matter
    // here. Letters are lowered and spaces become underscores, so a label "Ab Cd" would give
    // "ab_cd". The array has room for seven, so LabelledAmounts must not give more.
    static const std::array<std::string, 7> keys = [] {
        std::array<std::string, 7> names;
        const auto labelled = LabelledAmounts(CalculationResults());
        for (std::size_t i = 0; i < labelled.size(); ++i) {
            for (const char* c = labelled[i].first; *c; ++c)
                names[i] += *c == ' ' ? '_' : ascii::ToLower(*c);
        }
        return names;
    }();
    return keys;
}
