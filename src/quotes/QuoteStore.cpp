/*
 * Keeps a book of quotes, and the agency's own details, in one SQLite file reached through Qt's
 * SQL classes. Reading calls open the book on demand through EnsureOpen and answer with nothing or
 * "not found" while there is no file; writing calls pass through BeginWrite, which can make the
 * file, and then do their work inside one Transaction that rolls back unless committed. A quote is
 * checked and its rates turned into text by CheckQuote, then bound by BindQuote and read back by
 * ReadQuote in the order of QuoteColumns. A search first fills a temporary table with the row
 * numbers it finds, which List, Count and ForEach share until the pattern or the book changes.
 * Failed SQL goes through Failure, which turns SQLite's code into a StoreStatus with a message for
 * the user.
 */
#include "QuoteStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <sqlite3.h>
#include <utility>

#include "ExactNumber.h"
#include "IsoTime.h"
#include "QuoteSchema.h"
#include "SearchText.h"

namespace {

// Every column of a quote, in the order ReadQuote and BindQuote take them.
constexpr const char* QuoteColumns =
    "id, artiste, client, venue, engagement_date, reference, notes, calculation_type, fee, "
    "commission_rate, artiste_vat_registered, artiste_vat_rate, agent_vat_registered, "
    "agent_vat_rate, round_up, round_up_step, fee_text, commission_rate_text, "
    "artiste_vat_rate_text, agent_vat_rate_text, round_up_step_text, gross_fee, gross_fee_vat, "
    "total_fee, commission, commission_vat, total_commission, nett_fee, currency, locale, "
    "saved_at, changed_at, row_version";
// Must equal the number of names in QuoteColumns, which the compiler can't count inside the
// string. A new column changes the string, this number, BindQuote's list and ReadQuote's indexes
// together; the last index there is 32.
constexpr int QuoteColumnCount = 33;
// The derived columns that follow them in an insert.
constexpr const char* KeyColumns = "artiste_key, client_key, venue_key, reference_key";
// The notes have no key column of their own: they can be searched, through SearchKey, but not
// sorted by.
constexpr int KeyColumnCount = 4;

// Meant for the fixed, plain ASCII SQL of these sources. What the user typed is bound as a value
// and doesn't pass through here.
QString Sql(const char* text) {
    return QString::fromLatin1(text);
}

// Qt binds a null QString as NULL; every text column holds text, if empty.
QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Sorting by saved_at compares this text as stored, so its form has to sort in the order of time
// as well as be readable by ReadTime.
QString TimeText(const QDateTime& time) {
    return IsoTimeText(time);
}

QDateTime ReadTime(const QVariant& value) {
    return ReadIsoTime(value.toString());
}

// An invalid date becomes a null string, which Qt binds as NULL, and ReadQuote turns NULL back
// into an invalid date. NULL meets neither bound of a date filter, so an undated quote drops out
// of a list as soon as one is set.
QVariant DateValue(const QDate& date) {
    return date.isValid() ? QVariant(IsoDateText(date)) : QVariant(QMetaType::fromType<QString>());
}

// The quote's stored form of its inputs, or the reason it has none.
struct StoredInputs {
    // Filled by CheckQuote and taken by BindQuote. Complete only when CheckQuote returned no
    // problem: a refusal at the third value leaves the first two filled.
    QString Fee, CommissionRate, ArtisteVatRate, AgentVatRate;
};

// Returns the problem in words, or nullopt when the quote can be stored, with its texts then in
// `stored`. The public methods call it before touching the file, so a refused quote neither makes
// a book nor waits for a lock.
std::optional<QString> CheckQuote(const Quote& quote, StoredInputs* stored) {
    const CalculationInputs& in = quote.Inputs;
    // The type is a plain integer, cast unchecked from the column by ReadQuote, so a value outside
    // the two constants can reach this point.
    if (in.CalculationType != ctGross && in.CalculationType != ctNett)
        return QStringLiteral("The calculation type %1 is neither gross nor nett.")
            .arg(in.CalculationType);
    // Each input is paired with the field that takes its text, so that one loop both checks and
    // converts them.
    const std::pair<RateValue, QString*> values[] = {{in.Fee, &stored->Fee},
                                                     {in.CommissionRate, &stored->CommissionRate},
                                                     {in.ArtisteVatRate, &stored->ArtisteVatRate},
                                                     {in.AgentVatRate, &stored->AgentVatRate}};
    for (const auto& value : values) {
        const std::optional<QString> text = RateText(value.first);
        if (!text)
            return QStringLiteral("The fee and the rates must be ordinary numbers.");
        *value.second = *text;
    }
    const QString& currency = quote.CurrencyCode;
    // Checks the form alone: "GBP" passes, "gbp" and "GB" don't, and three capitals that name no
    // currency pass too. The length has to be tested as well, since all_of is true of an empty
    // string.
    if (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(),
                                             [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return QStringLiteral("\"%1\" is not an ISO 4217 currency code.").arg(currency);
    // A quote may have no date. Years of at most four digits keep the order of the stored text the
    // same as that of the dates, which the filters in SourceOf and the sort by date rely on: as
    // text, year 10000 would come before 2025.
    if (!quote.EngagementDate.isNull() &&
        (quote.EngagementDate.year() < 1 || quote.EngagementDate.year() > 9999))
        return QStringLiteral("The engagement date must lie in the years 1 to 9999.");
    return std::nullopt;
}

// The query must stand on a row whose first 33 columns are QuoteColumns in order, since the fields
// are picked by position. The keys aren't read back: they are derived from the fields at each
// write.
Quote ReadQuote(const QSqlQuery& query) {
    auto text = [&](int column) { return query.value(column).toString(); };
    auto number = [&](int column) { return query.value(column).toLongLong(); };
    // A rate whose text can't be parsed becomes NaN rather than failing the row, so the rest of
    // the quote can still be shown.
    auto rate = [&](int column) { return ReadRateText(text(column)).value_or(RateValue(NAN)); };
    Quote quote;
    quote.Id = text(0);
    quote.Artiste = text(1);
    quote.Client = text(2);
    quote.Venue = text(3);
    if (!query.isNull(4))
        quote.EngagementDate = ReadIsoDate(text(4));
    quote.Reference = text(5);
    quote.Notes = text(6);
    quote.Inputs.CalculationType = static_cast<std::int32_t>(number(7));
    quote.Inputs.Fee = rate(8);
    quote.Inputs.CommissionRate = rate(9);
    quote.Inputs.ArtisteVatRegistered = number(10) != 0;
    quote.Inputs.ArtisteVatRate = rate(11);
    quote.Inputs.AgentVatRegistered = number(12) != 0;
    quote.Inputs.AgentVatRate = rate(13);
    quote.Inputs.RoundUp = number(14) != 0;
    quote.Inputs.RoundUpStep = static_cast<std::int32_t>(number(15));
    // The braces here and for Results fill the fields by position, so those structs must declare
    // them in column order. Their neighbours share a type, and a swap in the header would exchange
    // values without a word from the compiler.
    quote.InputTexts = {text(16), text(17), text(18), text(19), text(20)};
    quote.Results = {number(21), number(22), number(23), number(24),
                     number(25), number(26), number(27)};
    quote.CurrencyCode = text(28);
    quote.Locale = text(29);
    quote.SavedAt = ReadTime(query.value(30));
    quote.ChangedAt = ReadTime(query.value(31));
    // Update compares this number with the stored one to notice a change made in between, so a
    // caller must hand it back as it was read.
    quote.RowVersion = number(32);
    return quote;
}

// Binds every column of `quote` from `first` on, in QuoteColumns' order, then its keys.
void BindQuote(QSqlQuery& query, const Quote& quote, const StoredInputs& stored) {
    const CalculationInputs& in = quote.Inputs;
    const CalculationResults& out = quote.Results;
    // The fee and the rates go in as the texts CheckQuote made, and the flags as 1 or 0. The
    // amounts in Results are stored as whole numbers, as given: nothing here calculates them again
    // from the inputs.
    const QVariant values[] = {
        Text(quote.Id),
        Text(quote.Artiste),
        Text(quote.Client),
        Text(quote.Venue),
        DateValue(quote.EngagementDate),
        Text(quote.Reference),
        Text(quote.Notes),
        in.CalculationType,
        stored.Fee,
        stored.CommissionRate,
        in.ArtisteVatRegistered ? 1 : 0,
        stored.ArtisteVatRate,
        in.AgentVatRegistered ? 1 : 0,
        stored.AgentVatRate,
        in.RoundUp ? 1 : 0,
        in.RoundUpStep,
        Text(quote.InputTexts.Fee),
        Text(quote.InputTexts.CommissionRate),
        Text(quote.InputTexts.ArtisteVatRate),
        Text(quote.InputTexts.AgentVatRate),
        Text(quote.InputTexts.RoundUpStep),
        qint64(out.GrossFee),
        qint64(out.GrossFeeVat),
        qint64(out.TotalFee),
        qint64(out.Commission),
        qint64(out.CommissionVat),
        qint64(out.TotalCommission),
        qint64(out.NettFee),
        Text(quote.CurrencyCode),
        Text(quote.Locale),
        TimeText(quote.SavedAt),
        TimeText(quote.ChangedAt),
        qint64(quote.RowVersion),
        FoldForSearch(quote.Artiste),
        FoldForSearch(quote.Client),
        FoldForSearch(quote.Venue),
        FoldForSearch(quote.Reference),
    };
    // 33 columns and 4 keys make 37 values. This catches one left out or added, but not two in the
    // wrong order.
    static_assert(std::size(values) == QuoteColumnCount + KeyColumnCount);
    // addBindValue fills the next free placeholder, so a statement may have more after these:
    // Update adds two for its WHERE clause.
    for (const QVariant& value : values)
        query.addBindValue(value);
}

// What a search looks in: the folded text of the five fields, apart.
QString SearchKey(const Quote& quote) {
    // The separator keeps a match from running over the end of one field into the next: without
    // it, an artiste ending in "an" and a client beginning with "na" would be found by "anna".
    return QStringList{FoldForSearch(quote.Artiste), FoldForSearch(quote.Client),
                       FoldForSearch(quote.Venue), FoldForSearch(quote.Reference),
                       FoldForSearch(quote.Notes)}
        .join(FieldSeparator);
}

// The fixed SQL of each sort column: the list's order is never taken from text.
const char* SortColumn(QuoteSort sort) {
    // The artiste, client, venue and reference sort by their folded keys, the others by the column
    // itself. There is no default case, so the compiler can warn of a sort left out; the return at
    // the end serves a value outside the enum.
    switch (sort) {
    case QuoteSort::EngagementDate:
        return "engagement_date";
    case QuoteSort::Artiste:
        return "artiste_key";
    case QuoteSort::Client:
        return "client_key";
    case QuoteSort::Venue:
        return "venue_key";
    case QuoteSort::Reference:
        return "reference_key";
    case QuoteSort::CalculationType:
        return "calculation_type";
    case QuoteSort::GrossFee:
        return "gross_fee";
    case QuoteSort::TotalFee:
        return "total_fee";
    case QuoteSort::NettFee:
        return "nett_fee";
    case QuoteSort::SavedAt:
        return "saved_at";
    }
    return "engagement_date";
}

// The index that reads the list in a sort column's order.
const char* SortIndex(QuoteSort sort) {
    // Must name, for each sort, an index that begins with SortColumn's column. SourceOf puts the
    // name after INDEXED BY, and SQLite refuses such a statement when the index doesn't exist or
    // can't be used, so a new sort needs its index in the schema too.
    switch (sort) {
    case QuoteSort::EngagementDate:
        return "quotes_by_engagement_date";
    case QuoteSort::Artiste:
        return "quotes_by_artiste";
    case QuoteSort::Client:
        return "quotes_by_client";
    case QuoteSort::Venue:
        return "quotes_by_venue";
    case QuoteSort::Reference:
        return "quotes_by_reference";
    case QuoteSort::CalculationType:
        return "quotes_by_calculation_type";
    case QuoteSort::GrossFee:
        return "quotes_by_gross_fee";
    case QuoteSort::TotalFee:
        return "quotes_by_total_fee";
    case QuoteSort::NettFee:
        return "quotes_by_nett_fee";
    case QuoteSort::SavedAt:
        return "quotes_by_saved_at";
    }
    return "quotes_by_engagement_date";
}

// Text that folds to nothing counts as no search. FindHits, SourceOf, List and Count ask this same
// question, so that they agree on whether temp.hits and hitCount_ belong to the query.
bool Searches(const QuoteQuery& query) {
    return !FoldForSearch(query.Search).isEmpty();
}

// Where a query's quotes come from, the WHERE clause that picks them, and its values in order.
struct Source {
    // The defaults stand for the whole book. From and Where begin with a space so they can be
    // joined straight onto a SELECT, and Values must be bound before anything that follows them in
    // the statement.
    QString From = QStringLiteral(" FROM quotes");
    QString Where;
    QVariantList Values;
};

// Beyond this many found, a page is read along the sort column's index, picking the quotes
// found as they come (a few hundred index entries for a page); below it, the quotes found are
// fetched and sorted.
constexpr std::int64_t ManyHits = 2000;

// The quotes of a query, with a search's quotes found already in temp.hits (`hits` of them).
Source SourceOf(const QuoteQuery& query, std::int64_t hits) {
    // `hits` decides only how a search is read, not what it finds: 2000 hits are still joined from
    // temp.hits, 2001 are picked along the index. Without a search it has no effect.
    QStringList conditions;
    Source source;
    if (Searches(query)) {
        if (hits > ManyHits) {
            source.From = QStringLiteral(" FROM quotes INDEXED BY %1")
                              .arg(QString::fromLatin1(SortIndex(query.Sort)));
            // In this form the search is one more condition, joined by AND with the dates below.
            // It has no placeholder, so Values keeps its order.
            conditions << Sql("n IN (SELECT quote FROM temp.hits)");
        } else {
            // SQLite doesn't reorder the tables of a CROSS JOIN: it goes through the hits and
            // fetches each quote by its number, instead of reading the whole book and looking for
            // hits in it.
            source.From = Sql(" FROM temp.hits CROSS JOIN quotes ON quotes.n = hits.quote");
        }
    }
    // Either bound may be given alone, and both include their own day. Each value is appended
    // together with its condition, which keeps the placeholders and Values in step.
    if (query.From.isValid()) {
        conditions << Sql("engagement_date >= ?");
        source.Values << query.From.toString(Qt::ISODate);
    }
    if (query.To.isValid()) {
        conditions << Sql("engagement_date <= ?");
        source.Values << query.To.toString(Qt::ISODate);
    }
    if (!conditions.isEmpty())
        source.Where = Sql(" WHERE ") + conditions.join(Sql(" AND "));
    return source;
}

// The row number n settles ties, for instance " ORDER BY venue_key DESC, n DESC". Without it,
// quotes at the same venue would have no fixed order, and pages cut by OFFSET could repeat one or
// pass over another.
QString OrderOf(const QuoteQuery& query) {
    const char* direction = query.Descending ? " DESC" : "";
    return QStringLiteral(" ORDER BY %1%2, n%2")
        .arg(QString::fromLatin1(SortColumn(query.Sort)), QString::fromLatin1(direction));
}

// sqlite3_system_errno of the libsqlite3 that Qt's driver loaded, or null. Looked up rather
// than linked, so that the program doesn't load the library at start for this alone.
using SystemErrnoFunction = int (*)(void*);
SystemErrnoFunction SqliteSystemErrno() {
    // Only a function that was found is remembered; a null is looked up again at the next call,
    // when the driver may have loaded the library. Atomic, as stores on several threads share it;
    // two lookups at once store the same pointer.
    static std::atomic<SystemErrnoFunction> found{nullptr};
    if (SystemErrnoFunction function = found.load())
        return function;
    // RTLD_NOLOAD gives a handle only when the library is in the process already. The handle isn't
    // closed, which keeps the library loaded for as long as the remembered pointer may be used.
    void* library = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    const auto function =
        reinterpret_cast<SystemErrnoFunction>(dlsym(library, "sqlite3_system_errno"));
    found.store(function);
    return function;
}

// The errno of the last failed file operation of the connection's SQLite, or 0. Qt hands out
// its handle for this (QSqlDriver::handle); the driver is built on the system's libsqlite3.
int SystemErrno(const QSqlDatabase& db) {
    // Failure can be reached with no usable connection; 0 then means that no system error is
    // known, and the SQLite code alone decides the message.
    if (!db.isValid() || !db.driver())
        return 0;
    // The handle comes as a variant whose type depends on the driver, so the type's name is
    // compared before its contents are taken for a connection pointer.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return 0;
    // constData points at the pointer held in the variant, not at the connection, hence the one
    // dereference.
    void* connection = *static_cast<void* const*>(handle.constData());
    const SystemErrnoFunction systemErrno = SqliteSystemErrno();
    return connection && systemErrno ? systemErrno(connection) : 0;
}

// Qt keeps its connections by name for the whole process. Counting the stores gives each a name of
// its own, the first "varnaby-quotes-1", so that two stores on one book don't replace each other's
// connection.
std::atomic<int> connectionCount{0};

} // namespace

// A write transaction taken at once (BEGIN IMMEDIATE: a save waits for another writer at its
// start, never half-way), rolled back unless committed.
struct QuoteStore::Transaction {
    QuoteStore& store;
    // True from a successful BEGIN to a successful COMMIT. A COMMIT that fails leaves it set, so
    // the destructor still rolls back.
    bool active = false;

    // Starts nothing by itself: Begin must have succeeded before the first statement that belongs
    // to the transaction.
    explicit Transaction(QuoteStore& s) : store(s) {}
    ~Transaction() {
        // The writing methods lean on this when they return early. After some errors SQLite has
        // rolled back by itself; this ROLLBACK then fails, and its result isn't looked at.
        if (active) {
            QSqlQuery query(store.db_);
            query.exec(Sql("ROLLBACK"));
        }
    }
    StoreStatus Begin() {
        QSqlQuery query(store.db_);
        // Waits for another writer up to the connection's busy timeout; after that SQLite reports
        // it as busy, which Failure turns into Locked.
        if (!query.exec(Sql("BEGIN IMMEDIATE")))
            return store.Failure(query.lastError(), QStringLiteral("start a save"));
        active = true;
        return {};
    }
    StoreStatus Commit() {
        QSqlQuery query(store.db_);
        if (!query.exec(Sql("COMMIT")))
            return store.Failure(query.lastError(), QStringLiteral("finish the save"));
        active = false;
        ++store.writes_;
        return {};
    }
};

// GenericDataLocation carries no program name, so the folder is added here; on Linux this is
// usually ~/.local/share/varnaby/quotes.sqlite. Only the path is worked out: CreateFile makes the
// folder at the first save.
QString QuoteStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/varnaby/quotes.sqlite");
}

// Touches no file and opens no connection. The book is opened by the first call that needs it, so
// a store can be made for a path where nothing exists yet.
QuoteStore::QuoteStore(QString path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs),
      connectionName_(QStringLiteral("varnaby-quotes-%1").arg(++connectionCount)) {}

QuoteStore::~QuoteStore() {
    Close();
}

// Leaves the store as if newly made: the next call opens the book afresh, or makes a new one after
// MoveAside.
void QuoteStore::Close() {
    open_ = false;
    readOnly_ = false;
    fileVersion_ = 0;
    if (db_.isValid()) {
        db_.close();
        // removeDatabase expects that no QSqlDatabase object still uses the name, so the member is
        // emptied first.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

StoreStatus QuoteStore::Failure(const QSqlError& error, const QString& doing) const {
    // SQLite may give an extended code, whose low byte is the primary one: 778, a failed write,
    // gives 778 & 0xff = 10, which is SQLITE_IOERR. An error without a number gives 0 and ends in
    // the general message.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    // Asked of the live connection, so Failure has to be called before the connection is closed or
    // used for another statement.
    const int systemErrno = SystemErrno(db_);
    const QString file = QDir::toNativeSeparators(path_);
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // The wait is rounded up to whole seconds: 2500 ms reads as 3.
        return StoreStatus::Fail(
            StoreError::Locked,
            QStringLiteral("The quote book %1 is in use by another program, which kept it locked "
                           "for more than %2 seconds. Try again when that program has finished.")
                .arg(file)
                .arg(std::ceil(busyTimeoutMs_ / 1000.0)));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreStatus::Fail(
            StoreError::Corrupt,
            QStringLiteral("The quote book %1 is damaged or is not a quote book (%2). It can be "
                           "moved aside, keeping it as it is, to start a new book.")
                .arg(file, error.databaseText()));
    case SQLITE_FULL:
        return StoreStatus::Fail(StoreError::DiskFull,
                                 QStringLiteral("The disk is full: could not %1 in the quote book "
                                                "%2. Nothing was changed.")
                                     .arg(doing, file));
    case SQLITE_IOERR:
        // A full disk, a file size limit or a used-up quota can reach SQLite as a plain write
        // error, and only the errno tells them from a failing device. Other I/O errors go on to
        // the general message below.
        if (systemErrno == ENOSPC || systemErrno == EFBIG || systemErrno == EDQUOT)
            return StoreStatus::Fail(
                StoreError::DiskFull,
                QStringLiteral("The disk is full (%1): could not %2 in the quote book %3. Nothing "
                               "was changed.")
                    .arg(QString::fromLocal8Bit(std::strerror(systemErrno)), doing, file));
        break;
    case SQLITE_READONLY:
        return StoreStatus::Fail(
            StoreError::ReadOnly,
            QStringLiteral("The quote book %1 can't be written: could not %2.").arg(file, doing));
    case SQLITE_CANTOPEN:
        return StoreStatus::Fail(StoreError::CannotOpen,
                                 QStringLiteral("The quote book %1 can't be opened (%2).")
                                     .arg(file, error.databaseText()));
    default:
        break;
    }
    return StoreStatus::Fail(
        StoreError::Failed,
        QStringLiteral("Could not %1 in the quote book %2: %3").arg(doing, file, error.text()));
}

// Prints fileVersion_, which Open must therefore have set. The error is the same ReadOnly that
// Failure gives for a book that can't be written; readOnly_ is what tells the two apart.
StoreStatus QuoteStore::ReadOnlyStatus() const {
    return StoreStatus::Fail(
        StoreError::ReadOnly,
        QStringLiteral("The quote book %1 was written by a newer version of Varnaby (its version "
                       "%2; this program knows up to %3). It is open read-only: its quotes can be "
                       "found and reopened, but nothing can be saved in it.")
            .arg(QDir::toNativeSeparators(path_))
            .arg(fileVersion_)
            .arg(SchemaVersion));
}

// Serves both of Open's passes. Qt reads the connect options when it opens, so changing from
// read-only to writing means closing and opening again.
StoreStatus QuoteStore::OpenConnection(bool readOnly) {
    if (!db_.isValid()) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        // The connection is invalid when Qt has no such driver. Its name is taken out again, so
        // that a later call tries from the start.
        if (!db_.isValid()) {
            QSqlDatabase::removeDatabase(connectionName_);
            db_ = QSqlDatabase();
            return StoreStatus::Fail(StoreError::NoDriver,
                                     QStringLiteral("The quote book needs Qt's SQLite driver, "
                                                    "which is not installed (Debian package "
                                                    "libqt6sql6-sqlite)."));
        }
    }
    db_.close();
    // A temporary table lives and dies with its connection. Forgetting both the table and the
    // pattern keeps FindHits from trusting hits that went with the old one.
    hitsTable_ = false;
    hitsPattern_.clear();
    db_.setDatabaseName(path_);
    // With a timeout of 5000 the read-only form is
    // "QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY".
    db_.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
            .arg(busyTimeoutMs_)
            .arg(readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!db_.open())
        return Failure(db_.lastError(), QStringLiteral("open the book"));
    return {};
}

// Has three outcomes besides plain failure: success with open_ set; success with open_ still
// false, when there is no file; and a ReadOnly error with open_ and readOnly_ set, when a newer
// book can be read but not written. Callers therefore look at open_ as well as the status.
StoreStatus QuoteStore::Open() {
    if (open_)
        return readOnly_ ? ReadOnlyStatus() : StoreStatus{};
    const QFileInfo info(path_);
    if (!info.exists())
        return {}; // no book yet: it is made at the first save
    if (!info.isFile())
        return StoreStatus::Fail(StoreError::CannotOpen,
                                 QStringLiteral("The quote book %1 can't be opened: it is not a "
                                                "file.")
                                     .arg(QDir::toNativeSeparators(path_)));
    // First through a read-only connection, which never changes the file, not even by folding
    // its log back in when it closes: a damaged book is kept exactly as found, and a newer one
    // is only ever read. A file that isn't a database fails its first read; a truncated or
    // damaged one fails the check of its pages and indexes.
    if (StoreStatus status = OpenConnection(true); !status.Ok())
        return status;
    // The status is made before the close because Failure asks the connection for its errno.
    auto fail = [this](const QSqlError& error, const QString& doing) {
        StoreStatus status = Failure(error, doing);
        db_.close();
        return status;
    };
    QSqlError error;
    const int version = ReadUserVersion(db_, &error);
    if (version < 0)
        return fail(error, QStringLiteral("read the book"));
    {
        // The schema's first page, and (where its header counts more pages than the file
        // holds) the truncation, are checked as the schema is read. Damage deeper in is found
        // by Check, or by the first read that meets it.
        QSqlQuery check(db_);
        // The braces end this query before the read-only connection is closed and opened again for
        // writing.
        check.setForwardOnly(true);
        if (!check.exec(Sql("SELECT count(*) FROM sqlite_schema")))
            return fail(check.lastError(), QStringLiteral("check the book"));
    }
    // Set before the comparison below, as ReadOnlyStatus prints it.
    fileVersion_ = version;

    // The read-only connection stays in use here. The status is an error although the book is
    // open: EnsureOpen takes it as success for reading, while BeginWrite passes it on.
    if (version > SchemaVersion) {
        open_ = true;
        readOnly_ = true;
        return ReadOnlyStatus();
    }
    if (StoreStatus status = OpenConnection(false); !status.Ok())
        return status;

    // Write-ahead logging: a save is one append and one sync of the log (a durable save stays
    // fast), the window's reads never wait for a save in another copy of the program nor a save
    // for them, and a save cut off by a kill or power cut leaves only frames without a commit,
    // which are ignored. Its -wal and -shm files sit beside the book while it is open; the last
    // connection to close folds the log back, leaving one file to copy. With synchronous=FULL
    // the log is synced at every commit, so a saved quote survives a power cut too.
    QSqlQuery pragma(db_);
    // The journal mode is kept in the file, but synchronous belongs to the connection, so it has
    // to be set at each opening.
    if (!pragma.exec(Sql("PRAGMA journal_mode = WAL")) ||
        !pragma.exec(Sql("PRAGMA synchronous = FULL")))
        return fail(pragma.lastError(), QStringLiteral("prepare the book"));
    pragma.finish();

    // The empty file that CreateFile makes has version 0, so a new book gets its tables by the
    // same steps as an old one is upgraded.
    if (version < SchemaVersion) {
        Transaction transaction(*this);
        if (StoreStatus status = transaction.Begin(); !status.Ok()) {
            db_.close();
            return status;
        }
        // Another copy of the program may have upgraded it while this one waited.
        const int now = ReadUserVersion(db_, &error);
        if (now < 0)
            return fail(error, QStringLiteral("read the book"));
        if (now < SchemaVersion) {
            // Starts from the version read under the write lock, not from the earlier one: if that
            // was 1 and another copy has since reached 2, the step at index 2 is the first to run,
            // and none runs twice.
            if (error = Migrate(db_, now, Migrations()); error.isValid()) {
                StoreStatus status = Failure(error, QStringLiteral("bring the book up to date"));
                return status;
            }
        }
        if (StoreStatus status = transaction.Commit(); !status.Ok())
            return status;
        fileVersion_ = SchemaVersion;
    }
    // Set last, so that a failure on the way leaves the store closed and the next call tries the
    // opening again.
    open_ = true;
    return {};
}

// Reads through the whole file, which takes longer the larger the book is; that is why Open makes
// do with the schema. With no book there is nothing to check, and the status is Ok.
StoreStatus QuoteStore::Check() {
    if (StoreStatus status = EnsureOpen(); !status.Ok() || !open_)
        return status;
    QSqlQuery check(db_);
    check.setForwardOnly(true);
    if (!check.exec(Sql("PRAGMA quick_check")))
        return Failure(check.lastError(), QStringLiteral("check the book"));
    QStringList problems;
    while (check.next())
        problems << check.value(0).toString();
    // A sound book gives the single row "ok", a damaged one a row for each problem; no row at all
    // counts as damage too. The made-up error carries SQLITE_CORRUPT so that Failure takes its
    // Corrupt branch and shows the problems in its message.
    if (problems != QStringList{QStringLiteral("ok")})
        return Failure(QSqlError(QStringLiteral("quick_check"), problems.join(u'\n'),
                                 QSqlError::StatementError, QString::number(SQLITE_CORRUPT)),
                       QStringLiteral("check the book"));
    return {};
}

// For callers that only read: a newer book, open read-only, counts as success. Ok doesn't mean
// open, as there may be no file yet, so they test open_ next.
StoreStatus QuoteStore::EnsureOpen() {
    if (open_)
        return {};
    const StoreStatus status = Open();
    // A ReadOnly error can also come from a file SQLite couldn't write while preparing it.
    // readOnly_ is false then, the book isn't open, and the error is passed on.
    return status.Error == StoreError::ReadOnly && readOnly_ ? StoreStatus{} : status;
}

// Makes the folders and an empty file, and no tables. SQLite takes a file of no length as an empty
// database, which Open then fills by the migration steps.
StoreStatus QuoteStore::CreateFile() {
    const QFileInfo info(path_);
    const QString folder = info.absolutePath();
    auto unwritable = [&](const QString& why) {
        return StoreStatus::Fail(StoreError::FolderNotWritable,
                                 QStringLiteral("The quote book can't be made in the folder %1: %2")
                                     .arg(QDir::toNativeSeparators(folder), why));
    };
    // Each missing folder is made private to the user.
    QStringList missing;
    // Climbs from the book's folder to the first one that exists, putting each at the front so
    // that parents come before children. If share and varnaby are both absent, the list is share,
    // then varnaby.
    for (QFileInfo dir(folder); !dir.exists(); dir = QFileInfo(dir.absolutePath())) {
        missing.prepend(dir.absoluteFilePath());
        if (dir.isRoot())
            break;
    }
    // mkdir also fails when another program has made the folder in the meantime, so what counts is
    // whether a folder is there afterwards.
    for (const QString& dir : missing)
        if (!QDir().mkdir(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner) &&
            !QFileInfo(dir).isDir())
            return unwritable(QStringLiteral("the folder can't be made."));
    if (!QFileInfo(folder).isDir())
        return unwritable(QStringLiteral("it is not a folder."));

    // Made here, readable by its owner alone, before SQLite opens it; its log files take the
    // same mode. Another copy of the program may have made it first.
    QFile file(path_);
    // NewOnly fails on a file that exists instead of emptying it, so a book made by another copy a
    // moment earlier keeps its contents. That failure is ignored as long as a file is there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        !QFileInfo(path_).isFile())
        return unwritable(file.errorString());
    return {};
}

// Makes the store ready for writing but starts no transaction: the caller does that next. `create`
// is true for saving and putting back, and false for Update and Delete, which have nothing to work
// on without a book.
StoreStatus QuoteStore::BeginWrite(bool create) {
    if (!open_) {
        if (create && !QFileInfo::exists(path_))
            if (StoreStatus status = CreateFile(); !status.Ok())
                return status;
        if (StoreStatus status = Open(); !status.Ok())
            return status;
        // Open succeeds without opening anything when there is no file.
        if (!open_)
            return StoreStatus::Fail(StoreError::NotFound,
                                     QStringLiteral("The quote book %1 holds no quotes yet.")
                                         .arg(QDir::toNativeSeparators(path_)));
    }
    // Reached when an earlier read already opened a newer book; on a first opening, Open's own
    // status has stopped the write above.
    if (readOnly_)
        return ReadOnlyStatus();
    return {};
}

// Inserts quotes inside the caller's transaction, each statement prepared once.
class QuoteStore::Inserter {
public:
    // Prepares its statements on the store's connection, so it must be made after BeginWrite has
    // opened the book.
    explicit Inserter(QuoteStore& store)
        : store_(store), exists_(store.db_), insert_(store.db_), key_(store.db_) {
        QString placeholders = Sql("?");
        // The loop starts at 1 because the first "?" is there already: 36 more make the 37 that
        // BindQuote fills.
        for (int i = 1; i < QuoteColumnCount + KeyColumnCount; ++i)
            placeholders += Sql(", ?");
        exists_.setForwardOnly(true);
        exists_.prepare(Sql("SELECT 1 FROM quotes WHERE id = ?"));
        insert_.prepare(QStringLiteral("INSERT INTO quotes (%1, %2) VALUES (%3)")
                            .arg(Sql(QuoteColumns), Sql(KeyColumns), placeholders));
        // last_insert_rowid() is the number of the quote just inserted on this connection, so Add
        // must run this straight after insert_, with no other insert between them.
        key_.prepare(Sql("INSERT INTO quote_search (quote, key) VALUES (last_insert_rowid(), ?)"));
    }

