// What the tests of the printed documents share: the text of a PDF as pdftotext lays it out,
// its lines of money, the check that its totals add up, and the deals they print.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "Quote.h"

struct PrintedLine {
    QString text;
    std::vector<MinorAmount> amounts; // the money of every cell but the first, the label
};

std::vector<PrintedLine> PrintedLines(const QString& text);

// Checks that each table's last row is the sum of the rows above it, column by column (a table
// being the lines with money between two lines without). The amounts in the base currency,
// each converted on its own, are not a sum and come last (under "In GBP", "En GBP"). Returns the
// tables checked.
int ExpectTotalsAddUp(const std::vector<PrintedLine>& lines, const std::string& where);

// The document's text as laid out, and its paper as pdfinfo names it.
QString PdfText(const QString& pdf, QString* paper = nullptr);

struct Engagement {
    long double fee;
    int type; // ctGross or ctNett
    long double commission;
    long double artisteVat; // 0: not registered
    long double agentVat;   // 0: not registered
};

Quote DealQuote(const char* locale, const char* currency, const Engagement& e, Deal deal);

AgencyDetails Agency();

class QuoteStore;
class TQuoteBookWindow;

// A book of one plain engagement with the agency's details, as the book window prints it.
void FillOneQuoteBook(QuoteStore& store);

// Shows the book window and chooses its one quote, as a click on its row does.
void ShowWithTheQuoteChosen(TQuoteBookWindow& book);

struct DocumentCase {
    const char* name;
    Quote quote;
};

std::vector<DocumentCase> DocumentCases();
