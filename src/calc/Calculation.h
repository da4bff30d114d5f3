#pragma once

#include <cstdint>

#include "Types.h"

// A money value in fixed point: a count of ten-thousandths of the currency unit
// (1213.96 is 12139600).
using MoneyAmount = std::int64_t;

// The kinds of calculation, in the order the main window lists them.
inline constexpr std::int32_t ctGross = 0;
inline constexpr std::int32_t ctNett = 1;

// The figures of one engagement. The caller fills every field.
struct CalculationInputs {
    RateValue Fee = 0;                      // never zero; negative for a credit note
    std::int32_t CalculationType = ctGross; // ctGross, ctNett; anything else gives zeros
    RateValue CommissionRate = 0;           // percent of the gross fee
    bool ArtisteVatRegistered = false;
    RateValue ArtisteVatRate = 0; // percent
    bool AgentVatRegistered = false;
    RateValue AgentVatRate = 0;   // percent
    bool RoundUp = false;         // Gross only: raise the gross to a multiple of RoundUpStep
    std::int32_t RoundUpStep = 0; // whole currency units
};

// The seven amounts of one calculation, in report order.
struct CalculationResults {
    MoneyAmount GrossFee = 0;
    MoneyAmount GrossFeeVat = 0;
    MoneyAmount TotalFee = 0;
    MoneyAmount Commission = 0;
    MoneyAmount CommissionVat = 0;
    MoneyAmount TotalCommission = 0;
    MoneyAmount NettFee = 0;

    friend bool operator==(const CalculationResults&, const CalculationResults&) = default;
};

// Works out the seven amounts. Raises EZeroDivide when nothing of the gross would remain
// after commission and its VAT, EInvalidOp when an amount lies outside the range of a
// MoneyAmount, EDivByZero for a rounding step of zero, and EOverflow when the arithmetic
// overflows or a rounded-up gross exceeds 2147483647 whole units. A negative fee gives
// exactly the negated amounts of the positive one.
CalculationResults CalculateFees(const CalculationInputs& inputs);

// Rounds to `places` decimals, halves away from zero, working on the binary value it is given
// (so 0.265 reached as 2650 / 10000 lies just below the half and gives 0.26), as the extended
// type holds it: a wider long double is first rounded to the nearest extended value.
// RoundItUp(-x, n) is exactly -RoundItUp(x, n).
RateValue RoundItUp(RateValue value, std::int32_t places);
