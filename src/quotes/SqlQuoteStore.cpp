/*
 * Keeps quotes and the agency's details in a book through Qt SQL, in statements meant to suit both
 * backends. Reads go through EnsureOpen and take a book that doesn't exist yet as empty; writes go
 * through a Transaction, which opens the book itself and rolls back on any early return before
 * Commit. Each write of a quote also writes its row in quote_search, in the same transaction, so
 * that the search key can't lag behind the quote. List and ForEach share Select, which asks the
 * backend for a Source and binds its values ahead of the caller's; Count builds its own statement
 * from such a Source.
 */
#include "SqlQuoteStore.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "ExactNumber.h"
#include "IsoTime.h"
#include "QuoteColumns.h"
#include "QuoteDealColumns.h"
#include "SearchText.h"

namespace {

// Qt binds a null QString as NULL; every text column holds text, if empty.
QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Why the quote can't be kept, if it can't.
std::optional<QString> CheckQuote(const Quote& quote) {
    const CalculationInputs& in = quote.Inputs;
    if (in.CalculationType != ctGross && in.CalculationType != ctNett)
        return QCoreApplication::translate("SqlQuoteStore",
                                           "The calculation type %1 is neither gross nor nett.")
            .arg(in.CalculationType);
    // The fee and the rates are kept as the text that reads back as each.
    for (const RateValue value : {in.Fee, in.CommissionRate, in.ArtisteVatRate, in.AgentVatRate})
        if (!RateText(value))
            return QCoreApplication::translate("SqlQuoteStore",
                                               "The fee and the rates must be ordinary numbers.");
    const QString& currency = quote.CurrencyCode;
    // Only the shape is checked: three letters A to Z. "GBP" passes and so would "XYZ", while
    // "gbp", "GB" and an empty code fail.
    if (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(),
                                             [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return QCoreApplication::translate("SqlQuoteStore",
                                           "\"%1\" is not an ISO 4217 currency code.")
            .arg(currency);
    // A null date passes, as a quote may have no engagement date yet; the range holds only for a
    // date that is given.
    if (!quote.EngagementDate.isNull() &&
        (quote.EngagementDate.year() < 1 || quote.EngagementDate.year() > 9999))
        return QCoreApplication::translate("SqlQuoteStore",
                                           "The engagement date must lie in the years 1 to 9999.");
    return CheckQuoteDeal(quote);
}

} // namespace

// Deletes through the list form, so a single quote gets the same transaction and the same copy for
// undo. An Ok result holds one quote for each id asked, which is why front() has something to
// return.
StoreResult<Quote> QuoteStore::Delete(const QString& id) {
    StoreResult<std::vector<Quote>> deleted = Delete(QStringList{id});
    if (!deleted.Ok())
        return {deleted.Status};
    return {{}, deleted.Value.front()};
}

// A list of one, so that the checks and the transaction are those of the list form.
StoreStatus QuoteStore::Undelete(const Quote& quote) {
    return Undelete(std::vector<Quote>{quote});
}

// The base answer: it touches nothing and always fails, naming the book by its Location().
StoreResult<QString> QuoteStore::MoveAside() {
    return {StoreStatus::Fail(
        StoreError::Failed,
        QCoreApplication::translate("QuoteStore", "The quote book %1 is not a file that can be "
                                                  "moved aside.")
            .arg(Location()))};
}

// Judges the folded text, not the typed one: a search that folds to nothing counts as no search,
// so it doesn't narrow the list.
bool SqlQuoteStore::Searches(const QuoteQuery& query) {
    return !FoldForSearch(query.Search).isEmpty();
}

// Both ends are included, and an invalid date leaves its end open. From 1 March 2024 with no To
// adds one condition and one value. Conditions and values grow in step because the values are
// bound by position: the caller must join and bind them in this order.
void SqlQuoteStore::AddDateRange(const QuoteQuery& query, QStringList& conditions,
                                 QVariantList& values) {
    if (query.From.isValid()) {
        conditions << Sql("engagement_date >= ?");
        values << IsoDateText(query.From);
    }
    if (query.To.isValid()) {
        conditions << Sql("engagement_date <= ?");
        values << IsoDateText(query.To);
    }
}

// The row number n settles the order of quotes with equal sort values, so that pages taken by
// LIMIT and OFFSET follow one order. It takes the same direction as the column: with a sort column
// c, descending gives " ORDER BY c DESC, n DESC".
QString SqlQuoteStore::OrderOf(const QuoteQuery& query) const {
    const char* direction = query.Descending ? " DESC" : "";
    return QStringLiteral(" ORDER BY %1%2, n%2")
        .arg(QString::fromLatin1(SortColumn(query.Sort)), QString::fromLatin1(direction));
}

// Inserts quotes inside the caller's transaction, each statement prepared once.
class SqlQuoteStore::Inserter {
public:
    // The statements are prepared on the store's connection here, so the transaction must have
    // begun (the book open, its tables made) before an Inserter is constructed.
    explicit Inserter(SqlQuoteStore& store)
        : store_(store), exists_(store.db_), insert_(store.db_), key_(store.db_) {
        const QString columns = WrittenColumns();
        QString placeholders = Sql("?");
        // One placeholder for each column: a list with two commas has three columns, and the loop
        // adds two to the first, giving "?, ?, ?".
        for (qsizetype i = columns.count(u','); i > 0; --i)
            placeholders += Sql(", ?");
        exists_.setForwardOnly(true);
        exists_.prepare(Sql("SELECT 1 FROM quotes WHERE id = ?"));
        insert_.prepare(
            QStringLiteral("INSERT INTO quotes (%1) VALUES (%2)").arg(columns, placeholders));
        // Takes n from the row just inserted, found by its id, so the quote must go in before its
        // key. The first placeholder is the key and the second the id.
        key_.prepare(Sql("INSERT INTO quote_search (quote, key) SELECT n, ? FROM quotes "
                         "WHERE id = ?"));
    }

    // Checks, looks for the id, inserts the quote, then its search key. A failure at any step
    // leaves the earlier ones in the transaction, so the caller must return without committing.
    StoreStatus Add(const Quote& quote) {
        if (std::optional<QString> problem = CheckQuote(quote))
            return StoreStatus::Fail(StoreError::InvalidQuote, *problem);
        // Asking first gives a taken id its own error and message, rather than whatever the driver
        // says of a broken constraint. It matters most for Undelete, where the ids are old ones.
        exists_.addBindValue(quote.Id);
        if (!exists_.exec())
            return store_.Failure(exists_.lastError(), tr("save the quote"));
        const bool taken = exists_.next();
        // Ends the SELECT before the writes, so that no cursor stays open on the table, and leaves
        // the statement ready for the next quote.
        exists_.finish();
        if (taken)
            return StoreStatus::Fail(StoreError::DuplicateId,
                                     tr("The book already holds a quote with the "
                                        "identifier %1.")
                                         .arg(quote.Id));
        BindQuote(insert_, quote);
        if (!insert_.exec())
            return store_.Failure(insert_.lastError(), tr("save the quote"));
        insert_.finish();
        // The same order as the placeholders in key_: the key, then the id.
        key_.addBindValue(SearchKey(quote));
        key_.addBindValue(quote.Id);
        if (!key_.exec())
            return store_.Failure(key_.lastError(), tr("save the quote"));
        key_.finish();
        return {};
    }

private:
    SqlQuoteStore& store_;
    QSqlQuery exists_;
    QSqlQuery insert_;
    QSqlQuery key_;
};

// Works on a copy: whatever id, times, names and row version the caller's quote has are replaced,
// so an opened quote can be saved again as a new one. The copy is returned, with the id and row
// version that a later Update needs.
StoreResult<Quote> SqlQuoteStore::SaveNew(const Quote& quote) {
    Quote saved = quote;
    saved.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    saved.SavedAt = QDateTime::currentDateTimeUtc();
    saved.ChangedAt = saved.SavedAt;
    saved.RowVersion = 1;
    KeepDealAsTheBookDoes(saved);
    // Checked before the transaction begins, so that a quote that can't be kept doesn't cause a
    // book to be made.
    if (std::optional<QString> problem = CheckQuote(saved))
        return {StoreStatus::Fail(StoreError::InvalidQuote, *problem)};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(true); !status.Ok())
        return {status};
    // Asked only after Begin, since on a server the name is the database role, known once
    // connected.
    saved.SavedBy = UserName();
    saved.ChangedBy = saved.SavedBy;
    if (StoreStatus status = Inserter(*this).Add(saved); !status.Ok())
        return {status};
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return {{}, saved};
}

// Puts back all the quotes or none. Unlike SaveNew it keeps their ids, times, names and row
// versions, so each must already have them; the whole list is checked before the book is opened.
StoreStatus SqlQuoteStore::Undelete(const std::vector<Quote>& quotes) {
    for (const Quote& quote : quotes) {
        if (QUuid::fromString(quote.Id).isNull() || !quote.SavedAt.isValid() ||
            !quote.ChangedAt.isValid() || quote.RowVersion < 1)
            return StoreStatus::Fail(StoreError::InvalidQuote,
                                     tr("Only a quote taken from a book can be put "
                                        "back."));
        if (std::optional<QString> problem = CheckQuote(quote))
            return StoreStatus::Fail(StoreError::InvalidQuote, *problem);
    }
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(true); !status.Ok())
        return status;
    // Declared after the transaction, so on an early return its statements are destroyed before
    // the transaction's destructor rolls back.
    Inserter inserter(*this);
    for (const Quote& quote : quotes)
        if (StoreStatus status = inserter.Add(quote); !status.Ok())
            return status;
    return transaction.Commit();
}