    // Checks the quote again, even where the caller has, since it needs the stored texts. A
    // failure at the search key leaves the quote's row written, so the caller must let its
    // transaction roll back.
    StoreStatus Add(const Quote& quote) {
        StoredInputs stored;
        if (std::optional<QString> problem = CheckQuote(quote, &stored))
            return StoreStatus::Fail(StoreError::InvalidQuote, *problem);
        // Looked up first so that a taken identifier gets a message of its own instead of a
        // general SQL error. The write lock keeps other connections from adding it between this
        // and the insert.
        exists_.addBindValue(quote.Id);
        if (!exists_.exec())
            return store_.Failure(exists_.lastError(), QStringLiteral("save the quote"));
        const bool taken = exists_.next();
        // Resets the statement, which is executed again for the next quote.
        exists_.finish();
        if (taken)
            return StoreStatus::Fail(StoreError::DuplicateId,
                                     QStringLiteral("The book already holds a quote with the "
                                                    "identifier %1.")
                                         .arg(quote.Id));
        BindQuote(insert_, quote, stored);
        if (!insert_.exec())
            return store_.Failure(insert_.lastError(), QStringLiteral("save the quote"));
        insert_.finish();
        key_.addBindValue(SearchKey(quote));
        if (!key_.exec())
            return store_.Failure(key_.lastError(), QStringLiteral("save the quote"));
        key_.finish();
        return {};
    }

private:
    QuoteStore& store_;
    QSqlQuery exists_;
    QSqlQuery insert_;
    QSqlQuery key_;
};

// The identifier, times and row version that come in are ignored and made anew, so saving an
// opened quote this way gives a separate copy. The caller must go on with the returned quote,
// whose Id and RowVersion Update needs.
StoreResult<Quote> QuoteStore::SaveNew(const Quote& quote) {
    Quote saved = quote;
    saved.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    saved.SavedAt = QDateTime::currentDateTimeUtc();
    saved.ChangedAt = saved.SavedAt;
    saved.RowVersion = 1;
    StoredInputs stored;
    if (std::optional<QString> problem = CheckQuote(saved, &stored))
        return {StoreStatus::Fail(StoreError::InvalidQuote, *problem)};
    if (StoreStatus status = BeginWrite(true); !status.Ok())
        return {status};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return {status};
    if (StoreStatus status = Inserter(*this).Add(saved); !status.Ok())
        return {status};
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return {{}, saved};
}

StoreStatus QuoteStore::Undelete(const Quote& quote) {
    return Undelete(std::vector<Quote>{quote});
}

// Puts quotes back as Delete returned them, with identifier, times and row version unchanged, so a
// copy opened before the deletion can still be saved by Update. They are all checked before the
// book is touched, and go in all together or not at all.
StoreStatus QuoteStore::Undelete(const std::vector<Quote>& quotes) {
    for (const Quote& quote : quotes) {
        if (QUuid::fromString(quote.Id).isNull() || !quote.SavedAt.isValid() ||
            !quote.ChangedAt.isValid() || quote.RowVersion < 1)
            return StoreStatus::Fail(StoreError::InvalidQuote,
                                     QStringLiteral("Only a quote taken from a book can be put "
                                                    "back."));
        StoredInputs stored;
        if (std::optional<QString> problem = CheckQuote(quote, &stored))
            return StoreStatus::Fail(StoreError::InvalidQuote, *problem);
    }
    if (StoreStatus status = BeginWrite(true); !status.Ok())
        return status;
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return status;
    Inserter inserter(*this);
    // One failure drops the whole transaction. The same quote twice in the list is such a failure:
    // the second meets the first as a duplicate.
    for (const Quote& quote : quotes)
        if (StoreStatus status = inserter.Add(quote); !status.Ok())
            return status;
    return transaction.Commit();
}

// Saves only over the version the caller read. If two windows both hold version 4, the first save
// makes it 5, and the second, still holding 4, gets Conflict instead of overwriting the first.
StoreResult<Quote> QuoteStore::Update(const Quote& quote) {
    StoredInputs stored;
    if (std::optional<QString> problem = CheckQuote(quote, &stored))
        return {StoreStatus::Fail(StoreError::InvalidQuote, *problem)};
    // To someone editing a quote, a book that doesn't exist means that the quote is gone, so the
    // message about an empty book is replaced.
    if (StoreStatus status = BeginWrite(false); !status.Ok())
        return {status.Error == StoreError::NotFound
                    ? StoreStatus::Fail(StoreError::NotFound,
                                        QStringLiteral("The quote is no longer in the book."))
                    : status};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return {status};

    // Read inside the write transaction, so no other connection can change the row between this
    // comparison and the update.
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM quotes WHERE id = ?").arg(Sql(QuoteColumns)));
    query.addBindValue(quote.Id);
    if (!query.exec())
        return {Failure(query.lastError(), QStringLiteral("read the quote"))};
    if (!query.next())
        return {StoreStatus::Fail(StoreError::NotFound,
                                  QStringLiteral("The quote is no longer in the book: it was "
                                                 "deleted, perhaps by another copy of Varnaby."))};
    const Quote current = ReadQuote(query);
    query.finish();
    if (current.RowVersion != quote.RowVersion)
        return {StoreStatus::Fail(StoreError::Conflict,
                                  QStringLiteral("The quote was changed, perhaps by another copy "
                                                 "of Varnaby, after it was opened here. Reopen it "
                                                 "to see the change, or save this one as new."))};

    // The time of the first save comes from the book, whatever the caller passed; the version goes
    // up by exactly one.
    Quote updated = quote;
    updated.SavedAt = current.SavedAt;
    updated.ChangedAt = QDateTime::currentDateTimeUtc();
    updated.RowVersion = current.RowVersion + 1;
    // Builds "id = ?, artiste = ?, ..." from the same two lists that an insert uses, so
    // BindQuote's order fits here too. The split needs the names parted by a comma and one space.
    QStringList assignments;
    for (const QString& column : (Sql(QuoteColumns) + Sql(", ") + Sql(KeyColumns)).split(Sql(", ")))
        assignments << column + Sql(" = ?");
    query.prepare(QStringLiteral("UPDATE quotes SET %1 WHERE id = ? AND row_version = ?")
                      .arg(assignments.join(Sql(", "))));
    // The 37 values come first, then the two of the WHERE clause, in the order of their
    // placeholders.
    BindQuote(query, updated, stored);
    query.addBindValue(updated.Id);
    query.addBindValue(qint64(current.RowVersion));
    if (!query.exec())
        return {Failure(query.lastError(), QStringLiteral("save the quote"))};
    if (query.numRowsAffected() != 1)
        return {StoreStatus::Fail(StoreError::Failed,
                                  QStringLiteral("The quote could not be saved in the book."))};
    // The search key lies in a table of its own and must change in the same transaction; otherwise
    // a search would go on finding the old text and miss the new.
    query.prepare(
        Sql("UPDATE quote_search SET key = ? WHERE quote = (SELECT n FROM quotes WHERE id = ?)"));
    query.addBindValue(SearchKey(updated));
    query.addBindValue(updated.Id);
    if (!query.exec())
        return {Failure(query.lastError(), QStringLiteral("save the quote"))};
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return {{}, updated};
}

// Runs on the store's own connection, so when Delete calls it, it sees what that open transaction
// has done so far.
StoreResult<Quote> QuoteStore::Get(const QString& id) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    auto notFound = [] {
        return StoreStatus::Fail(StoreError::NotFound,
                                 QStringLiteral("The quote is not in the book."));
    };
    if (!open_)
        return {notFound()};
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM quotes WHERE id = ?").arg(Sql(QuoteColumns)));
    query.addBindValue(id);
    if (!query.exec())
        return {Failure(query.lastError(), QStringLiteral("read the quote"))};
    if (!query.next())
        return {notFound()};
    return {{}, ReadQuote(query)};
}

