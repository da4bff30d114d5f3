/*
 * Writes an amount of ten-thousandths as decimal text with integer arithmetic alone, so no digit
 * is lost to rounding.
 */
#include "PlainAmount.h"

#include <charconv>
#include <cstdint>

void AppendPlainAmount(std::string& text, MoneyAmount amount) {
    // The magnitude as unsigned, so that the most negative amount has one too.
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    char buffer[32];
    // The result goes unchecked because the buffer can't run out: at most 16 digits, the point and
    // four decimals.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 10000).ptr;
    *end++ = '.';
    const auto fraction = static_cast<unsigned>(magnitude % 10000);
    const char digits[4] = {
        static_cast<char>('0' + fraction / 1000), static_cast<char>('0' + fraction / 100 % 10),
        static_cast<char>('0' + fraction / 10 % 10), static_cast<char>('0' + fraction % 10)};
    // 12139600 leaves the fraction 9600, whose last two digits are zeros, so two places give
    // "1213.96".
    const int places = digits[3] != '0' ? 4 : digits[2] != '0' ? 3 : 2;
    for (int i = 0; i < places; ++i)
        *end++ = digits[i];
    if (amount < 0)
        text += '-';
    text.append(buffer, end);
}

std::string PlainAmountText(MoneyAmount amount) {
    std::string text;
    AppendPlainAmount(text, amount);
    return text;
}
