// A book file's CSV export, written straight from its statement, against the quotes read one at
// a time and written by the same writer: byte for byte the same, for a book of every kind of
// text, number and deal, and for rows edited by hand into forms the program never writes.
#include <QBuffer>
#include <QUuid>
#include <gtest/gtest.h>

#include "IsoTime.h"
#include "QuoteBook.h"
#include "QuoteCsv.h"
#include "QuoteDeals.h"
#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

// The quotes' CSV and the lines' CSV.
struct CsvFiles {
    QByteArray Quotes;
    QByteArray Lines;
};

// The query's quotes read through ForEach and written one by one.
CsvFiles AQuoteAtATime(QuoteStore& store, const QuoteQuery& query) {
    std::vector<Quote> quotes;
    EXPECT_TRUE(store
                    .ForEach(query,
                             [&](const Quote& quote) {
                                 quotes.push_back(quote);
                                 return true;
                             })
                    .Ok());
    QBuffer main, lines;
    main.open(QIODevice::WriteOnly);
    lines.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteQuotesCsv(quotes, main, &lines).Ok());
    return {main.data(), lines.data()};
}

CsvFiles Exported(QuoteStore& store, const QuoteQuery& query) {
    QBuffer main, lines;
    main.open(QIODevice::WriteOnly);
    lines.open(QIODevice::WriteOnly);
    const StoreStatus status = ExportQuotesCsv(store, query, main, &lines);
    EXPECT_TRUE(status.Ok()) << status.Message.toStdString();
    return {main.data(), lines.data()};
}

QStringList VariedTexts() {
    QStringList texts = AwkwardTexts();
    texts << S(u"-starts with minus") << S(u"+44 20 7946 0000") << S(u"@handle")
          << S(u"\tstarts with a tab") << S(u"\rstarts with CR") << S(u"a,b") << S(u"\"")
          << S(u"£1,000 — Zoë, Łódź, café") << S(u"=SUM(A1:A2), said \"he\"").repeated(40)
          << QString(128, u'x')
          << S(u"-") + QString(127, u'y')
          // Characters at the edges of what the two libraries turn into one another.
          << S(u"nul \u0000 inside") << S(u"\ufeffmark first") << S(u"not \ufffe a character")
          << S(u"not \uffff either") << S(u"private \U0010FFFD last") << QString(1, QChar(0xD800))
          << S(u"lone ") + QChar(0xDC00) + S(u" low");
    return texts;
}

