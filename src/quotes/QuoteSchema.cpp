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
// the list sorts by and searches in.
QSqlError CreateBook(QSqlDatabase& db) {
    return Run(db, {
                       R"(CREATE TABLE quotes (
             id TEXT PRIMARY KEY NOT NULL,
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
             reference_key TEXT NOT NULL,
             search_key TEXT NOT NULL))",
                       // One index per sortable column, ending in the identifier that breaks ties,
                       // so that a page of any order is read straight from its index.
                       "CREATE INDEX quotes_by_engagement_date ON quotes (engagement_date, id)",
                       "CREATE INDEX quotes_by_artiste ON quotes (artiste_key, id)",
                       "CREATE INDEX quotes_by_client ON quotes (client_key, id)",
                       "CREATE INDEX quotes_by_venue ON quotes (venue_key, id)",
                       "CREATE INDEX quotes_by_reference ON quotes (reference_key, id)",
                       "CREATE INDEX quotes_by_calculation_type ON quotes (calculation_type, id)",
                       "CREATE INDEX quotes_by_gross_fee ON quotes (gross_fee, id)",
                       "CREATE INDEX quotes_by_total_fee ON quotes (total_fee, id)",
                       "CREATE INDEX quotes_by_nett_fee ON quotes (nett_fee, id)",
                       "CREATE INDEX quotes_by_saved_at ON quotes (saved_at, id)",
                       R"(CREATE TABLE agency (
             id INTEGER PRIMARY KEY CHECK (id = 1),
             name TEXT NOT NULL,
             address TEXT NOT NULL,
             telephone TEXT NOT NULL,
             email TEXT NOT NULL,
             vat_number TEXT NOT NULL))",
                   });
}

} // namespace

const std::vector<MigrationStep>& Migrations() {
    static const std::vector<MigrationStep> steps{CreateBook};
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
