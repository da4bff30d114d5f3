/*
 * Turns text into 32-bit integers and RateValue numbers into decimal text. StrToInt is a throwing
 * shell around TryStrToInt. For numbers, FloatToStrGeneral lets NonFiniteText take NaN and the
 * infinities, gets rounded digits and an exponent from DigitsOf, and then only places the point
 * and zeros. DigitsOf reads those digits out of a scientific-notation string, after a tie test has
 * picked the rounding mode.
 */
#include "SysUtils.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "Ascii.h"
#include "Catalog.h"
#include "DecimalValue.h"
#include "Exception.h"

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    std::size_t i = 0;
    // Only spaces in front are skipped: a leading tab or a blank after the digits reaches the
    // digit loop and is refused.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Refuses an empty text, a lone sign, and "$" or "0x" with no digits after it.
    if (i == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (ascii::IsDigit(c))
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the 64-bit product can't overflow however long the text is.
        // The bound is one above the largest int32 to let "-2147483648" through.
        if (magnitude > 2147483648LL)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Stops exactly +2147483648; "$80000000" is therefore refused, not wrapped to a negative
    // number.
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text) {
    if (auto value = TryStrToInt(text))
        return *value;
    throw EConvertError(language::FillIn(
        language::translate("SysUtils", "'%1' is not a valid integer value"), {text}));
}

std::optional<double> NarrowToDouble(RateValue value) {
    constexpr RateValue largest = std::numeric_limits<double>::max();
    // NaN and the infinities skip the range test, since the cast carries them over as they are.
    if (std::isfinite(value) && (value > largest || value < -largest))
        return std::nullopt;
    return static_cast<double>(value);
}

namespace {

// |value| in scientific form with `significant` digits, rounded as the C library does in the
// given rounding mode.
std::string Scientific(RateValue magnitude, int significant, int roundingMode) {
#ifdef _WIN32
    return ExtendedScientificText(magnitude, significant, roundingMode);
#else
    // snprintf follows the current rounding mode, so the caller's mode is saved and put back
    // around it.
    const int saved = std::fegetround();
    std::fesetround(roundingMode);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", significant - 1, magnitude);
    std::fesetround(saved);
    return buffer;
#endif
}

// Whether |value| lies exactly halfway between two `significant`-digit decimals: it then has
// an exact decimal form one digit longer that ends in 5, so rounding that longer form down
// and up gives the same text.
bool IsDecimalTie(RateValue magnitude, int significant) {
    const std::string down = Scientific(magnitude, significant + 1, FE_TOWARDZERO);
    // The point sits at index 1, so this is the last of the significant + 1 digits: 2.5 tested for
    // one digit gives "2.5e+00" and index 2. 2.51 passes here too, but rounds up to "2.6", so the
    // comparison below rejects it.
    if (down[static_cast<std::size_t>(significant) + 1] != '5')
        return false;
    return down == Scientific(magnitude, significant + 1, FE_UPWARD);
}

} // namespace

ScientificDigits DigitsOf(RateValue value, int significant) {
    ScientificDigits result{"0", 0};
    if (value == 0 || !std::isfinite(value))
        return result;
    // The scientific form ("1.2345e+03") gives digits and exponent. The C library breaks a
    // tie to even; number formats break it away from zero, which for a magnitude is upwards.
    const RateValue magnitude = std::fabs(value);
    // 2.5 to one digit is a tie and goes up to 3, where FE_TONEAREST would give 2. A carry needs
    // no extra care: 9.5 becomes "1e+01", exponent included.
    const std::string text = Scientific(
        magnitude, significant, IsDecimalTie(magnitude, significant) ? FE_UPWARD : FE_TONEAREST);
    result.digits.clear();
    const char* p = text.c_str();
    for (; *p && *p != 'e'; ++p)
        if (ascii::IsDigit(*p))
            result.digits += *p;
    result.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return result;
}

std::optional<std::string> NonFiniteText(RateValue value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return std::nullopt;
}

std::string FloatToStrGeneral(RateValue value, int precision, std::string_view decimalSeparator) {
    if (auto text = NonFiniteText(value))
        return *text;
    // Negative zero compares equal too, so it loses its sign here.
    if (value == 0)
        return "0";
    if (precision < 1)
        precision = 1;
    if (precision > 18)
        precision = 18;

    auto [digits, exponent] = DigitsOf(value, precision);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // The exponent is the one after rounding: 999.9 at precision 3 has become 1.00e+03, so it is
    // written "1E3".
    const bool fixed = exponent < precision && exponent >= -4;
    if (fixed) {
        if (exponent < 0) {
            text += "0";
            text += decimalSeparator;
            // 0.00123 has digits "123" and exponent -3, so two zeros go between the point and the
            // digits.
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            // Digits before the point: 17.5 has exponent 1, so two. 1500 was stripped to "15" with
            // exponent 3 and gets its two zeros back.
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += decimalSeparator;
                text += digits.substr(whole);
            }
        }
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        // Appended piecewise: GCC 12 at -O3 takes "E" + string for an overlapping copy
        // (-Wrestrict).
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
}
