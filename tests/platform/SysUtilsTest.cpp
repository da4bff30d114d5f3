/*
 * Checks the conversions between text and numbers. TryStrToInt and StrToInt are tested as two ways
 * to report the same failure: the first returns std::nullopt, the second throws EConvertError with
 * the refused text in its message. FloatToStrGeneral is tested for its rounding to significant
 * digits, its switch to an exponent and its decimal separator.
 */
#include <gtest/gtest.h>

#include "Exception.h"
#include "SysUtils.h"

namespace {

struct IntCase {
    const char* text;
    std::optional<std::int32_t> expected;
};

class TryStrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TryStrToIntTest, ReadsTheClassicForms) {
    EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().expected) << GetParam().text;
}

// The sign stands before the hex prefix, so -$10 is -16, and a prefix without digits is refused.
// Blanks may lead but not trail. Values outside 32 bits give std::nullopt instead of wrapping. The
// lowest value is written as -2147483647 - 1 because the minus applies after the literal, and
// 2147483648 alone doesn't fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, TryStrToIntTest,
    ::testing::Values(IntCase{"0", 0}, IntCase{"15", 15}, IntCase{"-7", -7}, IntCase{"+3", 3},
                      IntCase{"  42", 42}, IntCase{"0x1F", 31}, IntCase{"0X1f", 31},
                      IntCase{"$1F", 31}, IntCase{"-$10", -16}, IntCase{"2147483647", 2147483647},
                      IntCase{"-2147483648", -2147483647 - 1}, IntCase{"2147483648", std::nullopt},
                      IntCase{"-2147483649", std::nullopt}, IntCase{"", std::nullopt},
                      IntCase{"-", std::nullopt}, IntCase{"--5", std::nullopt},
                      IntCase{"5 ", std::nullopt}, IntCase{"yes", std::nullopt},
                      IntCase{"1.5", std::nullopt}, IntCase{"0x", std::nullopt},
                      IntCase{"$", std::nullopt}, IntCase{"99999999999999999999", std::nullopt}));

TEST(StrToIntTest, RaisesTheConversionErrorWithTheText) {
    EXPECT_EQ(StrToInt("25"), 25);
    try {
        StrToInt("--5");
        // Reached only when StrToInt returns without throwing.
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'--5' is not a valid integer value");
    }
    EXPECT_THROW(StrToInt(""), EConvertError);
}

struct GeneralCase {
    long double value;
    const char* expected;
};

class FloatToStrGeneralTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FloatToStrGeneralTest, WritesTheGeneralFormat) {
    EXPECT_EQ(FloatToStrGeneral(GetParam().value), GetParam().expected);
}

// Fifteen significant digits are kept: 922337203685477.5807 rounds to 922337203685478, and
// 1234567890123456 needs a sixteenth digit, so it is rounded and takes an exponent. Small values
// switch between 0.0001 and 1E-5. The last row widens a float, whose own rounding error then shows
// within the fifteen digits.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatToStrGeneralTest,
    ::testing::Values(GeneralCase{0, "0"}, GeneralCase{15, "15"}, GeneralCase{17.5L, "17.5"},
                      GeneralCase{1000, "1000"}, GeneralCase{12139600 / 10000.0L, "1213.96"},
                      GeneralCase{194442 / 10000.0L, "19.4442"}, GeneralCase{-12.5L, "-12.5"},
                      GeneralCase{0.0001L, "0.0001"}, GeneralCase{0.00001L, "1E-5"},
                      GeneralCase{0.000015L, "1.5E-5"}, GeneralCase{1e20L, "1E20"},
                      GeneralCase{123456789012345.0L, "123456789012345"},
                      GeneralCase{1234567890123456.0L, "1.23456789012346E15"},
                      GeneralCase{922337203685477.5807L, "922337203685478"},
                      GeneralCase{17.6L, "17.6"},
                      GeneralCase{(long double)17.6f, "17.6000003814697"}));

TEST(FloatToStrGeneralTest, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(FloatToStrGeneral(17.5L, 15, ","), "17,5");
    EXPECT_EQ(FloatToStrGeneral(-0.25L, 15, ","), "-0,25");
}

} // namespace
