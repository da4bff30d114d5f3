// The quote's columns in the book, one row each, and what is made from them: the statements'
// column lists, the reads, the binds, the search key, the list's sort map and the CSV's columns.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <span>

#include "Quote.h"
#include "QuoteStore.h"

class QSqlQuery;

// A cell of a CSV row: text that a spreadsheet must keep as text, or one of our own numbers.
struct CsvCell {
    QString Text;
    bool Number = false;
};

// How a column's value goes between a quote and the book, and into a CSV cell.
struct QuoteValue {
    // Its value to bind; null for a column the book numbers itself.
    QVariant (*Bind)(const Quote&) = nullptr;
    // Puts the query's value at a column into the quote; null for one never read back.
    void (*Read)(const QSqlQuery&, int, Quote&) = nullptr;
    CsvCell (*Cell)(const Quote&) = nullptr;
    // An amount's label in the report (LabelledAmounts), which heads its CSV column.
    const char* (*Label)() = nullptr;
    // The text a search finds it by, for a column whose value is not that text; its value's
    // text when null.
    QString (*Search)(const Quote&) = nullptr;
};

struct QuoteColumn {
    const char* Name;
    // Its type and constraints (without a default, which only an added column's step needs) as
    // a book file's table and the server's setup script declare it.
    const char* SqliteType;
    const char* PostgresType;
    QuoteValue Value = {};
    // The list's order this column gives, read along its index quotes_by_<name less any _key>.
    std::optional<QuoteSort> Sort = std::nullopt;
    // True when a search looks in it: its folded text is part of the quote's search key.
    bool Searched = false;
    // Its place among the CSV's columns, from 0; -1 when the CSV leaves it out.
    int CsvPlace = -1;
    // Its CSV heading; null for an amount, headed by its label.
    const char* CsvHeading = nullptr;
    // The book's version that added it.
    int Since = 1;
};

// Every column of the table of quotes, as its rows lie in a book made today.
std::span<const QuoteColumn> QuoteColumns();

// The columns read back into a quote, as a SELECT lists them ("id, artiste, ..."), from a
// book of `version`: a column that version has not is read as NULL (an older server book, open
// read-only until its setup script is run again, reads as that version's program read it).
QString SelectedColumns(int version = QuoteStore::SchemaVersion);
// The columns a save writes, in BindQuote's order.
QString WrittenColumns();
// Reads a row of a SELECT of SelectedColumns().
Quote ReadQuote(const QSqlQuery& query);
// Binds the written columns of `quote` in order; its fee and rates must have a stored form.
void BindQuote(QSqlQuery& query, const Quote& quote);
// What a search looks in: the folded text of the searched fields, apart.
QString SearchKey(const Quote& quote);

// The column that a list in `sort`'s order is sorted by: fixed SQL, never taken from text.
const char* SortColumn(QuoteSort sort);
// The name of that column's index.
QString SortIndex(QuoteSort sort);
// The order of the book window's list by its column `column`: the window lists the sortable
// columns in QuoteSort's order. The engagement date's for any other.
QuoteSort ListColumnSort(int column);

// The exported columns in the CSV's order, and each one's heading and cell.
const std::vector<const QuoteColumn*>& CsvColumns();
QString CsvHeading(const QuoteColumn& column);
