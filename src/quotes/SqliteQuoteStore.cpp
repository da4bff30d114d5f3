#include "SqliteQuoteStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <utility>

#include "DriverLibrary.h"
#include "QuoteColumns.h"
#include "QuoteSchema.h"
#include "SearchText.h"
#include "SystemText.h"

namespace {

// sqlite3_system_errno of the libsqlite3 that Qt's driver loaded.
DriverLibraryFunction<int (*)(void*)> sqliteSystemErrno("libsqlite3.so.0", "libsqlite3-0.dll",
                                                        "sqlite3_system_errno");

// Who saves on this computer: the login name, as the system knows it.
QString LoginName() {
    return platform::LoginName();
}

// Whether the system's error behind a failed write (SQLite gives errno, on Windows the
// system's error code) says the disk or the user's share of it is full, and its text.
bool DiskFullError(int code) {
    return platform::DiskFullError(code);
}

QString SystemErrorText(int code) {
    return platform::SystemErrorText(code);
}

// What a file's first bytes say it is. A book file starts with SQLite's 16-byte header ("SQLite
// format 3" and a zero byte); one cut off within it is a damaged book all the same. An empty
// file is a book not yet begun: the first save makes one so.
enum class FileKind { Empty, Book, Other, Unreadable };

FileKind KindOf(const QString& path) {
    static constexpr char header[] = "SQLite format 3"; // its zero byte the 16th
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Unreadable;
    const QByteArray start = file.read(sizeof header);
    if (start.isEmpty())
        return file.error() == QFileDevice::NoError ? FileKind::Empty : FileKind::Unreadable;
    return QByteArray::fromRawData(header, sizeof header).startsWith(start) ? FileKind::Book
                                                                            : FileKind::Other;
}

} // namespace

QString SqliteQuoteStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/varnaby/quotes.sqlite");
}

SqliteQuoteStore::SqliteQuoteStore(QString path, int busyTimeoutMs)
    : SqlQuoteStore("varnaby-quotes"), path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs),
      userName_(LoginName()) {}

void SqliteQuoteStore::Close() {
    CloseConnection();
    readOnly_ = false;
    fileVersion_ = 0;
}

// The errno of the last failed file operation of the connection's SQLite, or 0. Qt hands out
// its handle for this (QSqlDriver::handle); the driver is built on the system's libsqlite3.
int SqliteQuoteStore::SystemErrno() const {
    const std::optional<void*> connection = NativeHandle("sqlite3*");
    const auto systemErrno = sqliteSystemErrno.Get();
    return connection && *connection && systemErrno ? systemErrno(*connection) : 0;
}

StoreStatus SqliteQuoteStore::Failure(const QSqlError& error, const QString& doing) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const int systemErrno = SystemErrno();
    const QString file = QDir::toNativeSeparators(path_);
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreStatus::Fail(
            StoreError::Locked,
            tr("The quote book %1 is in use by another program, which kept it locked "
               "for more than %2 seconds. Try again when that program has finished.")
                .arg(file)
                .arg(std::ceil(busyTimeoutMs_ / 1000.0)));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        // Moving aside renames the file at the book's own place, never a link nor through one.
        if (const QFileInfo info(path_); info.isSymLink())
            return StoreStatus::Fail(StoreError::NotABook,
                                     tr("The quote book %1 is damaged (%2). It is a "
                                        "link to %3, and a link is never moved aside.")
                                         .arg(file, error.databaseText(),
                                              QDir::toNativeSeparators(info.symLinkTarget())));
        return StoreStatus::Fail(
            StoreError::Corrupt,
            tr("The quote book %1 is damaged or is not a quote book (%2). It can be "
               "moved aside, keeping it as it is, to start a new book.")
                .arg(file, error.databaseText()));
    case SQLITE_FULL:
        return StoreStatus::Fail(StoreError::DiskFull,
                                 tr("The disk is full: could not %1 in the quote book "
                                    "%2. Nothing was changed.")
                                     .arg(doing, file));
    case SQLITE_IOERR:
        if (DiskFullError(systemErrno))
            return StoreStatus::Fail(
                StoreError::DiskFull,
                tr("The disk is full (%1): could not %2 in the quote book %3. Nothing "
                   "was changed.")
                    .arg(SystemErrorText(systemErrno), doing, file));
        break;
    case SQLITE_READONLY:
        return StoreStatus::Fail(
            StoreError::ReadOnly,
            tr("The quote book %1 can't be written: could not %2.").arg(file, doing));
    case SQLITE_CANTOPEN:
        return StoreStatus::Fail(
            StoreError::CannotOpen,
            tr("The quote book %1 can't be opened (%2).").arg(file, error.databaseText()));
    default:
        break;
    }
    return StoreStatus::Fail(
        StoreError::Failed,
        tr("Could not %1 in the quote book %2: %3").arg(doing, file, error.text()));
}