StoreResult<Quote> QuoteStore::Delete(const QString& id) {
    StoreResult<std::vector<Quote>> deleted = Delete(QStringList{id});
    if (!deleted.Ok())
        return {deleted.Status};
    // A successful deletion of one identifier returns exactly one quote, so the front exists.
    return {{}, deleted.Value.front()};
}

// Returns the deleted quotes in full, in the order of `ids`, ready for Undelete. An unknown
// identifier undoes the whole deletion, and so does one given twice, since the second lookup no
// longer finds it.
StoreResult<std::vector<Quote>> QuoteStore::Delete(const QStringList& ids) {
    if (StoreStatus status = BeginWrite(false); !status.Ok())
        return {status};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return {status};
    StoreResult<std::vector<Quote>> deleted;
    QSqlQuery query(db_);
    query.prepare(Sql("DELETE FROM quotes WHERE id = ?"));
    for (const QString& id : ids) {
        // Read before its row goes: afterwards there would be nothing left to return.
        StoreResult<Quote> quote = Get(id);
        if (!quote.Ok())
            return {quote.Status};
        query.addBindValue(id);
        if (!query.exec())
            return {Failure(query.lastError(), QStringLiteral("delete the quote"))};
        deleted.Value.push_back(std::move(quote.Value));
    }
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return deleted;
}

