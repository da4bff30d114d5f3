// SqlQuoteStore's connection, alike for both backends: its name, its driver, opening on demand,
// closing, the driver's own handle, and the write transaction.
#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "SqlQuoteStore.h"

namespace {

// Shared by all stores whatever their prefix, and atomic so that stores made on different threads
// still get different numbers.
std::atomic<int> connectionCount{0};

} // namespace

// Qt keeps connections by name and replaces one when its name is added again, so each store needs
// a name of its own.
SqlQuoteStore::SqlQuoteStore(const char* connectionPrefix)
    : connectionName_(QStringLiteral("%1-%2").arg(Sql(connectionPrefix)).arg(++connectionCount)) {}

SqlQuoteStore::~SqlQuoteStore() {
    CloseConnection();
}

StoreStatus SqlQuoteStore::AddConnection(const char* driver, const QString& missing,
                                         const char* package) {
    db_ = QSqlDatabase::addDatabase(Sql(driver), connectionName_);
    if (db_.isValid())
        return {};
    QSqlDatabase::removeDatabase(connectionName_);
    db_ = QSqlDatabase();
    return StoreStatus::Fail(StoreError::NoDriver, missing.arg(Sql(package)));
}

// The order matters: db_ must let go of the connection before removeDatabase, which otherwise
// warns that it is still in use. Queries on it must be gone by then too. Calling this again does
// nothing more.
void SqlQuoteStore::CloseConnection() {
    open_ = false;
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

// A read-only book is good enough for reading, so that status becomes Ok here; writers learn of it
// from BeginWrite.
StoreStatus SqlQuoteStore::EnsureOpen() {
    if (open_ && !Lost())
        return {};
    const StoreStatus status = Open();
    return status.Error == StoreError::ReadOnly && readOnly_ ? StoreStatus{} : status;
}

std::optional<void*> SqlQuoteStore::NativeHandle(const char* type) const {
    if (!db_.isValid() || !db_.driver())
        return std::nullopt;
    const QVariant handle = db_.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), type) != 0)
        return std::nullopt;
    // The variant holds the pointer itself, so its data is the address of that pointer, hence the
    // extra dereference. The type name was compared first because this cast checks nothing. The
    // handle stays the driver's.
    return *static_cast<void* const*>(handle.constData());
}

QString SqlQuoteStore::NewerBookMessage(const QString& message) const {
    return message.arg(Location()).arg(fileVersion_).arg(BookVersion());
}

SqlQuoteStore::Transaction::~Transaction() {
    if (active_ && store_.db_.isOpen()) {
        QSqlQuery query(store_.db_);
        query.exec(Sql("ROLLBACK"));
    }
}

StoreStatus SqlQuoteStore::Transaction::Begin(bool create) {
    if (StoreStatus status = store_.BeginWrite(create); !status.Ok())
        return status;
    QSqlQuery query(store_.db_);
    if (!query.exec(store_.BeginSql()))
        return store_.Failure(query.lastError(), tr("start a save"));
    // Set only once the transaction has started, so that a failed Begin leaves nothing to roll
    // back.
    active_ = true;
    return {};
}

StoreStatus SqlQuoteStore::Transaction::Commit() {
    QSqlQuery query(store_.db_);
    if (!query.exec(Sql("COMMIT")))
        return store_.Failure(query.lastError(), tr("finish the save"));
    // Reached only when COMMIT succeeded; after a failed one the transaction stays active and the
    // destructor rolls it back.
    active_ = false;
    store_.Committed();
    return {};
}
