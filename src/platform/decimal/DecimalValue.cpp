// Reading decimal digits, and the settings file's decimal numbers, as values.
#include "DecimalValue.h"

#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdint.h> // before mpfr.h, for its intmax_t functions
#include <string>
#include <type_traits>

#include <mpfr.h>

#include "Ascii.h"

// Where long double is the x87 extended type, the hardware reads decimal text into it in one
// correctly rounded step. Not with MinGW-w64's libstdc++ (GCC 12): its from_chars sends a text
// a hair above the midpoint of two extended values to the lower one, so Windows reads in
// software.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 &&  \
    !defined(_WIN32)
#define VARNABY_READS_EXTENDED 1
#else
#define VARNABY_READS_EXTENDED 0
#endif

namespace {

std::string Canonical(bool negative, std::string_view whole, std::string_view fraction,
                      long long exponent) {
    std::string canonical = negative ? "-" : "";
    canonical.append(whole.empty() ? "0" : whole);
    canonical += '.';
    canonical.append(fraction.empty() ? "0" : fraction);
    canonical += 'e';
    canonical += std::to_string(exponent);
    return canonical;
}

mpfr_rnd_t RoundingOf(int mode) {
    switch (mode) {
    case FE_UPWARD:
        return MPFR_RNDU;
    case FE_DOWNWARD:
        return MPFR_RNDD;
    case FE_TOWARDZERO:
        return MPFR_RNDZ;
    default:
        return MPFR_RNDN;
    }
}

mpfr_rnd_t CurrentRounding() {
    return RoundingOf(std::fegetround());
}

#if VARNABY_READS_EXTENDED
// Up to 19 significant digits and 19 decimals: the digits as a whole number and the power of ten
// are both exact in the extended type, so one division rounds the value to nearest as the full
// reading does. Without building a text, which is most of the cost where a batch reads millions
// of short rates and fees. Only in the nearest mode, as the library's reading rounds to nearest
// in the directed modes too.
std::optional<long double> ShortDigitsValue(bool negative, std::string_view whole,
                                            std::string_view fraction, long long exponent) {
    constexpr std::size_t kMaxDigits = 19; // 10^19 - 1 < 2^64
    if (std::fegetround() != FE_TONEAREST || exponent > 0 || fraction.size() > kMaxDigits ||
        static_cast<long long>(fraction.size()) - exponent > static_cast<long long>(kMaxDigits))
        return std::nullopt;
    std::uint64_t digits = 0;
    std::size_t significant = 0;
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (digits == 0 && c == '0')
                continue;
            if (++significant > kMaxDigits)
                return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    std::uint64_t power = 1;
    for (long long i = static_cast<long long>(fraction.size()) - exponent; i > 0; --i)
        power *= 10;
    const long double value = static_cast<long double>(digits) / static_cast<long double>(power);
    return negative ? -value : value;
}
#endif

} // namespace

std::optional<long double> ExtendedDigitsValue(bool negative, std::string_view whole,
                                               std::string_view fraction, long long exponent) {
    // MPFR writes a significand in [1/2, 1): the extended type's largest power is then 2^16384,
    // its smallest normal 2^-16381 and its smallest subnormal 2^-16444.
    constexpr mpfr_exp_t kMaxExponent = 16384, kMinNormal = -16381, kMinSubnormal = -16444;
    const mpfr_exp_t savedMin = mpfr_get_emin(), savedMax = mpfr_get_emax();
    mpfr_set_emin(kMinSubnormal);
    mpfr_set_emax(kMaxExponent);
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_clear_flags();
    const mpfr_rnd_t rounding = CurrentRounding();
    const std::string text = Canonical(negative, whole, fraction, exponent);
    int inexact = mpfr_strtofr(x, text.c_str(), nullptr, 10, rounding);
    inexact = mpfr_check_range(x, inexact, rounding);
    mpfr_subnormalize(x, inexact, rounding);
    std::optional<long double> value;
    // As the hardware reads: too large is no number, and below the normal range is zero.
    if (mpfr_overflow_p() || mpfr_inf_p(x))
        value = std::nullopt;
    else if (mpfr_zero_p(x) || mpfr_get_exp(x) < kMinNormal)
        value = negative ? -0.0L : 0.0L;
    else
        value = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clear(x);
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
    return value;
}

