/*
 * Turns a number into text by a display format with separate sections for positive, negative and
 * zero values. FormatFloat splits the format, picks a section by the value's sign, scans it for
 * its placeholder counts, rounds to that many decimals, and only then knows whether the result is
 * zero and needs another section. The chosen section is then walked a second time to write the
 * digits. The scanning and the writing pass must read quotes, points and zeros alike, since the
 * second relies on the counts of the first. Nothing is kept between calls.
 */
#include "FormatFloat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SysUtils.h"

namespace {

bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

// The sections of a format, split at ";" outside quoted text. At most three count.
std::vector<std::string_view> SplitSections(std::string_view format) {
    // The pieces are views into `format`, so they live only as long as its text. At least one
    // piece comes back, even for an empty format, which is why FormatFloat may read section 0
    // unchecked.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
            // The third semicolon ends the last section that counts; whatever follows it is
            // dropped.
            if (sections.size() == 3)
                return sections;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What a section asks of the number.
struct Layout {
    int integerPlaceholders = 0;
    int decimals = 0;
    bool grouping = false;
    bool hasPoint = false;
};

// Counts the zeros on each side of the first point. A comma turns grouping on wherever it stands,
// even after the point. For ",000.00" this gives three integer placeholders, two decimals and
// grouping.
Layout ScanSection(std::string_view section) {
    Layout layout;
    char quote = 0;
    for (const char c : section) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == '0') {
            if (layout.hasPoint)
                ++layout.decimals;
            else
                ++layout.integerPlaceholders;
        } else if (c == '.') {
            layout.hasPoint = true;
        } else if (c == ',') {
            layout.grouping = true;
        }
    }
    return layout;
}

// |value| rounded half away from zero to `decimals` places, from its 18 significant digits:
// the integer digits without leading zeros ("" for none) and exactly `decimals` fraction digits.
struct Rounded {
    std::string integer;
    std::string fraction;
    // An integer part of zero is stored as an empty string, so a test for "0" would miss it.
    bool IsZero() const { return integer.empty() && fraction.find_first_not_of('0') == npos; }
    static constexpr auto npos = std::string::npos;
};

Rounded RoundDecimal(RateValue value, int decimals) {
    // digits[k] weighs 10^(exponent - k).
    ScientificDigits scientific = DigitsOf(value, 18);
    std::string& digits = scientific.digits; // plain names: the lambda below captures them
    int& exponent = scientific.exponent;

    // The number of leading digits that survive. For 1.25 at one decimal the digits are "125" and
    // the exponent is 0, so two are kept and the third, '5', rounds them up to "13". A negative
    // count means that the value lies below a tenth of the last place shown, so it can't round up.
    const long keep = static_cast<long>(exponent) + 1 + decimals;
    if (keep < 0) {
        // Not = "0": GCC 12 at -O3 takes that for an overlapping copy (-Wrestrict).
        digits.assign(1, '0');
        exponent = 0;
    } else if (keep < static_cast<long>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // Carries through trailing nines. 9.96 at one decimal keeps "99", which becomes "00"
            // and then "100" with the exponent raised to 1, giving 10.0. With no digit kept, as
            // for 0.5 at no decimals, the loop is skipped and the inserted '1' is the whole
            // result.
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
        // Nothing was kept and nothing was carried, as for 0.4 at no decimals.
        if (digits.empty()) {
            digits.assign(1, '0');
            exponent = 0;
        }
    }

    // Gives '0' for a weight outside the stored digits, which fills both the places before a small
    // fraction's first digit and those after the last significant digit.
    auto digitAt = [&](long weight) {
        const long k = exponent - weight;
        return k >= 0 && k < static_cast<long>(digits.size()) ? digits[static_cast<std::size_t>(k)]
                                                              : '0';
    };
    Rounded rounded;
    for (long weight = exponent; weight >= 0; --weight)
        rounded.integer += digitAt(weight);
    // Strips leading zeros, and the whole text if it is all zeros; ApplySection pads again to the
    // placeholders' count.
    const auto first = rounded.integer.find_first_not_of('0');
    rounded.integer.erase(0, first == std::string::npos ? rounded.integer.size() : first);
    for (long weight = -1; weight >= -static_cast<long>(decimals); --weight)
        rounded.fraction += digitAt(weight);
    return rounded;
}

