// What both kinds of quote book do alike through Qt SQL: the named connection and its driver,
// the write transaction, checking a quote before it is kept, the row version checked on update,
// deleting with undo, the agency's details. Each backend opens its book, names its failures and
// finds a search's quotes in its own SQL; the quote's columns come from QuoteColumns.h.
#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <functional>
#include <optional>

#include "QuoteStore.h"

class QSqlError;

class SqlQuoteStore : public QuoteStore {
    Q_DECLARE_TR_FUNCTIONS(SqlQuoteStore)

public:
    using QuoteStore::Count;
    using QuoteStore::Delete;
    using QuoteStore::Undelete;

    ~SqlQuoteStore() override;

    bool IsReadOnly() const override { return readOnly_; }
    QString ReadOnlyReason() const override {
        return readOnly_ ? ReadOnlyStatus().Message : QString();
    }
    int FileVersion() const override { return fileVersion_; }
    // Who this store saves and changes quotes as: the login name on this computer, the
    // database role (once connected) on a server.
    virtual QString UserName() const = 0;

    StoreResult<Quote> SaveNew(const Quote& quote) override;
    StoreResult<Quote> Update(const Quote& quote) override;
    StoreResult<Quote> Get(const QString& id) override;
    StoreResult<std::vector<Quote>> Delete(const QStringList& ids) override;
    StoreStatus Undelete(const std::vector<Quote>& quotes) override;
    StoreResult<std::vector<Quote>> List(const QuoteQuery& query, std::int64_t offset,
                                         std::int64_t limit) override;
    StoreResult<std::int64_t> Count(const QuoteQuery& query, std::int64_t atMost) override;
    StoreStatus ForEach(const QuoteQuery& query,
                        const std::function<bool(const Quote&)>& each) override;
    StoreResult<QStringList> UsedNames(NameField field) override;
    StoreResult<std::vector<ArtisteTerms>> Artistes() override;
    StoreStatus SaveArtiste(const ArtisteTerms& terms) override;
    StoreStatus DeleteArtiste(const QString& name) override;
    StoreResult<AgencyDetails> Agency() override;
    StoreStatus SetAgency(const AgencyDetails& details) override;

protected:
    // A store whose connections are named `connectionPrefix`-1, -2, ...: one each.
    explicit SqlQuoteStore(const char* connectionPrefix);

    // A write transaction, rolled back unless committed.
    class Transaction {
    public:
        explicit Transaction(SqlQuoteStore& store) : store_(store) {}
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // Opens the book to write (BeginWrite) and starts the transaction.
        StoreStatus Begin(bool create);
        StoreStatus Commit();

    private:
        SqlQuoteStore& store_;
        bool active_ = false;
    };

    static QString Sql(const char* text) { return QString::fromLatin1(text); }

    // Where a query's quotes come from, the WHERE clause that picks them and its values in
    // order. Empty when the backend knows already that there are none; Count when it knows how
    // many there are.
    struct Source {
        QString From;
        QString Where;
        QVariantList Values;
        bool Empty = false;
        std::optional<std::int64_t> Count;
        // How many there are at least, when the backend knows: a count that stops there or
        // sooner needs no reading.
        std::int64_t AtLeast = 0;
        // How many the backend has counted already, before the rows of From and Where: the
        // count is this many and theirs.
        std::int64_t Counted = 0;
    };
    // What a Source is for: a page of the list, its count, or every quote of it.
    enum class SourceUse { Page, Count, All };

    // The book version this program writes on this kind of book.
    virtual int BookVersion() const { return SchemaVersion; }
    // Opens the book unless it is open: Ok and open_ false when there is no book yet (nothing
    // to read, an empty book), Ok too when it is open read-only.
    StoreStatus EnsureOpen();
    // True when the book was open but its connection has since been lost.
    virtual bool Lost() const { return false; }
    // Makes the connection through Qt's `driver` (db_), or says that it is missing: `missing`
    // says who needs which driver, with %1 for the `package` that installs it.
    StoreStatus AddConnection(const char* driver, const QString& missing, const char* package);
    // Closes the connection and lets it go; open_ false.
    void CloseConnection();
    // The driver's own handle of the connection when it is of `type` (Qt names "sqlite3*",
    // "PGconn*"); none without a driver or for another's.
    std::optional<void*> NativeHandle(const char* type) const;
    // ReadOnlyStatus's message for a book of a newer version: `message` with %1 for Location(),
    // %2 for the book's version and %3 for this program's.
    QString NewerBookMessage(const QString& message) const;
    // Opens the book to write, making it first when `create` and it isn't there.
    virtual StoreStatus BeginWrite(bool create) = 0;
    // The message for a failed statement, in the user's words, and its kind.
    virtual StoreStatus Failure(const QSqlError& error, const QString& doing) = 0;
    // The statement that starts a write transaction.
    virtual QString BeginSql() const = 0;
    // What an update's read of the quote ends with to hold it until the commit.
    virtual QString LockSql() const { return {}; }
    virtual StoreResult<Source> SourceOf(const QuoteQuery& query, SourceUse use) = 0;
    virtual QString OrderOf(const QuoteQuery& query) const;
    // What follows the columns in the SELECT of a page of `source`'s quotes, in the list's order:
    // its values are the source's, then the page's size and offset.
    virtual QString PageOf(const QuoteQuery& query, const Source& source) const;
    virtual StoreStatus ReadOnlyStatus() const = 0;
    // After every commit made through this store.
    virtual void Committed() {}
    // After each count of a query's quotes that went through the book: `exact` unless the count
    // stopped at its limit.
    virtual void Counted(const QuoteQuery& query, std::optional<std::int64_t> exact) {
        (void)query;
        (void)exact;
    }

    // True when `query` searches for some text.
    static bool Searches(const QuoteQuery& query);
    // The WHERE conditions of the date range, with their values.
    static void AddDateRange(const QuoteQuery& query, QStringList& conditions,
                             QVariantList& values);

    QSqlDatabase db_;
    bool open_ = false;
    bool readOnly_ = false;
    int fileVersion_ = 0;

private:
    class Inserter;

    QString connectionName_;

    // Runs the SELECT of a query's quotes, the columns followed by `rest` of its source, into
    // `result`, which stays empty when there is no book or the backend knows there are none.
    StoreStatus Select(const QuoteQuery& query, SourceUse use,
                       const std::function<QString(const Source&)>& rest,
                       const QVariantList& restValues, std::optional<QSqlQuery>& result,
                       const QString& doing);
};