// Puts the number of each quote whose key matches into temp.hits and their count into hitCount_;
// the dates are left to SourceOf. Without a search it leaves both as they were, so a caller must
// ask Searches before using the count.
StoreStatus QuoteStore::FindHits(const QuoteQuery& request) {
    if (!Searches(request))
        return {};
    const QString pattern = ContainsPattern(request.Search);
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!hitsTable_) {
        // Changing temp_store drops the temporary tables there are, so it comes before the table
        // is made. Being temporary, the table can also be written while the book itself is open
        // read-only.
        if (!query.exec(Sql("PRAGMA temp_store = MEMORY")) ||
            !query.exec(Sql("CREATE TEMP TABLE IF NOT EXISTS hits (quote INTEGER PRIMARY KEY)")))
            return Failure(query.lastError(), QStringLiteral("search the quotes"));
        hitsTable_ = true;
    }
    // The hits of the last search serve again (the count, then the pages of one keystroke's
    // list) until the book changes, here or in another connection.
    if (!query.exec(Sql("PRAGMA data_version")) || !query.next())
        return Failure(query.lastError(), QStringLiteral("search the quotes"));
    // Changes when another connection commits; writes_ covers this store's own commits. It is read
    // before the search runs, so a commit that falls between the two shows as a new version next
    // time and the hits are found again.
    const std::int64_t version = query.value(0).toLongLong();
    query.finish();
    if (pattern == hitsPattern_ && version == hitsDataVersion_ && writes_ == hitsWrites_)
        return {};
    // Forgotten before the table is emptied, so that a failure in the next steps can't leave an
    // old pattern vouching for a half-filled table.
    hitsPattern_.clear();
    if (!query.exec(Sql("DELETE FROM temp.hits")))
        return Failure(query.lastError(), QStringLiteral("search the quotes"));
    // ESCAPE lets the pattern hold a literal % or _ after a backslash; the doubled one is C++
    // spelling for a single backslash in the SQL.
    query.prepare(Sql("INSERT INTO temp.hits SELECT quote FROM quote_search "
                      "WHERE key LIKE ? ESCAPE '\\'"));
    query.addBindValue(pattern);
    if (!query.exec())
        return Failure(query.lastError(), QStringLiteral("search the quotes"));
    // The insert's own row count is the number of quotes found, which spares a second query.
    hitCount_ = query.numRowsAffected();
    hitsPattern_ = pattern;
    hitsDataVersion_ = version;
    hitsWrites_ = writes_;
    return {};
}

