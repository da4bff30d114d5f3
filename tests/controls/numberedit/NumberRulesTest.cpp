// The typing filter, the reading and the default formats of the numeric edit, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Exception.h"
#include "FormatFloat.h"
#include "LocaleServices.h"
#include "NumberText.h"

namespace {

// The three strings are positional: decimal point, grouping character, currency symbol. All have
// the same type, so swapping the first two would still compile, and would turn English into a
// locale that reads "1.5" as 15.
const NumberSymbols English{".", ",", "£"};
const NumberSymbols German{",", ".", "€"};

// One key press: the field's text before it, the selection the character would replace, and the
// verdict. Equal selStart and selEnd stand for a bare caret, so the character is inserted there
// and nothing is removed.
struct FilterCase {
    TNumberEditType kind;
    const char* text;
    int selStart;
    int selEnd;
    char16_t typed;
    bool accepted;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of FilterCase. The typed character is printed as its code because some rows type control
// characters, which would garble the failure message.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << "kind " << int(c.kind) << " '" << c.text << "' [" << c.selStart << "," << c.selEnd
        << "] typed " << int(c.typed);
}

class KeyFilterTest : public ::testing::TestWithParam<FilterCase> {};

// These rows all run with the English symbols; the point of other locales is covered by
// KeyFilterLocaleTest.
TEST_P(KeyFilterTest, AcceptsOnlyWhatCanMakeANumberOfTheKind) {
    const auto& c = GetParam();
    EXPECT_EQ(NumberEditAccepts(c.kind, QString::fromUtf8(c.text), c.selStart, c.selEnd,
                                QChar(c.typed), English),
              c.accepted);
}

// The verdict depends on the text as it would be after the key. "3276" plus 8 gives 32768 and is
// refused, plus 7 gives 32767 and passes; with a minus sign the limit is -32768. With 0 to 4
// selected the 9 replaces everything, so the result is just "9". The codes 8 and 127 pass as
// editing keys, while code 2 and the carriage return don't. A minus at the start passes even in
// front of another minus.
INSTANTIATE_TEST_SUITE_P(Integer, KeyFilterTest,
                         ::testing::Values(FilterCase{integervalue, "3276", 4, 4, u'8', false},
                                           FilterCase{integervalue, "3276", 4, 4, u'7', true},
                                           FilterCase{integervalue, "-3276", 5, 5, u'8', true},
                                           FilterCase{integervalue, "-3276", 5, 5, u'9', false},
                                           FilterCase{integervalue, "3276", 0, 4, u'9', true},
                                           FilterCase{integervalue, "", 0, 0, u'0', true},
                                           FilterCase{integervalue, "12", 2, 2, u'.', false},
                                           FilterCase{integervalue, "12", 2, 2, u'a', false},
                                           FilterCase{integervalue, "12", 2, 2, u'+', false},
                                           FilterCase{integervalue, "12", 2, 2, u' ', false},
                                           FilterCase{integervalue, "12", 2, 2, u'\x02', false},
                                           FilterCase{integervalue, "12", 2, 2, u'\r', false},
                                           FilterCase{integervalue, "12", 2, 2, u'\x08', true},
                                           FilterCase{integervalue, "12", 0, 0, u'\x7f', true},
                                           FilterCase{integervalue, "-", 0, 0, u'-', true}));

// The upper limit is 65535: "6553" takes a 5 but not a 6. The minus key is refused even at the
// start, yet a digit typed after an existing minus passes, since -51 is below the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Word, KeyFilterTest,
    ::testing::Values(FilterCase{wordvalue, "6553", 4, 4, u'5', true},
                      FilterCase{wordvalue, "6553", 4, 4, u'6', false},
                      FilterCase{wordvalue, "5", 0, 0, u'-', false},
                      FilterCase{wordvalue, "5", 1, 1, u'.', false},
                      // Pasted text can bring a minus sign; there is no lower bound.
                      FilterCase{wordvalue, "-5", 2, 2, u'1', true}));