QString SqliteQuoteStore::Location() const {
    return QDir::toNativeSeparators(path_);
}

QString SqliteQuoteStore::BeginSql() const {
    // Taken at once: a save waits for another writer at its start, never half-way.
    return Sql("BEGIN IMMEDIATE");
}

QString SqliteQuoteStore::UserName() const {
    return userName_;
}

StoreStatus SqliteQuoteStore::ReadOnlyStatus() const {
    if (fileVersion_ <= SchemaVersion)
        return StoreStatus::Fail(
            StoreError::ReadOnly,
            tr("The quote book %1 can't be written: its file is read-only. It is open "
               "read-only: its quotes can be found and reopened, but nothing can be "
               "saved in it.")
                .arg(Location()));
    return StoreStatus::Fail(
        StoreError::ReadOnly,
        NewerBookMessage(tr("The quote book %1 was written by a newer version of Varnaby "
                            "(its version %2; this program knows up to %3). It is open "
                            "read-only: its quotes can be found and reopened, but nothing "
                            "can be saved in it.")));
}

StoreStatus SqliteQuoteStore::NotABookStatus() const {
    return StoreStatus::Fail(StoreError::NotABook,
                             tr("The file %1 is not a quote book.").arg(Location()));
}

StoreStatus SqliteQuoteStore::OpenConnection(bool readOnly) {
    if (!db_.isValid())
        if (StoreStatus status =
                AddConnection("QSQLITE",
                              tr("The quote book needs Qt's SQLite driver, which is "
                                 "not installed (Debian package %1)."),
                              "libqt6sql6-sqlite");
            !status.Ok())
            return status;
    db_.close();
    hitsTable_ = false;
    hitsPattern_.clear();
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_);
    if (readOnly) {
        // Reading a book in write-ahead mode makes its -wal and -shm files, and a reader can't
        // take them away again. Without a log beside the book no program has it open to write,
        // so it is read as immutable: no files made, no locks taken.
        const QString book = QFileInfo(path_).canonicalFilePath();
        QString uri =
            QUrl::fromLocalFile(book).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
        if (!QFileInfo::exists(book + QStringLiteral("-wal")))
            uri += QStringLiteral("&immutable=1");
        db_.setDatabaseName(uri);
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    } else {
        db_.setDatabaseName(path_);
    }
    db_.setConnectOptions(options);
    if (!db_.open())
        return Failure(db_.lastError(), tr("open the book"));
    // Room for the pages a few keystrokes' searches read again and again (the search keys'
    // table of a hundred thousand quotes is about 12 MB), where SQLite's own 2 MB keeps few.
    // Only a matter of speed: a connection that won't take it searches all the same.
    QSqlQuery(db_).exec(Sql("PRAGMA cache_size = -16384"));
    return {};
}

