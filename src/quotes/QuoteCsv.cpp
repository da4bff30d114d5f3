#include "QuoteCsv.h"

#include <QDir>
#include <QFileDevice>
#include <QStringList>
#include <string>

#include "CsvField.h"
#include "ExactNumber.h"
#include "IsoTime.h"

namespace {

// A cell of a row: text that a spreadsheet must keep as text, or one of our own numbers.
struct Cell {
    QString Text;
    bool Number = false;
};

const QStringList& Header() {
    static const QStringList header{
        QStringLiteral("Identifier"),       QStringLiteral("Reference"),
        QStringLiteral("Engagement date"),  QStringLiteral("Artiste"),
        QStringLiteral("Client"),           QStringLiteral("Venue"),
        QStringLiteral("Calculation type"), QStringLiteral("Fee"),
        QStringLiteral("Commission rate"),  QStringLiteral("Artiste VAT registered"),
        QStringLiteral("Artiste VAT rate"), QStringLiteral("Agent VAT registered"),
        QStringLiteral("Agent VAT rate"),   QStringLiteral("Round up"),
        QStringLiteral("Round up step"),    QStringLiteral("Gross fee"),
        QStringLiteral("Gross fee VAT"),    QStringLiteral("Total fee"),
        QStringLiteral("Commission"),       QStringLiteral("Commission VAT"),
        QStringLiteral("Total commission"), QStringLiteral("Nett fee"),
        QStringLiteral("Currency"),         QStringLiteral("Notes"),
        QStringLiteral("Saved at"),         QStringLiteral("Changed at"),
    };
    return header;
}

std::vector<Cell> CellsOf(const Quote& quote) {
    const CalculationInputs& in = quote.Inputs;
    const CalculationResults& out = quote.Results;
    auto text = [](const QString& value) { return Cell{value, false}; };
    auto amount = [](MoneyAmount value) { return Cell{AmountText(value), true}; };
    auto rate = [](RateValue value) {
        return Cell{PlainRateText(value).value_or(QString()), true};
    };
    auto yesNo = [](bool value) {
        return Cell{value ? QStringLiteral("Yes") : QStringLiteral("No"), false};
    };
    auto time = [](const QDateTime& value) { return Cell{IsoTimeText(value), true}; };
    return {
        text(quote.Id),
        text(quote.Reference),
        Cell{IsoDateText(quote.EngagementDate), true},
        text(quote.Artiste),
        text(quote.Client),
        text(quote.Venue),
        text(CalculationTypeName(quote)),
        rate(in.Fee),
        rate(in.CommissionRate),
        yesNo(in.ArtisteVatRegistered),
        rate(in.ArtisteVatRate),
        yesNo(in.AgentVatRegistered),
        rate(in.AgentVatRate),
        yesNo(in.RoundUp),
        Cell{QString::number(in.RoundUpStep), true},
        amount(out.GrossFee),
        amount(out.GrossFeeVat),
        amount(out.TotalFee),
        amount(out.Commission),
        amount(out.CommissionVat),
        amount(out.TotalCommission),
        amount(out.NettFee),
        text(quote.CurrencyCode),
        text(quote.Notes),
        time(quote.SavedAt),
        time(quote.ChangedAt),
    };
}

std::string CsvLine(const std::vector<Cell>& cells) {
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

std::vector<Cell> HeaderCells() {
    std::vector<Cell> cells;
    for (const QString& name : Header())
        cells.push_back({name, false});
    return cells;
}

std::string TabLine(const std::vector<Cell>& cells) {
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