// Both ends of the 32-bit range are tested by their last digit: 2147483647 and -2147483648 pass,
// one further is refused. Eleven zeros are refused although their value is 0, so the number of
// digits counts as well as the size. Ten digits are compared as a number: 1000000000 and
// 1999999999 pass, 9999999999 doesn't.
INSTANTIATE_TEST_SUITE_P(
    LongInt, KeyFilterTest,
    ::testing::Values(FilterCase{longintvalue, "214748364", 9, 9, u'7', true},
                      FilterCase{longintvalue, "214748364", 9, 9, u'8', false},
                      FilterCase{longintvalue, "-214748364", 10, 10, u'8', true},
                      FilterCase{longintvalue, "-214748364", 10, 10, u'9', false},
                      FilterCase{longintvalue, "0000000000", 10, 10, u'0', false},
                      FilterCase{longintvalue, "-0000000000", 11, 11, u'0', false},
                      FilterCase{longintvalue, "100000000", 9, 9, u'0', true},
                      FilterCase{longintvalue, "999999999", 9, 9, u'9', false},
                      FilterCase{longintvalue, "999999999", 0, 0, u'1', true},
                      FilterCase{longintvalue, "12", 2, 2, u'.', false},
                      // No conversion: a doubled minus sign is no error here.
                      FilterCase{longintvalue, "--5", 3, 3, u'1', true}));

// A second point is refused unless the selection takes the first one away: in "1.5" the range 1 to
// 2 covers the point, 2 to 3 only the 5. A minus needs a selection that starts at 0. A digit may
// not go in front of a minus sign, but may replace it, as with "-5" and the range 0 to 1. Fifteen
// nines pass, so the integer limits don't apply here.
INSTANTIATE_TEST_SUITE_P(
    Floating, KeyFilterTest,
    ::testing::Values(FilterCase{floatingpointvalue, "1.5", 3, 3, u'.', false},
                      FilterCase{floatingpointvalue, "1.5", 0, 3, u'.', true},
                      FilterCase{floatingpointvalue, "1.5", 1, 2, u'.', true},
                      FilterCase{floatingpointvalue, "1.5", 2, 3, u'.', false},
                      FilterCase{floatingpointvalue, "15", 1, 1, u'.', true},
                      // The point's place isn't tested: it may go in front of a minus sign.
                      FilterCase{floatingpointvalue, "-5", 0, 0, u'.', true},
                      FilterCase{floatingpointvalue, "5", 0, 0, u'-', true},
                      FilterCase{floatingpointvalue, "-5", 0, 0, u'-', true},
                      FilterCase{floatingpointvalue, "15", 0, 1, u'-', true},
                      FilterCase{floatingpointvalue, "5", 1, 1, u'-', false},
                      FilterCase{floatingpointvalue, "15", 1, 2, u'-', false},
                      FilterCase{floatingpointvalue, "-5", 0, 0, u'1', false},
                      FilterCase{floatingpointvalue, "-5", 0, 1, u'1', true},
                      FilterCase{floatingpointvalue, "-5", 0, 2, u'1', true},
                      FilterCase{floatingpointvalue, "-5", 1, 1, u'1', true},
                      FilterCase{floatingpointvalue, "99999999999999", 14, 14, u'9', true},
                      FilterCase{floatingpointvalue, "1", 1, 1, u',', false},
                      FilterCase{floatingpointvalue, "1", 1, 1, u'e', false},
                      FilterCase{currencyvalue, "1.5", 3, 3, u'.', false},
                      FilterCase{currencyvalue, "1", 1, 1, u'.', true},
                      FilterCase{currencyvalue, "-5", 0, 0, u'1', false},
                      FilterCase{currencyvalue, "1", 1, 1, u'\x01', false}));

