// The CSV export and the clipboard's tab-separated rows: read back by Python's csv module and
// compared cell by cell, with formula-like text kept as text and amounts exact.
#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DealCsv.h"
#include "ExactNumber.h"
#include "QuoteBook.h"
#include "QuoteCsv.h"
#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

// Quotes with awkward text in every text field, negative and extreme amounts, and a quote
// with no engagement date.
std::vector<Quote> CsvQuotes(QuoteStore& store) {
    // Walks one list of texts through five fields, each field one step further along and wrapping
    // at the end. With n texts, quote 0 takes texts 0 to 4 and quote n-1 takes n-1, 0, 1, 2 and 3,
    // so each text is tried once in each field. The quotes come back in the order saved.
    QStringList texts = AwkwardTexts();
    texts << S(u"-starts with minus") << S(u"+44 20 7946 0000") << S(u"@handle")
          << S(u"\tstarts with a tab") << S(u"\rstarts with CR") << S(u"a,b") << S(u"\"")
          << S(u"£1,000 — Zoë");
    std::vector<Quote> quotes;
    for (int i = 0; i < texts.size(); ++i) {
        Quote quote = SampleQuote(i, i % 2 ? -1234.5678L : 1000.1L);
        auto at = [&](int k) { return texts[(i + k) % texts.size()]; };
        quote.Reference = at(0);
        quote.Artiste = at(1);
        quote.Client = at(2);
        quote.Venue = at(3);
        quote.Notes = at(4);
        if (i == 2)
            quote.EngagementDate = QDate();
        // Amounts count ten-thousandths, so 12139600 is 1213.96 and -12139625 is -1213.9625. They
        // needn't agree with the fee, since the book keeps the results it is given.
        quote.Results.GrossFee = i % 2 ? -12139625 : 12139600;
        // Replaces the whole set of results, the gross fee just set included, with values that
        // reach both ends of the 64-bit range, so it must come after that line.
        if (i == 3)
            quote.Results = {INT64_MIN, INT64_MAX, 5, -5, 0, 10000000, -1};
        quote.CurrencyCode = i % 2 ? S(u"EUR") : S(u"GBP");
        const StoreResult<Quote> saved = store.SaveNew(quote);
        EXPECT_TRUE(saved.Ok()) << saved.Status.Message.toStdString();
        quotes.push_back(saved.Value);
    }
    return quotes;
}

// Tagged apart from Exact cells, for text that the export may put an apostrophe in front of, as it
// does to =1+1.
QJsonObject Text(const QString& text) {
    return {{QStringLiteral("text"), text}};
}
QJsonObject Exact(const QString& text) {
    return {{QStringLiteral("exact"), text}};
}
QJsonObject Amount(MoneyAmount amount) {
    // JSON numbers pass through a double: give Python the count as text it reads as an int.
    return {{QStringLiteral("amount"), QString::number(amount)}};
}

// What each cell of a quote's row must read as, column by column.
QJsonArray ExpectedRow(const Quote& q) {
    // The cells stand in the order of HeaderNames and stop before Expenses; ExpectedRowWithTotals
    // adds the rest. A column added to the export has to be added at the same place in both, or
    // the cells after it are compared with their neighbours.
    const CalculationInputs& in = q.Inputs;
    const CalculationResults& out = q.Results;
    auto yes = [](bool b) { return Exact(b ? S(u"Yes") : S(u"No")); };
    auto rate = [](RateValue v) { return Exact(*PlainRateText(v)); };
    return {Text(q.Id), Text(q.Reference),
            Exact(q.EngagementDate.isNull() ? QString() : q.EngagementDate.toString(Qt::ISODate)),
            Text(q.Artiste), Text(q.Client), Text(q.Venue),
            Exact(in.CalculationType == ctNett ? S(u"Nett") : S(u"Gross")), rate(in.Fee),
            rate(in.CommissionRate), yes(in.ArtisteVatRegistered), rate(in.ArtisteVatRate),
            yes(in.AgentVatRegistered), rate(in.AgentVatRate), yes(in.RoundUp),
            Exact(QString::number(in.RoundUpStep)), Amount(out.GrossFee), Amount(out.GrossFeeVat),
            Amount(out.TotalFee), Amount(out.Commission), Amount(out.CommissionVat),
            Amount(out.TotalCommission), Amount(out.NettFee), Text(q.CurrencyCode), Text(q.Notes),
            Exact(q.SavedAt.toString(Qt::ISODateWithMs)),
            Exact(q.ChangedAt.toString(Qt::ISODateWithMs)),
            // These quotes have no deal: no terms, and totals worked out from the amounts alone
            // (the deal's own test holds their values), read back as written.
            Exact(S(u"No")), Exact({}), Exact({}), Exact({}), Exact({}), Text({}), Exact({}),
            Exact({})};
}

QJsonArray ExpectedRowWithTotals(const Quote& q) {
    QJsonArray row = ExpectedRow(q);
    for (const CsvCell& cell : DealTotalCells(q))
        row.append(cell.Number ? Exact(cell.Text) : Text(cell.Text));
    return row;
}

