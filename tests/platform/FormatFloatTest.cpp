/*
 * Checks how a number is turned into text by a format of sections parted by semicolons, for
 * positive, negative and zero values, with the separators passed in by the caller. One
 * parameterised body serves two tables, one for sections and placeholders and one for rounding.
 * Single tests add other separators, values that are not numbers and the largest extended value.
 * The last table quotes literal text for such a format and feeds the result back through the
 * formatter, so the two functions are held to the same reading of quotes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FormatFloat.h"

namespace {

struct FormatCase {
    const char* format;
    // Extended precision matters for the rounding rows: 1.0049999999999999999 differs from 1.005
    // here, but not once narrowed to a double.
    long double value;
    const char* expected;
};

// GoogleTest finds this by its name and shows it when a row fails. The value is narrowed for
// printing, so 0.49999999999999999994 appears as 0.5.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << "\"" << c.format << "\" " << static_cast<double>(c.value);
}

class FormatFloatEnglishTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatEnglishTest, FormatsByTheSections) {
    EXPECT_EQ(FormatFloat(GetParam().format, GetParam().value, ".", ","), GetParam().expected);
}

// Rounding comes before the choice of section and before grouping. So 999.995 becomes 1000.00 and
// then gains its comma, and -0.004 becomes zero and loses its brackets. Digits beyond the
// placeholders go in at the first one: 12345 in "x0y0z" gives 1234, then y, then 5. In the
// 26-digit row the 18th digit, 8, is followed by a 9 and rounds up, and zeros fill the rest.
INSTANTIATE_TEST_SUITE_P(
    Sections, FormatFloatEnglishTest,
    ::testing::Values(
        // The numeric edit's default formats.
        FormatCase{",0.00;(,0.00)", 0, "0.00"}, FormatCase{",0.00;(,0.00)", 1234.5L, "1,234.50"},
        FormatCase{",0.00;(,0.00)", -1234.5L, "(1,234.50)"},
        FormatCase{",0.00;(,0.00)", -0.5L, "(0.50)"},
        FormatCase{",0.00;(,0.00)", 1234567.891L, "1,234,567.89"},
        FormatCase{",0.00;(,0.00)", 999.995L, "1,000.00"},
        FormatCase{",0.00;(,0.00)", 100, "100.00"}, FormatCase{"0;-0", 32767, "32767"},
        FormatCase{"0;-0", -32768, "-32768"}, FormatCase{"0;-0", 1.5L, "2"},
        FormatCase{"£,0.00;(£,0.00)", 1234.5L, "£1,234.50"},
        FormatCase{"£,0.00;(£,0.00)", -1234.5L, "(£1,234.50)"},
        FormatCase{"£,0.00;(£,0.00)", 0, "£0.00"},
        // A value that rounds to zero takes the zero section, or the first, and no minus sign.
        FormatCase{",0.00;(,0.00)", -0.004L, "0.00"}, FormatCase{"0;-0", -0.4L, "0"},
        FormatCase{"0.00", -0.004L, "0.00"}, FormatCase{"0.00", -0.0L, "0.00"},
        FormatCase{"0.00;(0.00);Zero", 0, "Zero"}, FormatCase{"0.00;(0.00);Zero", -0.001L, "Zero"},
        FormatCase{"0.00;(0.00);Zero", 0.001L, "Zero"},
        FormatCase{"0.00;(0.00);Zero", 0.005L, "0.01"}, FormatCase{"0;(0);0.000", 0.2L, "0.000"},
        // Only the first section: a negative value gets the minus sign in front of everything.
        FormatCase{"0.00", -1.5L, "-1.50"}, FormatCase{"£,0.00", -1234.5L, "-£1,234.50"},
        FormatCase{"0;;z", -5, "-5"}, FormatCase{"0;(0);z;w", 0, "z"},
        // Placeholders, the point and grouping wherever the comma stands.
        FormatCase{"000", 7, "007"}, FormatCase{"0,000", 5, "0,005"},
        FormatCase{"0.00,", 1234567, "1,234,567.00"}, FormatCase{".00", 0.5L, ".50"},
        FormatCase{".00", 12.5L, "12.50"}, FormatCase{".00", 0.996L, "1.00"},
        FormatCase{"0", 0, "0"}, FormatCase{"0.0000", 1, "1.0000"}, FormatCase{"0.", 5, "5"},
        FormatCase{"0 kg", 1234, "1234 kg"}, FormatCase{"x0y0z", 12345, "x1234y5z"},
        FormatCase{"abc", 5, "abc"},
        // Quoted text is literal, separators and section marks included.
        FormatCase{"\"kr.\",0.00", 1234.5L, "kr.1,234.50"}, FormatCase{"'0.'0", 5, "0.5"},
        FormatCase{"\"a;b\"0;(0)", 3, "a;b3"}, FormatCase{"\"a;b\"0;(0)", -3, "(3)"},
        FormatCase{"'\"'0", 4, "\"4"}, FormatCase{"0'abc", 5, "5abc"},
        // Large values keep every integer digit.
        FormatCase{",0", 1e20L, "100,000,000,000,000,000,000"},
        FormatCase{"0", 1.23456789012345678901e25L, "12345678901234567900000000"},
        // An empty section gives the general format.
        FormatCase{"", 17.5L, "17.5"}, FormatCase{";(0)", 17.5L, "17.5"},
        FormatCase{"", -2, "-2"}));

// Half away from zero, decided on the value's 18 significant digits.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatFloatEnglishTest,
    ::testing::Values(FormatCase{"0.00", 2.675L, "2.68"}, FormatCase{"0.00", 0.125L, "0.13"},
                      FormatCase{"0;-0", 2.5L, "3"}, FormatCase{"0;-0", -2.5L, "-3"},
                      FormatCase{"0;-0", 0.5L, "1"}, FormatCase{"0;-0", -0.5L, "-1"},
                      FormatCase{",0.00;(,0.00)", 17.555L, "17.56"},
                      FormatCase{"0.00", 9.996L, "10.00"}, FormatCase{"0.00", 9.994L, "9.99"},
                      FormatCase{"0.00", 0.005L, "0.01"}, FormatCase{"0.00", 0.0049L, "0.00"},
                      FormatCase{"0.00", 1e-30L, "0.00"},
                      // The double nearest 2.675 lies below it also in 18 digits.
                      FormatCase{"0.00", static_cast<long double>(2.675), "2.67"},
                      // 18 digits read these as the ties 0.5 and 1.005.
                      FormatCase{"0", 0.49999999999999999994L, "1"},
                      FormatCase{"0.00", 1.0049999999999999999L, "1.01"},
                      FormatCase{"0", 0.4999999999999999L, "0"}));

TEST(FormatFloatTest, UsesTheGivenSeparators) {
    EXPECT_EQ(FormatFloat(",0.00;(,0.00)", 1234.5L, ",", "."), "1.234,50");
    EXPECT_EQ(FormatFloat(",0.00;(,0.00)", -1234567.5L, ",", "."), "(1.234.567,50)");
    EXPECT_EQ(FormatFloat("€,0.00;(€,0.00)", 17.5L, ",", "."), "€17,50");
    // The separators are strings, not single characters: this narrow no-break space takes several
    // bytes in UTF-8. An empty one, as in the next line, turns grouping off.
    EXPECT_EQ(FormatFloat(",0.00", 1234567, ",", "\u202f"), "1\u202f234\u202f567,00");
    EXPECT_EQ(FormatFloat(",0.00", 1234567, ".", ""), "1234567.00");
    EXPECT_EQ(FormatFloat("", 17.5L, ",", "."), "17,5");
}

// The format has no say here: no decimals, padding or brackets are applied, and negative infinity
// just gets a minus sign.
TEST(FormatFloatTest, ShowsValuesThatAreNotNumbers) {
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<long double>::quiet_NaN(), ".", ","), "NAN");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<long double>::infinity(), ".", ","), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<long double>::infinity(), ".", ","), "-INF");
}

TEST(FormatFloatTest, TheLargestValueKeepsEveryDigit) {
    const auto text = FormatFloat("0", std::numeric_limits<long double>::max(), ".", ",");
    // These figures belong to the 80-bit extended type, whose maximum is about
    // 1.18973149535723176502e4932. That is 4933 integer digits; the first 18 round up from ...176
    // to ...177 and the rest are zeros.
    EXPECT_EQ(text.size(), 4933u);
    EXPECT_EQ(text.substr(0, 18), "118973149535723177");
    EXPECT_EQ(text.find_first_not_of('0', 18), std::string::npos);
}

struct QuoteCase {
    const char* text;
    const char* expected;
};

class QuoteFormatLiteralTest : public ::testing::TestWithParam<QuoteCase> {};

// The second check is the one that matters to callers: a currency text put in front of a format
// must not be taken for placeholders, points or section marks.
TEST_P(QuoteFormatLiteralTest, QuotesOnlyWhatTheFormatWouldRead) {
    const std::string quoted = QuoteFormatLiteral(GetParam().text);
    EXPECT_EQ(quoted, GetParam().expected);
    // Whatever the text, the format shows it unchanged in front of the number.
    EXPECT_EQ(FormatFloat(quoted + "0.00", 5, ".", ","), std::string(GetParam().text) + "5.00");
}

// A double quote cannot stand inside a double-quoted run. For x"y the run is closed after x, the
// quote goes into single quotes, and a new run opens for y. The apostrophe in "it's" needs no such
// step.
INSTANTIATE_TEST_SUITE_P(Table, QuoteFormatLiteralTest,
                         ::testing::Values(QuoteCase{"£", "£"}, QuoteCase{"€", "€"},
                                           QuoteCase{"", ""}, QuoteCase{"kr.", "\"kr.\""},
                                           QuoteCase{"Fr.", "\"Fr.\""}, QuoteCase{"R$2", "\"R$2\""},
                                           QuoteCase{"a;b", "\"a;b\""},
                                           QuoteCase{"it's", "\"it's\""},
                                           QuoteCase{"x\"y", "\"x\"'\"'\"y\""}));

} // namespace
