#pragma once

// The ASCII character classes, whatever the locale and the character type: numbers in our
// formats are written in ASCII digits, HTML names in ASCII letters, and names that ignore case
// fold only A to Z (other letters, accented ones included, must match exactly).
namespace ascii {

template <typename Char> constexpr bool IsDigit(Char c) {
    return c >= Char('0') && c <= Char('9');
}

template <typename Char> constexpr bool IsLetter(Char c) {
    return (c >= Char('a') && c <= Char('z')) || (c >= Char('A') && c <= Char('Z'));
}

template <typename Char> constexpr Char ToLower(Char c) {
    return c >= Char('A') && c <= Char('Z') ? Char(c - Char('A') + Char('a')) : c;
}

} // namespace ascii