StoreStatus SqliteQuoteStore::Open() {
    if (open_)
        return readOnly_ ? ReadOnlyStatus() : StoreStatus{};
    const QFileInfo info(path_);
    if (!info.exists())
        return {}; // no book yet: it is made at the first save
    if (!info.isFile())
        return StoreStatus::Fail(StoreError::CannotOpen,
                                 tr("The quote book %1 can't be opened: it is not a "
                                    "file.")
                                     .arg(QDir::toNativeSeparators(path_)));
    // Another kind of file (a text, or a link to one) is never opened as a book, and so never
    // written, not even by the log files a book has beside it.
    if (KindOf(path_) == FileKind::Other)
        return NotABookStatus();
    // First through a read-only connection, which never changes the file nor leaves a file
    // beside it, not even by folding its log back in when it closes: a damaged book is kept
    // exactly as found, and a newer one is only ever read. A truncated or damaged book fails
    // the check of its pages and indexes.
    if (StoreStatus status = OpenConnection(true); !status.Ok())
        return status;
    auto fail = [this](const QSqlError& error, const QString& doing) {
        StoreStatus status = Failure(error, doing);
        db_.close();
        return status;
    };
    QSqlError error;
    const int version = ReadUserVersion(db_, &error);
    if (version < 0)
        return fail(error, tr("read the book"));
    {
        // The schema's first page, and (where its header counts more pages than the file
        // holds) the truncation, are checked as the schema is read. Damage deeper in is found
        // by Check, or by the first read that meets it.
        QSqlQuery check(db_);
        check.setForwardOnly(true);
        if (!check.exec(Sql("SELECT count(*) FROM sqlite_schema")))
            return fail(check.lastError(), tr("check the book"));
    }
    fileVersion_ = version;

    // A newer program's book, or a file this user may not write, is only ever read, through
    // the connection that leaves nothing beside it; an older one that may not be written
    // can't be brought up to date to be read.
    const bool writable = QFileInfo(path_).isWritable();
    if (!writable && version < SchemaVersion) {
        db_.close();
        return StoreStatus::Fail(StoreError::ReadOnly,
                                 tr("The quote book %1 can't be written: could not "
                                    "bring the book up to date.")
                                     .arg(Location()));
    }
    if (version > SchemaVersion || !writable) {
        open_ = true;
        readOnly_ = true;
        return ReadOnlyStatus();
    }
    if (StoreStatus status = OpenConnection(false); !status.Ok())
        return status;

    // Write-ahead logging: a save is one append and one sync of the log (a durable save stays
    // fast), the window's reads never wait for a save in another copy of the program nor a save
    // for them, and a save cut off by a kill or power cut leaves only frames without a commit,
    // which are ignored. Its -wal and -shm files sit beside the book while it is open; the last
    // connection to close folds the log back, leaving one file to copy. With synchronous=FULL
    // the log is synced at every commit, so a saved quote survives a power cut too.
    // Turning a new book to the log takes the whole file for a moment, and SQLite answers a
    // copy of the program making the book just then at once rather than through the wait: it
    // asks again, within the same wait as a save.
    QSqlQuery pragma(db_);
    QElapsedTimer waited;
    waited.start();
    while (!pragma.exec(Sql("PRAGMA journal_mode = WAL"))) {
        if ((pragma.lastError().nativeErrorCode().toInt() & 0xff) != SQLITE_BUSY ||
            waited.elapsed() >= busyTimeoutMs_)
            return fail(pragma.lastError(), tr("prepare the book"));
        QThread::msleep(5);
    }
    if (!pragma.exec(Sql("PRAGMA synchronous = FULL")))
        return fail(pragma.lastError(), tr("prepare the book"));
    pragma.finish();

    if (version < SchemaVersion) {
        // The upgrade is one write transaction, all or nothing.
        QSqlQuery transaction(db_);
        if (!transaction.exec(BeginSql()))
            return fail(transaction.lastError(), tr("bring the book up to date"));
        auto rollBack = [&](const QSqlError& failed, const QString& doing) {
            StoreStatus status = Failure(failed, doing);
            transaction.exec(Sql("ROLLBACK"));
            db_.close();
            return status;
        };
        // Another copy of the program may have upgraded it while this one waited.
        const int now = ReadUserVersion(db_, &error);
        if (now < 0)
            return rollBack(error, tr("read the book"));
        if (now < SchemaVersion)
            if (error = Migrate(db_, now, Migrations()); error.isValid())
                return rollBack(error, tr("bring the book up to date"));
        if (!transaction.exec(Sql("COMMIT")))
            return rollBack(transaction.lastError(), tr("bring the book up to date"));
        fileVersion_ = SchemaVersion;
    }
    open_ = true;
    return {};
}