// Saves over the stored quote only if its row version is still the one the caller read. Opened at
// version 3 and still 3 in the book, it is written as 4; if the book has 4 by then, the answer is
// Conflict and nothing changes. The caller must go on with the returned quote, as its old copy
// would now conflict.
StoreResult<Quote> SqlQuoteStore::Update(const Quote& quote) {
    if (std::optional<QString> problem = CheckQuote(quote))
        return {StoreStatus::Fail(StoreError::InvalidQuote, *problem)};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(false); !status.Ok())
        return {
            // Begin(false) makes no book, and NotFound then means that the book itself is missing;
            // the user is told of the quote instead.
            status.Error == StoreError::NotFound
                ? StoreStatus::Fail(StoreError::NotFound, tr("The quote is no longer in the book."))
                : status};

    const auto gone = [] {
        return StoreStatus::Fail(StoreError::NotFound,
                                 tr("The quote is no longer in the book: it was "
                                    "deleted, perhaps by another copy of Varnaby."));
    };
    const auto changed = [] {
        return StoreStatus::Fail(StoreError::Conflict,
                                 tr("The quote was changed, perhaps by another copy "
                                    "of Varnaby, after it was opened here. Reopen it "
                                    "to see the change, or save this one as new."));
    };
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // LockSql ends the read with the backend's way of holding the row until the commit; by default
    // it is empty, and the row version in the UPDATE's WHERE is then what catches a change made in
    // between.
    query.prepare(QStringLiteral("SELECT %1 FROM quotes WHERE id = ?%2")
                      .arg(SelectedColumns(fileVersion_), LockSql()));
    query.addBindValue(quote.Id);
    if (!query.exec())
        return {Failure(query.lastError(), tr("read the quote"))};
    if (!query.next())
        return {gone()};
    const Quote current = ReadQuote(query);
    query.finish();
    if (current.RowVersion != quote.RowVersion)
        return {changed()};

    // The first saving's time and name come from the book, not from the caller, so an update can't
    // alter them.
    Quote updated = quote;
    updated.SavedAt = current.SavedAt;
    updated.SavedBy = current.SavedBy;
    updated.ChangedAt = QDateTime::currentDateTimeUtc();
    updated.ChangedBy = UserName();
    updated.RowVersion = current.RowVersion + 1;
    KeepDealAsTheBookDoes(updated);
    QStringList assignments;
    // Splits on comma and space, just as WrittenColumns joins its names: "a, b" becomes "a = ?, b
    // = ?". BindQuote must bind in that same order, and the id and the old row version come after
    // its values.
    for (const QString& column : WrittenColumns().split(Sql(", ")))
        assignments << column + Sql(" = ?");
    query.prepare(QStringLiteral("UPDATE quotes SET %1 WHERE id = ? AND row_version = ?")
                      .arg(assignments.join(Sql(", "))));
    BindQuote(query, updated);
    query.addBindValue(updated.Id);
    query.addBindValue(qint64(current.RowVersion));
    if (!query.exec())
        return {Failure(query.lastError(), tr("save the quote"))};
    // A server lets another connection's update in between the read and this one: the row
    // version no longer matches then, and nothing was changed.
    if (query.numRowsAffected() != 1)
        return {changed()};
    query.prepare(
        Sql("UPDATE quote_search SET key = ? WHERE quote = (SELECT n FROM quotes WHERE id = ?)"));
    query.addBindValue(SearchKey(updated));
    query.addBindValue(updated.Id);
    if (!query.exec())
        return {Failure(query.lastError(), tr("save the quote"))};
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return {{}, updated};
}

