// Cells of a CSV record (RFC 4180) and of a tab-separated row, as text a spreadsheet keeps: one
// writer for the quote book's exports and the command line's output alike. UTF-8 in and out.
#pragma once

#include <string>
#include <string_view>

// Whether a spreadsheet would run the text as a formula: it starts with =, +, -, @, tab or CR.
bool RunsAsFormula(std::string_view text);

// Appends one field of a CSV record: as it stands, or within quotes, its quotes doubled, where
// it holds a comma, a quote, CR or LF. With `keepAsText`, a text that would run as a formula is
// written after an apostrophe; our own numbers (a negative amount too) go without it.
void AppendCsvField(std::string& record, std::string_view value, bool keepAsText);

// Appends one cell of a tab-separated row: a tab, CR or LF inside it becomes a space (CR LF one
// space), and with `keepAsText` a formula-like text starts with an apostrophe.
void AppendTabField(std::string& row, std::string_view value, bool keepAsText);
