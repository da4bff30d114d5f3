#include "SqlQuoteStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ExactNumber.h"
#include "IsoTime.h"
#include "SearchText.h"

namespace {

// Every column of a quote, in the order ReadQuote and BindQuote take them.
constexpr const char* QuoteColumns =
    "id, artiste, client, venue, engagement_date, reference, notes, calculation_type, fee, "
    "commission_rate, artiste_vat_registered, artiste_vat_rate, agent_vat_registered, "
    "agent_vat_rate, round_up, round_up_step, fee_text, commission_rate_text, "
    "artiste_vat_rate_text, agent_vat_rate_text, round_up_step_text, gross_fee, gross_fee_vat, "
    "total_fee, commission, commission_vat, total_commission, nett_fee, currency, locale, "
    "saved_at, changed_at, row_version, saved_by, changed_by";
constexpr int QuoteColumnCount = 35;
// The derived columns that follow them in an insert.
constexpr const char* KeyColumns = "artiste_key, client_key, venue_key, reference_key";
constexpr int KeyColumnCount = 4;

QString Sql(const char* text) {
    return QString::fromLatin1(text);
}

// Qt binds a null QString as NULL; every text column holds text, if empty.
QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant DateValue(const QDate& date) {
    return date.isValid() ? QVariant(IsoDateText(date)) : QVariant(QMetaType::fromType<QString>());
}

// The quote's stored form of its inputs, or the reason it has none.
struct StoredInputs {
    QString Fee, CommissionRate, ArtisteVatRate, AgentVatRate;
};

std::optional<QString> CheckQuote(const Quote& quote, StoredInputs* stored) {
    const CalculationInputs& in = quote.Inputs;
    if (in.CalculationType != ctGross && in.CalculationType != ctNett)
        return QStringLiteral("The calculation type %1 is neither gross nor nett.")
            .arg(in.CalculationType);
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
    if (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(),
                                             [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return QStringLiteral("\"%1\" is not an ISO 4217 currency code.").arg(currency);
    if (!quote.EngagementDate.isNull() &&
        (quote.EngagementDate.year() < 1 || quote.EngagementDate.year() > 9999))
        return QStringLiteral("The engagement date must lie in the years 1 to 9999.");
    return std::nullopt;
}

Quote ReadQuote(const QSqlQuery& query) {
    auto text = [&](int column) { return query.value(column).toString(); };
    auto number = [&](int column) { return query.value(column).toLongLong(); };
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
    quote.InputTexts = {text(16), text(17), text(18), text(19), text(20)};
    quote.Results = {number(21), number(22), number(23), number(24),
                     number(25), number(26), number(27)};
    quote.CurrencyCode = text(28);
    quote.Locale = text(29);
    quote.SavedAt = ReadIsoTime(text(30));
    quote.ChangedAt = ReadIsoTime(text(31));
    quote.RowVersion = number(32);
    quote.SavedBy = text(33);
    quote.ChangedBy = text(34);
    return quote;
}

// What a name sorts by: its folded text, as far as any list needs to tell names apart. A
// server's index holds at most a few kilobytes a row, and a name can be far longer.
QString SortKey(const QString& text) {
    constexpr qsizetype SortKeyLength = 256;
    QString key = FoldForSearch(text);
    // Never half a surrogate pair.
    qsizetype end = std::min(key.size(), SortKeyLength);
    if (end < key.size() && key[end - 1].isHighSurrogate())
        --end;
    key.truncate(end);
    return key;
}

// Binds every column of `quote` in QuoteColumns' order, then its keys.
void BindQuote(QSqlQuery& query, const Quote& quote, const StoredInputs& stored) {
    const CalculationInputs& in = quote.Inputs;
    const CalculationResults& out = quote.Results;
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
        IsoTimeText(quote.SavedAt),
        IsoTimeText(quote.ChangedAt),
        qint64(quote.RowVersion),
        Text(quote.SavedBy),
        Text(quote.ChangedBy),
        SortKey(quote.Artiste),
        SortKey(quote.Client),
        SortKey(quote.Venue),
        SortKey(quote.Reference),
    };
    static_assert(std::size(values) == QuoteColumnCount + KeyColumnCount);
    for (const QVariant& value : values)
        query.addBindValue(value);
}

// What a search looks in: the folded text of the five fields, apart.
QString SearchKey(const Quote& quote) {
    return QStringList{FoldForSearch(quote.Artiste), FoldForSearch(quote.Client),
                       FoldForSearch(quote.Venue), FoldForSearch(quote.Reference),
                       FoldForSearch(quote.Notes)}
        .join(FieldSeparator);
}

} // namespace

StoreResult<Quote> QuoteStore::Delete(const QString& id) {
    StoreResult<std::vector<Quote>> deleted = Delete(QStringList{id});
    if (!deleted.Ok())
        return {deleted.Status};
    return {{}, deleted.Value.front()};
}

StoreStatus QuoteStore::Undelete(const Quote& quote) {
    return Undelete(std::vector<Quote>{quote});
}

StoreResult<QString> QuoteStore::MoveAside() {
    return {StoreStatus::Fail(StoreError::Failed,
                              QStringLiteral("The quote book %1 is not a file that can be moved "
                                             "aside.")
                                  .arg(Location()))};
}

// A write transaction, rolled back unless committed.
struct SqlQuoteStore::Transaction {
    SqlQuoteStore& store;
    bool active = false;