// Cells are found by position, so this order is part of what is tested: index 15, for one, is the
// gross fee that the clipboard test reads.
const QStringList HeaderNames{
    S(u"Identifier"), S(u"Reference"), S(u"Engagement date"), S(u"Artiste"), S(u"Client"),
    S(u"Venue"), S(u"Calculation type"), S(u"Fee"), S(u"Commission rate"),
    S(u"Artiste VAT registered"), S(u"Artiste VAT rate"), S(u"Agent VAT registered"),
    S(u"Agent VAT rate"), S(u"Round up"), S(u"Round up step"), S(u"Gross fee"), S(u"Gross fee VAT"),
    S(u"Total fee"), S(u"Commission"), S(u"Commission VAT"), S(u"Total commission"), S(u"Nett fee"),
    S(u"Currency"), S(u"Notes"), S(u"Saved at"), S(u"Changed at"),
    // The deal's terms and totals, after today's columns.
    S(u"Net of tax"), S(u"Deposit percent"), S(u"Deposit amount"), S(u"Deposit due date"),
    S(u"Deposit days before"), S(u"Base currency"), S(u"Exchange rate"), S(u"Exchange rate date"),
    S(u"Expenses"), S(u"Expenses VAT"), S(u"Commission on expenses"),
    S(u"Commission on expenses VAT"), S(u"Withholding"), S(u"Invoice total"), S(u"Client pays"),
    S(u"Client cost"), S(u"Agency total"), S(u"Artiste due"), S(u"Deposit"),
    S(u"Deposit withholding"), S(u"Deposit payable"), S(u"Balance"), S(u"Balance withholding"),
    S(u"Balance payable"), S(u"Base invoice total"), S(u"Base withholding"), S(u"Base client pays"),
    S(u"Base agency total"), S(u"Base artiste due"), S(u"Deal problem")};

// Runs check_csv.py on an export; its output, and whether it passed.
std::pair<bool, QString> CheckWithPython(const QString& csv, const QJsonArray& expected,
                                         const QString& folder) {
    const QString json = folder + S(u"/expected.json");
    QFile file(json);
    // QFile buffers what it is given, so a write can succeed and the disk still refuse it; the
    // flush brings such a failure out here, before Python reads a file cut short.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(expected).toJson()) < 0 ||
        !file.flush())
        return {false, S(u"could not write ") + json};
    file.close();
    QProcess python;
    // Merging the channels puts a Python traceback, which goes to stderr, into the output that a
    // failed test prints.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(S(u"python3"), {QStringLiteral(CHECK_CSV_SCRIPT), csv, json});
    if (!python.waitForFinished(60000))
        return {false, S(u"python3 did not run: ") + python.errorString()};
    // The exit code means something only after a normal exit, so a crash counts as a failure
    // whatever the code reads.
    return {python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
            QString::fromUtf8(python.readAll())};
}

class CsvReadBack : public ::testing::Test {
protected:
    // Declared before the store: members are destroyed in reverse, so the store goes before the
    // folder that holds its file is removed.
    BookFolder book;
    SqliteQuoteStore store{book.path};
};

TEST_F(CsvReadBack, AnExportOfTheBookReadsBackCellForCell) {
    const std::vector<Quote> quotes = CsvQuotes(store);
    const QString csv = book.dir.filePath(S(u"export.csv"));
    {
        // The block closes the file, which writes out what QFile still buffers, before Python
        // opens it.
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // No search and no dates, so the whole book; the last false asks for ascending order,
        // which the sort below expects.
        const StoreStatus status =
            ExportQuotesCsv(store, {{}, {}, {}, QuoteSort::SavedAt, false}, file);
        ASSERT_TRUE(status.Ok()) << status.Message.toStdString();
    }
    QJsonArray expected;
    QJsonArray header;
    for (const QString& name : HeaderNames)
        header.append(Exact(name));
    expected.append(header);
    // In the order saved (the times may tie, and ties keep that order).
    std::vector<Quote> ordered = quotes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Quote& a, const Quote& b) { return a.SavedAt < b.SavedAt; });
    for (const Quote& quote : ordered)
        expected.append(ExpectedRowWithTotals(quote));
    const auto [passed, output] = CheckWithPython(csv, expected, book.dir.path());
    EXPECT_TRUE(passed) << output.toStdString();
}

