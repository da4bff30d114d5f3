/*
 * Checks the text of the report, from calculated amounts down to the money format of a single one.
 * Most report tests build inputs with Defaults, pass them through CalculateFees and
 * GetReportLines, and compare whole lines; the table and the currency tests call the formatting
 * functions directly. The money format comes from the current locale at the moment the text is
 * made, so a LocaleScope has to be in place before a report or an amount is formatted.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Calculation.h"
#include "FirstRunInputs.h"
#include "Report.h"
#include "TestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// One set of inputs feeds both calls, so the note and the amounts can't come from different
// engagements.
Lines Report(const CalculationInputs& inputs) {
    return GetReportLines(inputs, CalculateFees(inputs));
}

const char* const kNote = "VAT has been ignored as Agent and Artiste are both VAT registered.";

// Commission carries VAT here, so the gross is 1000 / (1 - 0.15 × 1.175) = 1213.96. Of that 15 %
// is 182.09, VAT on it is 31.87, and 1000.00 remains.
TEST(ReportTest, ListsTheSevenAmountsAsBritishMoney) {
    LocaleScope locale("en_GB");
    const Lines lines = Report(Defaults(1000));
    EXPECT_EQ(lines, (Lines{"Gross Fee: £1,213.96", "Gross Fee VAT: £0.00", "Total Fee: £1,213.96",
                            "Commission: £182.09", "Commission VAT: £31.87",
                            "Total Commission: £213.96", "Nett Fee: £1,000.00"}));
    EXPECT_EQ(JoinReportLines(lines),
              "Gross Fee: £1,213.96\r\nGross Fee VAT: £0.00\r\nTotal Fee: £1,213.96\r\n"
              "Commission: £182.09\r\nCommission VAT: £31.87\r\nTotal Commission: £213.96\r\n"
              "Nett Fee: £1,000.00");
}

TEST(ReportTest, BothPartiesRegisteredHeadsTheReportWithTheNote) {
    LocaleScope locale("en_GB");
    auto inputs = Defaults(1000);
    inputs.ArtisteVatRegistered = true;
    EXPECT_EQ(Report(inputs),
              (Lines{kNote, " ", "Gross Fee: £1,176.47", "Gross Fee VAT: £0.00",
                     "Total Fee: £1,176.47", "Commission: £176.47", "Commission VAT: £0.00",
                     "Total Commission: £176.47", "Nett Fee: £1,000.00"}));
    // The note depends on the two flags alone, so it also heads a report of zeros.
    inputs.CalculationType = -1;
    // -1 is neither gross nor nett: the amounts come out as zeros and no error is raised.
    EXPECT_EQ(Report(inputs),
              (Lines{kNote, " ", "Gross Fee: £0.00", "Gross Fee VAT: £0.00", "Total Fee: £0.00",
                     "Commission: £0.00", "Commission VAT: £0.00", "Total Commission: £0.00",
                     "Nett Fee: £0.00"}));
}

TEST(ReportTest, FourDecimalAmountsShowTheLocalesTwo) {
    LocaleScope locale("en_GB");
    // 12.5 % of 123.45 is 15.43125 and shows as 15.43. VAT on it is about 2.70, and 105.32 is
    // left.
    auto nett = Defaults(123.45L, ctNett);
    nett.CommissionRate = 12.5L;
    EXPECT_EQ(Report(nett),
              (Lines{"Gross Fee: £123.45", "Gross Fee VAT: £0.00", "Total Fee: £123.45",
                     "Commission: £15.43", "Commission VAT: £2.70", "Total Commission: £18.13",
                     "Nett Fee: £105.32"}));
    // The agent charges no VAT, so the gross is 100 / 0.9 = 111.11, and the artiste's 17.5 % on it
    // is 19.44.
    auto gross = Defaults(100);
    gross.CommissionRate = 10;
    gross.ArtisteVatRegistered = true;
    gross.AgentVatRegistered = false;
    // Index 1 is the VAT line because only one party is registered. With both, the note and its
    // spacer would come first.
    EXPECT_EQ(Report(gross)[1], "Gross Fee VAT: £19.44");
}

// Amounts are whole ten-thousandths: 12139600 is 1213.96.
struct AmountCase {
    const char* locale;
    MoneyAmount amount;
    const char* expected;
};

class FormatAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(FormatAmountTest, WritesMoneyOfTheUsersLocale) {
    LocaleScope locale(GetParam().locale);
    EXPECT_EQ(FormatAmount(GetParam().amount), GetParam().expected);
}

// 154350 is 15.435, a tie that rounds away from zero with either sign. The largest amount,
// 922337203685477.5807, keeps 15 significant digits and so ends in 478.00. Further down,
// 10000000000001250 is 1000000000000.125: 13 digits before the point leave two after it, giving
// .13 where rounding half to even would give .12. The lower bound is written as minus the maximum,
// since the type's minimum is one further from zero.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatAmountTest,
    ::testing::Values(
        AmountCase{"en_GB", 12139600, "£1,213.96"}, AmountCase{"en_GB", 0, "£0.00"},
        AmountCase{"en_GB", -125000, "-£12.50"}, AmountCase{"en_GB", 1, "£0.00"},
        AmountCase{"en_GB", 154350, "£15.44"}, AmountCase{"en_GB", -154350, "-£15.44"},
        // Past 15 significant digits the number text itself is rounded.
        AmountCase{"en_GB", std::numeric_limits<MoneyAmount>::max(), "£922,337,203,685,478.00"},
        AmountCase{"en_GB", -std::numeric_limits<MoneyAmount>::max(), "-£922,337,203,685,478.00"},
        // A tie at the 16th significant digit rounds away from zero, as the general format does.
        AmountCase{"en_GB", 10000000000001250, "£1,000,000,000,000.13"},
        AmountCase{"en_GB", -10000000000006250, "-£1,000,000,000,000.63"},
        AmountCase{"en_GB", 100000000000002500, "£10,000,000,000,000.30"},
        AmountCase{"en_GB", 1000000000000005000, "£100,000,000,000,001.00"},
        AmountCase{"en_GB", 1000000000000015000, "£100,000,000,000,002.00"},
        // A comma-decimal locale still gets a number text it reads.
        AmountCase{"de_DE", 12139600, "1.213,96\u00a0€"},
        AmountCase{"de_DE", -125000, "-12,50\u00a0€"}, AmountCase{"de_DE", 194442, "19,44\u00a0€"},
        AmountCase{"C", 12139600, "1213.96"}, AmountCase{"C", 10000000, "1000.00"},
        AmountCase{"POSIX", -125000, "-12.50"}));

// No language is set, so the labels stay English while the money is German.
TEST(ReportTest, ListsGermanMoneyWithTheLocalesOwnSpace) {
    LocaleScope locale("de_DE");
    EXPECT_EQ(Report(Defaults(1000)),
              (Lines{"Gross Fee: 1.213,96\u00a0€", "Gross Fee VAT: 0,00\u00a0€",
                     "Total Fee: 1.213,96\u00a0€", "Commission: 182,09\u00a0€",
                     "Commission VAT: 31,87\u00a0€", "Total Commission: 213,96\u00a0€",
                     "Nett Fee: 1.000,00\u00a0€"}));
}

// A negative fee is calculated with its sign kept, and a zero amount shows no minus.
TEST(ReportTest, PlainLocaleShowsPlainNumbers) {
    LocaleScope locale("C");
    EXPECT_EQ(Report(Defaults(-1000)),
              (Lines{"Gross Fee: -1213.96", "Gross Fee VAT: 0.00", "Total Fee: -1213.96",
                     "Commission: -182.09", "Commission VAT: -31.87", "Total Commission: -213.96",
                     "Nett Fee: -1000.00"}));
}

// The number text is read with a point whatever the locale, so "12,5" is refused and comes back
// unchanged even in German.
TEST(CurrencyTest, FormatsANumberTextAndPassesOnOneItRefuses) {
    LocaleScope locale("de_DE");
    EXPECT_EQ(GetCurrency("1213.96"), "1.213,96\u00a0€");
    EXPECT_EQ(GetCurrency("12,5"), "12,5");
}

TEST(CurrencyTest, GivesTheUsersSymbol) {
    {
        LocaleScope locale("en_GB");
        EXPECT_EQ(GetCurrencySymbol(), "£");
    }
    {
        LocaleScope locale("de_DE");
        EXPECT_EQ(GetCurrencySymbol(), "€");
    }
    // The earlier scopes have ended by now, so this is the only LocaleScope alive. The C locale
    // has no currency symbol.
    LocaleScope locale("C");
    EXPECT_EQ(GetCurrencySymbol(), "");
}

// An empty report gives empty text, and a spacer line keeps its single space.
TEST(JoinReportLinesTest, PutsCrLfBetweenLinesOnly) {
    EXPECT_EQ(JoinReportLines({}), "");
    EXPECT_EQ(JoinReportLines({"a"}), "a");
    EXPECT_EQ(JoinReportLines({"a", " ", "b"}), "a\r\n \r\nb");
}

} // namespace
