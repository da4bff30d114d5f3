// The client quote and the artiste statement as PDF files, read back with pdftotext: what each
// shows and hides, and that every total printed is the sum of the lines printed above it.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "DealDocuments.h"
#include "DealDocumentsSupport.h"
#include "QuoteBookWindow.h"
#include "QuoteDeal.h"
#include "SqliteQuoteStore.h"

namespace {

// Gives each test a temporary folder of its own, so a test can list the folder and see only the
// files it made itself.
class DealDocumentsTest : public ::testing::Test {
protected:
    // Writes one document and returns its path even when saving failed, since a function that
    // returns a value can only use EXPECT. The issue date is fixed, and
    // EmptyFieldsLeaveNoEmptyRows expects that same date in the text. A name used again in a loop
    // names the same file.
    QString Save(DealDocumentKind kind, const Quote& quote, const AgencyDetails& agency,
                 const QPageSize& paper, const QString& name) {
        const QString pdf = dir.filePath(name);
        QString error;
        EXPECT_EQ(
            SaveDealDocumentPdf(pdf, paper, kind, quote, agency, QDate(2026, 12, 18), {}, &error),
            SheetOutcome::Done)
            << error.toStdString();
        return pdf;
    }

    // Deleted with its files when the fixture goes, after the locals of the test body.
    QTemporaryDir dir;
};

// Each deal's two documents on both papers: the client quote holds no commission nor anything
// worked out from it; both add up, line by line, in the deal's currency and the locale's money.
TEST_F(DealDocumentsTest, TheClientQuoteHidesTheCommissionAndBothDocumentsAddUp) {
#ifndef PDFTOTEXT
    // PdfText gives an empty text in such a build, and the checks below would fail on it.
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
    for (const auto& [name, quote] : DocumentCases()) {
        const std::string where = std::string("\nin the case: ") + name;
        DealFigures f;
        // An empty string means the deal was worked out. It comes first because the figures it
        // fills in, the number of digits among them, are needed by every check below.
        ASSERT_EQ(WorkOutQuoteDeal(quote, f), "") << where;
        // These are the fee's amounts as the documents print them, which can differ by a penny
        // from the report's own lines in quote.Results.
        const DocumentAmounts d = DocumentFigures(quote.Results, f.Digits);
        for (const auto& [paper, paperName] :
             {std::pair{QPageSize(QPageSize::A4), QStringLiteral("A4")},
              std::pair{QPageSize(QPageSize::Letter), QStringLiteral("Letter")}}) {
            QString info;
            const QString client = PdfText(Save(DealDocumentKind::ClientQuote, quote, Agency(),
                                                paper, QStringLiteral("client.pdf")),
                                           &info);
            EXPECT_TRUE(info.contains(paperName, Qt::CaseInsensitive)) << info.toStdString();
            const QString statement = PdfText(Save(DealDocumentKind::ArtisteStatement, quote,
                                                   Agency(), paper, QStringLiteral("artiste.pdf")));
            // Added to the failure messages, so that a failure shows the case and both documents
            // in full.
            const std::string shown =
                where + "\n" + client.toStdString() + "\n----\n" + statement.toStdString();

            const auto clientLines = PrintedLines(client);
            const auto statementLines = PrintedLines(statement);
            // The least number of tables matters as much as the sums: if the text were read
            // wrongly and no table found, the sums alone would pass with nothing checked.
            EXPECT_GE(ExpectTotalsAddUp(clientLines, shown), 1) << shown;
            EXPECT_GE(ExpectTotalsAddUp(statementLines, shown), 2) << shown;

            // Amounts are kept without their sign, so a figure is found whether it is printed as a
            // charge or as a deduction.
            std::set<MinorAmount> clientAmounts, statementAmounts;
            for (const PrintedLine& line : clientLines)
                for (const MinorAmount a : line.amounts)
                    clientAmounts.insert(a < 0 ? -a : a);
            for (const PrintedLine& line : statementLines)
                for (const MinorAmount a : line.amounts)
                    statementAmounts.insert(a < 0 ? -a : a);
            EXPECT_FALSE(client.contains(QStringLiteral("commission"), Qt::CaseInsensitive))
                << shown;
            // An expense left out of a withholding on the fee and expenses says so.
            for (const DealExpense& line : quote.Deal.Expenses) {
                // Only a withholding on the fee and expenses makes the mark meaningful. The UK
                // deal's Hotel is left out of one, so "Hotel (no withholding)" is expected;
                // Reisekosten is left out too, but its deal's withholding is on the fee alone, so
                // no mark may appear.
                const bool marked =
                    !line.WithholdingApplies &&
                    std::any_of(quote.Deal.Withholdings.begin(), quote.Deal.Withholdings.end(),
                                [](const DealWithholding& w) {
                                    return w.Base == WithholdingBase::FeeAndExpenses;
                                });
                EXPECT_EQ(client.contains(QString::fromStdString(line.Label) +
                                          QStringLiteral(" (no withholding)")),
                          marked)
                    << line.Label << shown;
            }
            const auto size = [](MinorAmount a) { return a < 0 ? -a : a; };
            // Searching by amount catches a commission figure printed under any label. A zero
            // gives nothing away and is passed over. A new case needs hidden figures that differ
            // in size from every amount the client may see, or it fails by coincidence.
            for (const MinorAmount hidden :
                 {d.Commission, d.CommissionVat, d.TotalCommission, d.NettFee, f.ExpensesCommission,
                  f.ExpensesCommissionVat, f.AgencyTotal, f.ArtisteDue})
                if (hidden != 0) {
                    EXPECT_EQ(clientAmounts.count(size(hidden)), 0u)
                        << MinorAmountText(hidden, f.Digits) << " on the client quote" << shown;
                }
            // A set counts a value once at most, so 1 means that the amount is printed somewhere,
            // not that it is printed only once.
            for (const MinorAmount owed : {f.InvoiceTotal, f.ClientPays, d.GrossFee})
                EXPECT_EQ(clientAmounts.count(size(owed)), 1u)
                    << MinorAmountText(owed, f.Digits) << shown;
            // The nett fee looked for is the one from DocumentFigures, which adds up, not the
            // report's.
            for (const MinorAmount owed : {d.Commission, d.NettFee, f.ArtisteDue})
                EXPECT_EQ(statementAmounts.count(size(owed)), 1u)
                    << MinorAmountText(owed, f.Digits) << shown;
        }
    }
}

// A nett calculation whose report, each line rounded on its own, shows a nett fee a penny
// above the fee less the total commission as shown: the statement prints the one that adds up.
TEST_F(DealDocumentsTest, TheStatementsNettFeeIsTheOneThatAddsUpNotTheReportsLine) {
#ifndef PDFTOTEXT
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
    // Both signs are tried, so that a credit is shown to round as the mirror image of a charge.
    for (const long double fee : {597.24L, -597.24L}) {
        const Quote quote = DealQuote("en_GB", "GBP", {fee, ctNett, 12.5L, 0, 0}, Deal{});
        const MinorAmount sign = fee < 0 ? -1 : 1;
        // Makes sure the example still has its penny of difference. Commission is 12.5% of 597.24,
        // or 74.655, shown as 74.66; the nett fee is 522.585, shown as 522.59. Yet 597.24 less
        // 74.66 is 522.58, the amount expected on the statement.
        ASSERT_EQ(ShownAmount(quote.Results.NettFee, 2), sign * 52259);
        const QString text = PdfText(Save(DealDocumentKind::ArtisteStatement, quote, Agency(),
                                          QPageSize(QPageSize::A4), QStringLiteral("penny.pdf")));
        const auto lines = PrintedLines(text);
        // Without this flag the test would pass when no line starts with "Nett fee".
        bool found = false;
        for (const PrintedLine& line : lines)
            if (line.text.startsWith(QStringLiteral("Nett fee"))) {
                found = true;
                // Compares the whole list, so the line has to hold this one amount and no other.
                EXPECT_EQ(line.amounts, std::vector<MinorAmount>{sign * 52258})
                    << text.toStdString();
            }
        EXPECT_TRUE(found) << text.toStdString();
        EXPECT_GE(ExpectTotalsAddUp(lines, text.toStdString()), 2);
    }
}

// A quote with nothing but its fee, and no agency details: no row stands empty.
TEST_F(DealDocumentsTest, EmptyFieldsLeaveNoEmptyRows) {
#ifndef PDFTOTEXT
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
    // DealQuote fills in the names, the reference and the date, so they are emptied again here;
    // the default QDate is the invalid one, which stands for no date.
    Quote quote = DealQuote("en_GB", "GBP", {1000, ctGross, 15, 0, 0}, Deal{});
    quote.Artiste.clear();
    quote.Client.clear();
    quote.Venue.clear();
    quote.Reference.clear();
    quote.EngagementDate = QDate();
    struct Expected {
        DealDocumentKind kind;
        QStringList wordsOnly; // the lines without money: the title, the date, the headings
    };
    // The date is expected in the program's default locale, not in the quote's.
    const QString issued = QStringLiteral("Date issued ") +
                           QLocale().toString(QDate(2026, 12, 18), QLocale::LongFormat);
    for (const Expected& e :
         {Expected{DealDocumentKind::ClientQuote,
                   {QStringLiteral("Quote"), issued, QStringLiteral("Fee and expenses"),
                    QStringLiteral("1")}},
          Expected{DealDocumentKind::ArtisteStatement,
                   {QStringLiteral("Artiste Statement"), issued, QStringLiteral("Fee"),
                    QStringLiteral("Due to you"), QStringLiteral("1")}}}) {
        const QString text = PdfText(Save(e.kind, quote, AgencyDetails{}, QPageSize(QPageSize::A4),
                                          QStringLiteral("empty.pdf")));
        // Brings each column gap down to one space, so the expected lines don't depend on how wide
        // pdftotext sets the gap.
        static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
        QStringList wordsOnly;
        for (const PrintedLine& line : PrintedLines(text))
            if (line.amounts.empty())
                wordsOnly << QString(line.text).replace(gap, QStringLiteral(" "));
        // The full list is compared in order, so a label printed without its value would show up
        // as a line too many.
        EXPECT_EQ(wordsOnly, e.wordsOnly) << text.toStdString();
    }
}

// The quote's currency is its deal's: a quote in euros from a book that kept no deal (whose
// deal says pounds) prints euros, to the cent.
TEST_F(DealDocumentsTest, TheQuotesCurrencyIsTheDeals) {
    // DealQuote gives the deal the quote's currency, so the next line has to come after it to make
    // the two disagree.
    Quote quote = DealQuote("de_DE", "EUR", {1000, ctGross, 15, 0, 0}, Deal{});
    quote.Deal.Currency = "GBP";
    for (const DealDocumentKind kind :
         {DealDocumentKind::ClientQuote, DealDocumentKind::ArtisteStatement}) {
        QString error;
        const QString html = DealDocumentHtml(kind, quote, Agency(), QDate(), &error);
        // With 15% commission, a nett fee of 1000 needs a gross fee of 1000 / 0.85 = 1176.47.
        // German puts a dot between the thousands, a comma before the cents and a no-break space
        // before the euro sign. The HTML is searched directly, so this test needs no pdftotext.
        EXPECT_TRUE(html.contains(QStringLiteral("1.176,47\u00a0\u20ac"))) << html.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("\u00a3"))) << html.toStdString();
    }
}