StoreStatus SqliteQuoteStore::Check() {
    if (StoreStatus status = EnsureOpen(); !status.Ok() || !open_)
        return status;
    QSqlQuery check(db_);
    check.setForwardOnly(true);
    if (!check.exec(Sql("PRAGMA quick_check")))
        return Failure(check.lastError(), tr("check the book"));
    QStringList problems;
    while (check.next())
        problems << check.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")})
        return Failure(QSqlError(QStringLiteral("quick_check"), problems.join(u'\n'),
                                 QSqlError::StatementError, QString::number(SQLITE_CORRUPT)),
                       tr("check the book"));
    return {};
}

StoreStatus SqliteQuoteStore::CreateFile() {
    const QFileInfo info(path_);
    const QString folder = info.absolutePath();
    auto unwritable = [&](const QString& why) {
        return StoreStatus::Fail(StoreError::FolderNotWritable,
                                 tr("The quote book can't be made in the folder %1: %2")
                                     .arg(QDir::toNativeSeparators(folder), why));
    };
    // Each missing folder is made private to the user.
    QStringList missing;
    for (QFileInfo dir(folder); !dir.exists(); dir = QFileInfo(dir.absolutePath())) {
        missing.prepend(dir.absoluteFilePath());
        if (dir.isRoot())
            break;
    }
    for (const QString& dir : missing)
        if (!QDir().mkdir(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner) &&
            !QFileInfo(dir).isDir())
            return unwritable(tr("the folder can't be made."));
    if (!QFileInfo(folder).isDir())
        return unwritable(tr("it is not a folder."));

    // Made here, readable by its owner alone, before SQLite opens it; its log files take the
    // same mode. Another copy of the program may have made it first.
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        !QFileInfo(path_).isFile())
        return unwritable(file.errorString());
    return {};
}

StoreStatus SqliteQuoteStore::BeginWrite(bool create) {
    if (!open_) {
        if (create && !QFileInfo::exists(path_))
            if (StoreStatus status = CreateFile(); !status.Ok())
                return status;
        if (StoreStatus status = Open(); !status.Ok())
            return status;
        if (!open_)
            return StoreStatus::Fail(
                StoreError::NotFound,
                tr("The quote book %1 holds no quotes yet.").arg(QDir::toNativeSeparators(path_)));
    }
    if (readOnly_)
        return ReadOnlyStatus();
    return {};
}

StoreResult<QString> SqliteQuoteStore::MoveAside() {
    Close();
    const QFileInfo info(path_);
    // Only a book file itself: a link is never renamed nor followed, and a file whose first
    // bytes are not a book's was never one.
    if (info.isSymLink())
        return {StoreStatus::Fail(
            StoreError::NotABook,
            tr("The quote book %1 is a link to %2, and a link "
               "is never moved aside.")
                .arg(Location(), QDir::toNativeSeparators(info.symLinkTarget())))};
    if (!info.exists())
        return {StoreStatus::Fail(StoreError::NotFound,
                                  tr("There is no quote book at %1 to move aside.")
                                      .arg(QDir::toNativeSeparators(path_)))};
    if (KindOf(path_) == FileKind::Other)
        return {NotABookStatus()};
    // quotes.sqlite becomes quotes.damaged-20250102-030405.sqlite (or -2, -3, ... after it), a
    // name that neither the book nor its log files have yet.
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QStringList logs{QStringLiteral("-wal"), QStringLiteral("-shm")};
    QString target;
    for (int n = 1;; ++n) {
        target = info.dir().filePath(
            QStringLiteral("%1.damaged-%2%3%4")
                .arg(stem, stamp, n == 1 ? QString() : QStringLiteral("-%1").arg(n), suffix));
        if (!QFileInfo::exists(target) && !QFileInfo::exists(target + logs[0]) &&
            !QFileInfo::exists(target + logs[1]))
            break;
    }
    // QFile::rename never replaces a file already there.
    if (!QFile::rename(path_, target))
        return {StoreStatus::Fail(
            StoreError::Failed,
            tr("The quote book %1 could not be moved aside to "
               "%2.")
                .arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(target)))};
    // The log belongs to the damaged file: left here it would be read into the new book.
    for (const QString& log : logs)
        if (QFileInfo::exists(path_ + log) && !QFile::rename(path_ + log, target + log))
            return {StoreStatus::Fail(
                StoreError::Failed,
                tr("The quote book was moved aside to %1, but "
                   "its log file %2 could not be.")
                    .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(path_ + log)))};
    return {{}, target};
}
