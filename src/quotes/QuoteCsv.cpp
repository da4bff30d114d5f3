/*
 * Turns quotes into spreadsheet text, either CSV sent to a device in large blocks or tab-separated
 * rows held in one string. Both forms take a quote's cells from AddCells and the headings from
 * HeaderCells, so those two must keep the same column order. QuoteCsvWriter gathers finished rows
 * in a buffer for each CSV, and its private Write passes a buffer on once it is big enough. The
 * header goes first, then the rows, then Finish, without which the last partial block never
 * reaches the device.
 */
#include "QuoteCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QStringList>
#include <algorithm>
#include <string>

#include "CsvField.h"
#include "DealCsv.h"
#include "QuoteColumns.h"

namespace {

// The block a CSV's rows gather in before they go to its device.
constexpr std::size_t BlockSize = 1 << 18;

// Appends without clearing, so a caller that reuses its vector empties it first, as WriteQuote
// does.
void AddCells(std::vector<CsvCell>& cells, const Quote& quote) {
    for (const QuoteColumn* column : CsvColumns())
        cells.push_back(column->Value.Cell(quote));
    for (CsvCell& cell : DealTotalCells(quote))
        cells.push_back(std::move(cell));
}

std::vector<CsvCell> CellsOf(const Quote& quote) {
    std::vector<CsvCell> cells;
    AddCells(cells, quote);
    return cells;
}

// Appends the cell's text in UTF-8; most cells are ASCII, and go without a copy of their own.
void AppendCsvCell(std::string& line, const CsvCell& cell) {
    const QString& text = cell.Text;
    // A character from 0x80 up takes several bytes in UTF-8, so it can't be narrowed one for one
    // as below.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        const QByteArray utf8 = text.toUtf8();
        AppendCsvField(line, std::string_view(utf8.constData(), utf8.size()), !cell.Number);
        return;
    }
    // A text of exactly 128 characters still fits, since the view carries the length and no
    // terminator is stored.
    char narrow[128];
    if (text.size() <= static_cast<qsizetype>(sizeof narrow)) {
        std::transform(text.begin(), text.end(), narrow,
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        AppendCsvField(line, std::string_view(narrow, static_cast<std::size_t>(text.size())),
                       !cell.Number);
        return;
    }
    AppendCsvField(line, text.toStdString(), !cell.Number);
}

void AppendCsvLine(std::string& line, const std::vector<CsvCell>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        AppendCsvCell(line, cells[i]);
    }
    line += "\r\n";
}

std::vector<CsvCell> HeaderCells() {
    // Built at the first call and kept for the rest of the run.
    static const std::vector<CsvCell> cells = [] {
        std::vector<CsvCell> headings;
        for (const QuoteColumn* column : CsvColumns())
            headings.push_back({CsvHeading(*column), false});
        for (const QString& heading : DealTotalHeadings())
            headings.push_back({heading, false});
        return headings;
    }();
    return cells;
}

std::string TabLine(const std::vector<CsvCell>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += '\t';
        AppendTabField(line, cells[i].Text.toStdString(), !cells[i].Number);
    }
    line += '\n';
    return line;
}

std::vector<CsvCell> LineHeaderCells() {
    std::vector<CsvCell> cells;
    for (const QString& heading : DealLineHeadings())
        cells.push_back({heading, false});
    return cells;
}

StoreStatus WriteFailed(const QuoteCsvWriter& writer) {
    return StoreStatus::Fail(
        StoreError::Failed,
        QCoreApplication::translate("QuoteCsv", "The quotes could not be written: %1")
            .arg(writer.ErrorString()));
}

} // namespace

// With `least` at BlockSize, 262,143 pending bytes wait and 262,144 go out whole. A missing device
// or an empty buffer counts as success, which lets Finish treat both CSVs alike.
bool QuoteCsvWriter::Write(Pending& pending, std::size_t least) {
    if (!pending.Device || pending.Bytes.size() < least || pending.Bytes.empty())
        return true;
    const auto size = static_cast<qint64>(pending.Bytes.size());
    const bool written = pending.Device->write(pending.Bytes.data(), size) == size;
    // Emptied after a failure too, so a later call doesn't send the same bytes again.
    pending.Bytes.clear();
    if (!written)
        failed_ = pending.Device;
    return written;
}

