#include "Calculation.h"
#include "CalculationVariants.h"

#include <cmath>
#include <limits>

#include "Exception.h"

namespace {

constexpr MoneyAmount kMaxCount = std::numeric_limits<MoneyAmount>::max();
constexpr std::int64_t kMaxWholeUnits = std::numeric_limits<std::int32_t>::max();

void RequireFinite(RateValue value) {
    if (!std::isfinite(value))
        throw EInvalidOp();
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

// Already whole, so any rounding mode converts it exactly; llrintl does so without the switch
// of the x87 control word that a cast needs.
[[maybe_unused]] inline std::int64_t WholeToInt64(long double whole) {
    return std::llrintl(whole);
}
inline std::int64_t WholeToInt64(const PortableExtended& whole) {
    return whole.ToWholeInt64();
}

[[maybe_unused]] inline bool IsNan(long double x) {
    return std::isnan(x);
}
[[maybe_unused]] inline bool IsInf(long double x) {
    return std::isinf(x);
}
[[maybe_unused]] inline bool SignBit(long double x) {
    return std::signbit(x);
}
inline bool IsNan(const PortableExtended& x) {
    return isnan(x);
}
inline bool IsInf(const PortableExtended& x) {
    return isinf(x);
}
inline bool SignBit(const PortableExtended& x) {
    return signbit(x);
}

struct EffectiveRates {
    float artiste = 0; // on the gross fee
    float agent = 0;   // on the commission
};

// The calculation in the extended type X: long double where it is the x87 type, or
// PortableExtended. Every step is one extended operation, so both give the same amounts.
template <class X> struct Engine {
    // 2^63 and 1/2 are exact in single precision, the cheapest way into either type.
    static X TwoTo63() {
        static const X twoTo63(9223372036854775808.0f);
        return twoTo63;
    }

    // The operands reaching these are finite, so a non-finite result is the overflow (or, for a
    // NaN, the invalid operation) that the x87 would have trapped on. The status flags can't
    // tell us: the optimiser moves and folds the operations past any test of them.
    static X Checked(X result) {
        if (IsNan(result))
            throw EInvalidOp();
        if (IsInf(result))
            throw EOverflow();
        return result;
    }

    static X Add(const X& a, const X& b) { return Checked(a + b); }
    static X Sub(const X& a, const X& b) { return Checked(a - b); }
    static X Mul(const X& a, const X& b) { return Checked(a * b); }

    static X Div(const X& a, const X& b) {
        if (b == 0) {
            if (a == 0)
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return Checked(a / b);
    }

    static X FromCount(MoneyAmount count) { return X(count); }

    // A rate or fee as the extended value nearest it (itself where long double is the x87
    // type); one beyond the extended range overflows.
    static X FromRate(RateValue value) {
        RequireFinite(value);
        const X x(value);
        if (IsInf(x))
            throw EOverflow();
        return x;
    }

    // The nearest integer, ties to even (under the default rounding mode, as nearbyintl).
    // Adding and taking away 2^63 leaves a unit in the last place of 1, so the addition itself
    // does the rounding; libm's nearbyintl and truncl save and restore the x87 environment on
    // every call, which costs more than the whole calculation.
    static X RoundToInteger(const X& value) {
        const X twoTo63 = TwoTo63();
        if (value >= 0) {
            if (value < twoTo63)
                return (value + twoTo63) - twoTo63;
        } else if (value > -twoTo63) {
            return (value - twoTo63) + twoTo63;
        }
        return value; // already whole, or NaN
    }

    // The range is kept symmetric (INT64_MIN is refused) so that every amount can be negated.
    static MoneyAmount ToCount(const X& value) {
        const X rounded = RoundToInteger(value);
        const X twoTo63 = TwoTo63();
        if (!(rounded > -twoTo63 && rounded < twoTo63))
            throw EInvalidOp();
        return WholeToInt64(rounded);
    }

    // A count brought to whole hundredths of a unit.
    static MoneyAmount ToHundredths(const X& units) {
        return ToCount(Mul(RoundItUp(units, 2), 10000));
    }

    // VAT rates take part in single precision: 17.6 enters as 17.6000003814697265625.
    static float SinglePrecision(RateValue rate) {
        const float single = static_cast<float>(FromRate(rate));
        if (std::isinf(single))
            throw EOverflow();
        return single;
    }

    // When both parties are VAT registered no VAT is charged at all.
    static EffectiveRates EffectiveVatRates(const CalculationInputs& inputs) {
        EffectiveRates rates;
        if (inputs.ArtisteVatRegistered && inputs.AgentVatRegistered)
            return rates;
        if (inputs.ArtisteVatRegistered)
            rates.artiste = SinglePrecision(inputs.ArtisteVatRate);
        if (inputs.AgentVatRegistered)
            rates.agent = SinglePrecision(inputs.AgentVatRate);
        return rates;
    }

    // What remains of the gross, in percent, once commission and its VAT are taken.
    static X Remainder(const X& commissionRate, const X& agentRate) {
        X d = Mul(commissionRate, agentRate);
        d = Div(d, 100);
        d = Add(d, commissionRate);
        return Sub(100, d);
    }

    static CalculationResults Gross(const CalculationInputs& inputs, const X& fee) {
        const X commissionRate = FromRate(inputs.CommissionRate);
        const EffectiveRates rates = EffectiveVatRates(inputs);
        const X a(rates.artiste);
        const X g(rates.agent);

        // Nothing of the gross remains: a negative remainder would pass for a result (a
        // negative gross), so it fails as a zero one does.
        const X d = Remainder(commissionRate, g);
        if (d <= 0)
            throw EZeroDivide();

        X u = Div(100, d);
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
        results.Commission =
            ToHundredths(Div(Div(Mul(commissionRate, FromCount(gross)), 100), 10000));
        results.CommissionVat =
            ToHundredths(Div(Div(Mul(FromCount(results.Commission), g), 100), 10000));
        results.TotalCommission = Sum(results.Commission, results.CommissionVat);
        results.NettFee = Difference(gross, results.TotalCommission);
        return results;
    }

    static CalculationResults Nett(const CalculationInputs& inputs, const X& fee) {
        const X commissionRate = FromRate(inputs.CommissionRate);
        const EffectiveRates rates = EffectiveVatRates(inputs);
        const X a(rates.artiste);
        const X g(rates.agent);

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
    static X PowerOfTen(std::int32_t places) {
        if (places == 2)
            return 100;
        const std::int64_t n = places < 0 ? -static_cast<std::int64_t>(places) : places;
        X p = 1;
        for (std::int64_t i = 0; i < n; ++i)
            p = Mul(p, 10);
        return places < 0 ? X(1) / p : p;
    }

    static X RoundItUp(const X& value, std::int32_t places) {
        if (IsNan(value) || IsInf(value))
            throw EInvalidOp();
        if (value == 0)
            return value;
        // Halves go away from zero on both sides, so credit notes mirror invoices exactly (the
        // zero a small negative value rounds to is -0, the mirror of +0).
        if (SignBit(value))
            return -RoundItUp(-value, places);
        const X p = PowerOfTen(places);
        const X sum = Add(Mul(value, p), X(0.5f));
        X whole = RoundToInteger(sum); // the sum is positive: truncating is flooring
        if (whole > sum)
            whole = whole - X(1);
        if (!(whole < TwoTo63()))
            throw EInvalidOp();
        return Div(whole, p);
    }

    static CalculationResults CalculateFees(const CalculationInputs& inputs) {
        if (inputs.CalculationType != ctGross && inputs.CalculationType != ctNett)
            return {};
        // A credit note is the mirror image of the invoice for the same magnitude. Working on
        // the magnitude and negating keeps that exact, including a gross that rounds to zero
        // before the step rounding.
        const X signedFee = FromRate(inputs.Fee);
        const bool credit = SignBit(signedFee);
        const X fee = credit ? -signedFee : signedFee;
        CalculationResults results =
            inputs.CalculationType == ctGross ? Gross(inputs, fee) : Nett(inputs, fee);
        if (credit) {
            for (MoneyAmount* amount :
                 {&results.GrossFee, &results.GrossFeeVat, &results.TotalFee, &results.Commission,
                  &results.CommissionVat, &results.TotalCommission, &results.NettFee})
                *amount = -*amount;
        }
        return results;
    }
};

} // namespace

CalculationResults CalculateFeesPortable(const CalculationInputs& inputs) {
    return Engine<PortableExtended>::CalculateFees(inputs);
}

PortableExtended RoundItUpPortable(const PortableExtended& value, std::int32_t places) {
    return Engine<PortableExtended>::RoundItUp(value, places);
}

#if VARNABY_HAS_X87
CalculationResults CalculateFeesNative(const CalculationInputs& inputs) {
    return Engine<long double>::CalculateFees(inputs);
}

long double RoundItUpNative(long double value, std::int32_t places) {
    return Engine<long double>::RoundItUp(value, places);
}
#endif

RateValue RoundItUp(RateValue value, std::int32_t places) {
    return static_cast<RateValue>(
        Engine<Extended>::RoundItUp(Engine<Extended>::FromRate(value), places));
}

CalculationResults CalculateFees(const CalculationInputs& inputs) {
    return Engine<Extended>::CalculateFees(inputs);
}
