// The quote book on this computer: one SQLite file, made at the first save, readable by its
// owner alone.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "SqlQuoteStore.h"

class SqliteQuoteStore : public SqlQuoteStore {
    Q_DECLARE_TR_FUNCTIONS(SqliteQuoteStore)

public:
    // The version of book file this program writes: the server's steps and the file's part
    // here, where the file has its search index.
    static constexpr int SchemaVersion = 4;

    // How long a save waits for another program's lock before it reports Locked.
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // $XDG_DATA_HOME/varnaby/quotes.sqlite (~/.local/share/varnaby/quotes.sqlite).
    static QString DefaultPath();

    // The book at `path`. Nothing is read or made until the first call that needs the book,
    // and the file (and its folder) only at the first save.
    explicit SqliteQuoteStore(QString path = DefaultPath(),
                              int busyTimeoutMs = DefaultBusyTimeoutMs);

    const QString& Path() const { return path_; }
    QString Location() const override;
    QString UserName() const override;

    StoreStatus Open() override;
    // Reads every page of the book and its indexes: Corrupt when one is damaged. A fifth of a
    // second for 100,000 quotes.
    StoreStatus Check() override;
    // Renames a damaged book (with its write-ahead log) to an unused name beside it, never
    // deleting a byte, so that the next save starts a new book. The new name, when Ok. A link,
    // or a file that is not a book, is refused as NotABook.
    StoreResult<QString> MoveAside() override;

    // How a search's quotes are read. Up to Sorted found, they are fetched and sorted for a page;
    // beyond it, a page is read along the sort column's index, picking the quotes found as they
    // come (a few hundred index entries for a page). They are kept (and counted) up to Kept;
    // beyond it they are a good share of the book, each quote's key is tested as it comes along
    // the index, and the count stops at its limit. A test's small book takes every way with
    // small limits.
    struct HitLimits {
        std::int64_t Sorted = 2000;
        std::int64_t Kept = 10'000;
    };
    void SetHitLimits(HitLimits limits);

    // The rows of the list stepped through with SQLite's own library on this connection, their
    // stored text and numbers written straight into the CSV. None where that library is not
    // the driver's own (loaded apart from it), and for another version's book.
    std::optional<StoreStatus> WriteCsvRows(const QuoteQuery& query,
                                            QuoteCsvWriter& writer) override;
    // How the last such export wrote its rows: straight, or read as quotes (a deal's with
    // terms of its own, or a value the program doesn't write as it found it).
    // And whether they were held, the whole book read in its own order to be written in the
    // list's.
    struct CsvRows {
        std::int64_t Straight = 0;
        std::int64_t AsQuotes = 0;
        bool Held = false;
    };
    CsvRows LastCsvRows() const { return csvRows_; }
    // The most bytes of rows an export holds; a bigger book is read along the list's index.
    void SetCsvHeldBytes(std::size_t bytes) { csvHeldBytes_ = bytes; }

protected:
    StoreStatus BeginWrite(bool create) override;
    StoreStatus Failure(const QSqlError& error, const QString& doing) override;
    QString BeginSql() const override;
    StoreResult<Source> SourceOf(const QuoteQuery& query, SourceUse use) override;
    StoreStatus ReadOnlyStatus() const override;
    void Committed() override { ++writes_; }
    int BookVersion() const override { return SchemaVersion; }

private:
    // A read-only connection is made so as to leave no file beside the book.
    StoreStatus OpenConnection(bool readOnly);
    StoreStatus NotABookStatus() const;
    StoreStatus CreateFile();
    void Close();
    int SystemErrno() const;
    // Finds a search's quotes into the connection's temp.hits, hitCount_ of them, stopping
    // when there are more than it keeps (hitsComplete_ false then).
    StoreStatus FindHits(const QuoteQuery& query);
    // After the first hits of a search of the index, more than a sorted page takes: the rest
    // too when they are no more than kept, or only their count when they are more.
    StoreStatus FindMoreHits(const QString& folded);
    // How many quotes at least hold a short text, when the index's runs show more than are
    // kept; 0 otherwise.
    std::int64_t RunsAtLeast(const QString& folded);

    QString path_;
    int busyTimeoutMs_;
    QString userName_;
    std::int64_t writes_ = 0; // commits made through this store
    bool hitsTable_ = false;
    QString hitsPattern_; // what temp.hits holds the quotes of, when not empty
    std::int64_t hitsDataVersion_ = -1;
    std::int64_t hitsWrites_ = -1;
    std::int64_t hitCount_ = 0;
    bool hitsComplete_ = true;
    // Where a short search stopped reading the keys, when it did: those up to it have been
    // read, hitCount_ of them holding the text, and its count reads on from the next.
    std::int64_t lastHit_ = 0;
    // How many a short search's quotes are at least, when more than those kept: read from the
    // runs of the index that start with its text.
    std::int64_t hitsAtLeast_ = 0;
    HitLimits limits_;
    CsvRows csvRows_;
    std::size_t csvHeldBytes_ = std::size_t{128} << 20;
};
