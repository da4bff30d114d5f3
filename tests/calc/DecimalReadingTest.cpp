// Decimal text read into the extended type in one rounding, the same on every processor: texts
// within a hair of the midpoint between two neighbouring extended values, which a reading that
// rounds first to a wider type and then to the extended one would send the wrong way.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdint.h> // before mpfr.h, for its intmax_t functions
#include <string>
#include <vector>

#include <mpfr.h>

#include "DecimalValue.h"

namespace {

struct Midpoint {
    std::string digits; // 0.<digits> x 10^exponent
    long exponent;
    long double below, above; // the two neighbours
};

// Adds (+1) or takes (-1) one unit at the 40th significant digit of a digit string.
std::string Nudge(std::string digits, int direction) {
    if (digits.size() < 40)
        digits.append(40 - digits.size(), '0');
    for (std::size_t i = 39;; --i) {
        const int digit = digits[i] - '0' + direction;
        if (digit >= 0 && digit <= 9) {
            digits[i] = static_cast<char>('0' + digit);
            break;
        }
        digits[i] = direction > 0 ? '0' : '9';
    }
    return digits;
}

// The exact midpoint between `value` (rounded to the extended type) and the next extended
// value above it, in decimal.
Midpoint MidpointAbove(const char* value, int ulps) {
    mpfr_t below, above, middle;
    mpfr_inits2(64, below, above, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(middle, 66);
    mpfr_set_str(below, value, 10, MPFR_RNDN);
    for (int i = 0; i < ulps; ++i)
        mpfr_nextabove(below);
    mpfr_set(above, below, MPFR_RNDN);
    mpfr_nextabove(above);
    mpfr_add(middle, below, above, MPFR_RNDN); // exact at 66 bits
    mpfr_div_2ui(middle, middle, 1, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, 200, middle, MPFR_RNDN);
    std::string digits(text);
    mpfr_free_str(text);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    Midpoint m{digits, static_cast<long>(exponent), mpfr_get_ld(below, MPFR_RNDN),
               mpfr_get_ld(above, MPFR_RNDN)};
    mpfr_clears(below, above, middle, static_cast<mpfr_ptr>(nullptr));
    return m;
}

std::vector<std::pair<std::string, int>> Values() {
    std::vector<std::pair<std::string, int>> values;
    for (const char* fixed : {"1000.5", "17.5", "1213.96", "0.15", "123456789.1234", "0.001",
                              "987654321987.6543", "15", "100", "4.2e-8"})
        for (int ulps = 0; ulps < 4; ++ulps)
            values.emplace_back(fixed, ulps);
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200; ++i) {
        const auto cents = random() % 100000000000ULL;
        values.emplace_back(std::to_string(cents / 100) + "." + std::to_string(cents % 100),
                            static_cast<int>(random() % 2));
    }
    return values;
}

TEST(DecimalReadingTest, TextsBesideAMidpointRoundToTheNearerNeighbour) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    int checked = 0;
    for (const auto& [value, ulps] : Values()) {
        const Midpoint m = MidpointAbove(value.c_str(), ulps);
        for (const auto& [direction, expected] : {std::pair{+1, m.above}, std::pair{-1, m.below}}) {
            const std::string digits = Nudge(m.digits, direction);
            SCOPED_TRACE("0." + digits + "e" + std::to_string(m.exponent));
            // As every reader of money and rates reads, and in software on every processor.
            const auto read = DecimalDigitsValue<long double>(false, "", digits, m.exponent);
            ASSERT_TRUE(read);
            EXPECT_EQ(*read, expected);
            const auto software = ExtendedDigitsValue(false, "", digits, m.exponent);
            ASSERT_TRUE(software);
            EXPECT_EQ(*software, expected);
            const auto negated = DecimalDigitsValue<long double>(true, "", digits, m.exponent);
            ASSERT_TRUE(negated);
            EXPECT_EQ(*negated, -expected);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 480);
}

// Short texts, as fees and rates are, read the same as in software, with either sign: up to 19
// digits, some of them zeros, with up to 19 decimals and a little further by the exponent.
TEST(DecimalReadingTest, ShortTextsReadAsTheSoftwareReadsThem) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    std::mt19937_64 random(20261217);
    const auto digitsOf = [&](std::size_t count) {
        std::string digits;
        for (std::size_t i = 0; i < count; ++i)
            digits += static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10));
        return digits;
    };
    int checked = 0;
    for (int i = 0; i < 8000; ++i) {
        const std::size_t decimals = random() % 20;
        const std::string whole = digitsOf(random() % (20 - decimals));
        const std::string fraction = digitsOf(decimals);
        const long long exponent = -static_cast<long long>(random() % 3);
        const bool negative = random() % 2 == 0;
        if (whole.empty() && fraction.empty())
            continue;
        SCOPED_TRACE((negative ? "-" : "") + whole + "." + fraction + "e" +
                     std::to_string(exponent));
        const auto read = DecimalDigitsValue<long double>(negative, whole, fraction, exponent);
        const auto software = ExtendedDigitsValue(negative, whole, fraction, exponent);
        ASSERT_TRUE(read && software);
        EXPECT_EQ(*read, *software);
        EXPECT_EQ(std::signbit(*read), std::signbit(*software));
        ++checked;
    }
    EXPECT_GT(checked, 7900);
}

