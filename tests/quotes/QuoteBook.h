// A temporary folder for a quote book, and a raw SQLite connection to look inside one.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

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