StoreResult<std::vector<Quote>> QuoteStore::List(const QuoteQuery& request, std::int64_t offset,
                                                 std::int64_t limit) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    // A negative LIMIT would mean no limit at all to SQLite, so it is answered with an empty page
    // here.
    if (!open_ || limit <= 0)
        return {};
    if (StoreStatus status = FindHits(request); !status.Ok())
        return {status};
    if (Searches(request) && hitCount_ == 0)
        return {};
    const Source source = SourceOf(request, hitCount_);
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1%2%3%4 LIMIT ? OFFSET ?")
                      .arg(Sql(QuoteColumns), source.From, source.Where, OrderOf(request)));
    // Bound in the order of the text: the date bounds, then LIMIT, then OFFSET. A negative offset
    // is taken as 0.
    for (const QVariant& value : source.Values)
        query.addBindValue(value);
    query.addBindValue(qint64(limit));
    query.addBindValue(qint64(std::max<std::int64_t>(offset, 0)));
    if (!query.exec())
        return {Failure(query.lastError(), QStringLiteral("list the quotes"))};
    StoreResult<std::vector<Quote>> result;
    while (query.next())
        result.Value.push_back(ReadQuote(query));
    // next() returns false at the end and on an error alike. Asking for the error afterwards keeps
    // a list cut short by damage from passing as a complete one.
    if (query.lastError().isValid())
        return {Failure(query.lastError(), QStringLiteral("list the quotes"))};
    return result;
}