// Returns NotFound alike for a missing book and a missing quote. Delete calls it inside its own
// transaction, on the same connection.
StoreResult<Quote> SqlQuoteStore::Get(const QString& id) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    auto notFound = [] {
        return StoreStatus::Fail(StoreError::NotFound, tr("The quote is not in the book."));
    };
    if (!open_)
        return {notFound()};
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM quotes WHERE id = ?").arg(SelectedColumns(fileVersion_)));
    query.addBindValue(id);
    if (!query.exec())
        return {Failure(query.lastError(), tr("read the quote"))};
    if (!query.next())
        return {notFound()};
    return {{}, ReadQuote(query)};
}

// Deletes all the quotes or none and returns them in the order of the ids, as Undelete takes them.
// An empty list succeeds with nothing deleted.
StoreResult<std::vector<Quote>> SqlQuoteStore::Delete(const QStringList& ids) {
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(false); !status.Ok())
        return {status};
    StoreResult<std::vector<Quote>> deleted;
    QSqlQuery query(db_);
    query.prepare(Sql("DELETE FROM quotes WHERE id = ?"));
    for (const QString& id : ids) {
        // Read before it is deleted, as this copy is what undo puts back. The read sees this
        // transaction's earlier deletions, so an id listed twice is NotFound the second time and
        // the whole deletion is rolled back.
        StoreResult<Quote> quote = Get(id);
        if (!quote.Ok())
            return {quote.Status};
        query.addBindValue(id);
        if (!query.exec())
            return {Failure(query.lastError(), tr("delete the quote"))};
        // Deleted elsewhere since it was read here: not this deletion's to undo.
        if (query.numRowsAffected() != 1)
            return {StoreStatus::Fail(StoreError::NotFound, tr("The quote is not in the book."))};
        deleted.Value.push_back(std::move(quote.Value));
    }
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return deleted;
}

