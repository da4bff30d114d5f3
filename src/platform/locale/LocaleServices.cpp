/*
 * Writes amounts of money and supplies number separators by a locale's conventions, using ICU. One
 * immutable object is built from two locale names, one for money and one for the separators; its
 * formatters are prepared in the constructor and reused by each call. Number texts are checked
 * before ICU sees them, and a refusal or an ICU error comes back as nullopt. The names come from
 * the system region if there is one, else from environment variables. The user's locale is built
 * on first request and kept in a shared slot guarded by a mutex.
 */
#include "LocaleServices.h"

#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <utility>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include "Ascii.h"
#include "SystemRegion.h"

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Digits with at most one full stop and an optional leading minus; at least one digit.
bool IsPlainNumberText(std::string_view text) {
    // Accepts "-.5" and "5." but not "", "-", "+1" or "1e5". ICU's own decimal syntax is wider and
    // takes exponents, so this check is what keeps such texts out.
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (ascii::IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool IsPlainLocale(const std::string& name) {
    return name.empty() || name == "C" || name == "POSIX";
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    return ToUtf8(symbols.getSymbol(which));
}

std::optional<std::string> Format(const icu::number::LocalizedNumberFormatter& formatter,
                                  std::string_view numberText) {
    if (!IsPlainNumberText(numberText))
        return std::nullopt;
    // ICU reports errors through this status, and a call given a failed status does nothing, so it
    // is tested after each step that can fail. The number goes in as decimal text, which avoids
    // the rounding errors of a binary floating-point value.
    UErrorCode status = U_ZERO_ERROR;
    const icu::StringPiece piece(numberText.data(), static_cast<int32_t>(numberText.size()));
    const auto formatted = formatter.formatDecimal(piece, status);
    if (U_FAILURE(status))
        return std::nullopt;
    const icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return ToUtf8(text);
}

class IcuLocale final : public LocaleServices {
public:
    // The two setups fill separate members, so their order doesn't matter. Neither throws for an
    // unknown name: each falls back to plain conventions if ICU reports an error.
    IcuLocale(const std::string& moneyName, const std::string& numericName)
        : moneyName_(moneyName) {
        SetUpNumbers(numericName);
        SetUpMoney(moneyName);
    }

    std::optional<std::string> CurrencyFormat(std::string_view numberText) const override {
        return Format(formatter_, numberText);
    }

    std::optional<std::string> CurrencyFieldFormat(std::string_view numberText) const override {
        // The test of money_ must come first, as accountingFormatter_ is set up only together with
        // it. The text check also guarantees that front() below has a character to read.
        if (!money_ || !IsPlainNumberText(numberText))
            return std::nullopt;
        const bool negative = numberText.front() == '-';
        // With two currency decimals, "-0.004" rounds to zero and is written as "0.004" would be,
        // without sign or parentheses, while "-0.005" rounds away from zero and keeps its
        // accounting form.
        if (negative && !RoundsToZero(numberText))
            return Format(accountingFormatter_, numberText);
        // Zero and positive amounts as the report writes them; the accounting pattern may put
        // the symbol elsewhere (de_CH).
        return Format(formatter_, negative ? numberText.substr(1) : numberText);
    }

    std::string CurrencySymbol() const override { return symbol_; }
    std::string CurrencyCode() const override { return code_; }
    std::string MoneyLocaleName() const override { return moneyName_; }
    std::string DecimalSeparator() const override { return decimal_; }
    std::string ThousandSeparator() const override { return thousands_; }
    std::optional<MoneyConventions> Money() const override { return money_; }

private:
    void SetUpNumbers(const std::string& name) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols symbols(icu::Locale(name.c_str()), status);
        if (IsPlainLocale(name) || U_FAILURE(status)) {
            // Not string literals: GCC 12 at -O3 takes those for overlapping copies (-Wrestrict).
            decimal_.assign(1, '.');
            // A count of 0 gives an empty separator for C and POSIX; a named locale whose symbols
            // ICU can't load gets a comma.
            thousands_.assign(IsPlainLocale(name) ? 0 : 1, ',');
            return;
        }
        decimal_ = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
        thousands_ = Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    }

    void SetUpMoney(const std::string& name) {
        const bool plain = IsPlainLocale(name);
        const icu::Locale locale = plain ? icu::Locale::getRoot() : icu::Locale(name.c_str());
        UErrorCode status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols symbols(locale, status);
        // Three letters of the ISO code and the terminating zero, which the conversion to text
        // further down relies on.
        UChar iso[4] = {};
        // A plain name skips the currency lookup altogether, so C and POSIX can't pick one up from
        // ICU's root locale.
        const bool hasCurrency = !plain && U_SUCCESS(status) &&
                                 ucurr_forLocale(locale.getName(), iso, 4, &status) > 0 &&
                                 U_SUCCESS(status);
        using namespace icu::number;
        if (hasCurrency) {
            status = U_ZERO_ERROR;
            const icu::CurrencyUnit unit(iso, status);
            if (U_SUCCESS(status)) {
                formatter_ = NumberFormatter::withLocale(locale)
                                 .unit(unit)
                                 .precision(Precision::currency(UCURR_USAGE_STANDARD))
                                 .roundingMode(UNUM_ROUND_HALFUP);
                // Derived from the finished formatter, so that both share currency, precision and
                // rounding and differ only in how the sign is shown.
                accountingFormatter_ = formatter_.sign(UNUM_SIGN_ACCOUNTING);
                symbol_ = Symbol(symbols, icu::DecimalFormatSymbols::kCurrencySymbol);
                code_ = ToUtf8(icu::UnicodeString(iso));

                MoneyConventions money;
                money.symbol = symbol_;
                money.decimalSeparator =
                    Symbol(symbols, icu::DecimalFormatSymbols::kMonetarySeparatorSymbol);
                money.groupingSeparator =
                    Symbol(symbols, icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol);
                money.minusSign = Symbol(symbols, icu::DecimalFormatSymbols::kMinusSignSymbol);
                const icu::UnicodeString zero =
                    symbols.getSymbol(icu::DecimalFormatSymbols::kZeroDigitSymbol);
                // The field holds a single code point; if ICU gives anything else, the default
                // U'0' stays.
                if (zero.countChar32() == 1)
                    money.zeroDigit = static_cast<char32_t>(zero.char32At(0));
                status = U_ZERO_ERROR;
                const int32_t fraction = ucurr_getDefaultFractionDigits(iso, &status);
                money.fractionDigits = U_SUCCESS(status) ? fraction : 2;
                // Set last, together with the symbol, the code and both formatters. If ICU refuses
                // the currency unit, money_ stays empty and the code below sets up plain numbers
                // instead.
                money_ = money;
                return;
            }
        }
        // No currency: plain numbers with two decimals.
        formatter_ = NumberFormatter::withLocale(locale)
                         .precision(Precision::fixedFraction(2))
                         .roundingMode(UNUM_ROUND_HALFUP);
        // Under C or POSIX, "1234567.5" becomes "1234567.50". A named locale without a currency
        // keeps its own grouping.
        if (plain)
            formatter_ = formatter_.grouping(UNUM_GROUPING_OFF);
    }

    // Whether the amount shows as zero once rounded to the currency's decimals.
    bool RoundsToZero(std::string_view numberText) const {
        // Uses the formatter itself to round, so the answer agrees with the digits that will be
        // shown. On an ICU error it says false, and the caller's own formatting then decides
        // whether to refuse.
        UErrorCode status = U_ZERO_ERROR;
        const icu::StringPiece piece(numberText.data(), static_cast<int32_t>(numberText.size()));
        const auto formatted = formatter_.formatDecimal(piece, status);
        const auto rounded = formatted.toDecimalNumber<std::string>(status);
        if (U_FAILURE(status))
            return false;
        // The rounded number may come in scientific form, where zero can read "0E-2"; the
        // exponent's digits must not count as digits of the amount.
        const auto exponent = rounded.find_first_of("eE");
        return rounded.substr(0, exponent).find_first_of("123456789") == std::string::npos;
    }

    std::string moneyName_;
    std::string symbol_;
    std::string code_;
    std::string decimal_;
    std::string thousands_;
    std::optional<MoneyConventions> money_;
    icu::number::LocalizedNumberFormatter formatter_;
    icu::number::LocalizedNumberFormatter accountingFormatter_;
};

// "en_GB.UTF-8@euro" -> "en_GB"
std::string LocaleNameOf(const char* (*getVariable)(const char*),
                         std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = getVariable(variable);
        // A variable set to an empty text counts as unset, so an empty LC_ALL lets the next one
        // decide. The first variable with a value ends the search, whether or not ICU knows the
        // locale it names.
        if (value && *value) {
            std::string name(value);
            const auto cut = name.find_first_of(".@");
            if (cut != std::string::npos)
                name.resize(cut);
            // A value such as ".UTF-8" has nothing before the cut and counts as "C".
            return name.empty() ? "C" : name;
        }
    }
    return "C";
}

