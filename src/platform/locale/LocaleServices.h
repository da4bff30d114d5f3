#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// How the locale writes money, for a field that shows and reads it as the report writes it.
struct MoneyConventions {
    std::string symbol;
    std::string decimalSeparator;
    std::string groupingSeparator;
    std::string minusSign;
    // The first of the locale's ten decimal digits (U+0660 for Arabic-Indic digits).
    char32_t zeroDigit = U'0';
    // The currency's minor unit: 2 for pence, 0 for yen.
    int fractionDigits = 2;
};

// What the program needs of the user's regional settings. All text is UTF-8. Money follows the
// monetary category, the separators the numeric one.
class LocaleServices {
public:
    virtual ~LocaleServices() = default;

    // The money text of a plain number text, by the locale's currency conventions (symbol and
    // its place, separators, grouping, fraction digits rounded half away from zero, negative
    // pattern). Accepts only digits with at most one full stop and an optional leading minus;
    // anything else is refused with nullopt.
    virtual std::optional<std::string> CurrencyFormat(std::string_view numberText) const = 0;

    // The locale's currency symbol, possibly empty.
    virtual std::string CurrencySymbol() const = 0;
    // The ISO 4217 code of the locale's currency ("GBP"), empty where it has none.
    virtual std::string CurrencyCode() const { return {}; }
    // The name of the locale money follows ("en_GB"), empty where it isn't known.
    virtual std::string MoneyLocaleName() const { return {}; }

    virtual std::string DecimalSeparator() const = 0;
    virtual std::string ThousandSeparator() const = 0;

    // How money is written, or nullopt where the locale has no currency (C, POSIX).
    virtual std::optional<MoneyConventions> Money() const { return std::nullopt; }

    // The money text of a plain number text as a money field shows it: as CurrencyFormat, but a
    // negative amount in the locale's accounting form (in parentheses where it has them) and
    // no sign for an amount that rounds to zero. nullopt where there is no currency.
    virtual std::optional<std::string> CurrencyFieldFormat(std::string_view) const {
        return std::nullopt;
    }
};

// The locale names that the environment gives each category, without codeset or modifier
// ("de_DE.UTF-8@euro" is "de_DE"): money from LC_ALL, else LC_MONETARY, else LANG; numbers
// from LC_ALL, else LC_NUMERIC, else LANG; "C" where none is set.
struct LocaleNames {
    std::string money;
    std::string numeric;
};
LocaleNames LocaleNamesFromEnvironment(const char* (*getVariable)(const char*));

// A locale from ICU by its name ("en_GB", "de_DE"). "C", "POSIX" and an empty name give plain
// numbers: two decimals, no symbol, no grouping.
std::shared_ptr<const LocaleServices> MakeLocale(const std::string& name);
// Money by one locale, numbers by another.
std::shared_ptr<const LocaleServices> MakeLocale(const std::string& moneyName,
                                                 const std::string& numericName);

// The locale named by the environment (see LocaleNamesFromEnvironment); on Windows, the user's
// region in Windows' settings for both.
std::shared_ptr<const LocaleServices> MakeEnvironmentLocale();

// The user's locale as the program sees it; the environment's unless a test set another. Shared,
// so that a locale replaced meanwhile stays alive for whoever still holds it.
std::shared_ptr<const LocaleServices> UserLocale();

// Replaces the user's locale (tests); nullptr goes back to the environment's. Returns the old one.
std::shared_ptr<const LocaleServices> SetUserLocale(std::shared_ptr<const LocaleServices> locale);
