// Books of the version before the deal, a file and a server set up by that version's script,
// open with this program with nothing lost, and take a deal.
#include <QBuffer>
#include <QDir>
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

// The written columns of version 2 (those before the deal's), and a quote's search key as that
// version made it.
std::vector<const QuoteColumn*> VersionTwoColumns() {
    // Walks QuoteColumns() in its own order, so the result is right only while the deal's columns
    // stay after the earlier ones. The pointers lead into that table, which must outlive them.
    std::vector<const QuoteColumn*> columns;
    for (const QuoteColumn& column : QuoteColumns()) {
        // The first column version 2 lacked; the insert below would fail on a column its table
        // doesn't have.
        if (QLatin1String(column.Name) == QLatin1String("deal_expenses"))
            break;
        // Columns without a Bind have no value to write, and the functions below call Bind
        // unchecked.
        if (column.Value.Bind)
            columns.push_back(&column);
    }
    return columns;
}

// Folds each searched column's bound text and joins them in column order, so the key holds nothing
// of the deal.
QString VersionTwoSearchKey(const Quote& quote) {
    QStringList fields;
    for (const QuoteColumn* column : VersionTwoColumns())
        if (column->Searched)
            fields << FoldForSearch(column->Value.Bind(quote).toString());
    return fields.join(FieldSeparator);
}

// Puts quotes and the agency's details into a version 2 book as that version wrote them, through
// `db`, its tables named with `prefix`; the error, if any.
QString WriteVersionTwoBook(QSqlDatabase db, const QString& prefix, std::vector<Quote>& quotes,
                            const AgencyDetails& agency) {
    // Names and placeholders are gathered in the order in which the values are bound below;
    // another order would put values in the wrong columns.
    QStringList names, marks;
    for (const QuoteColumn* column : VersionTwoColumns()) {
        names << QString::fromLatin1(column->Name);
        marks << S(u"?");
    }
    QSqlQuery insert(db);
    for (Quote& quote : quotes) {
        // These fields are set in the caller's own quotes, so that it can look them up by Id and
        // compare each whole quote with what the upgraded book returns.
        quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        quote.SavedAt = QDateTime::currentDateTimeUtc();
        quote.ChangedAt = quote.SavedAt;
        quote.RowVersion = 1;
        // Only the prefix and the column names go into the text: "quotes" for a file,
        // "varnaby.quotes" for the server. The values are bound, so awkward texts need no quoting.
        insert.prepare(QStringLiteral("INSERT INTO %1quotes (%2) VALUES (%3)")
                           .arg(prefix, names.join(S(u", ")), marks.join(S(u", "))));
        for (const QuoteColumn* column : VersionTwoColumns())
            insert.addBindValue(column->Value.Bind(quote));
        if (!insert.exec())
            return insert.lastError().text();
        // The search row takes its n from the quote just inserted, found by its Id, so this must
        // follow that insert. The key is bound first because its placeholder stands first.
        insert.prepare(QStringLiteral("INSERT INTO %1quote_search (quote, key) SELECT n, ? FROM "
                                      "%1quotes WHERE id = ?")
                           .arg(prefix));
        insert.addBindValue(VersionTwoSearchKey(quote));
        insert.addBindValue(quote.Id);
        if (!insert.exec())
            return insert.lastError().text();
    }
    insert.prepare(QStringLiteral("INSERT INTO %1agency (id, name, address, telephone, email, "
                                  "vat_number) VALUES (1, ?, ?, ?, ?, ?)")
                       .arg(prefix));
    for (const QString& value :
         {agency.Name, agency.Address, agency.Telephone, agency.Email, agency.VatNumber})
        insert.addBindValue(value);
    return insert.exec() ? QString() : insert.lastError().text();
}

std::vector<Quote> OldQuotes() {
    std::vector<Quote> quotes;
    const QStringList texts = AwkwardTexts();
    for (int i = 0; i < 4; ++i) {
        // Quotes 0 and 2 have the fee 1000.1, quotes 1 and 3 -1234.5678, so fractions and negative
        // amounts go through the upgrade too.
        Quote quote = SampleQuote(i + 1, i % 2 ? -1234.5678L : 1000.1L);
        quote.Artiste = texts[i];
        quote.Notes = texts[(i + 4) % texts.size()];
        quote.CurrencyCode = i == 3 ? S(u"JPY") : S(u"GBP");
        quote.Deal.Currency = quote.CurrencyCode.toStdString();
        // Quote 2 has no date, so that an empty one is carried over as well.
        quote.EngagementDate = i == 2 ? QDate() : quote.EngagementDate;
        quotes.push_back(quote);
    }
    return quotes;
}

const AgencyDetails OldAgency{S(u"Varnaby Artistes"), S(u"1 High St\nLondon"),
                              S(u"+44 20 7946 0000"), S(u"desk@example.com"), S(u"GB123")};