QString SqlQuoteStore::PageOf(const QuoteQuery& query, const Source& source) const {
    return source.From + source.Where + OrderOf(query) + Sql(" LIMIT ? OFFSET ?");
}

// Ok with an empty `result` means no quotes, so callers must test both the status and `result`.
// Values are bound by position, the source's first, so `rest` must put its own placeholders after
// those of From and Where.
StoreStatus SqlQuoteStore::Select(const QuoteQuery& request, SourceUse use,
                                  const std::function<QString(const Source&)>& rest,
                                  const QVariantList& restValues, std::optional<QSqlQuery>& result,
                                  const QString& doing) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return status;
    if (!open_)
        return {};
    StoreResult<Source> source = SourceOf(request, use);
    if (!source.Ok())
        return source.Status;
    if (source.Value.Empty)
        return {};
    QSqlQuery& query = result.emplace(db_);
    query.setForwardOnly(true);
    query.prepare(Sql("SELECT ") + SelectedColumns(fileVersion_) + rest(source.Value));
    for (const QVariant& value : source.Value.Values + restValues)
        query.addBindValue(value);
    if (!query.exec())
        return Failure(query.lastError(), doing);
    return {};
}

StoreResult<std::vector<Quote>> SqlQuoteStore::List(const QuoteQuery& request, std::int64_t offset,
                                                    std::int64_t limit) {
    // Without this a negative limit would reach the SQL, where SQLite reads it as no limit and
    // PostgreSQL refuses it. A negative offset is taken as 0 below.
    if (limit <= 0)
        return {};
    const QString doing = tr("list the quotes");
    std::optional<QSqlQuery> query;
    if (StoreStatus status = Select(
            request, SourceUse::Page, [&](const Source& source) { return PageOf(request, source); },
            {qint64(limit), qint64(std::max<std::int64_t>(offset, 0))}, query, doing);
        !status.Ok() || !query)
        return {status};
    StoreResult<std::vector<Quote>> result;
    while (query->next())
        result.Value.push_back(ReadQuote(*query));
    // next() returns false at the end and on a failure alike; without this test a list cut short
    // would pass for a whole one.
    if (query->lastError().isValid())
        return {Failure(query->lastError(), doing)};
    return result;
}