// A book of quotes of every kind: awkward texts in every field, credit notes, huge and tiny
// fees and rates, rates a deal can't take, currencies of 0, 2 and 3 decimals and one the
// program doesn't know, no engagement date, and every kind of deal on a third of them.
void FillVariedBook(SqliteQuoteStore& store) {
    const QStringList texts = VariedTexts();
    const std::vector<DealCase> deals = DealCases();
    const RateValue fees[] = {1000.1L, -1234.5678L, 1e20L,  1e-30L, 123456789012345678.0L,
                              0.0001L, 1e6L,        250.01L};
    const RateValue rates[] = {15, 12.34567L, 0, 1e-7L, 99.9999L};
    const char* currencies[] = {"GBP", "EUR", "JPY", "BHD", "XTS"};
    std::vector<Quote> batch;
    for (int i = 0; i < 1500; ++i) {
        const DealCase& deal = deals[i % deals.size()];
        Quote quote = PlainQuote(i, 1000, "GBP");
        if (i % 3 == 0) {
            quote = PlainQuote(i, deal.fee, deal.currency);
            quote.Deal = deal.deal;
        } else {
            quote.CurrencyCode = QString::fromLatin1(currencies[i % std::size(currencies)]);
            quote.Deal.Currency = quote.CurrencyCode.toStdString();
            quote.Deal.NetOfTax = i % 4 == 1;
            quote.Inputs.ArtisteVatRegistered = i % 5 == 0;
            quote.Inputs.AgentVatRegistered = i % 7 == 0;
            quote.Inputs.RoundUp = i % 2 == 0;
            quote.Inputs.RoundUpStep = i % 11 == 0 ? -25 : 100;
            quote.Inputs.CalculationType = i % 2 ? ctGross : ctNett;
            quote.Results = CalculateFees(quote.Inputs);
            if (i % 13 == 0)
                quote.Results = {INT64_MIN, INT64_MAX, 5, -5, 0, 10000000, -1};
            // Kept as given, whatever the amounts: the book keeps what it is told.
            quote.Inputs.Fee = fees[i % std::size(fees)];
            quote.Inputs.CommissionRate = rates[i % std::size(rates)];
            quote.Inputs.ArtisteVatRate = rates[(i + 1) % std::size(rates)];
            quote.Inputs.AgentVatRate = 17.5L;
        }
        for (DealExpense& expense : quote.Deal.Expenses)
            expense.Label = texts[(i + 2) % texts.size()].toStdString();
        const auto at = [&](int k) { return texts[(i + k) % texts.size()]; };
        quote.Reference = at(0);
        quote.Artiste = at(1);
        quote.Client = at(2);
        quote.Venue = at(3);
        quote.Notes = at(4);
        if (i % 17 == 0)
            quote.EngagementDate = QDate();
        if (i % 19 == 0)
            quote.EngagementDate = QDate(9999, 12, 31);
        quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        quote.SavedAt = UtcTime(QDate(2001, 2, 28), QTime(23, 59, 59, i % 1000));
        quote.ChangedAt = i % 23 == 0 ? UtcTime(QDate(9999, 12, 31), QTime(0, 0)) : quote.SavedAt;
        quote.RowVersion = 1 + i % 3;
        batch.push_back(quote);
    }
    const StoreStatus status = store.Undelete(batch);
    ASSERT_TRUE(status.Ok()) << status.Message.toStdString();
}

TEST(QuoteCsvRows, AVariedBookIsTheSameBytesAsItsQuotesWrittenOneByOne) {
    BookFolder book;
    SqliteQuoteStore store(book.path);
    FillVariedBook(store);

    const QuoteQuery queries[] = {
        {},
        {{}, {}, {}, QuoteSort::Artiste, true},
        {{}, {}, {}, QuoteSort::GrossFee, false},
        {{}, {}, {}, QuoteSort::SavedAt, true},
        {{}, QDate(2020, 1, 1), QDate(2024, 12, 31), QuoteSort::EngagementDate, true},
        {S(u"zo"), {}, {}, QuoteSort::Artiste, true},
        {S(u"o'brien"), QDate(2020, 1, 1), QDate(2024, 12, 31), QuoteSort::GrossFee, false},
        {S(u"café"), {}, {}, QuoteSort::Reference, false},
        {S(u"nobody at all"), {}, {}, QuoteSort::EngagementDate, false},
    };
    for (const QuoteQuery& query : queries) {
        SCOPED_TRACE(query.Search.toStdString());
        const CsvFiles expected = AQuoteAtATime(store, query);
        const CsvFiles written = Exported(store, query);
        EXPECT_TRUE(written.Quotes == expected.Quotes);
        EXPECT_TRUE(written.Lines == expected.Lines);
        if (query.Search.isEmpty() && !query.From.isValid()) {
            // Several blocks, and rows of both kinds: those with deal terms read as quotes.
            EXPECT_GT(expected.Quotes.size(), 4 << 18);
            EXPECT_GT(store.LastCsvRows().Straight, 500);
            EXPECT_GT(store.LastCsvRows().AsQuotes, 400);
            EXPECT_TRUE(store.LastCsvRows().Held);
        }
    }
}

