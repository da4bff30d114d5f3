// The rules an engagement must satisfy before it is calculated, as a table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "EngagementRules.h"
#include "FirstRunInputs.h"

namespace {

// Every ordered comparison with a NaN is false, so a check written as "below 0 or above 100" would
// let it through; the NoNumber rows expect it to be refused.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
// The nearest rates either side of the range.
const long double kJustBelow0 = std::nextafter(0.0L, -1.0L);
// The second argument only gives the direction, so this is the very next value above 100, however
// wide the type is.
const long double kJustAbove100 = std::nextafter(100.0L, 200.0L);

// The rows of the table fill these fields by position, so a change of order here has to be made in
// each row too.
struct RuleCase {
    const char* name;
    long double fee;
    long double commission;
    bool artisteRegistered;
    long double artisteRate;
    bool agentRegistered;
    long double agentRate;
    EngagementFault fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase; without it a failure would show the bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class EngagementRuleTest : public testing::TestWithParam<RuleCase> {};

// Each row runs once as gross and once as nett and expects the same fault, so the rules may not
// depend on the calculation type.
TEST_P(EngagementRuleTest, NamesTheFirstRuleBroken) {
    const RuleCase& c = GetParam();
    for (const std::int32_t type : {ctGross, ctNett}) {
        // The row's rates and registrations must be set after this call, or the defaults would
        // decide the outcome.
        CalculationInputs inputs = Defaults(c.fee, type);
        inputs.CommissionRate = c.commission;
        inputs.ArtisteVatRegistered = c.artisteRegistered;
        inputs.ArtisteVatRate = c.artisteRate;
        inputs.AgentVatRegistered = c.agentRegistered;
        inputs.AgentVatRate = c.agentRate;
        EXPECT_EQ(CheckEngagement(inputs), c.fault) << "calculation type " << type;
    }
}

using enum EngagementFault;

// The rows also fix the order of the checks: fee, commission, artiste VAT, agent VAT.
// AZeroFeeComesFirst breaks all four and expects FeeMissing. Minus zero equals zero, so it is a
// missing fee but a valid commission. The last argument makes test names from the row names, which
// must therefore be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, EngagementRuleTest,
    testing::Values(
        // name, fee, commission, artiste registered and rate, agent registered and rate, fault
        RuleCase{"FirstRun", 1000, 15, false, 17.5L, true, 17.5L, None},
        RuleCase{"CreditNote", -1000, 15, false, 17.5L, true, 17.5L, None},
        RuleCase{"ATinyFee", 1e-300L, 15, false, 17.5L, true, 17.5L, None},
        RuleCase{"ZeroFee", 0, 15, false, 17.5L, true, 17.5L, FeeMissing},
        RuleCase{"MinusZeroFee", -0.0L, 15, false, 17.5L, true, 17.5L, FeeMissing},
        RuleCase{"AZeroFeeComesFirst", 0, 101, true, -1, true, 250, FeeMissing},
        RuleCase{"Commission0", 1000, 0, true, 17.5L, true, 17.5L, None},
        RuleCase{"CommissionMinusZero", 1000, -0.0L, true, 17.5L, true, 17.5L, None},
        RuleCase{"Commission100", 1000, 100, true, 17.5L, true, 17.5L, None},
        RuleCase{"CommissionJustBelow0", 1000, kJustBelow0, false, 0, false, 0,
                 CommissionRateOutOfRange},
        RuleCase{"CommissionJustAbove100", 1000, kJustAbove100, false, 0, false, 0,
                 CommissionRateOutOfRange},
        RuleCase{"CommissionNoNumber", 1000, kNaN, false, 0, false, 0, CommissionRateOutOfRange},
        RuleCase{"CommissionComesBeforeVat", 1000, 101, true, 101, true, 101,
                 CommissionRateOutOfRange},
        RuleCase{"ArtisteVat0And100", 1000, 15, true, 0, true, 100, None},
        RuleCase{"ArtisteVatJustBelow0", 1000, 15, true, kJustBelow0, false, 0,
                 ArtisteVatRateOutOfRange},
        RuleCase{"ArtisteVatJustAbove100", 1000, 15, true, kJustAbove100, false, 0,
                 ArtisteVatRateOutOfRange},
        RuleCase{"ArtisteVatNoNumber", 1000, 15, true, kNaN, false, 0, ArtisteVatRateOutOfRange},
        RuleCase{"ArtisteVatComesBeforeAgentVat", 1000, 15, true, 250, true, -1,
                 ArtisteVatRateOutOfRange},
        RuleCase{"ArtisteVatUnregisteredIsNotChecked", 1000, 15, false, 250, true, 17.5L, None},
        RuleCase{"AgentVat100And0", 1000, 15, true, 100, true, 0, None},
        RuleCase{"AgentVatJustBelow0", 1000, 15, false, 0, true, kJustBelow0,
                 AgentVatRateOutOfRange},
        RuleCase{"AgentVatJustAbove100", 1000, 15, false, 0, true, kJustAbove100,
                 AgentVatRateOutOfRange},
        RuleCase{"AgentVatNoNumber", 1000, 15, false, 0, true, kNaN, AgentVatRateOutOfRange},
        RuleCase{"AgentVatUnregisteredIsNotChecked", 1000, 15, true, 17.5L, false, -5, None},
        RuleCase{"NeitherUnregisteredRateIsChecked", 1000, 15, false, kNaN, false, -1e4000L, None}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