// Writes |value| (already rounded) through one section.
std::string ApplySection(std::string_view section, const Layout& layout, const Rounded& number,
                         std::string_view decimalSeparator, std::string_view thousandSeparator) {
    std::string integer = number.integer;
    // Padding makes the text at least as long as the placeholders' count, so the subtraction at
    // each placeholder below can't go under zero.
    if (static_cast<int>(integer.size()) < layout.integerPlaceholders)
        integer.insert(0, static_cast<std::size_t>(layout.integerPlaceholders) - integer.size(),
                       '0');
    const std::size_t length = integer.size();
    std::size_t nextInteger = 0;
    std::size_t nextFraction = 0;
    std::string out;

    auto emitIntegerDigits = [&](std::size_t upTo) {
        for (; nextInteger < upTo; ++nextInteger) {
            // A separator goes before a digit when a multiple of three digits, itself included, is
            // still to come: in "1234567" before the '2' and the '5'. Padding zeros are grouped
            // too.
            if (layout.grouping && nextInteger > 0 && (length - nextInteger) % 3 == 0)
                out += thousandSeparator;
            out += integer[nextInteger];
        }
    };

    int placeholdersSeen = 0;
    bool pointSeen = false;
    char quote = 0;
    for (const char c : section) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == '0') {
            if (!pointSeen) {
                // The first placeholder takes every digit beyond the placeholders' count.
                ++placeholdersSeen;
                // With "000" and 1234, the first placeholder writes "12", the next "3" and the
                // last "4". Literals between placeholders therefore keep their distance from the
                // units digit.
                emitIntegerDigits(length - static_cast<std::size_t>(layout.integerPlaceholders -
                                                                    placeholdersSeen));
            } else if (nextFraction < number.fraction.size()) {
                out += number.fraction[nextFraction++];
            }
        } else if (c == '.') {
            if (!pointSeen) {
                pointSeen = true;
                // Matters for a section with no zero before its point, such as ".00": the integer
                // digits have not been written yet and would otherwise be lost. After an integer
                // placeholder this adds nothing.
                emitIntegerDigits(length);
                if (layout.decimals > 0)
                    out += decimalSeparator;
            }
        } else if (c == ',') {
            // Grouping only: shows nothing where it stands.
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string FormatFloat(std::string_view format, RateValue value, std::string_view decimalSeparator,
                        std::string_view thousandSeparator) {
    if (auto text = NonFiniteText(value))
        return *text;

    const auto sections = SplitSections(format);
    std::size_t chosen = 0;
    // With an empty second section a negative value stays with the first one and gets its minus
    // sign there.
    if (value < 0 && sections.size() >= 2 && !sections[1].empty())
        chosen = 1;

    if (sections[chosen].empty())
        return FloatToStrGeneral(value, 15, decimalSeparator);

    Layout layout = ScanSection(sections[chosen]);
    Rounded number = RoundDecimal(value, layout.decimals);
    bool minus = value < 0 && chosen == 0;
    if (number.IsZero()) {
        // Zero is judged by the decimals of the section first chosen, not by those of the zero
        // section. With "0.00;(0.00);nil", -0.001 starts in the second section, rounds to zero and
        // shows "nil".
        chosen = sections.size() >= 3 && !sections[2].empty() ? 2 : 0;
        minus = false;
        if (sections[chosen].empty())
            return FloatToStrGeneral(0, 15, decimalSeparator);
        layout = ScanSection(sections[chosen]);
        // The new section may ask for another number of decimals, so the fraction has to be made
        // again to fit it.
        number = RoundDecimal(0, layout.decimals);
    }

    std::string text = minus ? "-" : "";
    text += ApplySection(sections[chosen], layout, number, decimalSeparator, thousandSeparator);
    return text;
}

std::string QuoteFormatLiteral(std::string_view text) {
    if (text.find_first_of("0123456789.,;'\"") == std::string_view::npos)
        return std::string(text);
    // Double quotes around everything, a double quote itself inside single quotes.
    std::string out;
    // Whether a double-quoted run is open in `out`. A double quote in the text must close it
    // first: 5" becomes "5"'"', two quoted pieces side by side.
    bool open = false;
    for (const char c : text) {
        if (c == '"') {
            if (open)
                out += '"';
            open = false;
            out += "'\"'";
        } else {
            if (!open)
                out += '"';
            open = true;
            out += c;
        }
    }
    if (open)
        out += '"';
    return out;
}
