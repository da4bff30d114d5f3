// A quote's deal as the book's CSV gives it: its totals, worked out again from the stored deal,
// in cells after the quote's own, and its expense and withholding lines as rows of a second CSV.
// Amounts are exact decimals with the currency's minor-unit digits, rates as typed.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "QuoteColumns.h"

// The headings of the totals' cells, in order.
const std::vector<QString>& DealTotalHeadings();
// The quote's totals, one cell per heading; empty cells but the last, which says why, for a
// deal that can't be worked out.
std::vector<CsvCell> DealTotalCells(const Quote& quote);
// The same cells as a CSV row writes them, each after a comma, appended to `line`.
void AppendDealTotalCells(std::string& line, const Quote& quote);

// The headings of the lines CSV.
const std::vector<QString>& DealLineHeadings();
// The quote's lines, expenses first, each a row of cells under DealLineHeadings.
std::vector<std::vector<CsvCell>> DealLineRows(const Quote& quote);
