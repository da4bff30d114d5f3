// The quote book: quotes kept in one SQLite file through Qt SQL, found again by search, and
// changed only by someone who saw the latest version. Plain data in and out; every call is
// synchronous and belongs to the thread that made the store.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "Quote.h"
#include "StoreError.h"

// The columns a list of quotes can be sorted by.
enum class QuoteSort {
    EngagementDate,
    Artiste,
    Client,
    Venue,
    Reference,
    CalculationType,
    GrossFee,
    TotalFee,
    NettFee,
    SavedAt,
};

// Which quotes a list shows, and in what order.
struct QuoteQuery {
    // Quotes whose artiste, client, venue, reference or notes hold this text, ignoring case and
    // accents; every quote when empty.
    QString Search;
    // Engagements on or after From and on or before To; a null date leaves that end open. A
    // range leaves out the quotes with no engagement date.
    QDate From;
    QDate To;
    QuoteSort Sort = QuoteSort::EngagementDate;
    bool Descending = false;
};

// The names a field of the save dialog completes from.
enum class NameField { Artiste, Client, Venue };

class QuoteStore {
public:
    // The book's version that this program writes. A book of a later version opens read-only.
    static constexpr int SchemaVersion = 1;
    // How long a save waits for another program's lock before it reports Locked.
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // $XDG_DATA_HOME/varnaby/quotes.sqlite (~/.local/share/varnaby/quotes.sqlite).
    static QString DefaultPath();

    // The book at `path`. Nothing is read or made until the first call that needs the book,
    // and the file (and its folder) only at the first save.
    explicit QuoteStore(QString path = DefaultPath(), int busyTimeoutMs = DefaultBusyTimeoutMs);
    ~QuoteStore();
    QuoteStore(const QuoteStore&) = delete;
    QuoteStore& operator=(const QuoteStore&) = delete;

    const QString& Path() const { return path_; }

    // Opens the book if its file exists, checks it and brings an older one up to date. Ok with
    // no file too (an empty book). A book written by a newer program opens, reads, and answers
    // ReadOnly (with the message to show) here and to every write. Each call below opens the
    // book first when it isn't open.
    StoreStatus Open();
    // Reads every page of the book and its indexes: Corrupt when one is damaged. A fifth of a
    // second for 100,000 quotes, so not part of Open: run it once the window shows its rows.
    StoreStatus Check();
    // True once Open found a book this program may only read.
    bool IsReadOnly() const { return readOnly_; }
    // The book file's schema version as found; 0 with no file.
    int FileVersion() const { return fileVersion_; }

    // Saves `quote` as a new one: a new identifier, the saved and changed times now, row
    // version 1. What the book now holds is returned.
    StoreResult<Quote> SaveNew(const Quote& quote);
    // Replaces the quote of `quote.Id` with `quote`, if the book's row version is still
    // `quote.RowVersion`; otherwise Conflict (or NotFound when it is gone) and nothing changes.
    // The row version rises by one and the changed time is now; the saved time stays.
    StoreResult<Quote> Update(const Quote& quote);
    StoreResult<Quote> Get(const QString& id);
    // Removes the quote and returns it whole, for Undelete.
    StoreResult<Quote> Delete(const QString& id);
    // Removes every quote of a selection at once, or none when one of them is not there.
    StoreResult<std::vector<Quote>> Delete(const QStringList& ids);
    // Puts a quote back exactly as it was, identifier, times and row version included;
    // DuplicateId when the book holds one with that identifier.
    StoreStatus Undelete(const Quote& quote);
    // Puts back several at once, all or none (a selection's undo, or quotes from another book).
    StoreStatus Undelete(const std::vector<Quote>& quotes);

    // At most `limit` quotes of the query's list, from the `offset`th on.
    StoreResult<std::vector<Quote>> List(const QuoteQuery& query, std::int64_t offset,
                                         std::int64_t limit);
    StoreResult<std::int64_t> Count(const QuoteQuery& query);
    // Calls `each` with every quote of the query's list in turn, holding one at a time, until
    // it returns false.
    StoreStatus ForEach(const QuoteQuery& query, const std::function<bool(const Quote&)>& each);

    // The distinct non-empty names of that field in the book, in folded order.
    StoreResult<QStringList> UsedNames(NameField field);

    // Empty details until they are first set.
    StoreResult<AgencyDetails> Agency();
    StoreStatus SetAgency(const AgencyDetails& details);

    // Renames a damaged book (with its write-ahead log) to an unused name beside it, never
    // deleting a byte, so that the next save starts a new book. The new name, when Ok.
    StoreResult<QString> MoveAside();

private:
    struct Transaction;
    class Inserter;

    StoreStatus EnsureOpen();
    StoreStatus OpenConnection(bool readOnly);
    StoreStatus CreateFile();
    StoreStatus BeginWrite(bool create);
    void Close();
    StoreStatus Failure(const class QSqlError& error, const QString& doing) const;
    StoreStatus ReadOnlyStatus() const;
    // Finds a search's quotes into the connection's temp.hits, hitCount_ of them.
    StoreStatus FindHits(const QuoteQuery& query);

    QString path_;
    int busyTimeoutMs_;
    QString connectionName_;
    QSqlDatabase db_;
    bool open_ = false;
    bool readOnly_ = false;
    int fileVersion_ = 0;
    std::int64_t writes_ = 0; // commits made through this store
    bool hitsTable_ = false;
    QString hitsPattern_; // what temp.hits holds the quotes of, when not empty
    std::int64_t hitsDataVersion_ = -1;
    std::int64_t hitsWrites_ = -1;
    std::int64_t hitCount_ = 0;
};
