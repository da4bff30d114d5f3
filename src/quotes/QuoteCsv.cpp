#include "QuoteCsv.h"

#include <QDir>
#include <QFileDevice>
#include <QStringList>
#include <algorithm>
#include <string>

#include "CsvField.h"
#include "DealCsv.h"
#include "QuoteColumns.h"

namespace {

std::vector<CsvCell> CellsOf(const Quote& quote) {
    std::vector<CsvCell> cells;
    for (const QuoteColumn* column : CsvColumns())
        cells.push_back(column->Value.Cell(quote));
    for (CsvCell& cell : DealTotalCells(quote))
        cells.push_back(std::move(cell));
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
        QStringLiteral("The quotes could not be written: %1").arg(writer.ErrorString()));
}

} // namespace

bool QuoteCsvWriter::Write(QIODevice& device, const std::string& line) {
    const auto size = static_cast<qint64>(line.size());
    if (device.write(line.data(), size) == size)
        return true;
    failed_ = &device;
    return false;
}

bool QuoteCsvWriter::WriteHeader() {
    const std::string mark = "\xEF\xBB\xBF";
    return Write(device_, mark + CsvLine(HeaderCells())) &&
           (!lines_ || Write(*lines_, mark + CsvLine(LineHeaderCells())));
}

bool QuoteCsvWriter::WriteQuote(const Quote& quote) {
    if (!Write(device_, CsvLine(CellsOf(quote))))
        return false;
    if (lines_)
        for (const std::vector<CsvCell>& row : DealLineRows(quote))
            if (!Write(*lines_, CsvLine(row)))
                return false;
    return true;
}

bool QuoteCsvWriter::Finish() {
    for (QIODevice* device : {&device_, lines_}) {
        auto* file = qobject_cast<QFileDevice*>(device);
        if (file && !file->flush()) {
            failed_ = device;
            return false;
        }
    }
    return true;
}

QString QuoteCsvWriter::ErrorString() const {
    return (failed_ ? failed_ : &device_)->errorString();
}

QString DealLinesCsvPath(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype stem = dot > slash + 1 ? dot : path.size();
    return path.left(stem) + QStringLiteral(" lines") + path.mid(stem);
}

StoreStatus ExportQuotesCsv(QuoteStore& store, const QuoteQuery& query, QIODevice& device,
                            QIODevice* lines) {
    QuoteCsvWriter writer(device, lines);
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