StoreResult<std::int64_t> QuoteStore::Count(const QuoteQuery& request) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    if (!open_)
        return {};
    if (StoreStatus status = FindHits(request); !status.Ok())
        return {status};
    // Without dates the number of hits is the answer already, and with no hits the dates can't add
    // one.
    if (Searches(request) && (hitCount_ == 0 || (!request.From.isValid() && !request.To.isValid())))
        return {{}, hitCount_};
    // A count needs no order, so walking a sort index would gain nothing: 0 makes SourceOf join
    // from temp.hits however many hits there are.
    const Source source = SourceOf(request, 0);
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(Sql("SELECT count(*)") + source.From + source.Where);
    for (const QVariant& value : source.Values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return {Failure(query.lastError(), QStringLiteral("count the quotes"))};
    return {{}, query.value(0).toLongLong()};
}

// Hands over one quote at a time without gathering them in memory. The query is still open,
// perhaps reading temp.hits, while `each` runs, so `each` must not start another search on this
// store.
StoreStatus QuoteStore::ForEach(const QuoteQuery& request,
                                const std::function<bool(const Quote&)>& each) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return status;
    if (!open_)
        return {};
    if (StoreStatus status = FindHits(request); !status.Ok())
        return status;
    const Source source = SourceOf(request, hitCount_);
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1%2%3%4")
                      .arg(Sql(QuoteColumns), source.From, source.Where, OrderOf(request)));
    for (const QVariant& value : source.Values)
        query.addBindValue(value);
    if (!query.exec())
        return Failure(query.lastError(), QStringLiteral("read the quotes"));
    // A false from `each` ends the walk and counts as success. An error further on is reported
    // after the quotes before it have been handed over.
    while (query.next())
        if (!each(ReadQuote(query)))
            return {};
    if (query.lastError().isValid())
        return Failure(query.lastError(), QStringLiteral("read the quotes"));
    return {};
}

