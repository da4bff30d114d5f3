// Reading decimal digits, and the settings file's decimal numbers, as values.
#include "DecimalValue.h"

#include <charconv>
#include <cmath>
#include <string>

#include "Ascii.h"

// Rebuilds the parts as one plain literal for std::from_chars, so that -12.5 with exponent 3 is
// read from "-12.5e3". `whole` and `fraction` must hold digits only, and either may be empty. A
// result too large for T gives nullopt, one too small a zero that keeps the sign.
template <typename T>
std::optional<T> DecimalDigitsValue(bool negative, std::string_view whole,
                                    std::string_view fraction, long long exponent) {
    std::string canonical = negative ? "-" : "";
    canonical.append(whole.empty() ? "0" : whole);
    canonical += '.';
    canonical.append(fraction.empty() ? "0" : fraction);
    canonical += 'e';
    canonical += std::to_string(exponent);
    T value = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // An out-of-range number is still consumed to its end, so it passes this test and is sorted
    // out below.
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
        // "00123" has its first significant digit at index 2 of 5, which gives magnitude 2, as in
        // 1.23e2.
        magnitude = static_cast<long long>(whole.size() - firstWhole) - 1;
    } else {
        const auto firstFraction = fraction.find_first_not_of('0');
        if (firstFraction == std::string_view::npos)
            return negative ? -T(0) : T(0);
        // For a fraction of "004" the index is 2 and the magnitude -3, as in 4e-3.
        magnitude = -static_cast<long long>(firstFraction) - 1;
    }
    // Only the sign matters, since a number near 1 is never out of range: 1e-400 as a double gives
    // -400 and becomes zero, 1e400 gives 400 and has no value.
    if (magnitude + exponent < 0)
        return negative ? -T(0) : T(0);
    return std::nullopt;
}

template std::optional<double> DecimalDigitsValue<double>(bool, std::string_view, std::string_view,
                                                          long long);
template std::optional<long double> DecimalDigitsValue<long double>(bool, std::string_view,
                                                                    std::string_view, long long);

// Reads an optional sign, digits, a fraction and an exponent, from the first character to the
// last; a space or anything else left over makes the result nullopt.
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
    // The point is accepted whatever the separator, so with "," both "1,5" and "1.5" are read.
    if (more() &&
        (text[i] == '.' || (!separator.empty() && text.substr(i).starts_with(separator)))) {
        i += text[i] == '.' ? 1 : separator.size();
        const std::size_t fractionAt = i;
        while (more() && ascii::IsDigit(text[i]))
            ++i;
        fraction = text.substr(fractionAt, i - fractionAt);
    }
    // "5." and ".5" pass, but a lone sign or point has no digits and is refused.
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    // Stays below ten billion, because a digit is added only while it is under a billion; neither
    // this nor the sum with the magnitude can then overflow.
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
