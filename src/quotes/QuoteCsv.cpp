#include "QuoteCsv.h"

#include <QDir>
#include <QFileDevice>
#include <QStringList>
#include <string>

#include "CsvField.h"
#include "QuoteColumns.h"

namespace {

std::vector<CsvCell> CellsOf(const Quote& quote) {
    std::vector<CsvCell> cells;
    for (const QuoteColumn* column : CsvColumns())
        cells.push_back(column->Value.Cell(quote));
    return cells;
}

std::string CsvLine(const std::vector<CsvCell>& cells) {
    std::string line;
    line.reserve(512);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        AppendCsvField(line, cells[i].Text.toStdString(), !cells[i].Number);
    }
    line += "\r\n";
    return line;
}

std::vector<CsvCell> HeaderCells() {
    static const std::vector<CsvCell> cells = [] {
        std::vector<CsvCell> headings;
        for (const QuoteColumn* column : CsvColumns())
            headings.push_back({CsvHeading(*column), false});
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

StoreStatus WriteFailed(const QuoteCsvWriter& writer) {
    return StoreStatus::Fail(
        StoreError::Failed,
        QStringLiteral("The quotes could not be written: %1").arg(writer.ErrorString()));
}

} // namespace

bool QuoteCsvWriter::Write(const std::string& line) {
    const auto size = static_cast<qint64>(line.size());
    return device_.write(line.data(), size) == size;
}

bool QuoteCsvWriter::WriteHeader() {
    return device_.write("\xEF\xBB\xBF", 3) == 3 && Write(CsvLine(HeaderCells()));
}

bool QuoteCsvWriter::WriteQuote(const Quote& quote) {
    return Write(CsvLine(CellsOf(quote)));
}

bool QuoteCsvWriter::Finish() {
    auto* file = qobject_cast<QFileDevice*>(&device_);
    return !file || file->flush();
}

StoreStatus ExportQuotesCsv(QuoteStore& store, const QuoteQuery& query, QIODevice& device) {
    QuoteCsvWriter writer(device);
    if (!writer.WriteHeader())
        return WriteFailed(writer);
    bool written = true;
    const StoreStatus status = store.ForEach(query, [&](const Quote& quote) {
        written = writer.WriteQuote(quote);
        return written;
    });
    if (!status.Ok())
        return status;
    if (!written || !writer.Finish())
        return WriteFailed(writer);
    return {};
}

StoreStatus WriteQuotesCsv(const std::vector<Quote>& quotes, QIODevice& device) {
    QuoteCsvWriter writer(device);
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