// The filter lets the conversion's exception out instead of returning false, so a caller has to be
// ready for it under these two kinds. LongInt is left out because its table expects the same text
// to pass.
TEST(KeyFilterErrorTest, AWouldBeTextTheIntegerConversionCantReadRaisesItsError) {
    for (const auto kind : {integervalue, wordvalue}) {
        try {
            NumberEditAccepts(kind, "--5", 3, 3, u'1', English);
            // Reached only when the call above returned normally; without it a filter that
            // swallowed the error would pass this test.
            FAIL() << "no error";
        } catch (const EConvertError& error) {
            // The message quotes the text with the typed 1 already inserted, which shows that the
            // would-be text is converted, not the text in the field.
            EXPECT_STREQ(error.what(), "'--51' is not a valid integer value");
        }
    }
    // More digits than a 32-bit integer holds.
    EXPECT_THROW(NumberEditAccepts(wordvalue, "9999999999", 10, 10, u'9', English), EConvertError);
    // Under the floating kinds nothing is converted.
    EXPECT_TRUE(NumberEditAccepts(floatingpointvalue, "--5", 3, 3, u'1', English));
}

TEST(KeyFilterLocaleTest, TheDecimalPointIsTheLocales) {
    // German: "," is the point and "." groups thousands, so it is refused.
    EXPECT_TRUE(NumberEditAccepts(floatingpointvalue, "17", 2, 2, u',', German));
    // If the grouping character were let through, the reader would drop it and "17.5" would become
    // 175.
    EXPECT_FALSE(NumberEditAccepts(floatingpointvalue, "17", 2, 2, u'.', German));
    EXPECT_FALSE(NumberEditAccepts(currencyvalue, "17,5", 4, 4, u',', German));
    // The selection covers the old comma, so the new one would be the only point left.
    EXPECT_TRUE(NumberEditAccepts(currencyvalue, "17,5", 0, 4, u',', German));
    // Where "." groups nothing it stays a point beside the locale's own.
    const NumberSymbols french{",", "\u202f", {}};
    // The grouping character here is a narrow no-break space, so "." has no other meaning and can
    // serve as a point.
    EXPECT_TRUE(NumberEditAccepts(floatingpointvalue, "17", 2, 2, u'.', french));
    // Both accepted points count as the same thing: with a comma already in the text, a "." would
    // be a second point.
    EXPECT_FALSE(NumberEditAccepts(floatingpointvalue, "17,5", 4, 4, u'.', french));
}

// One paste into a field. With `replace` set the paste takes the place of the whole text,
// otherwise it goes in at the end.
struct PasteCase {
    const char* name;
    TNumberEditType kind;
    // A pointer to one of the constants above, so the table can switch locale per row; it has to
    // point to something that outlives the test run.
    const NumberSymbols* symbols;
    const char* text; // the field before, its selection the whole text when `replace`
    bool replace;
    // Held as a counted string, not as a C string, so that a row can carry a NUL in the middle.
    std::u16string pasted;
    bool accepted;
};

class PasteRuleTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteRuleTest, TakesOnlyWhatCouldBeTypedOrWhatTheFieldAndReportShow) {
    const auto& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const int end = static_cast<int>(text.size());
    // The last argument is the pound sign in each row, the German one included, so there the euro
    // sign can be known only through the row's symbols.
    EXPECT_EQ(PasteCouldBeEntered(c.kind, text, c.replace ? 0 : end, end,
                                  QString::fromStdU16String(c.pasted), *c.symbols,
                                  QStringLiteral("£")),
              c.accepted);
}

