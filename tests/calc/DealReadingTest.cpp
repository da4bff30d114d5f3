// A deal's numbers as users type them in their locales, made plain for the exact readers.
#include <gtest/gtest.h>
#include <string>

#include "DealReading.h"

namespace {

struct TypedCase {
    const char* typed;
    const char* decimal;
    const char* thousands;
    const char* plain;
};

class PlainDecimal : public testing::TestWithParam<TypedCase> {};

TEST_P(PlainDecimal, DropsOnlyTheGroupingAndMakesThePointAFullStop) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(PlainDecimalText(c.typed, c.decimal, c.thousands), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PlainDecimal,
    testing::Values(TypedCase{"1234.56", ".", ",", "1234.56"},
                    TypedCase{"1,234,567.5", ".", ",", "1234567.5"},
                    // A comma that groups no three digits is no grouping: the text is refused.
                    TypedCase{"12,5", ".", ",", "12,5"}, TypedCase{"1,2345", ".", ",", "1,2345"},
                    TypedCase{"1.234,56", ",", ".", "1234.56"},
                    // In German a bare full stop before fewer digits is the point typed.
                    TypedCase{"1234.5", ",", ".", "1234.5"}, TypedCase{"1.500", ",", ".", "1500"},
                    TypedCase{"12\u202f345,5", ",", "\u202f", "12345.5"},
                    TypedCase{"12 345,5", ",", "\u202f", "12345.5"},
                    TypedCase{"\u22125", ".", ",", "-5"}, TypedCase{" 7 ", ".", ",", "7"},
                    TypedCase{"12a", ".", ",", "12a"}));

TEST(DealReading, AmountsAndRatesAreReadExactlyWithTheTypedTextInTheMessage) {
    const CurrencyUnit pounds{"GBP", 2};
    MinorAmount amount = 0;
    EXPECT_TRUE(ReadDealAmount("1234.56", "expense", pounds, amount).Message.empty());
    EXPECT_EQ(amount, 123456);
    const DealProblem tooFine =
        ReadDealAmount("1234.567", "expense", pounds, amount, "1234,567", ",");
    EXPECT_EQ(tooFine.Message, "The expense '1234,567' has more than 2 decimals, as GBP has.");
    EXPECT_TRUE(tooFine.Refused);
    const DealProblem word = ReadDealAmount("12x", "deposit", pounds, amount, "12x", ",");
    EXPECT_EQ(word.Message, "The deposit '12x' is not a number (as 1234,56).");
    EXPECT_FALSE(word.Refused);
    ExactRate rate = 0;
    EXPECT_TRUE(ReadDealRate("15.825", "withholding rate", rate).Message.empty());
    EXPECT_EQ(rate, 158250);
}

} // namespace
