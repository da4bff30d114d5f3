// Printing, PDF and CSV export for the quote book window.
#include "QuoteBookOutput.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include "Dialogs.h"
#include "QuoteSheet.h"

namespace {

void ShowError(const QString& message) {
    classic::MessageDlg(message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
}

// Where a save dialog first offers to put `name`: the user's documents folder, not the working
// folder, which for a program started from the Start menu is the program's own, read-only one.
QString InDocuments(const QString& name) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder =
        !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    return QDir(folder).filePath(name);
}

} // namespace

void PrintQuote(QWidget* parent, QuoteStore& store, const Quote& quote) {
    const auto agency = store.Agency();
    QPrinter printer;
    printer.setPageSize(LocalePaperSize());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PaintQuoteSheet(printer, QuoteSheetHtml(quote, agency.Value, QDate::currentDate()));
}

QString AskQuotePdfPath(QWidget* parent, const Quote& quote) {
    const QString name = QStringLiteral("Quote %1.pdf")
                             .arg(quote.Reference.isEmpty() ? quote.Artiste : quote.Reference)
                             .replace(QLatin1Char('/'), QLatin1Char('-'));
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"), InDocuments(name),
                                        QStringLiteral("PDF files (*.pdf)"));
}

bool SaveQuotePdf(QuoteStore& store, const Quote& quote, const QString& path) {
    const auto agency = store.Agency();
    QString error;
    if (!SaveQuoteSheetPdf(path, quote, agency.Value, QDate::currentDate(), &error)) {
        ShowError(QStringLiteral("The PDF could not be saved as %1: %2").arg(path, error));
        return false;
    }
    return true;
}

QString AskQuotesCsvPath(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Quotes"),
                                        InDocuments(QStringLiteral("Quotes.csv")),
                                        QStringLiteral("CSV files (*.csv)"));
}

bool ExportQuotes(const QString& path, const std::function<StoreStatus(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowError(QStringLiteral("The quotes could not be exported to %1: %2")
                      .arg(path, file.errorString()));
        return false;
    }
    const StoreStatus status = write(file);
    if (!status.Ok() || !file.commit()) {
        ShowError(QStringLiteral("The quotes could not be exported to %1: %2")
                      .arg(path, status.Ok() ? file.errorString() : status.Message));
        return false;
    }
    return true;
}
