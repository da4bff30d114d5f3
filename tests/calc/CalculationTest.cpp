/*
 * Checks CalculateFees and RoundItUp against amounts worked out beforehand. Money results are
 * whole counts of ten-thousandths, so 12139600 is 1213.96, and they are compared exactly. Small
 * helpers vary the inputs that Defaults gives, and the tables pair those inputs with seven amounts
 * or with an exception type and message. Random engagements then test rules that hold beyond the
 * tables: a credit note mirrors its invoice and the parts add up to their totals. A second run
 * over the same draw folds the outcomes into one digest, so that a change in the arithmetic shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "Calculation.h"
#include "Exception.h"
#include "FirstRunInputs.h"
#include "RandomEngagements.h"

namespace {

// The step is in whole currency units, not counts: step 5 takes a gross of 1213.96 to 1215.00,
// which is 12139600 to 12150000. The inputs come by value, so table rows can nest the helpers
// without disturbing each other.
CalculationInputs WithStep(CalculationInputs inputs, std::int32_t step) {
    inputs.RoundUp = true;
    inputs.RoundUpStep = step;
    return inputs;
}

// The braces fill the struct by position, so this order has to follow the declaration of
// CalculationResults. The amounts are integers, so a zero amount negates to plain zero and still
// compares equal.
CalculationResults Negated(CalculationResults r) {
    return {-r.GrossFee,      -r.GrossFeeVat,     -r.TotalFee, -r.Commission,
            -r.CommissionVat, -r.TotalCommission, -r.NettFee};
}

// Prints raw counts in the same order as the tables' expected amounts, so a failure can be held
// against its row.
std::string Show(const CalculationResults& r) {
    return std::to_string(r.GrossFee) + " " + std::to_string(r.GrossFeeVat) + " " +
           std::to_string(r.TotalFee) + " " + std::to_string(r.Commission) + " " +
           std::to_string(r.CommissionVat) + " " + std::to_string(r.TotalCommission) + " " +
           std::to_string(r.NettFee);
}

// The name becomes the last part of the test's name, so it must be unique in its table and made of
// letters, digits and underscores.
struct FeeCase {
    const char* name;
    CalculationInputs inputs;
    CalculationResults expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FeeCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FeeCase& c, std::ostream* os) {
    *os << c.name;
}

CalculationInputs GrossFee100ArtisteOnly() {
    auto inputs = Defaults(100);
    inputs.CommissionRate = 10;
    inputs.ArtisteVatRegistered = true;
    inputs.AgentVatRegistered = false;
    return inputs;
}

// In the Nett type the fee is itself the gross: 1000 carries 175 of VAT at 17.5 %, pays 150
// commission without VAT and leaves 850.
CalculationInputs Nett1000ArtisteOnly() {
    auto inputs = Defaults(1000, ctNett);
    inputs.ArtisteVatRegistered = true;
    inputs.AgentVatRegistered = false;
    return inputs;
}

// Defaults already has the agent registered, so one flag makes both so. The expected row then has
// no VAT on either side, and the gross is 1000 / 0.85 = 1176.47.
CalculationInputs BothRegistered(RateValue fee) {
    auto inputs = Defaults(fee);
    inputs.ArtisteVatRegistered = true;
    return inputs;
}

// 12.5 % of 123.45 is 15.43125, or 154312.5 counts: a tie in the last count kept.
CalculationInputs Nett12345() {
    auto inputs = Defaults(123.45L, ctNett);
    inputs.CommissionRate = 12.5L;
    return inputs;
}

// The fee sits beside a rounding edge. 1833 / 0.8236 is about 22255949.49 counts, which would end
// as 2225.59. The float nearest 17.6 is slightly larger and makes it about 22255949.51, so the
// count becomes 22255950 and the hundredths go up to 2225.60.
CalculationInputs Gross1833At17Point6() {
    auto inputs = Defaults(1833);
    inputs.AgentVatRate = 17.6L;
    return inputs;
}

// A commission so large that less than nothing of the gross would remain (d = -5.75).
CalculationInputs Commission90(RateValue fee) {
    // Defaults keeps the agent's VAT on at 17.5 %, so d is 100 - 90 - 15.75.
    auto inputs = Defaults(fee);
    inputs.CommissionRate = 90;
    return inputs;
}

// Lets one set of rates be tried in both types, with nothing but the type differing.
CalculationInputs AsNett(CalculationInputs inputs) {
    inputs.CalculationType = ctNett;
    return inputs;
}

class CalculateFeesTest : public ::testing::TestWithParam<FeeCase> {};

// One comparison covers the seven amounts together; Show prints them when any differs.
TEST_P(CalculateFeesTest, GivesTheExactAmounts) {
    const auto results = CalculateFees(GetParam().inputs);
    EXPECT_EQ(results, GetParam().expected) << Show(results);
}

// Gross1000 shows the chain. Out of 100 %, 15 % commission and its 17.5 % VAT leave 82.375 %, so
// the gross is 1000 / 0.82375, rounded to 1213.96. Commission is 182.09, its VAT 31.87, their
// total 213.96, and the nett fee is back at 1000.00. Each amount is worked from the rounded one
// before it, so changing one rounding moves the later amounts too.
INSTANTIATE_TEST_SUITE_P(
    Engagements, CalculateFeesTest,
    ::testing::Values(
        // The unrounded gross is 12139605 counts; the commission VAT is RoundItUp of 31.86575.
        FeeCase{"Gross1000",
                Defaults(1000),
                {12139600, 0, 12139600, 1820900, 318700, 2139600, 10000000}},
        FeeCase{"Gross1000Step5",
                WithStep(Defaults(1000), 5),
                {12150000, 0, 12150000, 1822500, 318900, 2141400, 10008600}},
        FeeCase{"Gross1000Step25",
                WithStep(Defaults(1000), 25),
                {12250000, 0, 12250000, 1837500, 321600, 2159100, 10090900}},
        FeeCase{"Gross1000Step100",
                WithStep(Defaults(1000), 100),
                {13000000, 0, 13000000, 1950000, 341300, 2291300, 10708700}},
        FeeCase{"Gross823_75",
                Defaults(823.75L),
                {10000000, 0, 10000000, 1500000, 262500, 1762500, 8237500}},
        // An exact multiple still moves up a whole step.
        FeeCase{"Gross823_75Step5",
                WithStep(Defaults(823.75L), 5),
                {10050000, 0, 10050000, 1507500, 263800, 1771300, 8278700}},
        FeeCase{"GrossBothRegistered",
                BothRegistered(1000),
                {11764700, 0, 11764700, 1764700, 0, 1764700, 10000000}},
        // 1111100 x 17.5 / 100 is the tie 194442.5, which goes to the even count.
        FeeCase{"GrossArtisteVatTie",
                GrossFee100ArtisteOnly(),
                {1111100, 194442, 1305500, 111100, 0, 111100, 1000000}},
        FeeCase{"Nett1000ArtisteVat",
                Nett1000ArtisteOnly(),
                {10000000, 1750000, 11750000, 1500000, 0, 1500000, 8500000}},
        // Commission 154312.5 counts goes to the even 154312; no rounding to hundredths.
        FeeCase{"Nett123_45", Nett12345(), {1234500, 0, 1234500, 154312, 27005, 181317, 1053183}},
        // 17.6 enters as a float; at full precision the gross would be 2225.59.
        FeeCase{"Gross1833SinglePrecisionRate",
                Gross1833At17Point6(),
                {22256000, 0, 22256000, 3338400, 587600, 3926000, 18330000}},
        FeeCase{"NeitherType", Defaults(1000, -1), {0, 0, 0, 0, 0, 0, 0}},
        FeeCase{"UnknownType", Defaults(1000, 7), {0, 0, 0, 0, 0, 0, 0}},
        // Credit notes mirror invoices: a fee of -1000 is not -1213.95 but -1213.96, and the
        // step takes a negative gross away from zero (-1000.00 with step 5 is -1005.00).
        FeeCase{"CreditGross1000", Defaults(-1000),
                Negated({12139600, 0, 12139600, 1820900, 318700, 2139600, 10000000})},
        FeeCase{"CreditGross1000Step5", WithStep(Defaults(-1000), 5),
                Negated({12150000, 0, 12150000, 1822500, 318900, 2141400, 10008600})},
        FeeCase{"CreditGross823_75Step5", WithStep(Defaults(-823.75L), 5),
                Negated({10050000, 0, 10050000, 1507500, 263800, 1771300, 8278700})},
        FeeCase{"CreditNett123_45",
                [] {
                    // Flipping just the sign keeps the credit row tied to the inputs of its
                    // invoice row.
                    auto inputs = Nett12345();
                    inputs.Fee = -inputs.Fee;
                    return inputs;
                }(),
                Negated({1234500, 0, 1234500, 154312, 27005, 181317, 1053183})},
        // In the Nett type commission may take the whole gross, leaving the artiste nothing.
        FeeCase{"NettNothingRemains",
                [] {
                    // The VAT must be off here: with it, commission of 100 % would take more than
                    // the gross. The same rates in the Gross type fail instead, as
                    // NothingRemainsCommission100 shows.
                    auto inputs = Defaults(1000, ctNett);
                    inputs.CommissionRate = 100;
                    inputs.AgentVatRegistered = false;
                    return inputs;
                }(),
                {10000000, 0, 10000000, 10000000, 0, 10000000, 0}},
        // The largest gross the step may reach, and the first one it refuses (below).
        FeeCase{"StepAtTheTopOfTheRange",
                [] {
                    // With no commission the gross equals the fee. 2147483640 is already a
                    // multiple of 5, so it moves up a whole step to 2147483645, still within the
                    // 32-bit limit of 2147483647.
                    auto inputs = WithStep(Defaults(2147483640), 5);
                    inputs.CommissionRate = 0;
                    return inputs;
                }(),
                {21474836450000, 0, 21474836450000, 0, 0, 0, 21474836450000}}),
    [](const auto& info) { return std::string(info.param.name); });

// A type can't be stored in a table row, so expectThrow carries the check for it as a function,
// and the message is compared separately.
struct ErrorCase {
    const char* name;
    CalculationInputs inputs;
    std::function<void(const CalculationInputs&)> expectThrow;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// Captures the exception type E in a callable that runs the calculation itself. EXPECT_THROW also
// accepts classes derived from E, so the message check is what tells such failures apart.
template <class E> std::function<void(const CalculationInputs&)> Raises() {
    return [](const CalculationInputs& inputs) { EXPECT_THROW(CalculateFees(inputs), E); };
}

// Returns a text even when nothing is thrown, so a calculation that wrongly succeeds fails the
// comparison with a readable message.
std::string Failure(const CalculationInputs& inputs) {
    try {
        CalculateFees(inputs);
    } catch (const Exception& error) {
        return error.Message();
    }
    return "no error";
}

class CalculateFeesErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The calculation runs afresh for each check, first for the exception's type and then for its
// message.
TEST_P(CalculateFeesErrorTest, FailsWithTheErrorAndNoResults) {
    GetParam().expectThrow(GetParam().inputs);
    EXPECT_EQ(Failure(GetParam().inputs), GetParam().message);
    // A credit note fails exactly as its invoice does.
    auto credit = GetParam().inputs;
    // Negating a NaN gives a NaN, so the FeeNotANumber row holds for its credit note as well.
    credit.Fee = -credit.Fee;
    GetParam().expectThrow(credit);
}

// Sets the rates that decide what remains of the gross. Nothing remains when commission and the
// VAT on it reach 100 %: 80 % with VAT at 25 % is 80 + 20.
CalculationInputs Gross(RateValue fee, RateValue commission, bool agent, RateValue agentRate,
                        bool artiste = false) {
    auto inputs = Defaults(fee);
    inputs.CommissionRate = commission;
    inputs.AgentVatRegistered = agent;
    inputs.AgentVatRate = agentRate;
    inputs.ArtisteVatRegistered = artiste;
    return inputs;
}

// The rows sit close to each limit. Rates 1e-15 away from 100 need more precision than a double
// has, since neighbouring doubles there are about 1.4e-14 apart. Just below 100 the remainder is
// positive, but 1000 x 100 / 1e-15 is 1e20, too large to count. So that row expects EInvalidOp
// where its neighbour above 100 expects EZeroDivide.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculateFeesErrorTest,
    ::testing::Values(
        ErrorCase{"NothingRemainsCommission80AgentVat25", Gross(1000, 80, true, 25),
                  Raises<EZeroDivide>(), "Floating point division by zero"},
        ErrorCase{"NothingRemainsCommission100", Gross(1000, 100, false, 0), Raises<EZeroDivide>(),
                  "Floating point division by zero"},
        ErrorCase{"NothingRemainsBothRegistered", Gross(1000, 100, true, 17.5L, true),
                  Raises<EZeroDivide>(), "Floating point division by zero"},
        // Less than nothing remains (d < 0): no negative gross passes for a result.
        ErrorCase{"LessThanNothingJustBelowZero", Gross(1000, 100 + 1e-15L, false, 0),
                  Raises<EZeroDivide>(), "Floating point division by zero"},
        ErrorCase{"LessThanNothingVatJustAboveTheLimit", Gross(1000, 80, true, 25.00001L),
                  Raises<EZeroDivide>(), "Floating point division by zero"},
        ErrorCase{"LessThanNothingWellBelow", Commission90(1000), Raises<EZeroDivide>(),
                  "Floating point division by zero"},
        ErrorCase{"LessThanNothingCommission100Vat17Point5", Gross(1000, 100, true, 17.5L),
                  Raises<EZeroDivide>(), "Floating point division by zero"},
        ErrorCase{"LessThanNothingWithAStep", WithStep(Commission90(1000), 5),
                  Raises<EZeroDivide>(), "Floating point division by zero"},
        ErrorCase{"NettLessThanNothingJustBelowZero", AsNett(Gross(1000, 100 + 1e-15L, false, 0)),
                  Raises<EZeroDivide>(), "Floating point division by zero"},
        ErrorCase{"NettLessThanNothingWellBelow", AsNett(Commission90(1000)), Raises<EZeroDivide>(),
                  "Floating point division by zero"},
        ErrorCase{"LessThanNothingTinyFee", Commission90(0.0001L), Raises<EZeroDivide>(),
                  "Floating point division by zero"},
        ErrorCase{"NettFeeBeyondTheCountRange", Defaults(1e15L, ctNett), Raises<EInvalidOp>(),
                  "Invalid floating point operation"},
        ErrorCase{"GrossFeeBeyondTheCountRange", Defaults(1e15L), Raises<EInvalidOp>(),
                  "Invalid floating point operation"},
        ErrorCase{"RemainderSoSmallTheGrossLeavesTheRange", Gross(1000, 100 - 1e-15L, false, 0),
                  Raises<EInvalidOp>(), "Invalid floating point operation"},
        ErrorCase{"StepOfZero", WithStep(Defaults(1000), 0), Raises<EDivByZero>(),
                  "Division by zero"},
        ErrorCase{"RaisedGrossBeyond32BitUnits",
                  [] {
                      // One step beyond StepAtTheTopOfTheRange: 2147483645 would move up to
                      // 2147483650, past 2147483647.
                      auto inputs = WithStep(Defaults(2147483645), 5);
                      inputs.CommissionRate = 0;
                      return inputs;
                  }(),
                  Raises<EOverflow>(), "Floating point overflow"},
        ErrorCase{"ArithmeticOverflow", Defaults(std::numeric_limits<RateValue>::max() / 4),
                  Raises<EOverflow>(), "Floating point overflow"},
        ErrorCase{"RateBeyondSinglePrecision", Gross(1000, 15, true, 1e39L), Raises<EOverflow>(),
                  "Floating point overflow"},
        ErrorCase{"FeeNotANumber", Defaults(std::numeric_limits<RateValue>::quiet_NaN()),
                  Raises<EInvalidOp>(), "Invalid floating point operation"}),
    [](const auto& info) { return std::string(info.param.name); });

// A NaN fee, commission of 100 % and a step of 0 would each fail in the Gross type, so all-zero
// results show that none of them was looked at.
TEST(CalculateFeesTest, TheOtherTypesReadNothingAndNeverFail) {
    auto inputs = Gross(std::numeric_limits<RateValue>::quiet_NaN(), 100, false, 0);
    inputs.CalculationType = -1;
    inputs.RoundUp = true;
    inputs.RoundUpStep = 0;
    EXPECT_EQ(CalculateFees(inputs), CalculationResults{});
}

// A step of 0 raises EDivByZero in the Gross type, so getting equal results here proves the step
// isn't used.
TEST(CalculateFeesTest, TheNettTypeIgnoresTheStep) {
    EXPECT_EQ(CalculateFees(WithStep(Defaults(1000, ctNett), 0)),
              CalculateFees(Defaults(1000, ctNett)));
}

struct RoundCase {
    long double value;
    std::int32_t places;
    long double expected;
};

class RoundItUpTest : public ::testing::TestWithParam<RoundCase> {};

// A decimal tie need not be a tie once stored in binary, so the rows go both ways: 0.265 is
// expected as 0.26 and 0.295 as 0.29, yet 0.275 as 0.28 and 1.005 as 1.01.
TEST_P(RoundItUpTest, RoundsHalfAwayFromZeroOnTheBinaryValue) {
    const auto [value, places, expected] = GetParam();
    EXPECT_EQ(RoundItUp(value, places), expected) << static_cast<double>(value);
    // Mirror, bit for bit (a small negative value rounds to -0).
    const long double mirrored = RoundItUp(-value, places);
    EXPECT_EQ(mirrored, -expected);
    // Zero and minus zero compare equal, so the sign needs a check of its own. It matters for the
    // rows that round to 0, such as 0.004.
    EXPECT_EQ(std::signbit(mirrored), !std::signbit(expected));
}

// Values reached as the calculation reaches them: a count divided by 10000.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundItUpTest,
    ::testing::Values(RoundCase{0, 2, 0}, RoundCase{Ratio(12139605, 10000), 2, Ratio(121396, 100)},
                      RoundCase{Ratio(3186575, 100000), 2, Ratio(3187, 100)},
                      RoundCase{Ratio(2650, 10000), 2, Ratio(26, 100)},
                      RoundCase{Ratio(2950, 10000), 2, Ratio(29, 100)},
                      RoundCase{Ratio(2750, 10000), 2, Ratio(28, 100)},
                      RoundCase{Ratio(10050, 10000), 2, Ratio(101, 100)},
                      RoundCase{Ratio(12200, 10000), 2, Ratio(122, 100)},
                      RoundCase{Ratio(12360, 10000), 2, Ratio(124, 100)},
                      RoundCase{Ratio(40, 10000), 2, 0}, RoundCase{2.5L, 0, 3},
                      RoundCase{Ratio(123456, 100000), 4, Ratio(12346, 10000)}));

// The scaled value has to fit a signed 64-bit integer, whose limit is about 9.22e18: 9e16 x 100 is
// 9e18 and passes, 1e17 x 100 is 1e19 and doesn't.
TEST(RoundItUpTest, FailsOutsideTheIntegerRange) {
    EXPECT_THROW(RoundItUp(1e17L, 2), EInvalidOp);
    EXPECT_THROW(RoundItUp(-1e17L, 2), EInvalidOp);
    EXPECT_EQ(RoundItUp(9e16L, 2), 9e16L);
}

// For every engagement, a fee of -F gives exactly the negated amounts of F (or the same
// failure), in both types, with and without the step.
TEST(CreditNoteTest, MirrorsTheInvoiceForRandomEngagements) {
    // The fixed seed makes the draw repeatable, so the index i in a failure message finds the same
    // engagement on the next run.
    RandomEngagements engagements(20240611);
    int failures = 0;
    int nothingRemains = 0;
    for (int i = 0; i < 40000; ++i) {
        const CalculationInputs inputs = engagements.Next();
        auto credit = inputs;
        credit.Fee = -inputs.Fee;

        // Empty optionals keep a failed calculation apart from one that gives seven zeros.
        std::optional<CalculationResults> invoice, mirror;
        std::string invoiceError, mirrorError;
        try {
            invoice = CalculateFees(inputs);
        } catch (const Exception& error) {
            invoiceError = error.Message();
        }
        try {
            mirror = CalculateFees(credit);
        } catch (const Exception& error) {
            mirrorError = error.Message();
        }
        // This has to come before mirror is read: with equal messages either both calculations
        // failed or neither did, so mirror holds a value wherever invoice does.
        ASSERT_EQ(invoiceError, mirrorError) << i;
        if (!invoice) {
            ++failures;
            nothingRemains += invoiceError == "Floating point division by zero";
            continue;
        }
        ASSERT_EQ(*mirror, Negated(*invoice)) << i << ": " << Show(*invoice);
        const auto& r = *invoice;
        // These sums hold to the last count because the totals are made from amounts already
        // rounded.
        ASSERT_EQ(r.TotalCommission, r.Commission + r.CommissionVat);
        ASSERT_EQ(r.NettFee, r.GrossFee - r.TotalCommission);
        if (inputs.CalculationType == ctNett) {
            ASSERT_EQ(r.TotalFee, r.GrossFee + r.GrossFeeVat);
        } else {
            // GrossFeeVat is left out because it keeps its ten-thousandths: GrossArtisteVatTie has
            // a VAT of 194442 beside a total of 1305500. For the same reason the sum of gross and
            // VAT is checked in the Nett type alone.
            for (MoneyAmount amount :
                 {r.GrossFee, r.TotalFee, r.Commission, r.CommissionVat, r.NettFee}) {
                ASSERT_EQ(amount % 100, 0) << i;
            }
            if (inputs.RoundUp) {
                // Turns the step into counts: step 5 means multiples of 50000, and 12150000 is 243
                // of them.
                ASSERT_EQ(r.GrossFee % (10000LL * inputs.RoundUpStep), 0) << i;
            }
        }
        // Less than nothing of the gross remaining is refused, never a negative gross.
        ASSERT_GE(r.GrossFee, 0) << i;
    }
    // The draw must reach the failures and the negative remainder, not only the easy cases.
    EXPECT_GT(failures, 0);
    // Guards the test itself: if the generator stopped drawing such rates, the mirror check would
    // still pass while covering less.
    EXPECT_GT(nothingRemains, 100);
}

// The amounts (or failures) of the random engagements, folded into one figure that was taken
// on x86-64's native x87 arithmetic: any other processor or extended type must match it.
TEST(RandomEngagementsTest, GiveTheAmountsOfTheX87) {
    RandomEngagements engagements(20240611);
    std::uint64_t digest = 14695981039346656037ULL; // FNV-1a
    // Takes the bytes from the lowest up by shifting, so the digest doesn't depend on the
    // processor's byte order. The unsigned multiplication wraps at 64 bits, as the hash expects.
    // The order of the amounts is part of the figure.
    const auto fold = [&digest](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            digest = (digest ^ ((value >> (8 * byte)) & 0xff)) * 1099511628211ULL;
        }
    };
    int failures = 0;
    for (int i = 0; i < 40000; ++i) {
        try {
            const auto r = CalculateFees(engagements.Next());
            for (MoneyAmount amount : {r.GrossFee, r.GrossFeeVat, r.TotalFee, r.Commission,
                                       r.CommissionVat, r.TotalCommission, r.NettFee})
                fold(static_cast<std::uint64_t>(amount));
        } catch (const Exception& error) {
            // A failure folds its message in place of the amounts, so a reworded message changes
            // the digest as much as a changed amount does.
            ++failures;
            for (char c : error.Message())
                fold(static_cast<unsigned char>(c));
        }
    }
    // Checked before the digest because it says more: a different count means that engagements
    // moved between success and failure.
    EXPECT_EQ(failures, 7684);
    EXPECT_EQ(digest, 10790708025052788442ULL);
}

TEST(RoundItUpTest, MirrorsBitForBitForRandomValues) {
    std::mt19937_64 random(7);
    // Counts up to 1e12 either way give values up to 100 million with four decimals, so the third
    // and fourth decimals are there to be rounded.
    std::uniform_int_distribution<std::int64_t> counts(-1'000'000'000'000, 1'000'000'000'000);
    for (int i = 0; i < 100000; ++i) {
        const RateValue value = Ratio(counts(random), 10000);
        const long double up = RoundItUp(value, 2);
        const long double down = RoundItUp(-value, 2);
        ASSERT_EQ(down, -up) << static_cast<double>(value);
        ASSERT_NE(std::signbit(down), std::signbit(up)) << static_cast<double>(value);
        // Never more than half a hundredth away.
        ASSERT_LE(std::fabs(up - value), 0.005L + 1e-9L);
    }
}

} // namespace