// A deal that can't be worked out gives no document, and leaves no file.
TEST_F(DealDocumentsTest, ADealThatCantBeWorkedOutGivesNoDocument) {
    Deal deal;
    // 99999999 minor units are £999,999.99, far above the invoice total for a fee of £1,000.
    deal.Deposit = DealDeposit{false, 0, 99999999, "", std::nullopt};
    const Quote quote = DealQuote("en_GB", "GBP", {1000, ctGross, 15, 0, 0}, deal);
    QString error;
    EXPECT_TRUE(DealDocumentHtml(DealDocumentKind::ClientQuote, quote, Agency(), QDate(), &error)
                    .isEmpty());
    // The text is compared in full because it is what tells the user why there is no document.
    EXPECT_EQ(error.toStdString(), "The deposit is larger than the invoice total.");
    const QString pdf = dir.filePath(QStringLiteral("refused.pdf"));
    EXPECT_EQ(SaveDealDocumentPdf(pdf, QPageSize(QPageSize::A4), DealDocumentKind::ArtisteStatement,
                                  quote, Agency(), QDate(), {}, &error),
              SheetOutcome::Failed);
    // Looks for any file at all, so a partly written one under another name would be found too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// The book window's Print and Save as PDF give the document chosen beside them: the quote sheet
// as before, or either of the deal's documents.
TEST_F(DealDocumentsTest, TheBookWindowSavesTheDocumentChosen) {
#ifndef PDFTOTEXT
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
    // Declared before the window that is built on it, so the window is destroyed first, then the
    // store, and the folder holding the database file last.
    SqliteQuoteStore store(dir.filePath(QStringLiteral("book.sqlite")));
    ASSERT_NO_FATAL_FAILURE(FillOneQuoteBook(store));
    TQuoteBookWindow book(store);
    ASSERT_NO_FATAL_FAILURE(ShowWithTheQuoteChosen(book));

    struct Choice {
        QString title;
        bool commission;
    };
    // The order has to be that of the window's own list: the quote sheet is chosen from the start,
    // and each later turn moves down by one entry.
    for (const Choice& choice : {Choice{QStringLiteral("Quote sheet"), true},
                                 Choice{QStringLiteral("Client quote"), false},
                                 Choice{QStringLiteral("Artiste statement"), true}}) {
        if (choice.title != QStringLiteral("Quote sheet")) {
            // Goes by the keyboard as a user would: Alt+O has to bring the focus to the list
            // before the Down key can change the choice.
            QTest::keyClick(&book, Qt::Key_O, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), book.DocumentChoice());
            QTest::keyClick(book.DocumentChoice(), Qt::Key_Down);
        }
        ASSERT_EQ(book.DocumentChoice()->currentText(), choice.title);
        // Every turn writes over the same file, so the texts checked below come from the latest
        // save.
        const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
        ASSERT_TRUE(book.SavePdfTo(pdf));
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Northern Lights Agency"))) << text.toStdString();
        // Together the three checks tell the documents apart: the client quote alone has an
        // invoice total and no commission, the statement alone has "Due to you", and the quote
        // sheet has commission but neither of the other two.
        EXPECT_EQ(text.contains(QStringLiteral("Commission")), choice.commission)
            << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Invoice total")),
                  choice.title == QStringLiteral("Client quote"))
            << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Due to you")),
                  choice.title == QStringLiteral("Artiste statement"))
            << text.toStdString();
    }
}

} // namespace