std::string ExtendedScientificText(long double magnitude, int significant, int roundingMode) {
    mpfr_t x;
    mpfr_init2(x, 64); // every extended value exactly
    mpfr_set_ld(x, magnitude, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* digits = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(significant), x,
                                RoundingOf(roundingMode));
    mpfr_clear(x);
    // MPFR's digits are 0.ddd x 10^exponent; printf's d.dd x 10^(exponent - 1), with at least
    // two exponent digits.
    std::string text(1, digits[0]);
    if (digits[1] != '\0') {
        text += '.';
        text += digits + 1;
    }
    mpfr_free_str(digits);
    const long long power = static_cast<long long>(exponent) - 1;
    const std::string powerDigits = std::to_string(power < 0 ? -power : power);
    text += power < 0 ? "e-" : "e+";
    if (powerDigits.size() < 2)
        text += '0';
    text += powerDigits;
    return text;
}

template <typename T>
std::optional<T> DecimalDigitsValue(bool negative, std::string_view whole,
                                    std::string_view fraction, long long exponent) {
    if constexpr (std::is_same_v<T, long double> && !VARNABY_READS_EXTENDED)
        return ExtendedDigitsValue(negative, whole, fraction, exponent);
#if VARNABY_READS_EXTENDED
    if constexpr (std::is_same_v<T, long double>) {
        if (const auto value = ShortDigitsValue(negative, whole, fraction, exponent))
            return value;
    }
#endif
    const std::string canonical = Canonical(negative, whole, fraction, exponent);
    T value = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (end != canonical.data() + canonical.size())
        return std::nullopt;
    if (error == std::errc())
        return std::isfinite(value) ? std::optional<T>(value) : std::nullopt;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;

    // Out of range either way: find the decimal magnitude of the first significant digit.
    long long magnitude;
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        magnitude = static_cast<long long>(whole.size() - firstWhole) - 1;
    } else {
        const auto firstFraction = fraction.find_first_not_of('0');
        if (firstFraction == std::string_view::npos)
            return negative ? -T(0) : T(0);
        magnitude = -static_cast<long long>(firstFraction) - 1;
    }
    if (magnitude + exponent < 0)
        return negative ? -T(0) : T(0);
    return std::nullopt;
}

template std::optional<double> DecimalDigitsValue<double>(bool, std::string_view, std::string_view,
                                                          long long);
template std::optional<long double> DecimalDigitsValue<long double>(bool, std::string_view,
                                                                    std::string_view, long long);

std::optional<double> ParseDecimal(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const auto more = [&] { return i < text.size(); };
    bool negative = false;
    if (more() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t wholeAt = i;
    while (more() && ascii::IsDigit(text[i]))
        ++i;
    const std::string_view whole = text.substr(wholeAt, i - wholeAt);
    std::string_view fraction;
    if (more() &&
        (text[i] == '.' || (!separator.empty() && text.substr(i).starts_with(separator)))) {
        i += text[i] == '.' ? 1 : separator.size();
        const std::size_t fractionAt = i;
        while (more() && ascii::IsDigit(text[i]))
            ++i;
        fraction = text.substr(fractionAt, i - fractionAt);
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    long long exponent = 0;
    if (more() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (more() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (!more() || !ascii::IsDigit(text[i]))
            return std::nullopt;
        // Beyond a billion the exponent's size no longer matters; the digits are far fewer.
        for (; more() && ascii::IsDigit(text[i]); ++i)
            if (exponent < 1000000000)
                exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (more())
        return std::nullopt;
    return DecimalDigitsValue<double>(negative, whole, fraction, exponent);
}
