// An engagement as it is written on the command line or in a row of a batch: the calculation's
// type by name and its numbers as plain decimals with a point, whatever the locale.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Calculation.h"
#include "Deal.h"

struct EngagementTexts {
    std::string_view Type; // "gross" or "nett", in any case
    std::string_view Fee;  // empty: no fee, as an empty fee field
    std::string_view CommissionRate;
    std::optional<std::string_view> ArtisteVatRate; // none: not VAT registered
    std::optional<std::string_view> AgentVatRate;
    std::optional<std::string_view> RoundUpStep; // none: the gross is not rounded up
};

// The value of a plain decimal ("1213.96", "-1000", ".5"): an optional minus, then digits with
// at most one point, nothing else. Read into the extended type as the window reads the digits
// typed into its number fields, so that a text gives the same amount in both. None for any other
// text, or a value too large for the type.
std::optional<RateValue> ReadPlainNumber(std::string_view text);
// Whether the text is written as ReadPlainNumber takes it (whatever its size).
bool IsPlainNumber(std::string_view text);

// A rate as a deal reads it: exactly, to four decimals, or why not.
struct ExactRateReading {
    DecimalReading Reading = DecimalReading::NotANumber;
    ExactRate Value = 0;
};
// The rates that were read, as a deal reads them; a batch reads each rate's text once.
struct ExactEngagementRates {
    ExactRateReading Commission, ArtisteVat, AgentVat;
};

// Reads the texts into `inputs`, and the rates read also into `exact` where it is given. The
// message for the first text that can't be read, or empty.
std::string ReadEngagement(const EngagementTexts& texts, CalculationInputs& inputs,
                           ExactEngagementRates* exact = nullptr);

// Checks the engagement's rules and calculates it, as Calculate in the window does. The
// window's message for a broken rule or a failed calculation, or empty.
std::string CalculateEngagement(const CalculationInputs& inputs, CalculationResults& results);

// The seven amounts' names for files and scripts: the report's labels in lower case, words
// joined by "_" ("gross_fee", ..., "nett_fee"), in report order.
const std::array<std::string, 7>& AmountKeys();
