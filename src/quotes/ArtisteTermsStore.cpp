// The artistes' standing terms, kept alike in a book file and on a server: one row per artiste,
// found by the folded name (no case, no accents) that a search folds names to.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "SearchText.h"
#include "SqlQuoteStore.h"

namespace {

// Qt binds a null QString as SQL NULL; an empty literal is bound in its place, so a term nobody
// filled in is stored as empty text.
QVariant TextOf(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QString PresetsText(const QStringList& presets) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(presets)).toJson(QJsonDocument::Compact));
}

// Reads back what PresetsText wrote. Text that isn't a JSON array, an empty column included, gives
// an empty list rather than an error.
QStringList ReadPresets(const QString& text) {
    QStringList presets;
    for (const QJsonValue& value : QJsonDocument::fromJson(text.toUtf8()).array())
        presets << value.toString();
    return presets;
}

} // namespace

StoreResult<std::vector<ArtisteTerms>> SqlQuoteStore::Artistes() {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return {status};
    // EnsureOpen can succeed with nothing open, when there is no book yet: the list is then empty,
    // not a failure.
    if (!open_)
        return {};
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // The value indexes below follow this column order. Sorting by the folded key first keeps
    // accented and differently cased names beside their plain forms.
    if (!query.exec(Sql("SELECT name, commission_rate, artiste_vat_registered, artiste_vat_rate, "
                        "withholding_presets, currency FROM artistes ORDER BY name_key, name")))
        return {Failure(query.lastError(), tr("read the artistes' terms"))};
    StoreResult<std::vector<ArtisteTerms>> result;
    while (query.next())
        result.Value.push_back({query.value(0).toString(), query.value(1).toString(),
                                query.value(2).toLongLong() != 0, query.value(3).toString(),
                                ReadPresets(query.value(4).toString()), query.value(5).toString()});
    // next() returns false at the end of the rows and on an error alike; without this check a list
    // cut short would pass for the whole.
    if (query.lastError().isValid())
        return {Failure(query.lastError(), tr("read the artistes' terms"))};
    return result;
}

StoreStatus SqlQuoteStore::SaveArtiste(const ArtisteTerms& terms) {
    const QString key = FoldForSearch(terms.Name);
    // A name that folds to nothing but spaces is refused before a transaction is begun, since its
    // row could not be told from another such name's.
    if (key.trimmed().isEmpty())
        return StoreStatus::Fail(StoreError::InvalidQuote,
                                 tr("An artiste's terms need the artiste's name."));
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(true); !status.Ok())
        return status;
    const QString doing = tr("save the artiste's terms");
    // The earlier terms of that name go, however it was written then; the row stays one.
    QSqlQuery query(db_);
    // The match is on the key, not the name as typed: saving "ZOE" removes the row of "Zoë", and
    // the insert below puts the new spelling in its place. Both statements belong to one
    // transaction and are committed together.
    query.prepare(Sql("DELETE FROM artistes WHERE name_key = ?"));
    query.addBindValue(key);
    if (!query.exec())
        return Failure(query.lastError(), doing);
    query.prepare(Sql("INSERT INTO artistes (name_key, name, commission_rate, "
                      "artiste_vat_registered, artiste_vat_rate, withholding_presets, currency) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // Preparing the query again drops its earlier bindings, so the key is bound anew; the values
    // go in the order of the columns named above.
    query.addBindValue(key);
    query.addBindValue(TextOf(terms.Name));
    query.addBindValue(TextOf(terms.CommissionRate));
    query.addBindValue(terms.ArtisteVatRegistered ? 1 : 0);
    query.addBindValue(TextOf(terms.ArtisteVatRate));
    query.addBindValue(PresetsText(terms.WithholdingPresets));
    query.addBindValue(TextOf(terms.Currency));
    if (!query.exec())
        return Failure(query.lastError(), doing);
    return transaction.Commit();
}

// Forgets the terms of the artiste whose folded name matches. A name with no row is no failure:
// the DELETE then removes nothing and is committed all the same.
StoreStatus SqlQuoteStore::DeleteArtiste(const QString& name) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return status;
    // No book yet holds no terms to forget.
    if (!open_)
        return {};
    Transaction transaction(*this);
    if (StoreStatus status = transaction.Begin(false); !status.Ok())
        return status;
    QSqlQuery query(db_);
    query.prepare(Sql("DELETE FROM artistes WHERE name_key = ?"));
    query.addBindValue(FoldForSearch(name));
    if (!query.exec())
        return Failure(query.lastError(), tr("forget the artiste's terms"));
    return transaction.Commit();
}
