// A temporary folder for a quote book, a raw SQLite connection to look inside one, and a fresh
// book of either kind for the tests that both kinds must pass.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "PostgresQuoteStore.h"
#include "PostgresServer.h"
#include "SqliteQuoteStore.h"

// A book's place in a folder of its own, in a subfolder not yet made (as on a first run).
struct BookFolder {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("varnaby/quotes.sqlite"));
};

// A connection of its own to a book file, outside the store; closed when it goes.
class RawBook {
public:
    explicit RawBook(const QString& path) : name_(QStringLiteral("raw-%1").arg(++count_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        db.open();
    }
    ~RawBook() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    RawBook(const RawBook&) = delete;
    RawBook& operator=(const RawBook&) = delete;

    QSqlDatabase Db() const { return QSqlDatabase::database(name_, false); }

    // Runs a statement; true when it succeeded.
    bool Exec(const QString& sql) const {
        QSqlQuery query(Db());
        return query.exec(sql);
    }
    // The first column of every row of a statement's result, as text; "error: ..." on failure.
    QStringList Column(const QString& sql) const {
        QSqlQuery query(Db());
        if (!query.exec(sql))
            return {QStringLiteral("error: ") + query.lastError().text()};
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

private:
    QString name_;
    static inline int count_ = 0;
};

// Takes a book file made today back to the form of version 3: no index of its search keys.
inline bool WithoutSearchIndex(const RawBook& raw) {
    for (const char* sql :
         {"DROP TRIGGER quote_index_added", "DROP TRIGGER quote_index_removed",
          "DROP TRIGGER quote_index_changed", "DROP TABLE quote_index", "PRAGMA user_version = 3"})
        if (!raw.Exec(QString::fromLatin1(sql)))
            return false;
    return true;
}

enum class BookKind { File, Server };

inline std::string BookKindName(const ::testing::TestParamInfo<BookKind>& info) {
    return info.param == BookKind::File ? "File" : "Server";
}

// Where a test's agency server is, for `user`: the test server's loopback port and a book.
inline ServerLocation TestServerLocation(const PostgresServer& server, const QString& database,
                                         const char* user = PostgresServer::AgentOne) {
    ServerLocation where;
    where.Host = QStringLiteral("127.0.0.1");
    where.Port = server.Port();
    where.Database = database;
    where.User = QString::fromLatin1(user);
    return where;
}

// A store on a test server's book, for `user` with the test roles' password.
inline std::unique_ptr<PostgresQuoteStore> ServerStore(const ServerLocation& where) {
    auto store = std::make_unique<PostgresQuoteStore>(where);
    store->SetPassword(QString::fromLatin1(PostgresServer::RolePassword));
    return store;
}

// The test program's server and a new book on it, or the reason why there is no server.
inline QString NewServerBook(PostgresServer*& server, QString& database) {
    QString why;
    server = PostgresServer::Shared(&why);
    if (server)
        database = server->NewBook();
    return why;
}

// A fresh, empty book of one kind for each test: a file in a temporary folder, or a database
// of its own on the test program's server. Each store it opens is another connection to the
// book, as another copy of the program would have.
class BothKindsOfBook : public ::testing::TestWithParam<BookKind> {
protected:
    void SetUp() override {
        if (GetParam() == BookKind::File)
            return;
        if (const QString why = NewServerBook(server_, database_); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_FALSE(database_.isEmpty());
    }

    std::unique_ptr<SqlQuoteStore> OpenStore(const char* user = PostgresServer::AgentOne) {
        if (GetParam() == BookKind::File)
            return std::make_unique<SqliteQuoteStore>(folder_.path);
        return ServerStore(TestServerLocation(*server_, database_, user));
    }
    // The user name that a store of this kind saves as.
    QString SaverName(const char* user = PostgresServer::AgentOne) const {
        return GetParam() == BookKind::File ? SqliteQuoteStore(folder_.path).UserName()
                                            : QString::fromLatin1(user);
    }

    BookFolder folder_;
    PostgresServer* server_ = nullptr;
    QString database_;
};
