// A book file's search: its quotes found from the index of three-character runs, or from the
// keys themselves for a shorter text, kept for the count and the pages of one keystroke's list.
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <limits>

#include "QuoteColumns.h"
#include "SearchText.h"
#include "SqliteQuoteStore.h"

namespace {

// A search of this many characters or more is looked up in the index of three-character runs;
// a shorter one has no run to look up, and reads the keys until it has found enough.
constexpr qsizetype IndexedLength = 3;

bool UsesIndex(const QString& folded) {
    return folded.toUcs4().size() >= IndexedLength;
}

// The index's query for a folded text: the phrase of its runs, in order, which a key matches
// only when it holds the whole text. Quoted, so no character of it is the query's syntax.
QString IndexPhrase(const QString& folded) {
    QString phrase = folded;
    phrase.replace(u'"', QStringLiteral("\"\""));
    return u'"' + phrase + u'"';
}

// After every character, in the runs' order: the end of those that start with a text.
constexpr char32_t LastCharacter = 0x10FFFF;

// A key holds a short text when it holds its characters in a row: LIKE with the text's
// pattern. (SQLite's instr() finds the same keys, both being folded, but tests each byte in
// turn where LIKE leaps to the text's first letter, and takes about twice as long.)
const char* HoldsText = "quote_search.key LIKE ? ESCAPE '\\'";

} // namespace

StoreStatus SqliteQuoteStore::FindHits(const QuoteQuery& request) {
    if (!Searches(request))
        return {};
    const QString folded = FoldForSearch(request.Search);
    const QString pattern = ContainsPattern(request.Search);
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!hitsTable_) {
        if (!query.exec(Sql("PRAGMA temp_store = MEMORY")) ||
            !query.exec(Sql("CREATE TEMP TABLE IF NOT EXISTS hits (quote INTEGER PRIMARY KEY)")))
            return Failure(query.lastError(), tr("search the quotes"));
        hitsTable_ = true;
    }
    // The hits of the last search serve again (the count, then the pages of one keystroke's
    // list) until the book changes, here or in another connection.
    if (!query.exec(Sql("PRAGMA data_version")) || !query.next())
        return Failure(query.lastError(), tr("search the quotes"));
    const std::int64_t version = query.value(0).toLongLong();
    query.finish();
    if (pattern == hitsPattern_ && version == hitsDataVersion_ && writes_ == hitsWrites_)
        return {};
    hitsPattern_.clear();
    if (!query.exec(Sql("DELETE FROM temp.hits")))
        return Failure(query.lastError(), tr("search the quotes"));
    // One past those kept says that there are more. A short search, which reads the keys
    // themselves, keeps no more than a sorted page takes: most of a book can hold one or two
    // letters, and its page is found sooner along the sort column's index. So does a search of
    // the index at first; past that, the rest are copied only when they are no more than kept.
    const std::int64_t kept = UsesIndex(folded) ? limits_.Kept : limits_.Sorted;
    if (UsesIndex(folded)) {
        query.prepare(Sql("INSERT INTO temp.hits SELECT rowid FROM quote_index "
                          "WHERE quote_index MATCH ? LIMIT ?"));
        query.addBindValue(IndexPhrase(folded));
        query.addBindValue(qint64(std::min(limits_.Sorted, kept) + 1));
        if (!query.exec())
            return Failure(query.lastError(), QStringLiteral("search the quotes"));
        hitCount_ = query.numRowsAffected();
        if (hitCount_ > limits_.Sorted && hitCount_ <= kept)
            if (StoreStatus status = FindMoreHits(folded); !status.Ok())
                return status;
        hitsComplete_ = hitCount_ <= kept;
        lastHit_ = 0;
        hitsAtLeast_ = 0;
        hitsPattern_ = pattern;
        hitsDataVersion_ = version;
        hitsWrites_ = writes_;
        return {};
    }
    // In the order of the quotes, so that those kept are the first that match and a count
    // reads on after them. First in a window of twice as many quotes as kept: a text found in
    // fewer than half of them is found sparsely, and a count of the rest of the book would read
    // most of it, as would finding those kept. The index's runs may say at once that more hold
    // the text than are kept; then the rest are never read for this list: its page is found
    // along the sort column's index.
    if (!query.exec(Sql("SELECT (SELECT min(quote) FROM quote_search), "
                        "(SELECT max(quote) FROM quote_search)")) ||
        !query.next())
        return Failure(query.lastError(), tr("search the quotes"));
    const std::int64_t first = query.value(0).toLongLong();
    const std::int64_t last = query.value(1).toLongLong();
    query.finish();
    // (A quote's number may be anything a hand wrote into the file.)
    const std::int64_t window = first > std::numeric_limits<std::int64_t>::max() - 2 * (kept + 1)
                                    ? std::numeric_limits<std::int64_t>::max()
                                    : first + 2 * (kept + 1) - 1;
    auto insertHits = [&](const char* where, std::int64_t limit) {
        query.prepare(Sql("INSERT INTO temp.hits SELECT quote FROM quote_search WHERE ") +
                      Sql(HoldsText) + Sql(where) + Sql(" ORDER BY quote LIMIT ?"));
        query.addBindValue(pattern);
        query.addBindValue(qint64(window));
        query.addBindValue(qint64(limit));
        if (!query.exec())
            return false;
        hitCount_ += query.numRowsAffected();
        return true;
    };
    hitCount_ = 0;
    lastHit_ = 0;
    hitsAtLeast_ = 0;
    if (!insertHits(" AND quote <= ?", kept + 1))
        return Failure(query.lastError(), tr("search the quotes"));
    if (hitCount_ <= kept && last > window) {
        hitsAtLeast_ = RunsAtLeast(folded);
        if (hitsAtLeast_ > kept)
            lastHit_ = window;
        else if (!insertHits(" AND quote > ?", kept + 1 - hitCount_))
            return Failure(query.lastError(), tr("search the quotes"));
    }
    hitsComplete_ = hitCount_ <= kept && lastHit_ == 0;
    if (!hitsComplete_ && lastHit_ == 0) {
        if (!query.exec(Sql("SELECT max(quote) FROM temp.hits")) || !query.next())
            return Failure(query.lastError(), tr("search the quotes"));
        lastHit_ = query.value(0).toLongLong();
        query.finish();
    }
    hitsPattern_ = pattern;
    hitsDataVersion_ = version;
    hitsWrites_ = writes_;
    return {};
}