TEST_F(CsvReadBack, ASelectionReadsBackToo) {
    const std::vector<Quote> quotes = CsvQuotes(store);
    // Given latest first, and the rows must keep that order. Quote 3 brings the extreme amounts;
    // quote 7 exists because CsvQuotes adds eight texts of its own.
    const std::vector<Quote> selection{quotes[7], quotes[3], quotes[0]};
    const QString csv = book.dir.filePath(S(u"selection.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteQuotesCsv(selection, file).Ok());
    file.close();
    QJsonArray expected;
    QJsonArray header;
    for (const QString& name : HeaderNames)
        header.append(Exact(name));
    expected.append(header);
    for (const Quote& quote : selection)
        expected.append(ExpectedRowWithTotals(quote));
    const auto [passed, output] = CheckWithPython(csv, expected, book.dir.path());
    EXPECT_TRUE(passed) << output.toStdString();
}

// gtest builds the fixture anew for each test, so each starts with an empty book; the row counts
// below depend on that.
class QuoteCsvTest : public ::testing::Test {
protected:
    BookFolder book;
    SqliteQuoteStore store{book.path};
};

TEST_F(QuoteCsvTest, TheBytesAreUtf8WithAMarkAndQuotedOnlyWhereNeeded) {
    Quote quote = SampleQuote(1);
    quote.Artiste = S(u"Zoë \"Z\" Adams");
    quote.Client = S(u"Plain");
    quote.Venue = S(u"=1+1");
    quote.Reference = S(u"a,b");
    quote.Notes = S(u"two\nlines");
    quote.Results.NettFee = -12139625;
    const Quote saved = store.SaveNew(quote).Value;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteQuotesCsv({saved}, buffer).Ok());
    const QByteArray bytes = buffer.data();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "Identifier,Reference,Engagement date,"));
    // One for the header and one for the quote. The newline inside the notes stays a bare LF;
    // turned into CRLF, it would make the count 3.
    EXPECT_EQ(bytes.count("\r\n"), 2);
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(S(u",\"a,b\",")));
    // Quotation marks inside a cell are doubled and the cell is quoted, while =1+1 gets only an
    // apostrophe. The commas on either side show where the cells end.
    EXPECT_TRUE(text.contains(S(u",\"Zoë \"\"Z\"\" Adams\",Plain,'=1+1,")));
    EXPECT_TRUE(text.contains(S(u",\"two\nlines\",")));
    EXPECT_TRUE(text.contains(S(u",-1213.9625,GBP,"))); // a negative amount stays a number
}

TEST_F(QuoteCsvTest, TheWholeBookIsExportedOneQuoteAtATime) {
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(store.SaveNew(SampleQuote(i)).Ok());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportQuotesCsv(store, {}, buffer).Ok());
    EXPECT_EQ(buffer.data().count("\r\n"), 501);
    // Only the search's quotes.
    QBuffer found;
    found.open(QIODevice::WriteOnly);
    ASSERT_TRUE(
        ExportQuotesCsv(store, {S(u"Artiste 49"), {}, {}, QuoteSort::Artiste, false}, found).Ok());
    EXPECT_EQ(found.data().count("\r\n"), 1 + 11); // 49 and 490 to 499
}

TEST_F(QuoteCsvTest, AWriteThatFailsIsReported) {
    ASSERT_TRUE(store.SaveNew(SampleQuote(1)).Ok());
    // /dev/full opens like an ordinary file but refuses what is written with a disk-full error. An
    // export this small can sit in QFile's buffer, so the failure may first show at a flush, and
    // the export has to notice it before it returns.
    QFile full(S(u"/dev/full"));
    if (!full.exists())
        GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    const StoreStatus status = ExportQuotesCsv(store, {}, full);
    EXPECT_EQ(status.Error, StoreError::Failed);
    EXPECT_FALSE(status.Message.isEmpty());
}

TEST_F(QuoteCsvTest, TheClipboardsRowsAreCellsWithoutTabsOrNewlines) {
    Quote quote = SampleQuote(1);
    quote.Artiste = S(u"tab\there");
    // A CRLF counts as one break and becomes one space, as does a lone LF or CR.
    quote.Client = S(u"crlf\r\nand lf\nand cr\r.");
    quote.Venue = S(u"-minus");
    quote.Reference = S(u"\tleading tab");
    quote.Results.GrossFee = -12139625;
    const Quote saved = store.SaveNew(quote).Value;
    const QString text = QuotesTabText({saved, saved});
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 4); // the header, two rows, and the empty text after the last newline
    EXPECT_EQ(lines[0].split(u'\t'), HeaderNames);
    EXPECT_TRUE(lines[3].isEmpty());
    const QStringList cells = lines[1].split(u'\t');
    // A tab left inside a cell would add a cell here, as a newline left in one would add a line
    // above.
    ASSERT_EQ(cells.size(), HeaderNames.size());
    // The tab became a space, yet the apostrophe for a text that starts with a tab is still there.
    EXPECT_EQ(cells[1], S(u"' leading tab"));
    EXPECT_EQ(cells[3], S(u"tab here"));
    EXPECT_EQ(cells[4], S(u"crlf and lf and cr ."));
    EXPECT_EQ(cells[5], S(u"'-minus"));
    // A minus sign that begins a number gets no apostrophe, unlike the one that begins the venue's
    // text.
    EXPECT_EQ(cells[15], S(u"-1213.9625"));
    EXPECT_EQ(lines[2], lines[1]);
}

} // namespace
