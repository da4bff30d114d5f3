/*
 * Checks a portable extended-precision type against known limits and, where VARNABY_HAS_X87 is
 * set, against the processor's own long double. The fixed checks cover the range, NaN, signed zero
 * and ties. The comparison then draws pairs of awkward operands, does the same arithmetic,
 * comparisons, conversions and money rounding in both types, and compares the results, bit for bit
 * where they are floating-point. Last, whole fee calculations run through both variants and are
 * compared as text. The random generators have fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "CalculationVariants.h"
#include "Exception.h"
#include "Extended.h"
#include "RandomEngagements.h"

namespace {

TEST(PortableExtendedTest, HasTheExtendedRangeAndSpecialValues) {
    const PortableExtended one = 1;
    // 2^-16445, the smallest subnormal: its half rounds to zero (a tie, to even), a little more
    // than its half to itself.
    PortableExtended tiny = one;
    // Each quotient is a power of two and needs a single bit, so every step is exact, even among
    // the subnormals.
    for (int i = 0; i < 16445; ++i)
        tiny = tiny / PortableExtended(2);
    EXPECT_GT(tiny, PortableExtended(0));
    EXPECT_EQ(tiny / PortableExtended(2), PortableExtended(0));
    EXPECT_EQ(tiny * PortableExtended(0.75f), tiny);
    // The largest finite value doubles to infinity.
    PortableExtended huge = one;
    // This ends at 2^16383, the largest power of two in the range, so one more doubling must
    // overflow.
    for (int i = 0; i < 16383; ++i)
        huge = huge * PortableExtended(2);
    EXPECT_TRUE(isfinite(huge));
    EXPECT_TRUE(isinf(huge * PortableExtended(2)));
    const PortableExtended nan = PortableExtended(0) / PortableExtended(0);
    EXPECT_TRUE(isnan(nan));
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    // All four are false for a NaN, so none of these operators can be the plain negation of
    // another: "not greater" would make <= true here.
    EXPECT_FALSE(nan < one || nan <= one || nan > one || nan >= one);
    // Minus zero compares equal to zero, so only the sign bit can show that negation kept it.
    EXPECT_TRUE(signbit(-PortableExtended(0)));
    // 2^64 + 1 needs 65 bits: a tie between 2^64 and 2^64 + 2, to the even 2^64.
    const PortableExtended twoTo64 = PortableExtended(std::int64_t{1} << 62) * PortableExtended(4);
    EXPECT_EQ(twoTo64 + one, twoTo64);
    // The sum 2^64 + 3 lies midway between 2^64 + 2 and 2^64 + 4. Here the even significand is the
    // upper one, so this tie goes up where the one before went down.
    EXPECT_EQ((twoTo64 + PortableExtended(2)) + one, twoTo64 + PortableExtended(4));
    // The magnitude 2^63 does not fit a positive std::int64_t, so a conversion that makes the
    // magnitude first and then negates it needs care at this value.
    EXPECT_EQ(PortableExtended(std::numeric_limits<std::int64_t>::min()).ToWholeInt64(),
              std::numeric_limits<std::int64_t>::min());
}

#if VARNABY_HAS_X87

// Operation by operation, the portable type against the x87 itself.
#ifdef VARNABY_FEWER_RANDOM_OPERATIONS
constexpr int kOperandPairs = 25'000; // the sanitizers make MPFR slow
#else
constexpr int kOperandPairs = 200'000; // five operations each: a million
#endif

bool SameBits(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b); // payloads are no part of the result
    // The x87 value fills 10 bytes and the rest of a long double is padding with no defined
    // content. Comparing bytes also tells 0 from -0, which == does not.
    return std::memcmp(&a, &b, 10) == 0;
}

// Hexadecimal digits show the exact value, so a failing operand can be copied back without
// rounding.
std::string Hex(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

// Operands that stress the rounding: full and short significands (short ones make exact ties
// in products and sums), exponents near 1, huge and tiny (into the subnormals), the special
// values, and neighbours of the other operand.
class Operands {
public:
    // Three draws in sixteen give a special value, a near half ulp or a neighbour of `other`; the
    // rest build a number from a random significand, exponent and sign.
    long double Next(long double other) {
        switch (random_() % 16) {
        case 0:
            return kSpecials[random_() % std::size(kSpecials)];
        case 1: // half an ulp of the other operand, or just beside it: ties and near-ties
        {
            int exp = 0;
            std::frexp(other, &exp);
            // frexp puts `other` in [2^(exp-1), 2^exp), where 64-bit significands lie 2^(exp-64)
            // apart, so half a step is 2^(exp-65). For 1.0, exp is 1 and the half is 2^-64.
            const long double half = std::ldexp(1.0L, exp - 65);
            const int nudge = static_cast<int>(random_() % 3) - 1;
            // A nudge of 0 keeps the exact tie; otherwise the half grows or shrinks by a fraction
            // of itself between 2^-1 and 2^-64.
            return half + nudge * std::ldexp(half, -static_cast<int>(random_() % 64) - 1);
        }
        case 2:
            // Subtracting such a neighbour cancels nearly all the bits.
            return std::nextafter(other, random_() % 2 ? 0.0L : kInf);
        default:
            break;
        }
        // The top bit is set so that the significand is normalised and `exp` alone decides the
        // magnitude, which lies in [2^(exp-1), 2^exp).
        std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
        if (random_() % 3 == 0) // a short significand
            significand &= ~std::uint64_t{0} << (random_() % 63);
        int exp;
        switch (random_() % 4) {
        // At most 16384, which is the top of the range, so the operand itself stays finite while
        // sums and products may overflow.
        case 0:
            exp = 16384 - static_cast<int>(random_() % 64);
            break;
        // The smallest normal value, 2^-16382, has exponent -16381 here; lower ones give
        // subnormals, and the lowest, down to -16460, round to zero.
        case 1:
            exp = -16381 - static_cast<int>(random_() % 80);
            break;
        default:
            // around 1, and through the single type's subnormals and its overflow
            exp = static_cast<int>(random_() % 320) - 160;
        }
        const long double magnitude = std::ldexp(static_cast<long double>(significand), exp - 64);
        return random_() % 2 ? -magnitude : magnitude;
    }

private:
    static constexpr long double kInf = std::numeric_limits<long double>::infinity();
    static constexpr long double kSpecials[] = {0.0L,
                                                -0.0L,
                                                1.0L,
                                                -1.0L,
                                                kInf,
                                                -kInf,
                                                std::numeric_limits<long double>::quiet_NaN(),
                                                std::numeric_limits<long double>::max(),
                                                std::numeric_limits<long double>::min(),
                                                std::numeric_limits<long double>::denorm_min(),
                                                9223372036854775808.0L,
                                                0.5L};
    // The fixed seed gives the same operands on each run.
    std::mt19937_64 random_{19};
};

TEST(PortableExtendedTest, EveryOperationMatchesTheX87) {
    Operands operands;
    long long operations = 0;
    for (int i = 0; i < kOperandPairs; ++i) {
        const long double a = operands.Next(1.0L);
        // `b` is drawn with `a` in view, which is what brings out the ties and cancellations.
        const long double b = operands.Next(a);
        const PortableExtended pa(a), pb(b);
        // The conversions in and out must lose nothing, or a later mismatch could not be laid on
        // the operation.
        ASSERT_TRUE(SameBits(static_cast<long double>(pa), a)) << Hex(a);

        const long double native[] = {a + b, a - b, a * b, a / b, b / a};
        // Kept in the same order as `native`, since `op` indexes both.
        const PortableExtended portable[] = {pa + pb, pa - pb, pa * pb, pa / pb, pb / pa};
        for (int op = 0; op < 5; ++op) {
            ASSERT_TRUE(SameBits(static_cast<long double>(portable[op]), native[op]))
                << "operation " << op << " of " << Hex(a) << " and " << Hex(b) << ": "
                << Hex(static_cast<long double>(portable[op])) << " against " << Hex(native[op]);
        }
        operations += 5;

        ASSERT_EQ(pa == pb, a == b) << Hex(a) << " " << Hex(b);
        ASSERT_EQ(pa < pb, a < b) << Hex(a) << " " << Hex(b);
        ASSERT_EQ(pa <= pb, a <= b) << Hex(a) << " " << Hex(b);

        // To single precision (where double rounding would show) and back.
        const float single = static_cast<float>(a);
        const float portableSingle = static_cast<float>(pa);
        ASSERT_EQ(std::memcmp(&single, &portableSingle, sizeof single) == 0 ||
                      (std::isnan(single) && std::isnan(portableSingle)),
                  true)
            << Hex(a);
        ASSERT_TRUE(SameBits(static_cast<long double>(PortableExtended(single)), single));

        // To and from 64-bit integers, as the calculation converts counts.
        const auto count = static_cast<std::int64_t>(operands.Next(1.0L) * 1e18L / 4);
        ASSERT_TRUE(SameBits(static_cast<long double>(PortableExtended(count)),
                             static_cast<long double>(count)));
        ASSERT_EQ(PortableExtended(count).ToWholeInt64(), count);

        // The two roundings have separate try blocks, so a refusal by one does not skip the other.
        // An empty optional stands for a refusal, and both must refuse or both succeed.
        if (std::isfinite(a)) {
            std::optional<long double> nativeRound;
            std::optional<PortableExtended> portableRound;
            try {
                nativeRound = RoundItUpNative(a, 2);
            } catch (const Exception&) {
            }
            try {
                portableRound = RoundItUpPortable(pa, 2);
            } catch (const Exception&) {
            }
            ASSERT_EQ(nativeRound.has_value(), portableRound.has_value()) << Hex(a);
            if (nativeRound) {
                ASSERT_TRUE(SameBits(static_cast<long double>(*portableRound), *nativeRound))
                    << Hex(a);
            }
        }
    }
    EXPECT_GE(operations, kOperandPairs * 5);
}

// Gives the figures or the error message as one text, so that a refused engagement is compared as
// well: both variants must refuse with the same message.
std::string Outcome(CalculationResults (*calculate)(const CalculationInputs&),
                    const CalculationInputs& inputs) {
    try {
        const auto r = calculate(inputs);
        return std::to_string(r.GrossFee) + " " + std::to_string(r.GrossFeeVat) + " " +
               std::to_string(r.TotalFee) + " " + std::to_string(r.Commission) + " " +
               std::to_string(r.CommissionVat) + " " + std::to_string(r.TotalCommission) + " " +
               std::to_string(r.NettFee);
    } catch (const Exception& error) {
        return error.Message();
    }
}

TEST(PortableExtendedTest, CalculatesTheRandomEngagementsAsTheX87) {
    RandomEngagements engagements(20240611);
    for (int i = 0; i < 40000; ++i) {
        const CalculationInputs inputs = engagements.Next();
        ASSERT_EQ(Outcome(CalculateFeesPortable, inputs), Outcome(CalculateFeesNative, inputs))
            << i;
    }
}

#endif

} // namespace