std::int64_t SqliteQuoteStore::RunsAtLeast(const QString& folded) {
    // Every key that holds a run of three that starts with the text holds the text, so when
    // one such run is in more quotes than are kept, so many at least hold the text. Only a
    // shortcut: a book whose runs can't be read is searched through its keys.
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(Sql("CREATE VIRTUAL TABLE IF NOT EXISTS temp.quote_runs "
                        "USING fts5vocab(main, quote_index, row)")))
        return 0;
    query.prepare(Sql("SELECT doc FROM temp.quote_runs WHERE term >= ? AND term < ? "
                      "AND doc > ? LIMIT 1"));
    query.addBindValue(folded);
    query.addBindValue(folded + QString::fromUcs4(&LastCharacter, 1));
    query.addBindValue(qint64(limits_.Kept));
    if (query.exec() && query.next())
        return query.value(0).toLongLong();
    return 0;
}

StoreStatus SqliteQuoteStore::FindMoreHits(const QString& folded) {
    // The rest are counted as far as one past those kept, and copied only when they are no
    // more: a count that stops there needs no copy, and the list's pages are read along the
    // sort column's index. But a text found sparsely is likely to be in fewer than are kept,
    // and its rest would be read twice (the index's runs from there to the book's end): when
    // the book's remaining quotes, found as densely, hold no more than kept, they are copied at
    // once, as far as one past those kept.
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(
            Sql("SELECT (SELECT max(quote) FROM temp.hits), (SELECT max(n) FROM quotes)")) ||
        !query.next())
        return Failure(query.lastError(), QStringLiteral("search the quotes"));
    const qint64 last = query.value(0).toLongLong();
    const std::int64_t end = query.value(1).toLongLong();
    query.finish();
    const std::int64_t rest = limits_.Kept + 1 - hitCount_;
    const bool sparse = last > 0 && end / last < limits_.Kept / hitCount_;
    if (!sparse) {
        query.prepare(Sql("SELECT count(*) FROM (SELECT 1 FROM quote_index WHERE quote_index "
                          "MATCH ? AND rowid > ? LIMIT ?)"));
        query.addBindValue(IndexPhrase(folded));
        query.addBindValue(last);
        query.addBindValue(qint64(rest));
        if (!query.exec() || !query.next())
            return Failure(query.lastError(), QStringLiteral("search the quotes"));
        const std::int64_t more = query.value(0).toLongLong();
        query.finish();
        if (more >= rest) {
            hitCount_ += more;
            return {};
        }
    }
    query.prepare(Sql("INSERT INTO temp.hits SELECT rowid FROM quote_index WHERE quote_index "
                      "MATCH ? AND rowid > ? LIMIT ?"));
    query.addBindValue(IndexPhrase(folded));
    query.addBindValue(last);
    query.addBindValue(qint64(rest));
    if (!query.exec())
        return Failure(query.lastError(), QStringLiteral("search the quotes"));
    hitCount_ += query.numRowsAffected();
    return {};
}

