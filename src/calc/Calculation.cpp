#include "Calculation.h"

#include <cmath>
#include <limits>

#include "Exception.h"

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;
constexpr MoneyAmount kMaxCount = std::numeric_limits<MoneyAmount>::max();
constexpr std::int64_t kMaxWholeUnits = std::numeric_limits<std::int32_t>::max();

// The operands reaching these are finite, so a non-finite result is the overflow (or, for a
// NaN, the invalid operation) that the x87 would have trapped on. The status flags can't tell
// us: the optimiser moves and folds the operations past any test of them.
inline long double Checked(long double result) {
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

inline long double Add(long double a, long double b) {
    return Checked(a + b);
}
inline long double Sub(long double a, long double b) {
    return Checked(a - b);
}
inline long double Mul(long double a, long double b) {
    return Checked(a * b);
}

inline long double Div(long double a, long double b) {
    if (b == 0) {
        if (a == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b);
}

inline long double FromCount(MoneyAmount count) {
    return static_cast<long double>(count);
}

// The nearest integer, ties to even (under the default rounding mode, as nearbyintl). Adding and
// taking away 2^63 leaves a unit in the last place of 1, so the addition itself does the
// rounding; libm's nearbyintl and truncl save and restore the x87 environment on every call,
// which costs more than the whole calculation.
inline long double RoundToInteger(long double value) {
    if (value >= 0) {
        if (value < kTwoTo63)
            return (value + kTwoTo63) - kTwoTo63;
    } else if (value > -kTwoTo63) {
        return (value - kTwoTo63) + kTwoTo63;
    }
    return value; // already whole, or NaN
}

// The range is kept symmetric (INT64_MIN is refused) so that every amount can be negated.
inline MoneyAmount ToCount(long double value) {
    const long double rounded = RoundToInteger(value);
    if (!(rounded > -kTwoTo63 && rounded < kTwoTo63))
        throw EInvalidOp();
    // Already whole, so any rounding mode converts it exactly; llrintl does so without the
    // switch of the x87 control word that a cast needs.
    return std::llrintl(rounded);
}

inline MoneyAmount Sum(MoneyAmount a, MoneyAmount b) {
    MoneyAmount sum;
    if (__builtin_add_overflow(a, b, &sum) || sum < -kMaxCount)
        throw EInvalidOp();
    return sum;
}

inline MoneyAmount Difference(MoneyAmount a, MoneyAmount b) {
    MoneyAmount difference;
    if (__builtin_sub_overflow(a, b, &difference) || difference < -kMaxCount)
        throw EInvalidOp();
    return difference;
}

// A count brought to whole hundredths of a unit.
inline MoneyAmount ToHundredths(long double units) {
    return ToCount(Mul(RoundItUp(units, 2), 10000));
}

void RequireFinite(RateValue value) {
    if (!std::isfinite(value))
        throw EInvalidOp();
}

// VAT rates take part in single precision: 17.6 enters as 17.6000003814697265625.
float SinglePrecision(RateValue rate) {
    RequireFinite(rate);
    const float single = static_cast<float>(rate);
    if (std::isinf(single))
        throw EOverflow();
    return single;
}

struct EffectiveRates {
    float artiste = 0; // on the gross fee
    float agent = 0;   // on the commission
};

// When both parties are VAT registered no VAT is charged at all.
EffectiveRates EffectiveVatRates(const CalculationInputs& inputs) {
    EffectiveRates rates;
    if (inputs.ArtisteVatRegistered && inputs.AgentVatRegistered)
        return rates;
    if (inputs.ArtisteVatRegistered)
        rates.artiste = SinglePrecision(inputs.ArtisteVatRate);
    if (inputs.AgentVatRegistered)
        rates.agent = SinglePrecision(inputs.AgentVatRate);
    return rates;
}

// The smallest multiple of the step strictly above the whole units of the gross (an exact
// multiple still moves up a step); a negative gross moves away from zero by the same rule.
MoneyAmount RaiseToStep(MoneyAmount gross, std::int32_t step) {
    if (step == 0)
        throw EDivByZero();
    const std::int64_t units = gross / 10000; // hundredths dropped, not rounded
    const std::int64_t steps = units / step;
    const std::int64_t raised = gross < 0 ? (steps - 1) * step : (steps + 1) * step;
    // Whole units of a gross are a 32-bit figure; past that the gross can't be raised.
    if (raised > kMaxWholeUnits || raised < -kMaxWholeUnits)
        throw EOverflow();
    return raised * 10000;
}

// What remains of the gross, in percent, once commission and its VAT are taken.
long double Remainder(RateValue commissionRate, long double agentRate) {
    long double d = Mul(commissionRate, agentRate);
    d = Div(d, 100);
    d = Add(d, commissionRate);
    return Sub(100, d);
}

CalculationResults CalculateGross(const CalculationInputs& inputs, RateValue fee) {
    const RateValue commissionRate = inputs.CommissionRate;
    const EffectiveRates rates = EffectiveVatRates(inputs);
    const long double a = rates.artiste;
    const long double g = rates.agent;

    // Nothing of the gross remains: a negative remainder would pass for a result (a negative
    // gross), so it fails as a zero one does.
    const long double d = Remainder(commissionRate, g);
    if (d <= 0)
        throw EZeroDivide();

    long double u = Div(100, d);
    u = Mul(u, fee);
    u = Mul(u, 10000);
    MoneyAmount gross = ToCount(u);
    gross = ToHundredths(Div(FromCount(gross), 10000));
    if (inputs.RoundUp)
        gross = RaiseToStep(gross, inputs.RoundUpStep);

    CalculationResults results;
    results.GrossFee = gross;
    results.GrossFeeVat = ToCount(Div(Mul(FromCount(gross), a), 100));
    results.TotalFee = ToHundredths(Div(FromCount(Sum(gross, results.GrossFeeVat)), 10000));
    results.Commission = ToHundredths(Div(Div(Mul(commissionRate, FromCount(gross)), 100), 10000));
    results.CommissionVat =
        ToHundredths(Div(Div(Mul(FromCount(results.Commission), g), 100), 10000));
    results.TotalCommission = Sum(results.Commission, results.CommissionVat);
    results.NettFee = Difference(gross, results.TotalCommission);
    return results;
}

CalculationResults CalculateNett(const CalculationInputs& inputs, RateValue fee) {
    const RateValue commissionRate = inputs.CommissionRate;
    const EffectiveRates rates = EffectiveVatRates(inputs);
    const long double a = rates.artiste;
    const long double g = rates.agent;

    // Commission and its VAT may take the whole gross, never more: a nett fee below nothing
    // is no result.
    if (Remainder(commissionRate, g) < 0)
        throw EZeroDivide();

    CalculationResults results;
    const MoneyAmount gross = ToCount(Mul(fee, 10000));
    results.GrossFee = gross;
    results.GrossFeeVat = ToCount(Div(Mul(FromCount(gross), a), 100));
    results.TotalFee = Sum(gross, results.GrossFeeVat);
    results.Commission = ToCount(Div(Mul(commissionRate, FromCount(gross)), 100));
    results.CommissionVat = ToCount(Div(Mul(FromCount(results.Commission), g), 100));
    results.TotalCommission = Sum(results.Commission, results.CommissionVat);
    results.NettFee = Difference(gross, results.TotalCommission);
    return results;
}

// 10^places, exact for the places that matter (up to 27).
long double PowerOfTen(std::int32_t places) {
    if (places == 2)
        return 100;
    const std::int64_t n = places < 0 ? -static_cast<std::int64_t>(places) : places;
    long double p = 1;
    for (std::int64_t i = 0; i < n; ++i)
        p = Mul(p, 10);
    return places < 0 ? 1 / p : p;
}

} // namespace

RateValue RoundItUp(RateValue value, std::int32_t places) {
    RequireFinite(value);
    if (value == 0)
        return value;
    // Halves go away from zero on both sides, so credit notes mirror invoices exactly (the
    // zero a small negative value rounds to is -0, the mirror of +0).
    if (std::signbit(value))
        return -RoundItUp(-value, places);
    const long double p = PowerOfTen(places);
    const long double sum = Add(Mul(value, p), 0.5L);
    long double whole = RoundToInteger(sum); // the sum is positive: truncating is flooring
    if (whole > sum)
        whole -= 1;
    if (!(whole < kTwoTo63))
        throw EInvalidOp();
    return Div(whole, p);
}

CalculationResults CalculateFees(const CalculationInputs& inputs) {
    if (inputs.CalculationType != ctGross && inputs.CalculationType != ctNett)
        return {};
    RequireFinite(inputs.Fee);
    RequireFinite(inputs.CommissionRate);
    // A credit note is the mirror image of the invoice for the same magnitude. Working on the
    // magnitude and negating keeps that exact, including a gross that rounds to zero before
    // the step rounding.
    const bool credit = std::signbit(inputs.Fee);
    const RateValue fee = credit ? -inputs.Fee : inputs.Fee;
    CalculationResults results = inputs.CalculationType == ctGross ? CalculateGross(inputs, fee)
                                                                   : CalculateNett(inputs, fee);
    if (credit) {
        for (MoneyAmount* amount :
             {&results.GrossFee, &results.GrossFeeVat, &results.TotalFee, &results.Commission,
              &results.CommissionVat, &results.TotalCommission, &results.NettFee})
            *amount = -*amount;
    }
    return results;
}