// std::getenv returns a pointer to non-const char, so its address doesn't fit the function pointer
// type that LocaleNamesFromEnvironment takes; this wrapper does.
const char* GetEnvironmentVariable(const char* name) {
    return std::getenv(name);
}

std::mutex& LocaleMutex() {
    static std::mutex mutex;
    return mutex;
}

// Null until first asked for, and again after SetUserLocale(nullptr). Hold LocaleMutex() for each
// access, since the reference itself protects nothing.
std::shared_ptr<const LocaleServices>& Installed() {
    static std::shared_ptr<const LocaleServices> installed;
    return installed;
}

} // namespace

LocaleNames LocaleNamesFromEnvironment(const char* (*getVariable)(const char*)) {
    return {LocaleNameOf(getVariable, {"LC_ALL", "LC_MONETARY", "LANG"}),
            LocaleNameOf(getVariable, {"LC_ALL", "LC_NUMERIC", "LANG"})};
}

std::shared_ptr<const LocaleServices> MakeLocale(const std::string& name) {
    return MakeLocale(name, name);
}

std::shared_ptr<const LocaleServices> MakeLocale(const std::string& moneyName,
                                                 const std::string& numericName) {
    return std::make_shared<IcuLocale>(moneyName, numericName);
}

std::shared_ptr<const LocaleServices> MakeEnvironmentLocale() {
    // Windows users set their region in Windows, not in the environment.
    if (const std::optional<std::string> region = SystemRegionName())
        return MakeLocale(*region, *region);
    const LocaleNames names = LocaleNamesFromEnvironment(GetEnvironmentVariable);
    return MakeLocale(names.money, names.numeric);
}

std::shared_ptr<const LocaleServices> UserLocale() {
    // Held while the locale is built, so that two threads can't each build one. The mutex isn't
    // recursive: nothing called from MakeEnvironmentLocale may ask for UserLocale. The result is
    // kept, so later changes to the environment go unnoticed until the slot is reset.
    std::lock_guard lock(LocaleMutex());
    if (!Installed())
        Installed() = MakeEnvironmentLocale();
    return Installed();
}

std::shared_ptr<const LocaleServices> SetUserLocale(std::shared_ptr<const LocaleServices> locale) {
    std::lock_guard lock(LocaleMutex());
    // The old locale is handed out rather than destroyed here. It is null if none had been built
    // yet, and passing that back later restores the same state.
    return std::exchange(Installed(), std::move(locale));
}
