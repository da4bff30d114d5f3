// Printing, PDF and CSV export for the quote book window.
#include "QuoteBookOutput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStandardPaths>

#include "DealDocuments.h"
#include "Dialogs.h"
#include "QuoteCsv.h"
#include "QuoteSheet.h"

namespace {

void ShowError(const QString& message) {
    classic::MessageDlg(message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
}

// Where a save dialog first offers to put `name`: the user's documents folder, not the working
// folder, which for a program started from the Start menu is the program's own, read-only one.
QString InDocuments(const QString& name) {
    // The location can come back empty or name a folder that doesn't exist; the home folder is
    // offered then. Only a path is built here, and nothing is created.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder =
        !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    return QDir(folder).filePath(name);
}

// The progress of a sheet's pages, with Cancel; it shows only when the sheet takes a while, and
// lets the windows repaint in the meantime.
class SheetProgressDialog {
public:
    // The range of 1,000 matches the total that PaintPagedDocument reports. With auto-reset left
    // on, reaching the maximum would reset and hide the dialog while the caller may still be
    // finishing the file.
    SheetProgressDialog(QWidget* parent, const QString& title)
        : dialog_(QString(), QCoreApplication::translate("QuoteBookOutput", "Cancel"), 0, 1000,
                  parent) {
        dialog_.setWindowTitle(title);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }

    // The function holds a pointer to this object and must not outlive it; the callers keep both
    // for the length of one print or save. Events are processed before wasCanceled is read, so a
    // click on Cancel counts at the same step, and the painter stops on the false it gets back.
    SheetProgress Reporter() {
        return [this](const QString& what, int done, int total) {
            dialog_.setLabelText(what);
            dialog_.setMaximum(total);
            dialog_.setValue(done);
            QCoreApplication::processEvents();
            return !dialog_.wasCanceled();
        };
    }

private:
    QProgressDialog dialog_;
};

// Everything but ClientQuote becomes ArtisteStatement, Sheet included, so callers must deal with
// Sheet before they ask.
DealDocumentKind DealKind(QuoteDocument document) {
    return document == QuoteDocument::ClientQuote ? DealDocumentKind::ClientQuote
                                                  : DealDocumentKind::ArtisteStatement;
}

} // namespace

// Shows the print dialog, then paints the quote straight onto the chosen printer. The outcome
// decides what is left to do: nothing when done, dropping the job quietly when cancelled, dropping
// it with a message when failed.
void PrintQuote(QWidget* parent, QuoteStore& store, const Quote& quote, QuoteDocument document,
                const DocumentLanguage& language) {
    const auto agency = store.Agency();
    QPrinter printer;
    // Set before the dialog opens, so the locale's paper is only the first suggestion and the user
    // can still change it.
    printer.setPageSize(LocalePaperSize());
    QPrintDialog dialog(&printer, parent);
    // The client's language may be chosen here too, where the dialog has room for it.
    QComboBox* languageChoice = nullptr;
    dialog.setOptionTabs({NewDocumentLanguagePage(language, &languageChoice)});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Read while the print dialog still exists, since the dialog owns the page that holds this
    // box. From here on the choice made there replaces `language`.
    const DocumentLanguage chosen = ChosenDocumentLanguage(*languageChoice);
    SheetProgressDialog progress(parent, QCoreApplication::translate("QuoteBookOutput", "Print"));
    // Filled by the painter and read only in the Failed case.
    QString error;
    const SheetOutcome outcome =
        document == QuoteDocument::Sheet
            ? PaintQuoteSheet(printer, quote, agency.Value, QDate::currentDate(),
                              progress.Reporter(), &error, chosen)
            : PaintDealDocument(printer, DealKind(document), quote, agency.Value,
                                QDate::currentDate(), progress.Reporter(), &error, chosen);
    switch (outcome) {
    case SheetOutcome::Done:
        return;
    case SheetOutcome::Cancelled:
        // The job is dropped, so that the pages already painted are not printed as if they were
        // the whole sheet.
        printer.abort();
        // A print to file keeps nothing of a sheet cut short.
        if (!printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        return;
    case SheetOutcome::Failed:
        printer.abort();
        ShowError(
            QCoreApplication::translate("QuoteBookOutput", "The quote could not be printed: %1")
                .arg(error));
        return;
    }
}

QString AskQuotePdfPath(QWidget* parent, const Quote& quote, QuoteDocument document,
                        const DocumentLanguage& language) {
    // Named as the document is headed.
    const QString title = document == QuoteDocument::Sheet
                              ? QuoteSheetTitle(language)
                              : DealDocumentTitle(DealKind(document), language);
    // A quote without a reference goes by its artiste. A slash would be read as a folder, so it is
    // replaced before the name is joined to one: title "Quote" and reference "Q/12" give "Quote
    // Q-12.pdf".
    const QString name =
        QStringLiteral("%1 %2.pdf")
            .arg(title, quote.Reference.isEmpty() ? quote.Artiste : quote.Reference)
            .replace(QLatin1Char('/'), QLatin1Char('-'));
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("QuoteBookOutput", "Save as PDF"), InDocuments(name),
        QCoreApplication::translate("QuoteBookOutput", "PDF files (*.pdf)"));
}

// Unlike PrintQuote this asks nothing: the path and language are settled beforehand, the path
// usually by AskQuotePdfPath. The result is true only for a finished file.
bool SaveQuotePdf(QWidget* parent, QuoteStore& store, const Quote& quote, const QString& path,
                  QuoteDocument document, const DocumentLanguage& language) {
    const auto agency = store.Agency();
    SheetProgressDialog progress(parent,
                                 QCoreApplication::translate("QuoteBookOutput", "Save as PDF"));
    QString error;
    const SheetOutcome outcome =
        document == QuoteDocument::Sheet
            ? SaveQuoteSheetPdf(path, quote, agency.Value, QDate::currentDate(),
                                progress.Reporter(), &error, language)
            : SaveDealDocumentPdf(path, LocalePaperSize(), DealKind(document), quote, agency.Value,
                                  QDate::currentDate(), progress.Reporter(), &error, language);
    switch (outcome) {
    case SheetOutcome::Done:
        return true;
    // No message here, as the user has just pressed Cancel.
    case SheetOutcome::Cancelled:
        return false;
    case SheetOutcome::Failed:
        break;
    }
    // Both values go in with one arg call, so a path that itself contains "%2" is not taken for
    // the place of the error.
    ShowError(QCoreApplication::translate("QuoteBookOutput", "The PDF could not be saved as %1: %2")
                  .arg(path, error));
    return false;
}

QString AskQuotesCsvPath(QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("QuoteBookOutput", "Export Quotes"),
        InDocuments(QStringLiteral("Quotes.csv")),
        QCoreApplication::translate("QuoteBookOutput", "CSV files (*.csv)"));
}

