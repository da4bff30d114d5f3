// The book's CSV of a deal: today's columns as they were, then the deal's terms and totals as
// exact decimals; and the CSV of its lines.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

#include "CopyBook.h"
#include "DealCsv.h"
#include "QuoteBook.h"
#include "QuoteColumns.h"
#include "QuoteCsv.h"
#include "QuoteDeal.h"
#include "QuoteDeals.h"
#include "QuoteSamples.h"
#include "QuoteSchema.h"
#include "SearchText.h"

namespace {

TEST(QuoteDealCsv, TheTotalsAndTheLinesOfADealAreExact) {
    BookFolder book;
    SqliteQuoteStore store(book.path);
    Quote quote = PlainQuote(1, 1000, "EUR");
    quote.Deal.Expenses = {{"Travel, return", 20000, true, true}, {"Hotel", 15050, false, false}};
    quote.Deal.Withholdings = {German};
    quote.Deal.Deposit = DealDeposit{true, 250000, 0, "2027-03-01", std::nullopt};
    quote.Deal.Exchange = DealExchange{"GBP", 850000, "2026-12-01"};
    const StoreResult<Quote> saved = store.SaveNew(quote);
    ASSERT_OK(saved);
    const Quote plain = store.SaveNew(PlainQuote(2, 1000, "GBP")).Value;

    QBuffer main, lines;
    main.open(QIODevice::WriteOnly);
    lines.open(QIODevice::WriteOnly);
    ASSERT_STATUS_OK(WriteQuotesCsv({saved.Value, plain}, main, &lines));

    const QStringList rows = QString::fromUtf8(main.data()).split(S(u"\r\n"));
    ASSERT_EQ(rows.size(), 4);
    const QStringList headings = rows[0].mid(1).split(u','); // after the byte-order mark
    const QStringList cells = rows[1].split(u',');           // no cell of this quote holds a comma
    ASSERT_EQ(cells.size(), headings.size());
    const auto cell = [&](const char16_t* heading) {
        const qsizetype at = headings.indexOf(S(heading));
        return at < 0 ? S(u"(no such column)") : cells[at];
    };
    // Today's columns stay where they were.
    EXPECT_EQ(headings.indexOf(S(u"Currency")), 22);
    EXPECT_EQ(headings.indexOf(S(u"Changed at")), 25);
    EXPECT_EQ(cell(u"Gross fee"), S(u"1000.00"));
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"Net of tax", u"No"},
        {u"Deposit percent", u"25"},
        {u"Deposit amount", u""},
        {u"Deposit due date", u"2027-03-01"},
        {u"Base currency", u"GBP"},
        {u"Exchange rate", u"0.85"},
        {u"Exchange rate date", u"2026-12-01"},
        // E = 200 + 150.50; EC = 10 % of 200; the base is the fee alone, over the threshold.
        {u"Expenses", u"350.50"},
        {u"Expenses VAT", u"0.00"},
        {u"Commission on expenses", u"20.00"},
        {u"Commission on expenses VAT", u"0.00"},
        {u"Withholding", u"158.25"},
        {u"Invoice total", u"1350.50"},
        {u"Client pays", u"1192.25"},
        {u"Client cost", u"1350.50"},
        {u"Agency total", u"120.00"},
        {u"Artiste due", u"1072.25"},
        // 25 % of 1350.50 is 337.625, rounded half away from zero; its share of the withholding
        // 158.25 × 337.63 / 1350.50 = 39.563…
        {u"Deposit", u"337.63"},
        {u"Deposit withholding", u"39.56"},
        {u"Deposit payable", u"298.07"},
        {u"Balance", u"1012.87"},
        {u"Balance withholding", u"118.69"},
        {u"Balance payable", u"894.18"},
        {u"Base invoice total", u"1147.93"},
        {u"Base withholding", u"134.51"},
        {u"Base client pays", u"1013.41"},
        {u"Base agency total", u"102.00"},
        {u"Base artiste due", u"911.41"},
        {u"Deal problem", u""},
    };
    for (const auto& [heading, value] : expected)
        EXPECT_EQ(cell(heading), S(value)) << QString::fromUtf16(heading).toStdString();
    // A quote with no deal: nothing of it is withheld, its invoice is its fee.
    const QStringList plainCells = rows[2].split(u',');
    EXPECT_EQ(plainCells[headings.indexOf(S(u"Invoice total"))], S(u"1000.00"));
    EXPECT_EQ(plainCells[headings.indexOf(S(u"Deposit"))], QString());

    const QString id = saved.Value.Id;
    const QStringList lineRows = QString::fromUtf8(lines.data()).split(S(u"\r\n"));
    EXPECT_EQ(lineRows,
              (QStringList{S(u"\uFEFFIdentifier,Kind,Label,Amount,Rate,Commissionable,"
                             u"Withholding applies,Threshold,Base,Currency,Worked amount"),
                           id + S(u",Expense,\"Travel, return\",200.00,,Yes,Yes,,,EUR,200.00"),
                           id + S(u",Expense,Hotel,150.50,,No,No,,,EUR,150.50"),
                           id + S(u",Withholding,Germany §50a,,15.825,,,250.00,Fee,EUR,158.25"),
                           QString()}));
    EXPECT_EQ(DealLinesCsvPath(S(u"/home/agent/Quotes.csv")), S(u"/home/agent/Quotes lines.csv"));
    EXPECT_EQ(DealLinesCsvPath(S(u"/home/a.b/Quotes")), S(u"/home/a.b/Quotes lines"));
}