// The NUL row splits its literal because "\034" would be read as one octal escape, and gives the
// length 5 because a plain constructor would stop at the NUL and paste an acceptable "12". In
// SecondPointWithTheText ".25" goes behind "1.5", so a paste that is fine alone fails with the
// field's point. An exponent is refused because the reader drops the letter and would take "1.5e3"
// as 1.53. The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PasteRuleTest,
    ::testing::Values(
        PasteCase{"Digits", floatingpointvalue, &English, "", true, u"1234.50", true},
        PasteCase{"AsTheFieldShowsMoney", currencyvalue, &English, "0.00", true, u"(£1,234.50)",
                  true},
        PasteCase{"AsTheReportPrints", floatingpointvalue, &English, "", true, u"-£1,213.96", true},
        PasteCase{"Spaces", floatingpointvalue, &English, "", true, u" 1 234\u00a0567 ", true},
        PasteCase{"GermanMoney", currencyvalue, &German, "", true, u"-1.234,50\u00a0€", true},
        PasteCase{"Exponent", floatingpointvalue, &English, "", true, u"1.5e3", false},
        PasteCase{"LargeExponent", floatingpointvalue, &English, "", true, u"1e308", false},
        PasteCase{"Nul", floatingpointvalue, &English, "", true,
                  std::u16string(u"12\0"
                                 u"34",
                                 5),
                  false},
        PasteCase{"Tab", floatingpointvalue, &English, "", true, u"12\t34", false},
        PasteCase{"Letters", floatingpointvalue, &English, "", true, u"1 234 kg", false},
        PasteCase{"AnotherCurrency", floatingpointvalue, &English, "", true, u"€5", false},
        PasteCase{"Plus", floatingpointvalue, &English, "", true, u"+5", false},
        PasteCase{"SecondPointInThePaste", floatingpointvalue, &English, "", true, u"1.2.3", false},
        PasteCase{"SecondPointWithTheText", floatingpointvalue, &English, "1.5", false, u".25",
                  false},
        PasteCase{"PointReplacingThePoint", floatingpointvalue, &English, "1.5", true, u"2.25",
                  true},
        PasteCase{"GermanSecondPoint", floatingpointvalue, &German, "", true, u"1,2,3", false},
        PasteCase{"NoPointInAnInteger", integervalue, &English, "", true, u"1.5", false},
        PasteCase{"NoSignInAWord", wordvalue, &English, "", true, u"-5", false},
        PasteCase{"ManyDigits", floatingpointvalue, &English, "", true,
                  std::u16string(100000, u'9'), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* text;
    // An empty optional means that the text is no number, which differs from 0: the tables expect
    // empty text to read as 0.
    std::optional<long double> value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class ReadEnglishTest : public ::testing::TestWithParam<ReadCase> {};

// The comparison is exact. Where long double is wider than double, a reader that went through
// double would miss 17.56L and 0.1L.
TEST_P(ReadEnglishTest, ReadsDigitsPointAndSign) {
    EXPECT_EQ(ReadNumberText(QString::fromUtf8(GetParam().text), English), GetParam().value);
}

// Characters without a meaning are dropped, not refused: "1e5" reads as 15 and "12,5" as 125. A
// minus counts wherever it stands and two don't cancel, so "5-" and "--5" are both -5; parentheses
// also make the number negative. Only a second point makes the text unreadable: "." is 0, but ".."
// is no number.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadEnglishTest,
    ::testing::Values(ReadCase{"--5", -5.0L}, ReadCase{".-5", -0.5L},
                      ReadCase{"(1,234.50)", -1234.5L}, ReadCase{"£1,234.50", 1234.5L},
                      ReadCase{"(£1,234.50)", -1234.5L}, ReadCase{"", 0.0L},
                      ReadCase{"1 234 kg", 1234.0L}, ReadCase{"1.2.3", std::nullopt},
                      ReadCase{"..", std::nullopt}, ReadCase{".", 0.0L}, ReadCase{"abc", 0.0L},
                      ReadCase{"5-", -5.0L}, ReadCase{"99999", 99999.0L}, ReadCase{"1.5", 1.5L},
                      ReadCase{"17.56", 17.56L}, ReadCase{"0.1", 0.1L}, ReadCase{"12,5", 125.0L},
                      ReadCase{"1e5", 15.0L}, ReadCase{"12\r\n34", 1234.0L}));

class ReadGermanTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadGermanTest, TakesTheLocalesPointAndDropsItsGrouping) {
    EXPECT_EQ(ReadNumberText(QString::fromUtf8(GetParam().text), German), GetParam().value);
}

// The same text can differ from the English reading: "1.5" is 15 here because the dot is dropped
// as grouping. The second point that spoils a number is now the comma, as in "1,2,3".
INSTANTIATE_TEST_SUITE_P(Table, ReadGermanTest,
                         ::testing::Values(ReadCase{"17,50", 17.5L}, ReadCase{"1.234,50", 1234.5L},
                                           ReadCase{"(1.234,50)", -1234.5L},
                                           ReadCase{"€1.234,50", 1234.5L},
                                           ReadCase{"1.234,50\u00a0€", 1234.5L},
                                           ReadCase{"1,2,3", std::nullopt}, ReadCase{"1.5", 15.0L},
                                           ReadCase{",", 0.0L}, ReadCase{"-,5", -0.5L}));

