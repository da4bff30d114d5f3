// A deal around one calculation: expenses, withholding taxes, a deposit and currencies, worked
// exactly in whole minor units of the deal's currency, with no floating point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Calculation.h"

// A count of a currency's minor units: pence for GBP, yen for JPY, fils for BHD.
using MinorAmount = std::int64_t;
// A percentage in ten-thousandths of a percent, as typed: 15.825 % is 158250.
using ExactRate = std::int64_t;
inline constexpr ExactRate kHundredPercent = 1'000'000;
// An exchange rate in millionths: 1.175 is 1175000.
using ExactExchangeRate = std::int64_t;

// A currency by its ISO 4217 code and the digits of its minor unit.
struct CurrencyUnit {
    const char* Code;
    int Digits;
};
// The currency of an ISO 4217 code in capitals, or none for a code the program doesn't know.
std::optional<CurrencyUnit> FindCurrency(std::string_view code);
// What the program says of a currency code it doesn't know.
std::string UnknownCurrencyMessage(std::string_view code);

// How a decimal text reads as a whole count of its last allowed place.
enum class DecimalReading { Exact, NotANumber, TooManyDecimals, TooLarge };
// Reads a plain decimal (optional minus, digits with at most one point) as value × 10^places
// exactly into `value`. Trailing zeros beyond `places` are no more precision and are taken.
DecimalReading ReadExactDecimal(std::string_view text, int places, std::int64_t& value);
// The same from a text already split into its sign, its digits before the point and after (digits
// only, not both empty), for a reader that has split it for another reading.
DecimalReading ReadExactDigits(bool negative, std::string_view whole, std::string_view fraction,
                               int places, std::int64_t& value);

enum class WithholdingBase { Fee, FeeAndExpenses };

struct DealExpense {
    std::string Label;
    MinorAmount Amount = 0; // signed: a credit note's expenses are negative
    bool Commissionable = false;
    bool WithholdingApplies = true;

    friend bool operator==(const DealExpense&, const DealExpense&) = default;
};

struct DealWithholding {
    std::string Label;
    ExactRate Rate = 0;                   // more than 0 and less than 100 %
    std::optional<MinorAmount> Threshold; // nil while |base| is at most this
    WithholdingBase Base = WithholdingBase::Fee;

    friend bool operator==(const DealWithholding&, const DealWithholding&) = default;
};

struct DealDeposit {
    bool IsPercent = true;
    ExactRate Percent = 0;                  // of the invoice total, when IsPercent
    MinorAmount Amount = 0;                 // a magnitude, taking the invoice's sign, when not
    std::string DueDate;                    // ISO date, or empty
    std::optional<std::int32_t> DaysBefore; // days before the engagement, when no date

    friend bool operator==(const DealDeposit&, const DealDeposit&) = default;
};

struct DealExchange {
    std::string BaseCurrency;
    ExactExchangeRate Rate = 0; // base currency units to one deal currency unit
    std::string Date;           // the rate's date, ISO, or empty

    friend bool operator==(const DealExchange&, const DealExchange&) = default;
};

struct Deal {
    std::string Currency = "GBP";
    std::vector<DealExpense> Expenses;
    std::vector<DealWithholding> Withholdings;
    bool NetOfTax = false; // the client bears the withholding
    std::optional<DealDeposit> Deposit;
    std::optional<DealExchange> Exchange;

    friend bool operator==(const Deal&, const Deal&) = default;
};

// True when the deal holds more than its currency: an expense, a withholding, a deposit or a
// rate. A deal without any adds no lines to a report or a document.
bool HasDealTerms(const Deal& deal);

// The engagement's rates as typed, in force as the calculation applies them: a VAT rate is 0
// where that party is not registered or where both are.
struct DealRates {
    ExactRate Commission = 0;
    ExactRate ArtisteVat = 0;
    ExactRate AgentVat = 0;
};
DealRates EffectiveDealRates(ExactRate commission, bool artisteRegistered, ExactRate artisteVat,
                             bool agentRegistered, ExactRate agentVat);

struct DealInstalment {
    MinorAmount Amount = 0;
    MinorAmount Withholding = 0;
    MinorAmount Payable = 0; // the amount less its share of the withholding
};

struct DealBaseFigures {
    int Digits = 2;
    MinorAmount InvoiceTotal = 0;
    MinorAmount Withholding = 0;
    MinorAmount ClientPays = 0;
    MinorAmount AgencyTotal = 0;
    MinorAmount ArtisteDue = 0;
};

struct DealFigures {
    int Digits = 2; // of the deal's currency
    MinorAmount Expenses = 0;
    MinorAmount ExpensesVat = 0;
    MinorAmount ExpensesCommission = 0;
    MinorAmount ExpensesCommissionVat = 0;
    std::vector<MinorAmount> Withholdings; // each, in the deal's order; 0 where nil
    MinorAmount Withholding = 0;
    MinorAmount InvoiceTotal = 0;
    MinorAmount ClientPays = 0; // to the agency
    MinorAmount ClientCost = 0; // the client's whole cost, the tax office's share included
    MinorAmount AgencyTotal = 0;
    MinorAmount ArtisteDue = 0;
    std::optional<DealInstalment> Deposit;
    std::optional<DealInstalment> Balance;
    std::optional<DealBaseFigures> Base;
};

// A report amount as the report shows it: rounded half away from zero to `digits` decimals.
MinorAmount ShownAmount(MoneyAmount amount, int digits);

// Works out the deal around the calculation's results into `figures`. The message for a deal
// that can't be worked out (an unknown currency, a rate out of range, a deposit larger than
// the invoice, withholding rates of 100 % or more net of tax, an amount too large), or empty.
std::string WorkOutDeal(const Deal& deal, const DealRates& rates, const CalculationResults& results,
                        DealFigures& figures);

// The fee's and commission's lines as a document prints them, so that they add up: the gross
// fee, total fee, commission and total commission as shown, the rest derived from them.
struct DocumentAmounts {
    MinorAmount GrossFee = 0;
    MinorAmount FeeVat = 0; // total fee − gross fee
    MinorAmount TotalFee = 0;
    MinorAmount Commission = 0;
    MinorAmount CommissionVat = 0; // total commission − commission
    MinorAmount TotalCommission = 0;
    MinorAmount NettFee = 0; // gross fee − total commission
};
DocumentAmounts DocumentFigures(const CalculationResults& results, int digits);

// A count of minor units as an exact plain decimal with `digits` decimals ("1188.00", "-5",
// "1.234"), whatever the locale.
std::string MinorAmountText(MinorAmount amount, int digits);
void AppendMinorAmount(std::string& text, MinorAmount amount, int digits);
// The most bytes that text takes with at most 4 decimals, as every currency has: a minus, 19
// digits and the point.
inline constexpr std::size_t kMaxMinorAmountChars = 21;
// The same text written at `out`, which has room for kMaxMinorAmountChars; its length. For a
// writer that fills a row of its own before it appends it.
std::size_t WriteMinorAmount(char* out, MinorAmount amount, int digits);
