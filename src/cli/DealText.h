// A deal as it is written on the command line or in a row of a batch: expenses, withholdings,
// net of tax, a deposit and currencies as plain decimals and codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Deal.h"
#include "DealReading.h"
#include "EngagementText.h"
#include "WithholdingPresets.h"

// An expense as "AMOUNT[:label=…][:commission][:no-withholding]"; a batch's columns give the
// kind beside the bare amount.
struct ExpenseText {
    std::string_view Text;
    bool Commissionable = false;
    bool NoWithholding = false;
};

// A withholding as "RATE[:threshold=…][:base=fee|fee+expenses][:label=…]"; a batch's columns
// give the threshold and base beside the bare rate.
struct WithholdingText {
    std::string_view Text;
    std::optional<std::string_view> Threshold;
    std::optional<std::string_view> Base;
};

struct DealTexts {
    std::vector<ExpenseText> Expenses;
    std::vector<WithholdingText> Withholdings;
    std::vector<std::string_view> Presets; // by their keys
    bool NetOfTax = false;
    std::optional<std::string_view> Deposit; // "PERCENT%" or an amount
    std::optional<std::string_view> Currency;
    std::optional<std::string_view> Rate; // to the base currency
    std::optional<std::string_view> BaseCurrency;
    std::string_view DefaultCurrency; // for no Currency or BaseCurrency; empty: the locale's

    // Whether anything beyond today's calculation is asked for.
    bool Any() const {
        return !Expenses.empty() || !Withholdings.empty() || !Presets.empty() || NetOfTax ||
               Deposit || Currency || Rate;
    }
};

// Reads the texts into `deal` and the engagement's rates as typed into `rates`, taking them from
// `exact` where ReadEngagement has read them already. The problem with the first text that
// can't be read, if any.
DealProblem ReadDeal(const DealTexts& texts, const EngagementTexts& engagement, Deal& deal,
                     DealRates& rates, const ExactEngagementRates* exact = nullptr);
