// A book file brought up to the indexed form while the program is killed at random moments:
// each time, the book is left in the old form or the new, whole, and opens.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

#include "IsoTime.h"
#include "QuoteBook.h"
#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

constexpr int BookSize = 20'000;
constexpr int Kills = 50;

// A book of the version before the index, of BookSize quotes, at `path`.
void MakeOldBook(const QString& path) {
    {
        SqliteQuoteStore store(path);
        std::vector<Quote> quotes;
        for (int i = 0; i < BookSize; ++i) {
            Quote quote = SampleQuote(i);
            quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            quote.Artiste = i % 7 == 0 ? S(u"Zoë O'Brien") : QStringLiteral("Artiste %1").arg(i);
            quote.SavedAt = UtcTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(i);
            quote.ChangedAt = quote.SavedAt;
            quote.RowVersion = 1;
            quotes.push_back(quote);
        }
        ASSERT_TRUE(store.Undelete(quotes).Ok());
    }
    RawBook raw(path);
    ASSERT_TRUE(WithoutSearchIndex(raw));
}

// How many keys hold `text` (folded), read from every key.
qint64 Holding(const RawBook& raw, const char16_t* pattern) {
    return raw
        .Column(QStringLiteral("SELECT count(*) FROM quote_search WHERE key LIKE '%1'")
                    .arg(QString::fromUtf16(pattern)))
        .value(0)
        .toLongLong();
}

// Checks a book after a kill: the old form or the new, whole; then that it opens and finds.
void CheckBook(const QString& path, const std::string& what, int& oldForm, int& newForm) {
    {
        RawBook raw(path);
        EXPECT_EQ(raw.Column(S(u"PRAGMA quick_check")), QStringList{S(u"ok")}) << what;
        EXPECT_EQ(raw.Column(S(u"SELECT count(*) FROM quotes")),
                  QStringList{QString::number(BookSize)})
            << what;
        const QStringList index =
            raw.Column(S(u"SELECT name FROM sqlite_schema WHERE name LIKE 'quote_index%' "
                         "AND type IN ('table', 'trigger') ORDER BY name"));
        const QString version = raw.Column(S(u"PRAGMA user_version")).value(0);
        if (version == QString::number(SqliteQuoteStore::SchemaVersion - 1)) {
            ++oldForm;
            EXPECT_EQ(index, QStringList{}) << what;
        } else {
            ++newForm;
            EXPECT_EQ(version, QString::number(SqliteQuoteStore::SchemaVersion)) << what;
            EXPECT_EQ(index.filter(S(u"quote_index_")).size(), 3 + 4) << what; // triggers, shadows
            EXPECT_TRUE(raw.Exec(S(u"INSERT INTO quote_index (quote_index, rank) "
                                   "VALUES ('integrity-check', 1)")))
                << what;
            EXPECT_EQ(raw.Column(S(u"SELECT count(*) FROM quote_index "
                                   "WHERE quote_index MATCH '\"zoe o''brien\"'"))
                          .value(0)
                          .toLongLong(),
                      Holding(raw, u"%zoe o''brien%"))
                << what;
        }
    }
    SqliteQuoteStore store(path);
    ASSERT_TRUE(store.Open().Ok()) << what;
    EXPECT_EQ(store.FileVersion(), SqliteQuoteStore::SchemaVersion) << what;
    EXPECT_EQ(store.Count({S(u"ZOE O'B"), {}, {}}).Value, (BookSize + 6) / 7) << what;
    EXPECT_EQ(store.Count({S(u"artiste 1999"), {}, {}}).Value, 9)
        << what; // 1999 and 19990 to 19999, less 19992 and 19999 (Zoë's)
}

TEST(KilledMigration, TheBookIsTheOldFormOrTheNewWholeAndOpens) {
    QTemporaryDir dir;
    const QString old = dir.filePath(S(u"old.sqlite"));
    MakeOldBook(old);
    if (HasFatalFailure())
        return;
    const QString path = dir.filePath(S(u"quotes.sqlite"));
    auto fresh = [&] {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QString::fromLatin1(suffix));
        return QFile::copy(old, path);
    };

    // Timed whole first, from the helper's start to the book's opening: the kills fall in there.
    ASSERT_TRUE(fresh());
    QElapsedTimer timer;
    timer.start();
    QProcess whole;
    whole.start(QStringLiteral(QUOTES_HELPER), {S(u"open"), path});
    ASSERT_TRUE(whole.waitForFinished(120000));
    const qint64 wholeMs = timer.elapsed();
    ASSERT_TRUE(whole.readAllStandardOutput().contains(
        QByteArray("opened ") + QByteArray::number(SqliteQuoteStore::SchemaVersion)));
    std::cerr << "migration of " << BookSize << " quotes, the helper's whole run: " << wholeMs
              << " ms\n";
    int oldForm = 0;
    int newForm = 0;
    CheckBook(path, "not killed", oldForm, newForm);

    // A run that ends before its kill (a busy machine runs faster at times) is run again with
    // another moment, until the kills are all made.
    std::mt19937 random(38);
    std::uniform_int_distribution<qint64> delayUs(0, wholeMs * 1000);
    int killed = 0;
    for (int run = 0; killed < Kills && run < Kills * 4; ++run) {
        ASSERT_TRUE(fresh());
        QProcess helper;
        helper.start(QStringLiteral(QUOTES_HELPER), {S(u"open"), path});
        ASSERT_TRUE(helper.waitForStarted(10000));
        QThread::usleep(static_cast<unsigned long>(delayUs(random)));
        helper.kill();
        ASSERT_TRUE(helper.waitForFinished(10000));
        if (helper.exitStatus() == QProcess::CrashExit)
            ++killed;
        CheckBook(path, "run " + std::to_string(run), oldForm, newForm);
    }
    EXPECT_EQ(killed, Kills);
    std::cerr << "left in the old form " << oldForm << " times, the new " << newForm - 1
              << " times\n";
}

} // namespace
