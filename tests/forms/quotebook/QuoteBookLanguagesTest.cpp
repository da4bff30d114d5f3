// The quote book in the user's language: its window and dialogs fit their texts and keep their
// Alt letters apart in every language, its messages reach the user translated, and what it
// writes for machines (the CSV, the copy for a spreadsheet) stays the same in every language.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AgencyDetailsDialog.h"
#include "CalculatedQuote.h"
#include "QuoteBook.h"
#include "QuoteBookLocationDialog.h"
#include "QuoteBookWindow.h"
#include "QuoteCsv.h"
#include "QuoteDeals.h"
#include "SaveQuoteDialog.h"
#include "SqliteQuoteStore.h"
#include "TestSupport.h"
#include "WindowTexts.h"

namespace {

const std::vector<std::string> Languages{"en", "de", "fr", "nl"};

std::string Joined(const QStringList& texts) {
    return texts.join(QStringLiteral("; ")).toStdString();
}

// A book of a few quotes, one with a whole deal, so that every column and the deal's lines have
// something to show.
std::unique_ptr<SqliteQuoteStore> BookOfAFewQuotes(const QString& path) {
    auto store = std::make_unique<SqliteQuoteStore>(path);
    Quote deal = PlainQuote(1, 1000, "EUR");
    deal.Deal.Expenses = {{"Travel, return", 20000, true, true}, {"Hotel", 15050, false, false}};
    deal.Deal.Withholdings = {German};
    deal.Deal.Deposit = DealDeposit{true, 250000, 0, "2027-03-01", std::nullopt};
    deal.Deal.Exchange = DealExchange{"GBP", 850000, "2026-12-01"};
    EXPECT_TRUE(store->SaveNew(deal).Ok());
    for (int n = 2; n <= 4; ++n)
        EXPECT_TRUE(store->SaveNew(SampleQuote(n)).Ok());
    return store;
}

// Shows `window` as the user would meet it and checks what the language can get wrong.
void ExpectFitsWithOwnAltLetters(QWidget& window, const std::string& what) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << what;
    QApplication::processEvents();
    EXPECT_EQ(Joined(CutTexts(&window)), "") << what;
    EXPECT_EQ(Joined(SharedAltLetters(&window)), "") << what;
}

class QuoteBookLanguagesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store = BookOfAFewQuotes(dir.filePath(QStringLiteral("quotes.sqlite")));
    }

    QTemporaryDir dir;
    std::unique_ptr<SqliteQuoteStore> store;
};

TEST_F(QuoteBookLanguagesTest, TheBookWindowFitsInEveryLanguage) {
    for (const std::string& language : Languages) {
        const LanguageScope scope(language);
        for (const bool offline : {false, true}) {
            const std::string what = language + (offline ? ", offline" : ", online");
            TQuoteBookWindow window(*store);
            ASSERT_EQ(window.Model()->rowCount(), 4) << what;
            if (offline)
                window.SetOffline(QStringLiteral("The server can't be reached."));
            ExpectFitsWithOwnAltLetters(window, what);
            EXPECT_EQ(window.ReconnectButton()->isVisible(), offline) << what;
            // Made in the language: the headings and the window's title are no longer English.
            const QString heading =
                window.Model()
                    ->headerData(TQuoteListModel::GrossFee, Qt::Horizontal, Qt::DisplayRole)
                    .toString();
            EXPECT_EQ(heading == QStringLiteral("Gross fee"), language == "en") << what;
            EXPECT_EQ(window.windowTitle() == QStringLiteral("Quote Book"), language == "en")
                << what;
        }
    }
}