TEST(ReadNumberTextTest, ALoneMinusIsANegatedZero) {
    const auto value = ReadNumberText("-", English);
    // Stops the test before the dereferences below if nothing was read.
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 0);
    // Zero and negative zero compare equal, so the check above can't tell them apart; only the
    // sign bit shows that the minus was applied.
    EXPECT_TRUE(std::signbit(*value));
}

// 6000 digits lie beyond the range of the usual long double formats, even the widest ones, which
// end near 10 to the power 4932. Overflow has to give no value rather than infinity, while
// underflow gives a plain 0.
TEST(ReadNumberTextTest, TooLargeIsNoNumberAndTooSmallIsZero) {
    EXPECT_EQ(ReadNumberText(QString(6000, u'9'), English), std::nullopt);
    EXPECT_EQ(ReadNumberText("0." + QString(6000, u'0') + "1", English),
              std::optional<long double>(0));
}

// Dropping the symbol would join the two digit runs: "12£3" would read as 123 and "100050£0.00" as
// 1000500, far from either amount.
TEST(ReadNumberTextTest, DigitsOnBothSidesOfTheCurrencySymbolAreNoNumber) {
    const NumberSymbols pound{".", ",", "£"};
    for (const char* text : {"100050£0.00", "12£3", "1£.5", "(5£0.00)", "£5£5"})
        EXPECT_EQ(ReadNumberText(QString::fromUtf8(text), pound), std::nullopt) << text;
    // The symbol on one side only, or none at all, reads as before.
    for (const auto& [text, value] :
         std::vector<std::pair<const char*, long double>>{{"£1,234.50", 1234.5L},
                                                          {"(£1,234.50)", -1234.5L},
                                                          {"1,234.50£", 1234.5L},
                                                          {"--5", -5},
                                                          {"1 234 kg", 1234},
                                                          {"£", 0}})
        EXPECT_EQ(ReadNumberText(QString::fromUtf8(text), pound), std::optional(value)) << text;
}

// The symbol has to be taken out as a whole before points and digits are read. Otherwise the dot
// of "kr." would be a second point beside the one in "1,234.50" and the text would be no number.
TEST(ReadNumberTextTest, ACurrencySymbolWithAPointOrDigitIsIgnored) {
    const NumberSymbols krona{".", ",", "kr."};
    EXPECT_EQ(ReadNumberText("kr.1,234.50", krona), std::optional<long double>(1234.5L));
    EXPECT_EQ(ReadNumberText("(kr.1,234.50)", krona), std::optional<long double>(-1234.5L));
    const NumberSymbols franc{".", "\u2019", "Fr."};
    EXPECT_EQ(ReadNumberText("Fr.1\u2019234.50", franc), std::optional<long double>(1234.5L));
    // With this symbol "R25.00" is the symbol followed by 5.00; reading its 2 as a digit would
    // give 25.
    const NumberSymbols digits{".", ",", "R2"};
    EXPECT_EQ(ReadNumberText("R25.00", digits), std::optional<long double>(5));
}

// The part after the semicolon is for negative numbers: a minus sign for the integer kinds,
// parentheses for the others. The leading comma asks for grouping. Without a currency symbol the
// currency format equals the floating one.
TEST(DefaultDisplayFormatTest, EachKindHasItsFormat) {
    EXPECT_EQ(DefaultDisplayFormat(integervalue, "£"), "0;-0");
    EXPECT_EQ(DefaultDisplayFormat(longintvalue, "£"), "0;-0");
    EXPECT_EQ(DefaultDisplayFormat(wordvalue, "£"), "0;-0");
    EXPECT_EQ(DefaultDisplayFormat(floatingpointvalue, "£"), ",0.00;(,0.00)");
    EXPECT_EQ(DefaultDisplayFormat(currencyvalue, "£"), "£,0.00;(£,0.00)");
    EXPECT_EQ(DefaultDisplayFormat(currencyvalue, "€"), "€,0.00;(€,0.00)");
    EXPECT_EQ(DefaultDisplayFormat(currencyvalue, ""), ",0.00;(,0.00)");
    // The symbol is quoted because its dot would otherwise be taken as the format's decimal point.
    EXPECT_EQ(DefaultDisplayFormat(currencyvalue, "kr."), "\"kr.\",0.00;(\"kr.\",0.00)");
}

