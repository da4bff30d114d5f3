/*
 * Appends single cells to a string the caller is building; separators and line ends between cells
 * are left to the caller. Both writers test the raw value with RunsAsFormula, so a value's own
 * first character decides on the apostrophe. In a quoted CSV field the apostrophe goes inside the
 * quotes.
 */
#include "CsvField.h"

#include <algorithm>

bool RunsAsFormula(std::string_view text) {
    if (text.empty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

void AppendCsvField(std::string& record, std::string_view value, bool keepAsText) {
    const bool apostrophe = keepAsText && RunsAsFormula(value);
    const bool plain = std::none_of(value.begin(), value.end(), [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        if (apostrophe)
            record += '\'';
        record += value;
        return;
    }
    record += '"';
    if (apostrophe)
        record += '\'';
    for (std::size_t from = 0;;) {
        const std::size_t quote = value.find('"', from);
        if (quote == std::string_view::npos) {
            record += value.substr(from);
            break;
        }
        // Copies up to and including the quote, then adds its double: a"b becomes a""b.
        record += value.substr(from, quote + 1 - from);
        record += '"';
        from = quote + 1;
    }
    record += '"';
}

void AppendTabField(std::string& row, std::string_view value, bool keepAsText) {
    if (keepAsText && RunsAsFormula(value))
        row += '\'';
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // Skips the CR so that only the LF yields a space.
        if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            ++i;
        row += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
}
