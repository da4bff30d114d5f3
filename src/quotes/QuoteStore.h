// The quote book: quotes kept in a database through Qt SQL, found again by search, and changed
// only by someone who saw the latest version. One API over a SQLite file on this computer
// (SqliteQuoteStore) and an agency's PostgreSQL server (PostgresQuoteStore). Plain data in and
// out; every call is synchronous and belongs to the thread that made the store.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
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
    // Quotes whose artiste, client, venue, reference, notes or a label of the deal's expenses
    // and withholdings hold this text, ignoring case and accents; every quote when empty.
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

class QuoteCsvWriter;

class QuoteStore {
public:
    // The book's version that this program writes, on either kind of book. A book of a later
    // version opens read-only.
    static constexpr int SchemaVersion = 3;

    QuoteStore() = default;
    virtual ~QuoteStore() = default;
    QuoteStore(const QuoteStore&) = delete;
    QuoteStore& operator=(const QuoteStore&) = delete;

    // Where the book is, as messages name it: a file, or a database on a server.
    virtual QString Location() const = 0;

    // Opens the book, checks it and brings an older file up to date. Ok with no book yet too (a
    // file not made until the first save). A book this program may only read opens, reads, and
    // answers ReadOnly (with the message to show) here and to every write. Each call below opens
    // the book first when it isn't open.
    virtual StoreStatus Open() = 0;
    // Reads the whole book for damage: Corrupt when some of it is. It takes a while, so it is
    // not part of Open.
    virtual StoreStatus Check() = 0;
    // True once Open found a book this program may only read.
    virtual bool IsReadOnly() const = 0;
    // Why, in the user's words, when it is.
    virtual QString ReadOnlyReason() const = 0;
    // The book's schema version as found; 0 with no book yet.
    virtual int FileVersion() const = 0;

    // Saves `quote` as a new one: a new identifier, the saved and changed times now, row
    // version 1, saved and changed by this user. What the book now holds is returned: its deal
    // is in the quote's CurrencyCode (whatever Deal.Currency said), as every read gives it.
    virtual StoreResult<Quote> SaveNew(const Quote& quote) = 0;
    // Replaces the quote of `quote.Id` with `quote`, if the book's row version is still
    // `quote.RowVersion`; otherwise Conflict (or NotFound when it is gone) and nothing changes.
    // The row version rises by one, the changed time is now and the change is this user's; the
    // saved time and who saved it stay.
    virtual StoreResult<Quote> Update(const Quote& quote) = 0;
    virtual StoreResult<Quote> Get(const QString& id) = 0;
    // Removes the quote and returns it whole, for Undelete.
    StoreResult<Quote> Delete(const QString& id);
    // Removes every quote of a selection at once, or none when one of them is not there.
    virtual StoreResult<std::vector<Quote>> Delete(const QStringList& ids) = 0;
    // Puts a quote back exactly as it was, identifier, times, row version and names included;
    // DuplicateId when the book holds one with that identifier.
    StoreStatus Undelete(const Quote& quote);
    // Puts back several at once, all or none (a selection's undo, or quotes from another book).
    virtual StoreStatus Undelete(const std::vector<Quote>& quotes) = 0;

    // At most `limit` quotes of the query's list, from the `offset`th on.
    virtual StoreResult<std::vector<Quote>> List(const QuoteQuery& query, std::int64_t offset,
                                                 std::int64_t limit) = 0;
    // How many quotes the query finds; with `atMost` above 0, counting stops there, as a
    // window that says "more than" needs no more (a big shared book counts a short search's
    // every match otherwise).
    virtual StoreResult<std::int64_t> Count(const QuoteQuery& query, std::int64_t atMost) = 0;
    StoreResult<std::int64_t> Count(const QuoteQuery& query) { return Count(query, 0); }
    // Calls `each` with every quote of the query's list in turn, holding one at a time, until
    // it returns false.
    virtual StoreStatus ForEach(const QuoteQuery& query,
                                const std::function<bool(const Quote&)>& each) = 0;
    // Writes the rows of the query's list to `writer` by a road of the backend's own, faster
    // than a quote at a time and giving the same bytes; none where it has none (ForEach then).
    // A failed write stops it, Ok, with the writer's Failed().
    virtual std::optional<StoreStatus> WriteCsvRows(const QuoteQuery& query,
                                                    QuoteCsvWriter& writer) {
        (void)query;
        (void)writer;
        return std::nullopt;
    }

    // The distinct non-empty names of that field in the book, in folded order.
    virtual StoreResult<QStringList> UsedNames(NameField field) = 0;

    // The artistes' standing terms, in folded name order.
    virtual StoreResult<std::vector<ArtisteTerms>> Artistes() = 0;
    // Keeps `terms` as the artiste's of that name (ignoring case and accents), replacing any
    // earlier terms of that artiste.
    virtual StoreStatus SaveArtiste(const ArtisteTerms& terms) = 0;
    // Forgets the terms of the artiste of that name; Ok when there were none.
    virtual StoreStatus DeleteArtiste(const QString& name) = 0;

    // Empty details until they are first set.
    virtual StoreResult<AgencyDetails> Agency() = 0;
    virtual StoreStatus SetAgency(const AgencyDetails& details) = 0;

    // Calls `changed` when another user changes the book's quotes, from this thread's event loop,
    // for as long as the store lives (across reconnections); an empty function stops it. A book
    // file doesn't tell: its window reloads when it is shown.
    virtual void WatchChanges(std::function<void()> changed) { (void)changed; }

    // A sentence for the user while the book is open over a connection that can't confirm the
    // server is the agency's own; empty for a file, or a server that is confirmed.
    virtual QString SecurityNotice() const { return {}; }

    // Puts a damaged book aside, never deleting a byte, so that the next save starts a new one;
    // the name it now has, when Ok. Only a book file can be.
    virtual StoreResult<QString> MoveAside();
};
