// The book's tables, built up by a list of steps from an empty file. A step is never changed
// once released: a later program appends one, and PRAGMA user_version says how many ran.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <functional>
#include <vector>

// Brings a book from version n to n + 1; an invalid error when it succeeded.
using MigrationStep = std::function<QSqlError(QSqlDatabase&)>;

// Version 3: the search keys' index of three-character runs, kept in step with the keys by
// triggers, so that every write keeps it whole without a line of its own.
QSqlError IndexSearchKeys(QSqlDatabase& db);

// This program's steps: the one at index n makes version n + 1.
const std::vector<MigrationStep>& Migrations();

// Runs the steps from `fromVersion` on, setting user_version after each, on a connection
// already inside a write transaction (so the upgrade is all or nothing with it).
QSqlError Migrate(QSqlDatabase& db, int fromVersion, const std::vector<MigrationStep>& steps);

// The book's PRAGMA user_version, or -1 with `error` set when it can't be read.
int ReadUserVersion(QSqlDatabase& db, QSqlError* error);
