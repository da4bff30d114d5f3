// Decimal digits as a value in double and in the extended type: the one rule the settings file
// and the numeric edit share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "DecimalValue.h"

namespace {

struct DigitsCase {
    bool negative;
    const char* whole;
    const char* fraction;
    long long exponent;
    std::optional<double> asDouble;        // nullopt: too large
    std::optional<long double> asExtended; // nullopt: too large
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
    *os << (c.negative ? "-" : "") << "'" << c.whole << "'.'" << c.fraction << "'e" << c.exponent;
}

class DecimalDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

// Zeros compare equal whatever their sign, so the sign is checked on its own.
template <typename T> void ExpectSame(std::optional<T> read, std::optional<T> expected) {
    ASSERT_EQ(read.has_value(), expected.has_value());
    if (!read)
        return;
    EXPECT_EQ(*read, *expected);
    EXPECT_EQ(std::signbit(*read), std::signbit(*expected));
}

TEST_P(DecimalDigitsTest, TooLargeIsRefusedAndTooSmallReadsAsZero) {
    const DigitsCase& c = GetParam();
    ExpectSame(DecimalDigitsValue<double>(c.negative, c.whole, c.fraction, c.exponent), c.asDouble);
    ExpectSame(DecimalDigitsValue<long double>(c.negative, c.whole, c.fraction, c.exponent),
               c.asExtended);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalDigitsTest,
    ::testing::Values(DigitsCase{false, "17", "5", 0, 17.5, 17.5L},
                      DigitsCase{true, "", "25", 0, -0.25, -0.25L},
                      DigitsCase{false, "5", "", 0, 5.0, 5.0L},
                      DigitsCase{false, "15", "", 2, 1500.0, 1500.0L},
                      DigitsCase{false, "0", "1", 0, 0.1, 0.1L},
                      // A zero keeps its sign, also a zero of many digits and any exponent.
                      DigitsCase{true, "0", "", 0, -0.0, -0.0L},
                      DigitsCase{true, "000", "000", 99999, -0.0, -0.0L},
                      // Beyond the double's range but inside the extended type's.
                      DigitsCase{false, "1", "", 400, std::nullopt, 1e400L},
                      DigitsCase{true, "1", "", -400, -0.0, -1e-400L},
                      DigitsCase{false, "", "0001", -396, 0.0, 1e-400L},
                      // Beyond both, however many leading zeros the digits carry.
                      DigitsCase{false, "00001", "", 5000, std::nullopt, std::nullopt},
                      DigitsCase{true, "0", "0001", 5004, std::nullopt, std::nullopt},
                      DigitsCase{false, "1", "", -5000, 0.0, 0.0L},
                      DigitsCase{true, "", "0001", -4990, -0.0, -0.0L},
                      // Forty digits of a whole number fit either type.
                      DigitsCase{false, "1234567890123456789012345678901234567890", "", 0,
                                 1234567890123456789012345678901234567890.0,
                                 1234567890123456789012345678901234567890.0L}));

} // namespace