// Counts up to `atMost`, or everything when it is 0 or less. What the backend knows already comes
// first, and rows are read only if that doesn't settle the answer.
StoreResult<std::int64_t> SqlQuoteStore::Count(const QuoteQuery& request, std::int64_t atMost) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    if (!open_)
        return {};
    StoreResult<Source> source = SourceOf(request, SourceUse::Count);
    if (!source.Ok())
        return {source.Status};
    if (source.Value.Empty)
        return {};
    if (source.Value.Count)
        return {{}, atMost > 0 ? std::min(*source.Value.Count, atMost) : *source.Value.Count};
    // The cap is reached for certain, so no rows are read; the exact number stays unknown, hence
    // nullopt.
    if (atMost > 0 && source.Value.AtLeast >= atMost) {
        Counted(request, std::nullopt);
        return {{}, atMost};
    }
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    const QString rows = source.Value.From + source.Value.Where;
    const std::int64_t counted = source.Value.Counted;
    // The LIMIT inside the subquery stops the reading at the cap; a LIMIT beside count(*) would
    // only limit the single row of the result. PostgreSQL before 16 wants a name for the subquery,
    // here "capped".
    query.prepare(atMost > 0
                      ? Sql("SELECT count(*) FROM (SELECT 1") + rows + Sql(" LIMIT ?) capped")
                      : Sql("SELECT count(*)") + rows);
    for (const QVariant& value : source.Value.Values)
        query.addBindValue(value);
    // Only the rest of the cap is read: with atMost 100 and 30 counted already, the limit is 70.
    if (atMost > 0)
        query.addBindValue(
            QVariant::fromValue<qlonglong>(std::max<std::int64_t>(atMost - counted, 0)));
    if (!query.exec() || !query.next())
        return {Failure(query.lastError(), tr("count the quotes"))};
    const std::int64_t count = counted + query.value(0).toLongLong();
    // A count equal to the cap may have been cut off, so it isn't exact. With a cap of 100, 30
    // counted and 50 rows found give 80, exact; 70 rows give 100, which may stand for more.
    Counted(request, atMost <= 0 || count < atMost ? std::optional(count) : std::nullopt);
    return {{}, count};
}

StoreStatus SqlQuoteStore::ForEach(const QuoteQuery& request,
                                   const std::function<bool(const Quote&)>& each) {
    const QString doing = tr("read the quotes");
    std::optional<QSqlQuery> query;
    const auto all = [&](const Source& source) {
        return source.From + source.Where + OrderOf(request);
    };
    if (StoreStatus status = Select(request, SourceUse::All, all, {}, query, doing);
        !status.Ok() || !query)
        return status;
    // Quotes are read one at a time, so `each` runs while the statement is still open. When it
    // returns false the reading stops, and that counts as success.
    while (query->next())
        if (!each(ReadQuote(*query)))
            return {};
    if (query->lastError().isValid())
        return Failure(query->lastError(), doing);
    return {};
}

StoreResult<QStringList> SqlQuoteStore::UsedNames(NameField field) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    if (!open_)
        return {};
    // The key is selected though only the name is used, because PostgreSQL allows SELECT DISTINCT
    // to sort only by selected columns. Spellings that share a key are therefore all listed, side
    // by side.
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
        return {Failure(query.lastError(), tr("read the names"))};
    StoreResult<QStringList> result;
    while (query.next())
        result.Value << query.value(0).toString();
    return result;
}

StoreResult<AgencyDetails> SqlQuoteStore::Agency() {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    if (!open_)
        return {};
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(Sql("SELECT name, address, telephone, email, vat_number FROM agency")))
        return {Failure(query.lastError(), tr("read the agency's details"))};
    StoreResult<AgencyDetails> result;
    // No row means that no details were saved yet: the result is Ok with empty details.
    if (query.next())
        result.Value = {query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString(),
                        query.value(4).toString()};
    return result;
}

StoreStatus SqlQuoteStore::SetAgency(const AgencyDetails& details) {
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(true); !status.Ok())
        return status;
    QSqlQuery query(db_);
    // The id is always 1, so the table holds one row for the agency: the first save inserts it and
    // later ones replace all five fields, with an empty value too.
    query.prepare(Sql("INSERT INTO agency (id, name, address, telephone, email, vat_number) "
                      "VALUES (1, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                      "name = excluded.name, address = excluded.address, "
                      "telephone = excluded.telephone, email = excluded.email, "
                      "vat_number = excluded.vat_number"));
    for (const QString& value :
         {details.Name, details.Address, details.Telephone, details.Email, details.VatNumber})
        query.addBindValue(Text(value));
    if (!query.exec())
        return Failure(query.lastError(), tr("save the agency's details"));
    return transaction.Commit();
}