// The software reading agrees with the hardware's at the ends of the range, where it has one.
TEST(DecimalReadingTest, TheSoftwareReadingKeepsTheRangeRules) {
    EXPECT_FALSE(ExtendedDigitsValue(false, "12", "", 4932));
    EXPECT_TRUE(ExtendedDigitsValue(false, "1", "18973149535723176502", 4932));
    const auto tiny = ExtendedDigitsValue(true, "1", "", -4940);
    ASSERT_TRUE(tiny);
    EXPECT_EQ(*tiny, 0);
    EXPECT_TRUE(std::signbit(*tiny));
    EXPECT_EQ(ExtendedDigitsValue(false, "17", "5"), 17.5L);
    EXPECT_EQ(ExtendedDigitsValue(false, "", "", 0), 0);
}

} // namespace

#if LDBL_MANT_DIG == 64
// The digits written for an amount in software, which Windows uses because its printf rounds
// to nearest in every mode: as glibc's "%.*Le" writes them in each mode. (The literals are the
// x87 type's values, so only where long double is that type.)
TEST(DecimalWritingTest, TheSoftwareScientificFormRoundsInTheGivenMode) {
    const struct {
        long double magnitude;
        int significant;
        const char* nearest;
        const char* up;
        const char* down; // also towards zero
    } cases[] = {
        // A tie of money: nearest goes to even, and only upward rounding takes it up.
        {1000000000000.125L, 15, "1.00000000000012e+12", "1.00000000000013e+12",
         "1.00000000000012e+12"},
        {2.5L, 1, "2e+00", "3e+00", "2e+00"},
        {0.1L, 20, "1.0000000000000000000e-01", "1.0000000000000000001e-01",
         "1.0000000000000000000e-01"},
        {123456.789L, 6, "1.23457e+05", "1.23457e+05", "1.23456e+05"},
        {999.95L, 4, "1.000e+03", "1.000e+03", "9.999e+02"},
        {9.99999999999999999e20L, 3, "1.00e+21", "1.00e+21", "9.99e+20"},
        {1e-300L, 18, "1.00000000000000000e-300", "1.00000000000000000e-300",
         "9.99999999999999999e-301"},
        {5e-4950L, 4, "5.103e-4950", "5.104e-4950", "5.103e-4950"}, // subnormal
        {1.18973149535723176502e+4932L, 18, "1.18973149535723177e+4932",
         "1.18973149535723177e+4932", "1.18973149535723176e+4932"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nearest);
        EXPECT_EQ(ExtendedScientificText(c.magnitude, c.significant, FE_TONEAREST), c.nearest);
        EXPECT_EQ(ExtendedScientificText(c.magnitude, c.significant, FE_UPWARD), c.up);
        EXPECT_EQ(ExtendedScientificText(c.magnitude, c.significant, FE_DOWNWARD), c.down);
        EXPECT_EQ(ExtendedScientificText(c.magnitude, c.significant, FE_TOWARDZERO), c.down);
    }
}
#endif
