// The book's version and its upgrades, on real files: an older book is brought up to date in
// one transaction, and a book from a newer program is read but never written.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "QuoteBook.h"
#include "QuoteSamples.h"
#include "QuoteSchema.h"
#include "SqliteQuoteStore.h"

namespace {

// Takes the whole file, so one changed byte anywhere gives another digest. A file that can't be
// opened gives an empty array instead of the 32 bytes of a SHA-256 digest.
QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Takes a book this program made back to version 2, as that version's program made it: no
// deals, no artistes' terms.
void BackToVersionTwo(const RawBook& raw) {
    // SQLite's ALTER TABLE drops one column per statement, hence the loop. A failed ASSERT in this
    // helper returns from the helper alone: the test is marked failed, but its caller goes on.
    for (const char16_t* column :
         {u"deal_expenses", u"deal_withholdings", u"net_of_tax", u"deposit_percent",
          u"deposit_amount", u"deposit_due_date", u"deposit_days_before", u"exchange_currency",
          u"exchange_rate", u"exchange_date"})
        ASSERT_TRUE(raw.Exec(S(u"ALTER TABLE quotes DROP COLUMN ") + S(column)));
    ASSERT_TRUE(raw.Exec(S(u"DROP TABLE artistes")));
    // The upgrade starts from the number in user_version, so it has to be put back along with the
    // tables. Left at the current version, the book would look up to date and the dropped columns
    // would never be added again.
    ASSERT_TRUE(raw.Exec(S(u"PRAGMA user_version = 2")));
}

class QuoteSchemaTest : public ::testing::Test {
protected:
    BookFolder book;

