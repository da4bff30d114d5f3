#include "QuoteSchema.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>

namespace {

QSqlError Run(QSqlDatabase& db, std::initializer_list<const char*> statements) {
    QSqlQuery query(db);
    for (const char* statement : statements)
        if (!query.exec(QString::fromLatin1(statement)))
            return query.lastError();
    return {};
}

// Version 1. Money, and the counts of ten-thousandths the calculation gave, are INTEGER; the
// rates and the fee are the shortest text that reads back as the very value used (a REAL
// column would round the extended type). The *_key columns are derived: the folded text that
// the list sorts by and searches in. The row number n, unlike an implicit rowid, never changes
// (not even in a VACUUM), so the search keys can point at it.
QSqlError CreateBook(QSqlDatabase& db) {
    return Run(db, {
                       R"(CREATE TABLE quotes (
             n INTEGER PRIMARY KEY,
             id TEXT NOT NULL UNIQUE,
             artiste TEXT NOT NULL,
             client TEXT NOT NULL,
             venue TEXT NOT NULL,
             engagement_date TEXT,
             reference TEXT NOT NULL,
             notes TEXT NOT NULL,
             calculation_type INTEGER NOT NULL,
             fee TEXT NOT NULL,
             commission_rate TEXT NOT NULL,
             artiste_vat_registered INTEGER NOT NULL,
             artiste_vat_rate TEXT NOT NULL,
             agent_vat_registered INTEGER NOT NULL,
             agent_vat_rate TEXT NOT NULL,
             round_up INTEGER NOT NULL,
             round_up_step INTEGER NOT NULL,
             fee_text TEXT NOT NULL,
             commission_rate_text TEXT NOT NULL,
             artiste_vat_rate_text TEXT NOT NULL,
             agent_vat_rate_text TEXT NOT NULL,
             round_up_step_text TEXT NOT NULL,
             gross_fee INTEGER NOT NULL,
             gross_fee_vat INTEGER NOT NULL,
             total_fee INTEGER NOT NULL,
             commission INTEGER NOT NULL,
             commission_vat INTEGER NOT NULL,
             total_commission INTEGER NOT NULL,
             nett_fee INTEGER NOT NULL,
             currency TEXT NOT NULL,
             locale TEXT NOT NULL,
             saved_at TEXT NOT NULL,
             changed_at TEXT NOT NULL,
             row_version INTEGER NOT NULL,
             artiste_key TEXT NOT NULL,
             client_key TEXT NOT NULL,
             venue_key TEXT NOT NULL,
             reference_key TEXT NOT NULL))",
                       // One index per sortable column, ending in the identifier that breaks ties,
                       // so that a page of any order is read straight from its index.
                       "CREATE INDEX quotes_by_engagement_date ON quotes (engagement_date)",
                       "CREATE INDEX quotes_by_artiste ON quotes (artiste_key)",
                       "CREATE INDEX quotes_by_client ON quotes (client_key)",
                       "CREATE INDEX quotes_by_venue ON quotes (venue_key)",
                       "CREATE INDEX quotes_by_reference ON quotes (reference_key)",
                       "CREATE INDEX quotes_by_calculation_type ON quotes (calculation_type)",
                       "CREATE INDEX quotes_by_gross_fee ON quotes (gross_fee)",
                       "CREATE INDEX quotes_by_total_fee ON quotes (total_fee)",
                       "CREATE INDEX quotes_by_nett_fee ON quotes (nett_fee)",
                       "CREATE INDEX quotes_by_saved_at ON quotes (saved_at)",
                       // The search keys apart from the quotes, in rows of their own: a search that
                       // has to read every key reads a tenth of what the quotes take.
                       R"(CREATE TABLE quote_search (
             quote INTEGER PRIMARY KEY,
             key TEXT NOT NULL))",
                       R"(CREATE TRIGGER quote_search_deleted AFTER DELETE ON quotes BEGIN
             DELETE FROM quote_search WHERE quote = old.n;
           END)",
                       R"(CREATE TABLE agency (
             id INTEGER PRIMARY KEY CHECK (id = 1),
             name TEXT NOT NULL,
             address TEXT NOT NULL,
             telephone TEXT NOT NULL,
             email TEXT NOT NULL,
             vat_number TEXT NOT NULL))",
                   });
}