void SqliteQuoteStore::SetHitLimits(HitLimits limits) {
    limits_ = limits;
    hitsPattern_.clear();
}

StoreResult<SqlQuoteStore::Source> SqliteQuoteStore::SourceOf(const QuoteQuery& query,
                                                              SourceUse use) {
    if (StoreStatus status = FindHits(query); !status.Ok())
        return {status};
    Source source;
    source.From = Sql(" FROM quotes");
    QStringList conditions;
    if (Searches(query)) {
        const QString folded = FoldForSearch(query.Search);
        if (hitsComplete_) {
            source.Empty = hitCount_ == 0 && use != SourceUse::All;
            if (use == SourceUse::Count && !query.From.isValid() && !query.To.isValid())
                source.Count = hitCount_;
            if (use != SourceUse::Count && hitCount_ > limits_.Sorted) {
                source.From =
                    QStringLiteral(" FROM quotes INDEXED BY %1").arg(SortIndex(query.Sort));
                conditions << Sql("n IN (SELECT quote FROM temp.hits)");
            } else {
                source.From = Sql(" FROM temp.hits CROSS JOIN quotes ON quotes.n = hits.quote");
            }
        } else if (use == SourceUse::Count) {
            // Each match once, from the index (or the keys), as far as the count goes: no
            // further than those found already, when the count stops there.
            const bool dated = query.From.isValid() || query.To.isValid();
            if (!dated)
                source.AtLeast = std::max(hitCount_, hitsAtLeast_);
            if (UsesIndex(folded)) {
                source.From = Sql(" FROM quote_index");
                if (dated)
                    source.From += Sql(" CROSS JOIN quotes ON quotes.n = quote_index.rowid");
                conditions << Sql("quote_index MATCH ?");
                source.Values << IndexPhrase(folded);
            } else {
                source.From = Sql(" FROM quote_search");
                if (dated)
                    source.From += Sql(" CROSS JOIN quotes ON quotes.n = quote_search.quote");
                conditions << Sql(HoldsText);
                source.Values << ContainsPattern(query.Search);
                // The first matches are those found already; the count goes on after them.
                if (!dated && lastHit_ > 0) {
                    conditions << Sql("quote_search.quote > ?");
                    source.Values << QVariant::fromValue<qlonglong>(lastHit_);
                    source.Counted = hitCount_;
                }
            }
        } else {
            // Most match: the list's order is read along its index, each quote's key tested as
            // it comes, and a page is found in a few hundred.
            source.From = QStringLiteral(" FROM quotes INDEXED BY %1 CROSS JOIN quote_search ON "
                                         "quote_search.quote = quotes.n")
                              .arg(SortIndex(query.Sort));
            conditions << Sql(HoldsText);
            source.Values << ContainsPattern(query.Search);
        }
    }
    AddDateRange(query, conditions, source.Values);
    if (!conditions.isEmpty())
        source.Where = Sql(" WHERE ") + conditions.join(Sql(" AND "));
    return {{}, source};
}