// A book bigger than an export may hold is read along the list's index instead, the bytes the
// same: found out early, foretold by the first thousand rows (this book's rows written straight
// come to about 63 % of its CSV), or held after all.
TEST(QuoteCsvRows, ABookTooBigToHoldIsWrittenTheSame) {
    BookFolder book;
    SqliteQuoteStore store(book.path);
    FillVariedBook(store);
    const QuoteQuery query{{}, {}, {}, QuoteSort::Venue, false};
    const CsvFiles expected = AQuoteAtATime(store, query);
    const auto size = static_cast<std::size_t>(expected.Quotes.size());
    for (const std::size_t held : {std::size_t{64} << 10, size / 2, std::size_t{1} << 30}) {
        SCOPED_TRACE(held);
        store.SetCsvHeldBytes(held);
        const CsvFiles written = Exported(store, query);
        EXPECT_TRUE(written.Quotes == expected.Quotes);
        EXPECT_TRUE(written.Lines == expected.Lines);
        EXPECT_EQ(store.LastCsvRows().Held, held > size);
        EXPECT_GT(store.LastCsvRows().AsQuotes, 400);
    }
    // The export's read has ended: a save is no part of it.
    ASSERT_OK(store.SaveNew(PlainQuote(2000, 1000, "GBP")));
    SqliteQuoteStore other(book.path);
    EXPECT_EQ(other.Count({}).Value, 1501);
}

// Values as another program or a hand may leave them: each row is written as its quote reads.
TEST(QuoteCsvRows, RowsEditedByHandAreWrittenAsTheirQuotesRead) {
    BookFolder book;
    SqliteQuoteStore store(book.path);
    for (int i = 0; i < 40; ++i)
        ASSERT_OK(store.SaveNew(PlainQuote(i, 1000 + i, "GBP")));
    {
        RawBook raw(book.path);
        const char* edits[] = {
            "UPDATE quotes SET fee = '17.50' WHERE n = 1",
            "UPDATE quotes SET fee = '1e+06', commission_rate = '1.0' WHERE n = 2",
            "UPDATE quotes SET commission_rate = 'abc' WHERE n = 3",
            "UPDATE quotes SET fee = '0012' WHERE n = 4",
            "UPDATE quotes SET engagement_date = '2024-2-3' WHERE n = 5",
            "UPDATE quotes SET engagement_date = '2023-02-29' WHERE n = 6",
            "UPDATE quotes SET engagement_date = '' WHERE n = 7",
            "UPDATE quotes SET saved_at = '2024-01-02T03:04:05.678+01:00' WHERE n = 8",
            "UPDATE quotes SET changed_at = '2024-01-02T24:00:00.000Z' WHERE n = 9",
            "UPDATE quotes SET calculation_type = 7 WHERE n = 10",
            "UPDATE quotes SET artiste_vat_registered = 2, round_up = '1' WHERE n = 11",
            "UPDATE quotes SET round_up_step = 4294967301 WHERE n = 12",
            "UPDATE quotes SET notes = CAST(X'66FF6F' AS TEXT) WHERE n = 13",
            "UPDATE quotes SET artiste = X'6869' WHERE n = 14",
            "UPDATE quotes SET client = 42 WHERE n = 15",
            "UPDATE quotes SET gross_fee = 12.5 WHERE n = 16",
            "UPDATE quotes SET currency = 'JPY', deal_expenses = '[]' WHERE n = 17",
            "UPDATE quotes SET deposit_due_date = '2027-01-01', exchange_rate = '2' WHERE n = 18",
            "UPDATE quotes SET fee = '123456789012345678.5' WHERE n = 19",
            "UPDATE quotes SET fee = '-0' WHERE n = 20",
            // An empty deposit or base currency is a term all the same, unlike empty lines.
            "UPDATE quotes SET deposit_percent = '' WHERE n = 21",
            "UPDATE quotes SET deposit_amount = '', deposit_days_before = 3 WHERE n = 22",
            "UPDATE quotes SET exchange_currency = '', exchange_rate = '1.5' WHERE n = 23",
            "UPDATE quotes SET deal_withholdings = '' WHERE n = 24",
        };
        for (const char* edit : edits)
            ASSERT_TRUE(raw.Exec(QString::fromLatin1(edit))) << edit;
    }
    const CsvFiles expected = AQuoteAtATime(store, {});
    const CsvFiles written = Exported(store, {});
    EXPECT_EQ(written.Quotes.toStdString(), expected.Quotes.toStdString());
    EXPECT_TRUE(written.Lines == expected.Lines);
    EXPECT_GT(store.LastCsvRows().Straight, 20);
    EXPECT_GT(store.LastCsvRows().AsQuotes, 5);
}

} // namespace
