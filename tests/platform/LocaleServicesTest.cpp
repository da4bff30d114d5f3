#include <gtest/gtest.h>

#include "LocaleServices.h"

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

TEST(LocaleServicesTest, TheEnvironmentNamesTheLocale) {
    const char* saved = std::getenv("LC_ALL");
    const std::string keep = saved ? saved : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(MakeEnvironmentLocale()->CurrencySymbol(), "€");
    setenv("LC_ALL", "POSIX", 1);
    EXPECT_EQ(MakeEnvironmentLocale()->CurrencyFormat("5"), std::optional<std::string>("5.00"));
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