// The export gathers rows into large blocks before it writes them: a book of many such blocks,
// of deals of every kind and long and awkward texts, comes out byte for byte as its quotes
// written one at a time, in both CSVs.
TEST(QuoteDealCsv, ABookOfManyBlocksIsItsQuotesWrittenOneByOne) {
    BookFolder book;
    SqliteQuoteStore store(book.path);
    QStringList texts = AwkwardTexts();
    texts << S(u"=SUM(A1:A2), said \"he\"").repeated(40) << S(u"Zoë, Łódź — café\n").repeated(30)
          << QString(128, u'x') << S(u"-") + QString(127, u'y') << QString();
    const std::vector<DealCase> deals = DealCases();
    for (int i = 0; i < 1200; ++i) {
        const DealCase& deal = deals[i % deals.size()];
        Quote quote = PlainQuote(i, i % 7 ? deal.fee : 1e-30L * i, deal.currency);
        if (i % 3)
            quote.Deal = deal.deal;
        for (DealExpense& expense : quote.Deal.Expenses)
            expense.Label = texts[(i + 2) % texts.size()].toStdString();
        quote.Artiste = texts[i % texts.size()];
        quote.Notes = texts[(i + 1) % texts.size()];
        ASSERT_OK(store.SaveNew(quote));
    }
    std::vector<Quote> quotes;
    ASSERT_STATUS_OK(store.ForEach({}, [&](const Quote& quote) {
        quotes.push_back(quote);
        return true;
    }));

    // The headers alone, then each quote's rows after them.
    const auto written = [](const std::vector<Quote>& some) {
        QBuffer main, lines;
        main.open(QIODevice::WriteOnly);
        lines.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteQuotesCsv(some, main, &lines).Ok());
        return std::pair{main.data(), lines.data()};
    };
    const auto [mainHeader, linesHeader] = written({});
    QByteArray expectedMain = mainHeader, expectedLines = linesHeader;
    for (const Quote& quote : quotes) {
        const auto [main, lines] = written({quote});
        expectedMain += main.mid(mainHeader.size());
        expectedLines += lines.mid(linesHeader.size());
    }
    ASSERT_GT(expectedMain.size(), 4 << 18); // several blocks
    ASSERT_GT(expectedLines.size(), 1 << 18);

    QBuffer main, lines;
    main.open(QIODevice::WriteOnly);
    lines.open(QIODevice::WriteOnly);
    ASSERT_STATUS_OK(ExportQuotesCsv(store, {}, main, &lines));
    EXPECT_TRUE(main.data() == expectedMain);
    EXPECT_TRUE(lines.data() == expectedLines);
}

// A lines CSV whose disk is full fails the export, though the quotes' CSV took every row.
TEST(QuoteDealCsv, ALinesCsvThatCantBeWrittenFailsTheExport) {
    QFile full(S(u"/dev/full"));
    if (!full.exists())
        GTEST_SKIP() << "no /dev/full";
    BookFolder book;
    SqliteQuoteStore store(book.path);
    Quote quote = PlainQuote(1, 1000, "GBP");
    quote.Deal = DealCases()[0].deal;
    ASSERT_OK(store.SaveNew(quote));
    QBuffer main;
    main.open(QIODevice::WriteOnly);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    const StoreStatus status = ExportQuotesCsv(store, {}, main, &full);
    EXPECT_EQ(status.Error, StoreError::Failed);
    EXPECT_FALSE(status.Message.isEmpty());
}

} // namespace
