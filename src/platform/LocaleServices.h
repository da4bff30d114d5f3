#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the program needs of the user's regional settings. All text is UTF-8.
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

    virtual std::string DecimalSeparator() const = 0;
    virtual std::string ThousandSeparator() const = 0;
};

// A locale from ICU by its name ("en_GB", "de_DE"). "C", "POSIX" and an empty name give plain
// numbers: two decimals, no symbol, no grouping.
std::shared_ptr<const LocaleServices> MakeLocale(const std::string& name);

// The locale named by the environment (LC_ALL, then LC_MONETARY, then LANG).
std::shared_ptr<const LocaleServices> MakeEnvironmentLocale();

// The user's locale as the program sees it; the environment's unless a test set another.
const LocaleServices& UserLocale();

// Replaces the user's locale (tests); nullptr goes back to the environment's. Returns the old one.
std::shared_ptr<const LocaleServices> SetUserLocale(std::shared_ptr<const LocaleServices> locale);