// Version 2: who saved each quote and who changed it last. A quote saved before is nobody's.
QSqlError AddNames(QSqlDatabase& db) {
    return Run(db, {
                       "ALTER TABLE quotes ADD COLUMN saved_by TEXT NOT NULL DEFAULT ''",
                       "ALTER TABLE quotes ADD COLUMN changed_by TEXT NOT NULL DEFAULT ''",
                   });
}

// Version 3: each quote's deal (its lines as JSON with exact decimal strings, the rest in columns
// of their own, NULL where the deal has no deposit or exchange rate), and the artistes' standing
// terms, one row per folded name (the presets a JSON array of their names). A quote saved
// before has no deal.
QSqlError AddDeals(QSqlDatabase& db) {
    return Run(db, {
                       "ALTER TABLE quotes ADD COLUMN deal_expenses TEXT NOT NULL DEFAULT ''",
                       "ALTER TABLE quotes ADD COLUMN deal_withholdings TEXT NOT NULL DEFAULT ''",
                       "ALTER TABLE quotes ADD COLUMN net_of_tax INTEGER NOT NULL DEFAULT 0",
                       "ALTER TABLE quotes ADD COLUMN deposit_percent TEXT",
                       "ALTER TABLE quotes ADD COLUMN deposit_amount TEXT",
                       "ALTER TABLE quotes ADD COLUMN deposit_due_date TEXT",
                       "ALTER TABLE quotes ADD COLUMN deposit_days_before INTEGER",
                       "ALTER TABLE quotes ADD COLUMN exchange_currency TEXT",
                       "ALTER TABLE quotes ADD COLUMN exchange_rate TEXT",
                       "ALTER TABLE quotes ADD COLUMN exchange_date TEXT",
                       R"(CREATE TABLE artistes (
             name_key TEXT PRIMARY KEY,
             name TEXT NOT NULL,
             commission_rate TEXT NOT NULL,
             artiste_vat_registered INTEGER NOT NULL,
             artiste_vat_rate TEXT NOT NULL,
             withholding_presets TEXT NOT NULL,
             currency TEXT NOT NULL))",
                   });
}

} // namespace

// Version 4, of a book file only: an index of its search keys.
QSqlError IndexSearchKeys(QSqlDatabase& db) {
    return Run(db, {
                       // Every run of three characters of each key, pointing at its quote: a search
                       // of three or more reads the few quotes that hold all of its runs, in place
                       // of every key. The keys are folded already, so the index keeps their case;
                       // it holds no copy of them (its content is quote_search's).
                       R"(CREATE VIRTUAL TABLE quote_index USING fts5(
             key, content = 'quote_search', content_rowid = 'quote',
             tokenize = 'trigram case_sensitive 1'))",
                       R"(CREATE TRIGGER quote_index_added AFTER INSERT ON quote_search BEGIN
             INSERT INTO quote_index (rowid, key) VALUES (new.quote, new.key);
           END)",
                       R"(CREATE TRIGGER quote_index_removed AFTER DELETE ON quote_search BEGIN
             INSERT INTO quote_index (quote_index, rowid, key) VALUES ('delete', old.quote, old.key);
           END)",
                       R"(CREATE TRIGGER quote_index_changed AFTER UPDATE ON quote_search BEGIN
             INSERT INTO quote_index (quote_index, rowid, key) VALUES ('delete', old.quote, old.key);
             INSERT INTO quote_index (rowid, key) VALUES (new.quote, new.key);
           END)",
                       "INSERT INTO quote_index (quote_index) VALUES ('rebuild')",
                   });
}

const std::vector<MigrationStep>& Migrations() {
    static const std::vector<MigrationStep> steps{CreateBook, AddNames, AddDeals, IndexSearchKeys};
    return steps;
}

QSqlError Migrate(QSqlDatabase& db, int fromVersion, const std::vector<MigrationStep>& steps) {
    for (int version = fromVersion; version < static_cast<int>(steps.size()); ++version) {
        if (QSqlError error = steps[static_cast<std::size_t>(version)](db); error.isValid())
            return error;
        // PRAGMA takes no parameters; the number is the program's own.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1)))
            return query.lastError();
    }
    return {};
}

int ReadUserVersion(QSqlDatabase& db, QSqlError* error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *error = query.lastError();
        return -1;
    }
    return query.value(0).toInt();
}