TEST_F(QuoteBookLanguagesTest, TheBooksDialogsFitInEveryLanguage) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    } dialogs[] = {
        {"Save Quote",
         [] {
             auto dialog = std::make_unique<TSaveQuoteDialog>();
             dialog->Notes()->setPlainText(QStringLiteral("Two sets, a sound check at five."));
             return dialog;
         }},
        {"Agency Details",
         [] {
             return std::make_unique<TAgencyDetailsDialog>(AgencyDetails{
                 QStringLiteral("Northern Lights Agency"), QStringLiteral("1 High Street\nLeeds"),
                 QStringLiteral("0113 496 0000"), QStringLiteral("info@example.com"),
                 QStringLiteral("GB123456789")});
         }},
        // On a server with nobody checking its identity: every field enabled and the note shown.
        {"Quote Book Location",
         [] {
             auto dialog = std::make_unique<TQuoteBookLocationDialog>();
             QuoteBookPlace place;
             place.OnServer = true;
             place.Server.Host = QStringLiteral("books.example.com");
             place.Server.Database = QStringLiteral("varnaby");
             place.Server.SslMode = QStringLiteral("require");
             dialog->ShowPlace(place);
             return dialog;
         }},
    };
    for (const std::string& language : Languages) {
        const LanguageScope scope(language);
        for (const auto& d : dialogs) {
            const std::string what = language + ", " + d.name;
            const std::unique_ptr<QDialog> dialog = d.make();
            ExpectFitsWithOwnAltLetters(*dialog, what);
            EXPECT_EQ(dialog->windowTitle() == QString::fromLatin1(d.name), language == "en")
                << what;
        }
    }
}

// The book's messages reach the user in German: a save the dialog refuses, a book that another
// program keeps locked, as the book window tells it, and the figures of a reopened quote.
TEST_F(QuoteBookLanguagesTest, TheBooksMessagesReachTheUserInGerman) {
    const LanguageScope scope("de");
    const struct {
        const char* what;
        std::function<void()> act;
        QString said;
    } cases[] = {
        {"notes too long for a quote",
         [] {
             TSaveQuoteDialog dialog;
             dialog.Notes()->setPlainText(QString(TSaveQuoteDialog::kMaxNotes + 1, u'x'));
             dialog.accept();
             EXPECT_EQ(dialog.result(), QDialog::Rejected);
         },
         QStringLiteral("Die Notizen sind zu lang: Ein Angebot speichert bis zu %1 Zeichen "
                        "Notizen, diese haben %2.")
             .arg(QLocale().toString(TSaveQuoteDialog::kMaxNotes),
                  QLocale().toString(TSaveQuoteDialog::kMaxNotes + 1))},
        {"a book locked by another program",
         [this] {
             RawBook other(store->Path());
             ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
             SqliteQuoteStore locked(store->Path(), 200);
             TQuoteBookWindow window(locked);
             window.List()->selectRow(0);
             window.DeleteSelected();
         },
         QStringLiteral("wird von einem anderen Programm verwendet, das es länger als 1 Sekunden "
                        "gesperrt hat. Versuchen Sie es erneut, wenn dieses Programm fertig "
                        "ist.")},
        // The amounts are named as the report names them, in German too.
        {"a reopened quote whose figures differ from today's",
         [] { SayReopenedFigures(SampleQuote(1, 1000), SampleQuote(1, 2000)); },
         QStringLiteral("Die jetzt berechneten Beträge weichen von den mit diesem Angebot "
                        "gespeicherten ab:\nBruttogage: gespeichert ")},
    };
    for (const auto& c : cases) {
        MessageBoxRecorder boxes;
        boxes.reply = classic::mrYes;
        c.act();
        ASSERT_FALSE(boxes.calls.empty()) << c.what;
        EXPECT_TRUE(boxes.calls.back().text.contains(c.said))
            << c.what << ": " << boxes.calls.back().text.toStdString();
    }
}

// The CSV and the copy for a spreadsheet are for machines: byte for byte the same whatever the
// language of the window that writes them.
TEST_F(QuoteBookLanguagesTest, TheExportAndTheCopyAreTheSameInEveryLanguage) {
    const auto written = [this](const std::string& language) {
        const LanguageScope scope(language);
        TQuoteBookWindow window(*store);
        const QString path = dir.filePath(QString::fromStdString(language + ".csv"));
        EXPECT_TRUE(window.ExportTo(path)) << language;
        window.List()->selectAll();
        window.CopySelected();
        QByteArray all;
        for (const QString& file : {path, DealLinesCsvPath(path)}) {
            QFile read(file);
            EXPECT_TRUE(read.open(QIODevice::ReadOnly)) << file.toStdString();
            all += read.readAll() + "\n--\n";
        }
        return all + QGuiApplication::clipboard()->text().toUtf8();
    };
    const QByteArray english = written("en");
    ASSERT_TRUE(english.contains("Travel, return")) << english.toStdString();
    for (const char* language : {"de", "fr", "nl"})
        EXPECT_EQ(written(language).toStdString(), english.toStdString()) << language;
}

} // namespace
