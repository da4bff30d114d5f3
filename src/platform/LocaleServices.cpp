/*
 * Formats money and supplies separators through ICU for one process-wide user locale. UserLocale
 * builds that locale from the environment on first use and keeps it until SetUserLocale swaps it;
 * a mutex guards the shared pointer in both. An IcuLocale does its lookups in its constructor, so
 * later calls only read stored strings or run the prepared formatter.
 */
#include "LocaleServices.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Digits with at most one full stop and an optional leading minus; at least one digit.
bool IsPlainNumberText(std::string_view text) {
    // Accepts "-12.5", ".5" and "5.", but refuses "-", "." and "1.2.3". A plus sign, an exponent
    // or a grouping mark is refused too, though ICU's own number parser may take more.
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

class IcuLocale final : public LocaleServices {
public:
    explicit IcuLocale(const std::string& name) {
        // These names use ICU's root locale, and plain_ then overrides its separators, currency
        // and grouping.
        plain_ = name.empty() || name == "C" || name == "POSIX";
        icu::Locale locale = plain_ ? icu::Locale::getRoot() : icu::Locale(name.c_str());
        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols symbols(locale, status);
        // A failed symbol lookup still leaves usable separators, "." and ","; a plain locale gets
        // an empty thousands separator.
        if (U_FAILURE(status) || plain_) {
            // Not string literals: GCC 12 at -O3 takes those for overlapping copies (-Wrestrict).
            decimal_.assign(1, '.');
            thousands_.assign(plain_ ? 0 : 1, ',');
        } else {
            decimal_ =
                ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
            thousands_ =
                ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        }

        // Room for a three-letter currency code and its terminating zero.
        UChar iso[4] = {};
        // The status must be reset before each new step: ICU calls do nothing when handed one that
        // already holds a failure.
        status = U_ZERO_ERROR;
        const bool hasCurrency =
            !plain_ && ucurr_forLocale(locale.getName(), iso, 4, &status) > 0 && U_SUCCESS(status);
        using namespace icu::number;
        if (hasCurrency) {
            status = U_ZERO_ERROR;
            icu::CurrencyUnit unit(iso, status);
            if (U_SUCCESS(status)) {
                // The currency sets the number of decimals, such as two for USD and none for JPY.
                // Half-up replaces ICU's default half-even, so 0.125 in USD rounds to 0.13, not
                // 0.12.
                formatter_ = NumberFormatter::withLocale(locale)
                                 .unit(unit)
                                 .precision(Precision::currency(UCURR_USAGE_STANDARD))
                                 .roundingMode(UNUM_ROUND_HALFUP);
                symbol_ = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
                return;
            }
        }
        // No currency: plain numbers with two decimals.
        formatter_ = NumberFormatter::withLocale(locale)
                         .precision(Precision::fixedFraction(2))
                         .roundingMode(UNUM_ROUND_HALFUP);
        // Root would group thousands; with this 1234.5 comes out as "1234.50".
        if (plain_)
            formatter_ = formatter_.grouping(UNUM_GROUPING_OFF);
    }

    std::optional<std::string> CurrencyFormat(std::string_view numberText) const override {
        if (!IsPlainNumberText(numberText))
            return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        const icu::StringPiece piece(numberText.data(), static_cast<int32_t>(numberText.size()));
        // Passing the digits as text avoids a trip through double: "1.005" rounds to 1.01, while
        // the nearest double lies just below it and would give 1.00.
        const auto formatted = formatter_.formatDecimal(piece, status);
        if (U_FAILURE(status))
            return std::nullopt;
        const icu::UnicodeString text = formatted.toString(status);
        if (U_FAILURE(status))
            return std::nullopt;
        return ToUtf8(text);
    }

    std::string CurrencySymbol() const override { return symbol_; }
    std::string DecimalSeparator() const override { return decimal_; }
    std::string ThousandSeparator() const override { return thousands_; }

private:
    bool plain_ = false;
    std::string symbol_;
    std::string decimal_;
    std::string thousands_;
    icu::number::LocalizedNumberFormatter formatter_;
};

// "en_GB.UTF-8@euro" -> "en_GB"
std::string LocaleNameFromEnvironment() {
    // A variable set to nothing counts as unset and the next one is tried. Cutting the encoding
    // turns "C.UTF-8" into "C", which IcuLocale treats as plain.
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            std::string name(value);
            const auto cut = name.find_first_of(".@");
            if (cut != std::string::npos)
                name.resize(cut);
            return name;
        }
    }
    return "C";
}

std::mutex& LocaleMutex() {
    static std::mutex mutex;
    return mutex;
}

// Read or change this only with LocaleMutex held. Null means the environment's locale hasn't been
// built yet, or is to be built again.
std::shared_ptr<const LocaleServices>& Installed() {
    static std::shared_ptr<const LocaleServices> installed;
    return installed;
}

} // namespace

std::shared_ptr<const LocaleServices> MakeLocale(const std::string& name) {
    return std::make_shared<IcuLocale>(name);
}

std::shared_ptr<const LocaleServices> MakeEnvironmentLocale() {
    return MakeLocale(LocaleNameFromEnvironment());
}

// The lock covers only the lookup, not the use of the reference. Whoever replaces the locale must
// keep the pointer SetUserLocale returns for as long as earlier references are in use.
const LocaleServices& UserLocale() {
    std::lock_guard lock(LocaleMutex());
    if (!Installed())
        Installed() = MakeEnvironmentLocale();
    return *Installed();
}

// Returns null if no locale had been installed or asked for yet; passing that null back later
// restores the same state.
std::shared_ptr<const LocaleServices> SetUserLocale(std::shared_ptr<const LocaleServices> locale) {
    std::lock_guard lock(LocaleMutex());
    return std::exchange(Installed(), std::move(locale));
}