    // A book with one quote, then closed (its log folded back into the file).
    Quote MakeBook() {
        // SaveNew opens the book itself, and here creates it too, with no call to Open first. The
        // store is destroyed on return, so the tests that digest the file or open it by another
        // connection start from a closed book.
        SqliteQuoteStore store(book.path);
        return store.SaveNew(SampleQuote(1)).Value;
    }
};

TEST_F(QuoteSchemaTest, AnEmptyDatabaseFileIsBroughtUpToDate) {
    // A file another tool made: a database of version 0 with a table of its own.
    {
        // SQLite creates a missing database file but not a missing folder, so the folder has to be
        // there before the raw connection opens.
        QDir().mkpath(QFileInfo(book.path).absolutePath());
        RawBook raw(book.path);
        // SQLite writes nothing to a new file until a statement needs it. Creating this table
        // makes it a real database, while user_version keeps its default of 0.
        ASSERT_TRUE(raw.Exec(S(u"CREATE TABLE something_else (x)")));
    }
    SqliteQuoteStore store(book.path);
    ASSERT_TRUE(store.Open().Ok());
    EXPECT_EQ(store.FileVersion(), SqliteQuoteStore::SchemaVersion);
    EXPECT_TRUE(store.SaveNew(SampleQuote(1)).Ok());
    RawBook raw(book.path);
    // Read through a second connection, so this checks what is in the file and not what the store
    // remembers.
    EXPECT_EQ(raw.Column(S(u"PRAGMA user_version")),
              QStringList{QString::number(SqliteQuoteStore::SchemaVersion)});
    EXPECT_EQ(raw.Column(S(u"SELECT count(*) FROM something_else")), QStringList{S(u"0")});
}

TEST_F(QuoteSchemaTest, AnOlderBookIsUpgradedStepByStepAndKeepsItsQuotes) {
    const Quote saved = MakeBook();
    // A later program's step, on the book this one wrote.
    std::vector<MigrationStep> steps = Migrations();
    // Migrate runs the steps that lie beyond the version it is given, so on a current book this
    // added one is the only one to run. SQLite accepts a new NOT NULL column on a table only with
    // a default that isn't null, and that default fills the row already there.
    steps.push_back([](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.exec(S(u"ALTER TABLE quotes ADD COLUMN tour TEXT NOT NULL DEFAULT ''"));
        return query.lastError();
    });
    RawBook raw(book.path);
    QSqlDatabase db = raw.Db();
    // Takes the write lock before the version is read, so no other connection can upgrade the book
    // between the reading and the steps. Migrate works inside this transaction and leaves the
    // commit to its caller.
    ASSERT_TRUE(raw.Exec(S(u"BEGIN IMMEDIATE")));
    QSqlError error;
    const int from = ReadUserVersion(db, &error);
    EXPECT_EQ(from, SqliteQuoteStore::SchemaVersion);
    ASSERT_FALSE(Migrate(db, from, steps).isValid());
    ASSERT_TRUE(raw.Exec(S(u"COMMIT")));
    EXPECT_EQ(raw.Column(S(u"PRAGMA user_version")),
              QStringList{QString::number(SqliteQuoteStore::SchemaVersion + 1)});
    EXPECT_EQ(raw.Column(S(u"SELECT tour FROM quotes")), QStringList{QString()});
    EXPECT_EQ(raw.Column(S(u"SELECT id FROM quotes")), QStringList{saved.Id});
}

TEST_F(QuoteSchemaTest, AVersionOneBookKeepsItsQuotesAndNamesNobodyAsTheirSaver) {
    Quote saved = MakeBook();
    {
        // The book as the first version wrote it: no names of savers.
        RawBook raw(book.path);
        // The later additions are undone first. BackToVersionTwo sets the version to 2, so the 1
        // below has to be written after it.
        ASSERT_TRUE(WithoutSearchIndex(raw));
        BackToVersionTwo(raw);
        ASSERT_TRUE(raw.Exec(S(u"ALTER TABLE quotes DROP COLUMN saved_by")));
        ASSERT_TRUE(raw.Exec(S(u"ALTER TABLE quotes DROP COLUMN changed_by")));
        ASSERT_TRUE(raw.Exec(S(u"PRAGMA user_version = 1")));
    }
    SqliteQuoteStore store(book.path);
    ASSERT_TRUE(store.Open().Ok());
    EXPECT_EQ(store.FileVersion(), SqliteQuoteStore::SchemaVersion);
    // The quote was saved with a user's name, but that went with the dropped columns and no
    // upgrade can bring it back. The expected quote therefore has both names emptied before the
    // comparison.
    saved.SavedBy.clear();
    saved.ChangedBy.clear();
    EXPECT_TRUE(store.Get(saved.Id).Value == saved);
    Quote changed = saved;
    changed.Notes = S(u"changed after the upgrade");
    const StoreResult<Quote> updated = store.Update(changed);
    ASSERT_TRUE(updated.Ok()) << updated.Status.Message.toStdString();
    EXPECT_EQ(updated.Value.SavedBy, QString());
    EXPECT_EQ(updated.Value.ChangedBy, store.UserName());
    // Without this, an empty user name would let the check of ChangedBy above pass with nobody
    // signed.
    EXPECT_FALSE(store.UserName().isEmpty());
    EXPECT_TRUE(store.Get(saved.Id).Value == updated.Value);
}

TEST_F(QuoteSchemaTest, AFailedStepLeavesTheBookAsItWas) {
    MakeBook();
    const QByteArray before = Digest(book.path);
    std::vector<MigrationStep> steps = Migrations();
    // The first statement succeeds and the second fails, so the test shows that finished work is
    // undone too. lastError tells only of the latest exec, so the failing statement has to come
    // last.
    steps.push_back([](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.exec(S(u"CREATE TABLE tours (name TEXT)"));
        query.exec(S(u"CREATE TABLE quotes (clash)")); // fails: the table exists
        return query.lastError();
    });
    {
        RawBook raw(book.path);
        QSqlDatabase db = raw.Db();
        ASSERT_TRUE(raw.Exec(S(u"BEGIN IMMEDIATE")));
        EXPECT_TRUE(Migrate(db, SqliteQuoteStore::SchemaVersion, steps).isValid());
        // Migrate reports the error but leaves the transaction open, and the caller rolls it back.
        // In SQLite user_version is part of the transaction, so it returns to its old value with
        // the tables.
        ASSERT_TRUE(raw.Exec(S(u"ROLLBACK")));
        EXPECT_EQ(raw.Column(S(u"SELECT count(*) FROM sqlite_schema WHERE name = 'tours'")),
                  QStringList{S(u"0")});
        EXPECT_EQ(raw.Column(S(u"PRAGMA user_version")),
                  QStringList{QString::number(SqliteQuoteStore::SchemaVersion)});
    }
    // The raw connection is closed by the end of the block above, so the file is compared at rest,
    // as it was when first digested.
    EXPECT_EQ(Digest(book.path), before);
}

TEST_F(QuoteSchemaTest, ABookFromANewerProgramIsReadButNeverWritten) {
    const Quote saved = MakeBook();
    {
        RawBook raw(book.path);
        // Only the number is raised and the tables stay as they are, so the reads below have a
        // layout they know.
        ASSERT_TRUE(raw.Exec(
            QStringLiteral("PRAGMA user_version = %1").arg(SqliteQuoteStore::SchemaVersion + 1)));
    }
    const QByteArray before = Digest(book.path);
    {
        SqliteQuoteStore store(book.path);
        // ReadOnly comes back as an error although the book is open and can be read, so a caller
        // must not take every status that isn't Ok as a closed book.
        const StoreStatus opened = store.Open();
        EXPECT_EQ(opened.Error, StoreError::ReadOnly);
        EXPECT_TRUE(opened.Message.contains(S(u"newer version"))) << opened.Message.toStdString();
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.FileVersion(), SqliteQuoteStore::SchemaVersion + 1);

        // Reading works.
        EXPECT_TRUE(store.Get(saved.Id).Value == saved);
        EXPECT_EQ(store.Count({}).Value, 1);
        EXPECT_EQ(store.List({}, 0, 10).Value.size(), 1u);
        const QuoteQuery search{saved.Artiste, {}, {}, QuoteSort::Artiste, false};
        EXPECT_EQ(store.Count(search).Value, 1);
        EXPECT_EQ(store.List(search, 0, 10).Value.size(), 1u);
        EXPECT_EQ(store.UsedNames(NameField::Artiste).Value, QStringList{saved.Artiste});

        // Every write is refused, with the same message.
        Quote changed = saved;
        changed.Notes = S(u"changed");
        // A braced list is evaluated from left to right, so the five writes are tried in this
        // order before any result is looked at.
        const StoreStatus refusals[] = {
            store.SaveNew(SampleQuote(2)).Status,
            store.Update(changed).Status,
            store.Delete(saved.Id).Status,
            store.Undelete(saved),
            store.SetAgency({S(u"Agency"), {}, {}, {}, {}}),
        };
        for (const StoreStatus& refusal : refusals) {
            EXPECT_EQ(refusal.Error, StoreError::ReadOnly);
            EXPECT_EQ(refusal.Message, opened.Message);
        }
        EXPECT_EQ(store.Count({}).Value, 1);
    }
    EXPECT_EQ(Digest(book.path), before);
    RawBook raw(book.path);
    EXPECT_EQ(raw.Column(S(u"PRAGMA user_version")),
              QStringList{QString::number(SqliteQuoteStore::SchemaVersion + 1)});
}

} // namespace
