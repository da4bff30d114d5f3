/*
 * Checks how locales write money, which separators they report and how the environment picks them.
 * The table tests build a locale by name with MakeLocale and compare the text or std::nullopt it
 * returns. The environment table bypasses the real variables: it hands LocaleNamesFromEnvironment
 * a fake lookup that reads the current case through a file-level pointer. Other tests change state
 * of the whole process, the LC_ALL variable or the user locale, so the order of their calls
 * matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LocaleServices.h"
#include "TestSupport.h"

namespace {

struct MoneyCase {
    const char* locale;
    const char* number;
    const char* expected;
};

class CurrencyFormatTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(CurrencyFormatTest, FormatsTheNumberTextAsMoney) {
    const auto locale = MakeLocale(GetParam().locale);
    EXPECT_EQ(locale->CurrencyFormat(GetParam().number),
              std::optional<std::string>(GetParam().expected))
        << GetParam().locale << " " << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyFormatTest,
    ::testing::Values(
        MoneyCase{"en_GB", "1213.96", "£1,213.96"}, MoneyCase{"en_GB", "0", "£0.00"},
        MoneyCase{"en_GB", "1000", "£1,000.00"}, MoneyCase{"en_GB", "19.4442", "£19.44"},
        MoneyCase{"en_GB", "105.3183", "£105.32"}, MoneyCase{"en_GB", "-12.5", "-£12.50"},
        // Half away from zero on the decimal digits, never through a double.
        MoneyCase{"en_GB", "15.435", "£15.44"}, MoneyCase{"en_GB", "-15.435", "-£15.44"},
        MoneyCase{"en_GB", "1.005", "£1.01"}, MoneyCase{"de_DE", "1213.96", "1.213,96\u00a0€"},
        MoneyCase{"de_DE", "-12.5", "-12,50\u00a0€"}, MoneyCase{"C", "1213.96", "1213.96"},
        MoneyCase{"C", "-12.5", "-12.50"}, MoneyCase{"C", "1000", "1000.00"}));

TEST(CurrencyFormatTest, RefusesAnythingButAPlainNumberText) {
    const auto locale = MakeLocale("en_GB");
    // A lone sign or point has no digit and is refused, as are exponents, blanks, a decimal comma
    // and a currency sign. The answer is std::nullopt, not an exception or a partly read number.
    for (const char* text : {"", "-", ".", "12,5", "1.2.3", "--5", "1e5", " 5", "5-", "£5"})
        EXPECT_EQ(locale->CurrencyFormat(text), std::nullopt) << text;
}

TEST(LocaleServicesTest, GivesSymbolAndSeparators) {
    const auto gb = MakeLocale("en_GB");
    EXPECT_EQ(gb->CurrencySymbol(), "£");
    EXPECT_EQ(gb->DecimalSeparator(), ".");
    EXPECT_EQ(gb->ThousandSeparator(), ",");
    const auto de = MakeLocale("de_DE");
    EXPECT_EQ(de->CurrencySymbol(), "€");
    EXPECT_EQ(de->DecimalSeparator(), ",");
    EXPECT_EQ(de->ThousandSeparator(), ".");
    const auto plain = MakeLocale("C");
    EXPECT_EQ(plain->CurrencySymbol(), "");
    EXPECT_EQ(plain->DecimalSeparator(), ".");
}

#ifdef _WIN32
TEST(LocaleServicesTest, OnWindowsTheRegionNamesTheLocaleWhateverTheEnvironmentSays) {
    const std::string regionSymbol = MakeEnvironmentLocale()->CurrencySymbol();
    // Picks a locale whose symbol differs from the region's, so that following LC_ALL would show:
    // a euro region is tried against en_GB, any other against de_DE.
    const std::string other = regionSymbol == "€" ? "en_GB.UTF-8" : "de_DE.UTF-8";
    _putenv_s("LC_ALL", other.c_str());
    EXPECT_EQ(MakeEnvironmentLocale()->CurrencySymbol(), regionSymbol);
    // An empty value removes the variable in the Windows C runtime.
    _putenv_s("LC_ALL", "");
}
#else
TEST(LocaleServicesTest, TheEnvironmentNamesTheLocale) {
    const char* saved = std::getenv("LC_ALL");
    // Copies the text before the first setenv, which may invalidate the pointer from getenv. After
    // that, saved serves only to tell whether the variable was set.
    const std::string keep = saved ? saved : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(MakeEnvironmentLocale()->CurrencySymbol(), "€");
    setenv("LC_ALL", "POSIX", 1);
    // POSIX behaves as the plain locale: two decimals and no symbol.
    EXPECT_EQ(MakeEnvironmentLocale()->CurrencyFormat("5"), std::optional<std::string>("5.00"));
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}
#endif

// The fee field's money: the report's text for zero and positive amounts, the accounting form
// for negative ones, and no sign on what rounds to zero.
TEST_P(CurrencyFormatTest, TheFieldFormatAgreesWithTheReportOnPositives) {
    const auto locale = MakeLocale(GetParam().locale);
    // Skips the rows where the two formats differ by design. Negative amounts take the accounting
    // form, and without money conventions, as in C, the field format gives std::nullopt while
    // CurrencyFormat still returns text.
    if (GetParam().number[0] != '-' && locale->Money()) {
        EXPECT_EQ(locale->CurrencyFieldFormat(GetParam().number),
                  locale->CurrencyFormat(GetParam().number));
    }
}

struct FieldCase {
    const char* locale;
    const char* number;
    std::optional<std::string> expected;
};

class CurrencyFieldFormatTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CurrencyFieldFormatTest, WritesMoneyAsTheFieldShowsIt) {
    const auto locale = MakeLocale(GetParam().locale);
    EXPECT_EQ(locale->CurrencyFieldFormat(GetParam().number), GetParam().expected)
        << GetParam().locale << " " << GetParam().number;
}

// The sign is settled after rounding: -0.004 becomes zero and loses it, while -0.005 rounds away
// from zero to (£0.01). The yen has no decimals, so 1234.5 becomes 1,235. Parentheses aren't
// universal: Swedish marks the negative with U+2212, the true minus sign, not a hyphen. Both
// malformed text and a locale without money conventions give std::nullopt.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyFieldFormatTest,
    ::testing::Values(
        FieldCase{"en_GB", "-1234.5", "(£1,234.50)"}, FieldCase{"en_GB", "-0.004", "£0.00"},
        FieldCase{"en_GB", "-0.005", "(£0.01)"}, FieldCase{"en_GB", "2.675", "£2.68"},
        FieldCase{"en_GB", "1.2.3", std::nullopt}, FieldCase{"de_CH", "-0.004", "CHF\u00a00.00"},
        FieldCase{"de_CH", "-5", IcuLocaleText("-5.00\u00a0CHF", "CHF-5.00")},
        FieldCase{"ja_JP", "1234.5", "￥1,235"}, FieldCase{"ja_JP", "-1234.5", "(￥1,235)"},
        FieldCase{"sv_SE", "-5", "\u22125,00\u00a0kr"}, FieldCase{"C", "5", std::nullopt}));

TEST(LocaleServicesTest, MoneyConventionsComeFromTheMoneyLocale) {
    const auto money = MakeLocale("ar_EG")->Money();
    ASSERT_TRUE(money);
    // The zero stands for the whole digit set, as Unicode places the ten Arabic-Indic digits in a
    // row: 5 is U+0665.
    EXPECT_EQ(money->zeroDigit, U'\u0660');
    EXPECT_EQ(money->decimalSeparator, "\u066b");
    EXPECT_EQ(money->groupingSeparator, "\u066c");
    EXPECT_EQ(MakeLocale("ja_JP")->Money()->fractionDigits, 0);
    EXPECT_EQ(MakeLocale("C")->Money(), std::nullopt);

    // English numbers with German money: each category keeps its own conventions.
    const auto split = MakeLocale("de_DE", "en_GB");
    // The first name given to MakeLocale governs money, the second plain numbers. DecimalSeparator
    // and ThousandSeparator therefore answer for en_GB, while the money text and Money() follow
    // de_DE.
    EXPECT_EQ(split->CurrencySymbol(), "€");
    EXPECT_EQ(split->CurrencyFormat("1234.5"), std::optional<std::string>("1.234,50\u00a0€"));
    EXPECT_EQ(split->Money()->decimalSeparator, ",");
    EXPECT_EQ(split->DecimalSeparator(), ".");
    EXPECT_EQ(split->ThousandSeparator(), ",");
}

TEST(LocaleServicesTest, AHeldLocaleOutlivesItsReplacement) {
    // SetUserLocale returns the locale it replaces. It is kept here and put back at the end so
    // that later tests don't run under this test's locale.
    const auto previous = SetUserLocale(MakeLocale("de_DE"));
    // Has to be taken before the next SetUserLocale, since the test is about a holder from before
    // the switch.
    const auto held = UserLocale();
    SetUserLocale(MakeLocale("en_GB"));
    // The German locale is still whole for the one holding it.
    EXPECT_EQ(held->CurrencySymbol(), "€");
    EXPECT_EQ(UserLocale()->CurrencySymbol(), "£");
    SetUserLocale(previous);
}

struct EnvironmentCase {
    const char* name;
    // A name missing from the map is an unset variable; a name with an empty text is one set to
    // nothing.
    std::map<std::string, std::string> variables;
    const char* money;
    const char* numeric;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
    *os << c.name;
}

// The lookup function receives only a variable's name, so the case reaches it through this
// pointer. It must be set before LocaleNamesFromEnvironment runs, as FakeEnvironment dereferences
// it unchecked.
const EnvironmentCase* current = nullptr;

// Answers as getenv does, with null for an unset variable. The returned text belongs to the case's
// map and lives as long as the case.
const char* FakeEnvironment(const char* name) {
    const auto found = current->variables.find(name);
    return found == current->variables.end() ? nullptr : found->second.c_str();
}

class EnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentTest, EachCategoryTakesItsVariableInOrder) {
    current = &GetParam();
    const LocaleNames names = LocaleNamesFromEnvironment(FakeEnvironment);
    EXPECT_EQ(names.money, GetParam().money);
    EXPECT_EQ(names.numeric, GetParam().numeric);
}

// LC_ALL comes first, then the category's own variable, then LANG, and C if none has a text. In
// SplitMoney, LC_MONETARY gives de_DE for money, while numbers fall back to LANG and get en_GB.
// The codeset and modifier are cut off, so de_DE.UTF-8@euro becomes de_DE. POSIX stays as written
// and isn't turned into C.
INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentTest,
    ::testing::Values(
        EnvironmentCase{"Nothing", {}, "C", "C"},
        EnvironmentCase{"LangOnly", {{"LANG", "en_GB.UTF-8"}}, "en_GB", "en_GB"},
        EnvironmentCase{"SplitMoney",
                        {{"LANG", "en_GB.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}},
                        "de_DE",
                        "en_GB"},
        EnvironmentCase{"SplitNumbers",
                        {{"LANG", "en_GB.UTF-8"}, {"LC_NUMERIC", "fr_FR.UTF-8"}},
                        "en_GB",
                        "fr_FR"},
        EnvironmentCase{
            "AllThree",
            {{"LANG", "en_US"}, {"LC_MONETARY", "ja_JP.eucJP"}, {"LC_NUMERIC", "de_CH"}},
            "ja_JP",
            "de_CH"},
        EnvironmentCase{"LcAllWins",
                        {{"LC_ALL", "nl_NL.UTF-8"},
                         {"LC_MONETARY", "de_DE"},
                         {"LC_NUMERIC", "fr_FR"},
                         {"LANG", "en_GB"}},
                        "nl_NL",
                        "nl_NL"},
        EnvironmentCase{"EmptyIsUnset",
                        {{"LC_ALL", ""}, {"LC_MONETARY", ""}, {"LANG", "hi_IN.UTF-8"}},
                        "hi_IN",
                        "hi_IN"},
        EnvironmentCase{"Modifier",
                        {{"LANG", "de_DE.UTF-8@euro"}, {"LC_NUMERIC", "de_AT@euro"}},
                        "de_DE",
                        "de_AT"},
        EnvironmentCase{"CodesetOnly", {{"LANG", "C.UTF-8"}}, "C", "C"},
        EnvironmentCase{"Posix", {{"LC_ALL", "POSIX"}}, "POSIX", "POSIX"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