bool QuoteCsvWriter::WriteHeader() {
    const std::string mark = "\xEF\xBB\xBF";
    // A quarter more than a block, 327,680 bytes in all, leaves room for the row that takes the
    // buffer past the block's size.
    quotes_.Bytes.reserve(BlockSize + BlockSize / 4);
    quotes_.Bytes += mark;
    AppendCsvLine(quotes_.Bytes, HeaderCells());
    if (lines_.Device) {
        lines_.Bytes += mark;
        AppendCsvLine(lines_.Bytes, LineHeaderCells());
    }
    return true;
}

bool QuoteCsvWriter::WriteQuote(const Quote& quote) {
    cells_.clear();
    AddCells(cells_, quote);
    AppendCsvLine(quotes_.Bytes, cells_);
    if (!Write(quotes_, BlockSize))
        return false;
    if (lines_.Device) {
        for (const std::vector<CsvCell>& row : DealLineRows(quote))
            AppendCsvLine(lines_.Bytes, row);
        if (!Write(lines_, BlockSize))
            return false;
    }
    return true;
}

bool QuoteCsvWriter::RowAdded() {
    return Write(quotes_, BlockSize);
}

bool QuoteCsvWriter::Finish() {
    for (Pending* pending : {&quotes_, &lines_}) {
        if (!Write(*pending, 1))
            return false;
        // A file buffers what it is given, so a full disk may show only at the flush. The cast
        // gives null for other kinds of device and for an absent one.
        auto* file = qobject_cast<QFileDevice*>(pending->Device);
        if (file && !file->flush()) {
            failed_ = pending->Device;
            return false;
        }
    }
    return true;
}

QString QuoteCsvWriter::ErrorString() const {
    return (failed_ ? failed_ : quotes_.Device)->errorString();
}

QString DealLinesCsvPath(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot starts an extension only after at least one character of the file's own name:
    // "a.b/Quotes" gives "a.b/Quotes lines", and ".csv" gives ".csv lines".
    const qsizetype stem = dot > slash + 1 ? dot : path.size();
    return path.left(stem) + QStringLiteral(" lines") + path.mid(stem);
}

StoreStatus ExportQuotesCsv(QuoteStore& store, const QuoteQuery& query, QIODevice& device,
                            QIODevice* lines) {
    QuoteCsvWriter writer(device, lines);
    if (!writer.WriteHeader())
        return WriteFailed(writer);
    StoreStatus status;
    // An empty optional means the store did not write the rows itself, so they are read one quote
    // at a time.
    if (std::optional<StoreStatus> direct = store.WriteCsvRows(query, writer))
        status = *direct;
    else
        status = store.ForEach(query, [&](const Quote& quote) { return writer.WriteQuote(quote); });
    // Asked before the status, so that a failed write is reported with the device's own reason,
    // whatever status the store returned.
    if (writer.Failed())
        return WriteFailed(writer);
    if (!status.Ok())
        return status;
    if (!writer.Finish())
        return WriteFailed(writer);
    return {};
}

StoreStatus WriteQuotesCsv(const std::vector<Quote>& quotes, QIODevice& device, QIODevice* lines) {
    QuoteCsvWriter writer(device, lines);
    if (!writer.WriteHeader())
        return WriteFailed(writer);
    for (const Quote& quote : quotes)
        if (!writer.WriteQuote(quote))
            return WriteFailed(writer);
    if (!writer.Finish())
        return WriteFailed(writer);
    return {};
}

QString QuotesTabText(const std::vector<Quote>& quotes) {
    std::string text = TabLine(HeaderCells());
    for (const Quote& quote : quotes)
        text += TabLine(CellsOf(quote));
    return QString::fromStdString(text);
}