// Gives each spelling once, sorted by its folded key, so that spellings with the same key stand
// next to each other. The key is selected for the order alone, and empty names are left out.
StoreResult<QStringList> QuoteStore::UsedNames(NameField field) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    if (!open_)
        return {};
    const char* sql = "SELECT DISTINCT artiste, artiste_key FROM quotes WHERE artiste <> '' "
                      "ORDER BY artiste_key, artiste";
    if (field == NameField::Client)
        sql = "SELECT DISTINCT client, client_key FROM quotes WHERE client <> '' "
              "ORDER BY client_key, client";
    else if (field == NameField::Venue)
        sql = "SELECT DISTINCT venue, venue_key FROM quotes WHERE venue <> '' "
              "ORDER BY venue_key, venue";
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(Sql(sql)))
        return {Failure(query.lastError(), QStringLiteral("read the names"))};
    StoreResult<QStringList> result;
    while (query.next())
        result.Value << query.value(0).toString();
    return result;
}

// An agency that was never set gives empty details and an Ok status, as does a book not made yet.
StoreResult<AgencyDetails> QuoteStore::Agency() {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    if (!open_)
        return {};
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(Sql("SELECT name, address, telephone, email, vat_number FROM agency")))
        return {Failure(query.lastError(), QStringLiteral("read the agency's details"))};
    StoreResult<AgencyDetails> result;
    if (query.next())
        result.Value = {query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString(),
                        query.value(4).toString()};
    return result;
}