// After opening an old book with this program: every old field the same, the old quotes found,
// and a deal and an artiste's terms can be saved.
void ExpectOpenedWithNothingLost(QuoteStore& store, const std::vector<Quote>& old) {
    for (const Quote& quote : old) {
        const StoreResult<Quote> read = store.Get(quote.Id);
        ASSERT_OK(read);
        EXPECT_TRUE(read.Value == quote) << quote.Artiste.left(40).toStdString();
    }
    EXPECT_EQ(store.Agency().Value, OldAgency);
    QuoteQuery search;
    // Exactly one of the four old quotes must match: none lost to the search, none found twice.
    search.Search = S(u"o'brien");
    EXPECT_EQ(store.Count(search).Value, 1);

    Quote changed = store.Get(old.front().Id).Value;
    // Case 1 is a GBP deal with an expense and the FEU withholding; the first old quote is in GBP
    // too, so the currencies agree.
    changed.Deal = DealCases()[1].deal;
    const StoreResult<Quote> updated = store.Update(changed);
    ASSERT_OK(updated);
    EXPECT_TRUE(store.Get(changed.Id).Value.Deal == changed.Deal);
    DealFigures figures;
    ASSERT_EQ(WorkOutQuoteDeal(updated.Value, figures), "");
    ASSERT_STATUS_OK(store.SaveArtiste({S(u"Zoë"), S(u"15"), false, {}, {}, {}}));
    EXPECT_EQ(store.Artistes().Value.size(), 1u);
}

TEST(QuoteDealBookUpgrade, AVersionTwoBookFileOpensWithNothingLost) {
    BookFolder book;
    std::vector<Quote> old = OldQuotes();
    {
        QDir().mkpath(QFileInfo(book.path).absolutePath());
        // The raw connection goes out of scope with this block, before the store opens the same
        // file.
        RawBook raw(book.path);
        QSqlDatabase db = raw.Db();
        ASSERT_TRUE(raw.Exec(S(u"BEGIN IMMEDIATE")));
        // The first two steps alone take an empty file from version 0 to 2; opening the store must
        // bring it the rest of the way.
        const std::vector<MigrationStep> versionTwo(Migrations().begin(), Migrations().begin() + 2);
        ASSERT_FALSE(Migrate(db, 0, versionTwo).isValid());
        ASSERT_EQ(WriteVersionTwoBook(db, {}, old, OldAgency), QString());
        ASSERT_TRUE(raw.Exec(S(u"COMMIT")));
    }
    for (Quote& quote : old)
        quote.SavedBy = quote.ChangedBy = QString(); // written by hand, as nobody
    SqliteQuoteStore store(book.path);
    ASSERT_STATUS_OK(store.Open());
    EXPECT_EQ(store.FileVersion(), SqliteQuoteStore::SchemaVersion);
    ExpectOpenedWithNothingLost(store, old);
}

TEST(QuoteServerDealBook, AServerSetUpByTheVersionTwoScriptIsBroughtUpToDateWithNothingLost) {
    PostgresServer* server = nullptr;
    QString why;
    server = PostgresServer::Shared(&why);
    if (!server)
        GTEST_SKIP() << why.toStdString();
    const QString database = server->NewEmptyDatabase();
    QString output;
    ASSERT_TRUE(server->Script(database, QStringLiteral(VERSION_TWO_SETUP_SCRIPT), &output))
        << output.toStdString();
    std::vector<Quote> old = OldQuotes();
    {
        // The superuser writes them, as the version 2 program wrote them.
        const QString name = S(u"old-writer");
        {
            // Qt wants every QSqlDatabase of a connection gone before removeDatabase, hence the
            // inner block around db.
            QSqlDatabase db = QSqlDatabase::addDatabase(S(u"QPSQL"), name);
            // A host name that is a folder's path makes the PostgreSQL client use the Unix socket
            // in it.
            db.setHostName(server->SocketFolder());
            db.setPort(server->Port());
            db.setDatabaseName(database);
            db.setUserName(S(u"postgres"));
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
            // EXPECT, not ASSERT, so that a failed write still closes and removes the connection.
            EXPECT_EQ(WriteVersionTwoBook(db, S(u"varnaby."), old, OldAgency), QString());
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // The rows were written over a connection as postgres, so that name is expected as the one who
    // saved and changed them.
    for (Quote& quote : old)
        quote.SavedBy = quote.ChangedBy = S(u"postgres");
    const ServerLocation where = TestServerLocation(*server, database);
    {
        // Before the new script runs, this program only reads it, as it was.
        const auto store = ServerStore(where);
        // Open returns ReadOnly as an error, yet the store still answers the reads below; the save
        // is what it refuses.
        EXPECT_EQ(store->Open().Error, StoreError::ReadOnly);
        EXPECT_EQ(store->FileVersion(), 2);
        EXPECT_TRUE(store->Get(old[1].Id).Value == old[1]);
        const StoreResult<std::vector<Quote>> listed = store->List({}, 0, 10);
        ASSERT_OK(listed);
        EXPECT_EQ(listed.Value.size(), old.size());
        EXPECT_EQ(store->SaveNew(old[1]).Error(), StoreError::ReadOnly);
    }
    ASSERT_TRUE(server->Script(database, QStringLiteral(VARNABY_SERVER_SETUP_SCRIPT), &output))
        << output.toStdString();
    // Running it again changes nothing.
    ASSERT_TRUE(server->Script(database, QStringLiteral(VARNABY_SERVER_SETUP_SCRIPT), &output))
        << output.toStdString();
    const auto store = ServerStore(where);
    ASSERT_STATUS_OK(store->Open());
    EXPECT_EQ(store->FileVersion(), QuoteStore::SchemaVersion);
    ExpectOpenedWithNothingLost(*store, old);
    // The accounts role reads the artistes' terms and may not change them.
    const auto accounts =
        ServerStore(TestServerLocation(*server, database, PostgresServer::Accountant));
    // The one artiste is the Zoë saved by ExpectOpenedWithNothingLost just above, so the save
    // below would change her terms.
    EXPECT_EQ(accounts->Artistes().Value.size(), 1u);
    EXPECT_FALSE(accounts->SaveArtiste({S(u"Zoë"), S(u"1"), false, {}, {}, {}}).Ok());
}

} // namespace