// What the field shows it reads back as the shown number, in every locale and with every
// currency symbol.
struct RoundTripCase {
    NumberSymbols symbols;
    TNumberEditType kind;
};

class DisplayRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Runs the format, the formatter and the reader in a chain with the same symbols, so a change to
// one of them that the others don't follow shows up here.
TEST_P(DisplayRoundTripTest, TheDisplayReadsBackAsItsNumber) {
    const auto& [symbols, kind] = GetParam();
    const std::string format = DefaultDisplayFormat(kind, symbols.currencySymbol).toStdString();
    // 17.555 has more decimals than the format shows, -1234567.89 needs two grouping characters,
    // and the negative values use the parentheses.
    for (const long double value : {0.0L, 17.5L, -17.5L, 1234.5L, -1234567.89L, 0.01L, 17.555L}) {
        const std::string shown = FormatFloat(format, value, symbols.decimalSeparator.toStdString(),
                                              symbols.thousandSeparator.toStdString());
        const auto read = ReadNumberText(QString::fromStdString(shown), symbols);
        ASSERT_TRUE(read) << shown;
        // Compared as text with two decimals, since the display keeps no more: 17.555 can't come
        // back exactly. The separators are fixed here so that the locale under test plays no part
        // in the comparison.
        EXPECT_EQ(FormatFloat("0.00", *read, ".", ""), FormatFloat("0.00", value, ".", ""))
            << shown;
    }
}

// The rows pair the separators with symbols that could be mistaken for part of the number, such as
// "kr." where the dot also groups thousands, and "R2" with its digit. One row has no grouping
// character at all.
INSTANTIATE_TEST_SUITE_P(
    Locales, DisplayRoundTripTest,
    ::testing::Values(RoundTripCase{NumberSymbols{".", ",", "£"}, currencyvalue},
                      RoundTripCase{NumberSymbols{".", ",", {}}, floatingpointvalue},
                      RoundTripCase{NumberSymbols{",", ".", "€"}, currencyvalue},
                      RoundTripCase{NumberSymbols{",", ".", {}}, floatingpointvalue},
                      RoundTripCase{NumberSymbols{",", "\u202f", "€"}, currencyvalue},
                      RoundTripCase{NumberSymbols{".", "", {}}, floatingpointvalue},
                      RoundTripCase{NumberSymbols{",", ".", "kr."}, currencyvalue},
                      RoundTripCase{NumberSymbols{".", "\u2019", "Fr."}, currencyvalue},
                      RoundTripCase{NumberSymbols{".", ",", "R2"}, currencyvalue}));

// The German and British locales swap the roles of comma and dot, so a hard-wired point would fail
// one half of the test. The currency symbol is passed in for German and left out for British.
TEST(NumberSymbolsTest, ComeFromTheLocale) {
    const auto german = NumberSymbols::Of(*MakeLocale("de_DE"), "€");
    EXPECT_EQ(german.decimalSeparator, ",");
    EXPECT_EQ(german.thousandSeparator, ".");
    EXPECT_EQ(german.currencySymbol, "€");
    EXPECT_TRUE(german.IsDecimalPoint(u','));
    EXPECT_FALSE(german.IsDecimalPoint(u'.'));
    const auto british = NumberSymbols::Of(*MakeLocale("en_GB"));
    EXPECT_TRUE(british.IsDecimalPoint(u'.'));
    EXPECT_FALSE(british.IsDecimalPoint(u','));
}

} // namespace