// Each QSaveFile writes to a temporary file and takes its real name only on commit. One destroyed
// without a commit drops what was written, so the early returns need no clean-up of their own.
bool ExportQuotes(const QString& path,
                  const std::function<StoreStatus(QIODevice& quotes, QIODevice& lines)>& write) {
    QSaveFile file(path);
    QSaveFile lines(DealLinesCsvPath(path));
    // Both files are opened before `write` is called, so a folder that can't be written to is
    // reported before any quote is fetched.
    for (QSaveFile* out : {&file, &lines})
        if (!out->open(QIODevice::WriteOnly)) {
            ShowError(QCoreApplication::translate("QuoteBookOutput",
                                                  "The quotes could not be exported to %1: %2")
                          .arg(out->fileName(), out->errorString()));
            return false;
        }
    const StoreStatus status = write(file, lines);
    // The message names `path` for either file, since the status doesn't say which of the two was
    // being written.
    if (!status.Ok()) {
        ShowError(QCoreApplication::translate("QuoteBookOutput",
                                              "The quotes could not be exported to %1: %2")
                      .arg(path, status.Message));
        return false;
    }
    // commit also fails when an earlier write to the file went wrong, such as on a full disk, so
    // an error that `write` didn't notice is still reported here.
    for (QSaveFile* out : {&file, &lines})
        if (!out->commit()) {
            ShowError(QCoreApplication::translate("QuoteBookOutput",
                                                  "The quotes could not be exported to %1: %2")
                          .arg(out->fileName(), out->errorString()));
            return false;
        }
    return true;
}