    explicit Transaction(SqlQuoteStore& s) : store(s) {}
    ~Transaction() {
        if (active && store.db_.isOpen()) {
            QSqlQuery query(store.db_);
            query.exec(Sql("ROLLBACK"));
        }
    }
    StoreStatus Begin() {
        QSqlQuery query(store.db_);
        if (!query.exec(store.BeginSql()))
            return store.Failure(query.lastError(), QStringLiteral("start a save"));
        active = true;
        return {};
    }
    StoreStatus Commit() {
        QSqlQuery query(store.db_);
        if (!query.exec(Sql("COMMIT")))
            return store.Failure(query.lastError(), QStringLiteral("finish the save"));
        active = false;
        store.Committed();
        return {};
    }
};

bool SqlQuoteStore::Searches(const QuoteQuery& query) {
    return !FoldForSearch(query.Search).isEmpty();
}

const char* SqlQuoteStore::SortColumn(QuoteSort sort) {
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

QString SqlQuoteStore::OrderOf(const QuoteQuery& query) const {
    const char* direction = query.Descending ? " DESC" : "";
    return QStringLiteral(" ORDER BY %1%2, n%2")
        .arg(QString::fromLatin1(SortColumn(query.Sort)), QString::fromLatin1(direction));
}

// Inserts quotes inside the caller's transaction, each statement prepared once.
class SqlQuoteStore::Inserter {
public:
    explicit Inserter(SqlQuoteStore& store)
        : store_(store), exists_(store.db_), insert_(store.db_), key_(store.db_) {
        QString placeholders = Sql("?");
        for (int i = 1; i < QuoteColumnCount + KeyColumnCount; ++i)
            placeholders += Sql(", ?");
        exists_.setForwardOnly(true);
        exists_.prepare(Sql("SELECT 1 FROM quotes WHERE id = ?"));
        insert_.prepare(QStringLiteral("INSERT INTO quotes (%1, %2) VALUES (%3)")
                            .arg(Sql(QuoteColumns), Sql(KeyColumns), placeholders));
        key_.prepare(Sql("INSERT INTO quote_search (quote, key) SELECT n, ? FROM quotes "
                         "WHERE id = ?"));
    }

    StoreStatus Add(const Quote& quote) {
        StoredInputs stored;
        if (std::optional<QString> problem = CheckQuote(quote, &stored))
            return StoreStatus::Fail(StoreError::InvalidQuote, *problem);
        exists_.addBindValue(quote.Id);
        if (!exists_.exec())
            return store_.Failure(exists_.lastError(), QStringLiteral("save the quote"));
        const bool taken = exists_.next();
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
        key_.addBindValue(quote.Id);
        if (!key_.exec())
            return store_.Failure(key_.lastError(), QStringLiteral("save the quote"));
        key_.finish();
        return {};
    }

private:
    SqlQuoteStore& store_;
    QSqlQuery exists_;
    QSqlQuery insert_;
    QSqlQuery key_;
};

StoreResult<Quote> SqlQuoteStore::SaveNew(const Quote& quote) {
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
    saved.SavedBy = UserName();
    saved.ChangedBy = saved.SavedBy;
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return {status};
    if (StoreStatus status = Inserter(*this).Add(saved); !status.Ok())
        return {status};
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return {{}, saved};
}

StoreStatus SqlQuoteStore::Undelete(const std::vector<Quote>& quotes) {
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
    for (const Quote& quote : quotes)
        if (StoreStatus status = inserter.Add(quote); !status.Ok())
            return status;
    return transaction.Commit();
}

StoreResult<Quote> SqlQuoteStore::Update(const Quote& quote) {
    StoredInputs stored;
    if (std::optional<QString> problem = CheckQuote(quote, &stored))
        return {StoreStatus::Fail(StoreError::InvalidQuote, *problem)};
    if (StoreStatus status = BeginWrite(false); !status.Ok())
        return {status.Error == StoreError::NotFound
                    ? StoreStatus::Fail(StoreError::NotFound,
                                        QStringLiteral("The quote is no longer in the book."))
                    : status};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return {status};

    const auto gone = [] {
        return StoreStatus::Fail(StoreError::NotFound,
                                 QStringLiteral("The quote is no longer in the book: it was "
                                                "deleted, perhaps by another copy of Varnaby."));
    };
    const auto changed = [] {
        return StoreStatus::Fail(StoreError::Conflict,
                                 QStringLiteral("The quote was changed, perhaps by another copy "
                                                "of Varnaby, after it was opened here. Reopen it "
                                                "to see the change, or save this one as new."));
    };
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM quotes WHERE id = ?%2").arg(Sql(QuoteColumns), LockSql()));
    query.addBindValue(quote.Id);
    if (!query.exec())
        return {Failure(query.lastError(), QStringLiteral("read the quote"))};
    if (!query.next())
        return {gone()};
    const Quote current = ReadQuote(query);
    query.finish();
    if (current.RowVersion != quote.RowVersion)
        return {changed()};

    Quote updated = quote;
    updated.SavedAt = current.SavedAt;
    updated.SavedBy = current.SavedBy;
    updated.ChangedAt = QDateTime::currentDateTimeUtc();
    updated.ChangedBy = UserName();
    updated.RowVersion = current.RowVersion + 1;
    QStringList assignments;
    for (const QString& column : (Sql(QuoteColumns) + Sql(", ") + Sql(KeyColumns)).split(Sql(", ")))
        assignments << column + Sql(" = ?");
    query.prepare(QStringLiteral("UPDATE quotes SET %1 WHERE id = ? AND row_version = ?")
                      .arg(assignments.join(Sql(", "))));
    BindQuote(query, updated, stored);
    query.addBindValue(updated.Id);
    query.addBindValue(qint64(current.RowVersion));
    if (!query.exec())
        return {Failure(query.lastError(), QStringLiteral("save the quote"))};
    // A server lets another connection's update in between the read and this one: the row
    // version no longer matches then, and nothing was changed.
    if (query.numRowsAffected() != 1)
        return {changed()};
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

StoreResult<Quote> SqlQuoteStore::Get(const QString& id) {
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

StoreResult<std::vector<Quote>> SqlQuoteStore::Delete(const QStringList& ids) {
    if (StoreStatus status = BeginWrite(false); !status.Ok())
        return {status};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return {status};
    StoreResult<std::vector<Quote>> deleted;
    QSqlQuery query(db_);
    query.prepare(Sql("DELETE FROM quotes WHERE id = ?"));
    for (const QString& id : ids) {
        StoreResult<Quote> quote = Get(id);
        if (!quote.Ok())
            return {quote.Status};
        query.addBindValue(id);
        if (!query.exec())
            return {Failure(query.lastError(), QStringLiteral("delete the quote"))};
        // Deleted elsewhere since it was read here: not this deletion's to undo.
        if (query.numRowsAffected() != 1)
            return {StoreStatus::Fail(StoreError::NotFound,
                                      QStringLiteral("The quote is not in the book."))};
        deleted.Value.push_back(std::move(quote.Value));
    }
    if (StoreStatus status = transaction.Commit(); !status.Ok())
        return {status};
    return deleted;
}

QString SqlQuoteStore::PageOf(const QuoteQuery& query, const Source& source) const {
    return source.From + source.Where + OrderOf(query) + Sql(" LIMIT ? OFFSET ?");
}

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
    query.prepare(Sql("SELECT ") + Sql(QuoteColumns) + rest(source.Value));
    for (const QVariant& value : source.Value.Values + restValues)
        query.addBindValue(value);
    if (!query.exec())
        return Failure(query.lastError(), doing);
    return {};
}

StoreResult<std::vector<Quote>> SqlQuoteStore::List(const QuoteQuery& request, std::int64_t offset,
                                                    std::int64_t limit) {
    if (limit <= 0)
        return {};
    const QString doing = QStringLiteral("list the quotes");
    std::optional<QSqlQuery> query;
    if (StoreStatus status = Select(
            request, SourceUse::Page, [&](const Source& source) { return PageOf(request, source); },
            {qint64(limit), qint64(std::max<std::int64_t>(offset, 0))}, query, doing);
        !status.Ok() || !query)
        return {status};
    StoreResult<std::vector<Quote>> result;
    while (query->next())
        result.Value.push_back(ReadQuote(*query));
    if (query->lastError().isValid())
        return {Failure(query->lastError(), doing)};
    return result;
}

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
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    const QString rows = source.Value.From + source.Value.Where;
    query.prepare(atMost > 0
                      ? Sql("SELECT count(*) FROM (SELECT 1") + rows + Sql(" LIMIT ?) capped")
                      : Sql("SELECT count(*)") + rows);
    for (const QVariant& value : source.Value.Values)
        query.addBindValue(value);
    if (atMost > 0)
        query.addBindValue(QVariant::fromValue<qlonglong>(atMost));
    if (!query.exec() || !query.next())
        return {Failure(query.lastError(), QStringLiteral("count the quotes"))};
    const std::int64_t count = query.value(0).toLongLong();
    Counted(request, atMost <= 0 || count < atMost ? std::optional(count) : std::nullopt);
    return {{}, count};
}

StoreStatus SqlQuoteStore::ForEach(const QuoteQuery& request,
                                   const std::function<bool(const Quote&)>& each) {
    const QString doing = QStringLiteral("read the quotes");
    std::optional<QSqlQuery> query;
    const auto all = [&](const Source& source) {
        return source.From + source.Where + OrderOf(request);
    };
    if (StoreStatus status = Select(request, SourceUse::All, all, {}, query, doing);
        !status.Ok() || !query)
        return status;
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

StoreResult<AgencyDetails> SqlQuoteStore::Agency() {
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

StoreStatus SqlQuoteStore::SetAgency(const AgencyDetails& details) {
    if (StoreStatus status = BeginWrite(true); !status.Ok())
        return status;
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(); !status.Ok())
        return status;
    QSqlQuery query(db_);
    query.prepare(Sql("INSERT INTO agency (id, name, address, telephone, email, vat_number) "
                      "VALUES (1, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                      "name = excluded.name, address = excluded.address, "
                      "telephone = excluded.telephone, email = excluded.email, "
                      "vat_number = excluded.vat_number"));
    for (const QString& value :
         {details.Name, details.Address, details.Telephone, details.Email, details.VatNumber})
        query.addBindValue(Text(value));
    if (!query.exec())
        return Failure(query.lastError(), QStringLiteral("save the agency's details"));
    return transaction.Commit();
}
