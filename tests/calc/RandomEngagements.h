#pragma once

#include <cstdint>
#include <random>

#include "Calculation.h"
#include "Extended.h"

// n / d as the calculation's extended type would compute it, held as a RateValue (exactly:
// RateValue holds every extended value), so a test's inputs are the same on every processor.
inline RateValue Ratio(std::int64_t n, std::int64_t d) {
    return static_cast<RateValue>(Extended(n) / Extended(d));
}

// Random engagements drawn from integers only (no floating-point distribution, whose values
// depend on the width of long double), so every processor draws the same ones.
class RandomEngagements {
public:
    explicit RandomEngagements(std::uint64_t seed) : random_(seed) {}

    CalculationInputs Next() {
        static constexpr std::int32_t kSteps[] = {5, 10, 25, 50, 75, 100};
        const bool even = (count_++ % 2) == 0;
        CalculationInputs inputs;
        const std::int64_t cents = Draw(100'000'000) + 1;
        inputs.Fee = count_ % 3 == 0 ? Ratio(cents, 100)
                                     : static_cast<RateValue>(AnyRate() * Extended(cents));
        inputs.CalculationType = static_cast<std::int32_t>(Draw(2));
        inputs.CommissionRate = even ? static_cast<RateValue>(AnyRate()) : Tenths();
        inputs.ArtisteVatRegistered = Draw(2) != 0;
        inputs.ArtisteVatRate = Tenths();
        inputs.AgentVatRegistered = Draw(2) != 0;
        inputs.AgentVatRate = even ? static_cast<RateValue>(AnyRate() / Extended(4)) : Tenths();
        inputs.RoundUp = Draw(2) != 0;
        inputs.RoundUpStep = kSteps[Draw(6)];
        return inputs;
    }

private:
    std::uint64_t Draw(std::uint64_t n) { return random_() % n; }
    // A rate from 0 to 120 with a full 53-bit fraction.
    Extended AnyRate() {
        const auto bits = static_cast<std::int64_t>(random_() >> 11);
        return Extended(bits) * Extended(120) / Extended(std::int64_t{1} << 53);
    }
    RateValue Tenths() { return Ratio(static_cast<std::int64_t>(Draw(301)), 10); }

    std::mt19937_64 random_;
    int count_ = 0;
};