// Makes the book if need be, so the details can be entered before the first quote is saved.
StoreStatus QuoteStore::SetAgency(const AgencyDetails& details) {
    if (StoreStatus status = BeginWrite(true); !status.Ok())
        return status;
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return status;
    QSqlQuery query(db_);
    // The fixed id 1 makes each save replace the one before, so the table holds a single row and
    // Agency can read it without a condition.
    query.prepare(Sql("INSERT OR REPLACE INTO agency (id, name, address, telephone, email, "
                      "vat_number) VALUES (1, ?, ?, ?, ?, ?)"));
    // The order must be that of the columns named above, as the values are bound by position.
    for (const QString& value :
         {details.Name, details.Address, details.Telephone, details.Email, details.VatNumber})
        query.addBindValue(Text(value));
    if (!query.exec())
        return Failure(query.lastError(), QStringLiteral("save the agency's details"));
    return transaction.Commit();
}

StoreResult<QString> QuoteStore::MoveAside() {
    // Ends this store's own connection before the files are renamed, and resets it so that the
    // next save makes a new book at the old path.
    Close();
    const QFileInfo info(path_);
    if (!info.exists())
        return {StoreStatus::Fail(StoreError::NotFound,
                                  QStringLiteral("There is no quote book at %1 to move aside.")
                                      .arg(QDir::toNativeSeparators(path_)))};
    // quotes.sqlite becomes quotes.damaged-20250102-030405.sqlite (or -2, -3, ... after it), a
    // name that neither the book nor its log files have yet.
    const QString stem = info.completeBaseName();
    // completeBaseName stops at the last dot, so "my.book.sqlite" gives "my.book" and ".sqlite". A
    // name without a dot gets no suffix.
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QStringList logs{QStringLiteral("-wal"), QStringLiteral("-shm")};
    QString target;
    for (int n = 1;; ++n) {
        target = info.dir().filePath(
            QStringLiteral("%1.damaged-%2%3%4")
                .arg(stem, stamp, n == 1 ? QString() : QStringLiteral("-%1").arg(n), suffix));
        // The three names are tested together because the logs follow the book. SQLite finds a log
        // by the book's name with "-wal" added, so under matching names the damaged book keeps the
        // saves still in its log.
        if (!QFileInfo::exists(target) && !QFileInfo::exists(target + logs[0]) &&
            !QFileInfo::exists(target + logs[1]))
            break;
    }
    // QFile::rename never replaces a file already there.
    if (!QFile::rename(path_, target))
        return {StoreStatus::Fail(
            StoreError::Failed,
            QStringLiteral("The quote book %1 could not be moved aside to "
                           "%2.")
                .arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(target)))};
    // The log belongs to the damaged file: left here it would be read into the new book.
    for (const QString& log : logs)
        if (QFileInfo::exists(path_ + log) && !QFile::rename(path_ + log, target + log))
            return {StoreStatus::Fail(
                StoreError::Failed,
                QStringLiteral("The quote book was moved aside to %1, but "
                               "its log file %2 could not be.")
                    .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(path_ + log)))};
    return {{}, target};
}
