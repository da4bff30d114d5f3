// Quotes as text for a spreadsheet: CSV files (RFC 4180) and the tab-separated rows a paste
// turns into cells. One row per quote, the same columns in both; amounts as plain decimals with a
// point (AmountText: four decimals, trailing zeros dropped to no fewer than two), dates and times
// in ISO 8601 (times in UTC), the currency's code in a column of its own. After today's
// columns come the deal's terms and its totals worked out again (exact decimals in the
// currency's minor unit); a second CSV, of lines, holds the deal's expenses and withholdings.
#pragma once

#include <QIODevice>
#include <QString>
#include <string>
#include <vector>

#include "Quote.h"
#include "QuoteColumns.h"
#include "QuoteStore.h"
#include "StoreError.h"

// Writes a CSV file to a device, a row at a time: UTF-8 with a byte-order mark (so that every
// spreadsheet reads the £), a header row, CRLF line ends, a field quoted where it holds a comma,
// a quote, CR or LF, its quotes doubled. A text a spreadsheet would run as a formula (starting
// with =, +, -, @, tab or CR) is written after an apostrophe, so that it stays text; the
// numbers are written as they are, a negative amount too.
// With a device for `lines`, each quote's deal lines go to that CSV as the quote is written.
class QuoteCsvWriter {
public:
    explicit QuoteCsvWriter(QIODevice& device, QIODevice* lines = nullptr)
        : quotes_{&device, {}}, lines_{lines, {}} {}

    // The byte-order mark and the header row (of each CSV).
    bool WriteHeader();
    bool WriteQuote(const Quote& quote);
    // Writes out what the devices still buffer; false when it can't.
    bool Finish();
    // Why the last write failed.
    QString ErrorString() const;
    // True once a write has failed.
    bool Failed() const { return failed_ != nullptr; }

    // For a backend that writes its rows' cells itself: the quotes CSV's bytes still to go,
    // to which whole rows are appended (each ended by CR LF), and after each row RowAdded,
    // which writes out a full block (false when that fails). Its rows have no deal lines.
    std::string& PendingQuoteBytes() { return quotes_.Bytes; }
    bool RowAdded();

private:
    // A CSV's bytes not yet written to its device: rows gather here and go out in large blocks,
    // far fewer writes than one a row.
    struct Pending {
        QIODevice* Device = nullptr;
        std::string Bytes;
    };
    // Writes out the pending bytes once there are `least` of them (all of them for 1).
    bool Write(Pending& pending, std::size_t least);

    Pending quotes_;
    Pending lines_;
    QIODevice* failed_ = nullptr;
    // Reused from row to row.
    std::vector<CsvCell> cells_;
};

// Where the lines CSV goes beside the quotes' CSV at `path`: "Quotes.csv" gives
// "Quotes lines.csv".
QString DealLinesCsvPath(const QString& path);

// Writes the quotes of the book's list for `query`, in its order, as a CSV file to `device`,
// holding one quote at a time; their deal lines to `lines`, when given.
StoreStatus ExportQuotesCsv(QuoteStore& store, const QuoteQuery& query, QIODevice& device,
                            QIODevice* lines = nullptr);

// Writes the given quotes (a selection) as a CSV file to `device`, their lines to `lines`.
StoreStatus WriteQuotesCsv(const std::vector<Quote>& quotes, QIODevice& device,
                           QIODevice* lines = nullptr);

// The quotes as the clipboard carries them for a spreadsheet: a header row and a row per quote,
// cells separated by tabs and rows ended by a newline. A tab, CR or LF inside a cell becomes a
// space (CR LF one space), and a cell that would run as a formula starts with an apostrophe.
QString QuotesTabText(const std::vector<Quote>& quotes);
