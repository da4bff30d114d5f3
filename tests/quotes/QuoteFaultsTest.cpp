// The quote book when things go wrong, on real files and real processes: a folder that can't
// be written, a damaged file moved aside, a lock held too long, a full disk, kills mid-save and
// two copies of the program saving at once. Each gives its own error kind and loses nothing.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <linux/fs.h>
#include <random>
#include <sys/ioctl.h>
#include <unistd.h>

#include "QuoteBook.h"
#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A closed book of `count` quotes (its log folded back into the one file).
std::vector<Quote> MakeBook(const QString& path, int count) {
    SqliteQuoteStore store(path);
    std::vector<Quote> quotes;
    for (int i = 0; i < count; ++i)
        quotes.push_back(store.SaveNew(SampleQuote(i)).Value);
    return quotes;
}

QStringList IntegrityCheck(const QString& path) {
    RawBook raw(path);
    return raw.Column(S(u"PRAGMA integrity_check"));
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(UnwritableFolder, ASaveSaysTheFolderCantBeWrittenAndReadingStillWorks) {
    QTemporaryDir dir;
    // Root ignores permission bits, so the folder's place is taken by a regular file.
    ASSERT_TRUE(WriteAll(dir.filePath(S(u"file")), "not a folder"));
    struct Case {
        const char* what;
        QString path;
    };
    std::vector<Case> cases{
        {"a folder where a file is", dir.filePath(S(u"file/varnaby/quotes.sqlite"))},
        {"a file as the folder itself", dir.filePath(S(u"file/quotes.sqlite"))},
    };
    if (geteuid() != 0) {
        // Without root, a folder the user may not write.
        QDir(dir.path()).mkdir(S(u"locked"));
        QFile::setPermissions(dir.filePath(S(u"locked")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        cases.push_back({"a folder without write permission",
                         dir.filePath(S(u"locked/varnaby/quotes.sqlite"))});
        cases.push_back({"a folder without write permission, existing",
                         dir.filePath(S(u"locked/quotes.sqlite"))});
    }
    for (const Case& c : cases) {
        SqliteQuoteStore store(c.path);
        EXPECT_TRUE(store.Open().Ok()) << c.what; // no book yet is not an error
        EXPECT_EQ(store.Count({}).Value, 0) << c.what;
        const StoreResult<Quote> saved = store.SaveNew(SampleQuote(1));
        EXPECT_EQ(saved.Error(), StoreError::FolderNotWritable) << c.what;
        EXPECT_TRUE(saved.Status.Message.contains(u"can't be made")) << c.what;
        EXPECT_EQ(store.SetAgency({S(u"A"), {}, {}, {}, {}}).Error, StoreError::FolderNotWritable)
            << c.what;
    }
    EXPECT_EQ(ReadAll(dir.filePath(S(u"file"))), "not a folder");
    QFile::setPermissions(dir.filePath(S(u"locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(UnwritableFolder, SomethingOtherThanAFileInTheBooksPlaceIsReported) {
    BookFolder book;
    ASSERT_TRUE(QDir().mkpath(book.path)); // a folder named like the book
    SqliteQuoteStore store(book.path);
    EXPECT_EQ(store.Open().Error, StoreError::CannotOpen);
    EXPECT_EQ(store.SaveNew(SampleQuote(1)).Error(), StoreError::CannotOpen);
    EXPECT_EQ(store.List({}, 0, 10).Error(), StoreError::CannotOpen);
}

// How each kind of damage is made to a closed book of 300 quotes.
struct Damage {
    const char* what;
    void (*apply)(const QString& path);
    bool foundOnOpening = true;
};

const Damage Damages[] = {
    {"a database's first bytes, then text",
     [](const QString& path) {
         WriteAll(path, QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, 'x')));
     }},
    {"truncated to half",
     [](const QString& path) {
         QFile file(path);
         file.resize(file.size() / 2);
     }},
    {"truncated within the first page", [](const QString& path) { QFile(path).resize(60); }},
    {"truncated within its header", [](const QString& path) { QFile(path).resize(10); }},
    {"a page overwritten",
     [](const QString& path) {
         QFile file(path);
         file.open(QIODevice::ReadWrite);
         file.seek(file.size() / 3 / 4096 * 4096);
         file.write(QByteArray(4096, '\x5a'));
     },
     false},
};

TEST(DamagedBook, IsReportedAndMovedAsideWholeSoThatANewBookStarts) {
    for (const Damage& damage : Damages) {
        BookFolder book;
        MakeBook(book.path, 300);
        damage.apply(book.path);
        const QByteArray damaged = ReadAll(book.path);

        SqliteQuoteStore store(book.path);
        // Found on opening, or else by the check of every page.
        const StoreStatus opened = store.Open();
        const StoreStatus found = opened.Ok() ? store.Check() : opened;
        EXPECT_EQ(found.Error, StoreError::Corrupt) << damage.what;
        EXPECT_TRUE(found.Message.contains(S(u"moved aside"))) << damage.what;
        if (damage.foundOnOpening) {
            EXPECT_EQ(opened.Error, StoreError::Corrupt) << damage.what;
            // Nothing is written over it, and no call crashes or pretends.
            EXPECT_EQ(store.SaveNew(SampleQuote(1)).Error(), StoreError::Corrupt) << damage.what;
            EXPECT_EQ(store.List({}, 0, 10).Error(), StoreError::Corrupt) << damage.what;
            EXPECT_EQ(store.Count({}).Error(), StoreError::Corrupt) << damage.what;
        }
        EXPECT_EQ(ReadAll(book.path), damaged) << damage.what;

        const StoreResult<QString> moved = store.MoveAside();
        ASSERT_TRUE(moved.Ok()) << damage.what << ": " << moved.Status.Message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(book.path)) << damage.what;
        EXPECT_EQ(QFileInfo(moved.Value).absolutePath(), QFileInfo(book.path).absolutePath());
        EXPECT_EQ(ReadAll(moved.Value), damaged) << damage.what;

        // A new book starts in its place; the damaged one stays beside it.
        const StoreResult<Quote> saved = store.SaveNew(SampleQuote(1));
        ASSERT_TRUE(saved.Ok()) << damage.what << ": " << saved.Status.Message.toStdString();
        EXPECT_EQ(store.Count({}).Value, 1) << damage.what;
        EXPECT_EQ(ReadAll(moved.Value), damaged) << damage.what;
    }
}

TEST(DamagedBook, AMoveAsideNeverReplacesAnEarlierOne) {
    BookFolder book;
    QSet<QString> names;
    for (int i = 0; i < 3; ++i) {
        MakeBook(book.path, 1);
        Damages[0].apply(book.path);
        WriteAll(book.path, ReadAll(book.path) + QByteArray::number(i));
        SqliteQuoteStore store(book.path);
        const StoreResult<QString> moved = store.MoveAside();
        ASSERT_TRUE(moved.Ok()) << moved.Status.Message.toStdString();
        names.insert(moved.Value);
        EXPECT_TRUE(ReadAll(moved.Value).endsWith(QByteArray::number(i)));
    }
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(FilesIn(QFileInfo(book.path).absolutePath()).size(), 3);
}

TEST(DamagedBook, ItsLogMovesAsideWithIt) {
    BookFolder book;
    MakeBook(book.path, 1);
    // A log left by a program that was killed, beside a book damaged since.
    const QByteArray log("a write-ahead log's bytes");
    ASSERT_TRUE(WriteAll(book.path + S(u"-wal"), log));
    Damages[0].apply(book.path);
    SqliteQuoteStore store(book.path);
    EXPECT_EQ(store.Open().Error, StoreError::Corrupt);
    const StoreResult<QString> moved = store.MoveAside();
    ASSERT_TRUE(moved.Ok());
    EXPECT_EQ(ReadAll(moved.Value + S(u"-wal")), log);
    EXPECT_FALSE(QFileInfo::exists(book.path + S(u"-wal")));
    ASSERT_TRUE(store.SaveNew(SampleQuote(1)).Ok());
    EXPECT_EQ(IntegrityCheck(book.path), QStringList{S(u"ok")});
}

// Everything in a folder, links as links, and each file's bytes.
QMap<QString, QByteArray> Listing(const QString& folder) {
    QMap<QString, QByteArray> listing;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        listing.insert(entry.fileName(), entry.isSymLink()
                                             ? "link to " + entry.symLinkTarget().toUtf8()
                                             : ReadAll(entry.filePath()));
    return listing;
}

TEST(NotABook, AFileThatIsNotABookIsNeverWrittenNorMovedAside) {
    const QByteArray text = QByteArray("root:x:0:0:root:/root:/bin/bash\n").repeated(40);
    const struct {
        const char* what;
        void (*make)(const QString& path, const QString& elsewhere, const QByteArray& text);
        const char16_t* says;
    } cases[] = {
        {"a text file",
         [](const QString& path, const QString&, const QByteArray& text) { WriteAll(path, text); },
         u"is not a quote book"},
        {"a link to a text file",
         [](const QString& path, const QString& elsewhere, const QByteArray& text) {
             WriteAll(elsewhere, text);
             QFile::link(elsewhere, path);
         },
         u"is not a quote book"},
        {"a link to a damaged book",
         [](const QString& path, const QString& elsewhere, const QByteArray&) {
             MakeBook(elsewhere, 300);
             Damages[0].apply(elsewhere);
             QFile::link(elsewhere, path);
         },
         u"a link is never moved aside"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QTemporaryDir other;
        const QString path = dir.filePath(S(u"quotes.sqlite"));
        c.make(path, other.filePath(S(u"passwd")), text);
        const auto before = Listing(dir.path());
        const auto otherBefore = Listing(other.path());
        ASSERT_FALSE(before.isEmpty()) << c.what;
        {
            SqliteQuoteStore store(path);
            const StoreStatus opened = store.Open();
            EXPECT_EQ(opened.Error, StoreError::NotABook) << c.what;
            EXPECT_TRUE(opened.Message.contains(S(c.says)))
                << c.what << ": " << opened.Message.toStdString();
            EXPECT_FALSE(opened.Message.contains(S(u"moved aside, keeping it"))) << c.what;
            EXPECT_EQ(store.SaveNew(SampleQuote(1)).Error(), StoreError::NotABook) << c.what;
            EXPECT_EQ(store.SetAgency({S(u"A"), {}, {}, {}, {}}).Error, StoreError::NotABook)
                << c.what;
            EXPECT_EQ(store.List({}, 0, 10).Error(), StoreError::NotABook) << c.what;
            EXPECT_EQ(store.MoveAside().Error(), StoreError::NotABook) << c.what;
            EXPECT_EQ(Listing(dir.path()), before) << c.what;
        }
        // Byte for byte as it was, with nothing beside it, the link still a link to it.
        EXPECT_EQ(Listing(dir.path()), before) << c.what;
        EXPECT_EQ(Listing(other.path()), otherBefore) << c.what;
    }
}

// Sets or clears a file's immutable flag, which stops even root writing it; false where the
// file system has no such flag.
bool SetImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Whether the test's temporary folders are on a file system with the immutable flag.
bool ImmutableFlagWorks() {
    QTemporaryDir probe;
    QFile file(probe.filePath(QStringLiteral("probe")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    return SetImmutable(file.fileName(), true) && SetImmutable(file.fileName(), false);
}

// A book the program can't use, or only reads, is opened leaving nothing beside it: no -wal,
// no -shm, whether it is read, listed or checked.
TEST(FilesBeside, ABookThatIsOnlyReadOrCantBeUsedLeavesTheFolderAsItWas) {
    struct Case {
        const char* what;
        void (*apply)(const QString& path);
        StoreError opens;
        void (*undo)(const QString& path) = nullptr;
    };
    std::vector<Case> cases{
        {"truncated to half", Damages[1].apply, StoreError::Corrupt},
        {"a header, then text", Damages[0].apply, StoreError::Corrupt},
        {"a newer program's book",
         [](const QString& path) {
             RawBook(path).Exec(QStringLiteral("PRAGMA user_version = %1")
                                    .arg(SqliteQuoteStore::SchemaVersion + 1));
         },
         StoreError::ReadOnly},
    };
    // Root ignores permission bits, but not a file's immutable flag.
    if (geteuid() != 0)
        cases.push_back(
            {"a file that may not be written",
             [](const QString& path) { QFile::setPermissions(path, QFileDevice::ReadOwner); },
             StoreError::ReadOnly});
    else if (ImmutableFlagWorks())
        cases.push_back({"a file that may not be written",
                         [](const QString& path) { ASSERT_TRUE(SetImmutable(path, true)); },
                         StoreError::ReadOnly,
                         [](const QString& path) { EXPECT_TRUE(SetImmutable(path, false)); }});
    for (const Case& c : cases) {
        BookFolder book;
        MakeBook(book.path, 300);
        c.apply(book.path);
        const QString folder = QFileInfo(book.path).absolutePath();
        const auto before = Listing(folder);
        ASSERT_EQ(before.keys(), QStringList{S(u"quotes.sqlite")}) << c.what;
        {
            SqliteQuoteStore store(book.path);
            EXPECT_EQ(store.Open().Error, c.opens) << c.what;
            const StoreResult<std::vector<Quote>> listed = store.List({}, 0, 10);
            if (c.opens == StoreError::ReadOnly) {
                EXPECT_EQ(listed.Value.size(), 10u) << c.what;
                EXPECT_EQ(store.Count({S(u"Artiste 12"), {}, {}}).Value, 11) << c.what;
                EXPECT_TRUE(store.Check().Ok()) << c.what;
                EXPECT_EQ(store.SaveNew(SampleQuote(1)).Error(), StoreError::ReadOnly) << c.what;
            }
            EXPECT_EQ(Listing(folder), before) << c.what;
        }
        EXPECT_EQ(Listing(folder), before) << c.what;
        if (c.undo)
            c.undo(book.path);
    }
}

TEST(LockedBook, ALockHeldLongerThanTheWaitIsReportedAsLocked) {
    const struct {
        const char* what;
        const char16_t* hold;
        bool readsWait; // whether reading waits too
    } cases[] = {
        {"a write transaction", u"BEGIN EXCLUSIVE", false},
        {"an exclusive lock on the file", u"PRAGMA locking_mode = EXCLUSIVE", true},
    };
    for (const auto& c : cases) {
        BookFolder book;
        const Quote first = MakeBook(book.path, 1)[0];
        RawBook other(book.path);
        ASSERT_TRUE(other.Exec(S(c.hold))) << c.what;
        if (!c.readsWait) {
            ASSERT_TRUE(other.Exec(S(u"UPDATE quotes SET notes = 'held'")));
        } else {
            // The exclusive mode takes its lock at the first write, and keeps it.
            ASSERT_TRUE(other.Exec(S(u"PRAGMA journal_mode = DELETE"))) << c.what;
            ASSERT_TRUE(other.Exec(S(u"UPDATE quotes SET notes = 'held'"))) << c.what;
        }

        SqliteQuoteStore store(book.path, 200);
        const StoreResult<Quote> saved = store.SaveNew(SampleQuote(2));
        EXPECT_EQ(saved.Error(), StoreError::Locked) << c.what;
        EXPECT_TRUE(saved.Status.Message.contains(S(u"locked"))) << c.what;
        const StoreResult<std::int64_t> counted = store.Count({});
        if (c.readsWait)
            EXPECT_EQ(counted.Error(), StoreError::Locked) << c.what;
        else
            EXPECT_EQ(counted.Value, 1) << c.what; // readers go on with the last commit

        // Once the other program lets go, the save goes through.
        if (!c.readsWait)
            ASSERT_TRUE(other.Exec(S(u"COMMIT")));
        else
            ASSERT_TRUE(other.Exec(S(u"PRAGMA locking_mode = NORMAL")) &&
                        other.Exec(S(u"SELECT count(*) FROM quotes")));
        const StoreResult<Quote> later = store.SaveNew(SampleQuote(2));
        EXPECT_TRUE(later.Ok()) << c.what << ": " << later.Status.Message.toStdString();
        EXPECT_EQ(store.Count({}).Value, 2) << c.what;
        EXPECT_EQ(store.Get(first.Id).Value.Notes, S(u"held")) << c.what;
    }
}

// Runs the helper with `args` to its end; what it wrote to standard output. Its standard error
// (Qt's own warnings among it, such as a C locale's) is passed on to the test's log.
QString RunHelper(const QStringList& args, int* exitCode) {
    QProcess helper;
    helper.start(QStringLiteral(QUOTES_HELPER), args);
    if (!helper.waitForFinished(120000)) {
        helper.kill();
        helper.waitForFinished();
    }
    *exitCode = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
    std::cerr << helper.readAllStandardError().toStdString();
    return QString::fromUtf8(helper.readAllStandardOutput());
}

TEST(DiskFull, ASaveThatRunsOutOfRoomLeavesTheBookAsItWasAndCanBeRepeated) {
    BookFolder book;
    const std::vector<Quote> before = MakeBook(book.path, 50);
    const QString refusal =
        QStringLiteral("refused %1 ").arg(static_cast<int>(StoreError::DiskFull));

    int exitCode = -1;
    QString output = RunHelper({S(u"diskfull"), book.path}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.startsWith(refusal)) << output.toStdString();
    EXPECT_TRUE(output.contains(S(u"disk is full"))) << output.toStdString();
    {
        SqliteQuoteStore store(book.path);
        EXPECT_EQ(store.Count({}).Value, 50);
        for (const Quote& quote : before)
            EXPECT_TRUE(store.Get(quote.Id).Value == quote);
        EXPECT_TRUE(store.List({S(u"Too large"), {}, {}}, 0, 1).Value.empty());
    }
    EXPECT_EQ(IntegrityCheck(book.path), QStringList{S(u"ok")});

    // When there is room again the same quote saves.
    output = RunHelper({S(u"diskfull"), book.path, S(u"retry")}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << output.toStdString();
    EXPECT_TRUE(lines[0].startsWith(refusal)) << output.toStdString();
    ASSERT_TRUE(lines[1].startsWith(S(u"saved "))) << output.toStdString();
    SqliteQuoteStore store(book.path);
    EXPECT_EQ(store.Count({}).Value, 51);
    EXPECT_EQ(store.Get(lines[1].mid(6)).Value.Notes.size(), 2'000'000);
    EXPECT_EQ(IntegrityCheck(book.path), QStringList{S(u"ok")});
}

// The identifiers a helper printed on whole lines after "ready".
QStringList ReportedIds(const QByteArray& output) {
    QStringList ids;
    const QList<QByteArray> lines = output.split('\n');
    // The last piece has no newline yet: a kill may have cut it off.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] != "ready")
            ids << QString::fromLatin1(lines[i]);
    return ids;
}

TEST(KilledSaves, EveryQuoteReportedSavedSurvivesTwoHundredKills) {
    BookFolder book;
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    QSet<QString> reported;
    int killedMidRun = 0;
    for (int kill = 0; kill < 200; ++kill) {
        QProcess helper;
        helper.start(QStringLiteral(QUOTES_HELPER), {S(u"save"), book.path, S(u"0")});
        ASSERT_TRUE(helper.waitForStarted(10000));
        // Killed any time from the book's opening on: mostly in the middle of a save. Every
        // other run waits for a first save, so that the kills fall among saves however slowly
        // this machine saves (a sanitizer's build, a loaded machine).
        ASSERT_TRUE(helper.waitForReadyRead(10000));
        QByteArray output = helper.readAllStandardOutput();
        while (kill % 2 == 0 && output.count('\n') < 2 && helper.waitForReadyRead(10000))
            output += helper.readAllStandardOutput();
        QThread::usleep(static_cast<unsigned long>(delayUs(random)));
        helper.kill();
        ASSERT_TRUE(helper.waitForFinished(10000));
        if (helper.exitStatus() == QProcess::CrashExit)
            ++killedMidRun;
        output += helper.readAllStandardOutput();
        ASSERT_FALSE(output.contains("error")) << output.toStdString();
        for (const QString& id : ReportedIds(output))
            reported.insert(id);
    }
    EXPECT_EQ(killedMidRun, 200);
    EXPECT_EQ(IntegrityCheck(book.path), QStringList{S(u"ok")});
    SqliteQuoteStore store(book.path);
    ASSERT_TRUE(store.Open().Ok());
    QSet<QString> present;
    ASSERT_TRUE(store
                    .ForEach({},
                             [&](const Quote& quote) {
                                 present.insert(quote.Id);
                                 return true;
                             })
                    .Ok());
    // The kills fell among saves, not before them.
    EXPECT_GE(reported.size(), 100);
    for (const QString& id : reported)
        EXPECT_TRUE(present.contains(id)) << id.toStdString();
}

TEST(TwoCopies, TwoProgramsSavingAtOnceKeepEveryQuote) {
    BookFolder book;
    QProcess first;
    QProcess second;
    for (QProcess* helper : {&first, &second})
        helper->start(QStringLiteral(QUOTES_HELPER), {S(u"save"), book.path, S(u"1000")});
    QStringList ids;
    for (QProcess* helper : {&first, &second}) {
        ASSERT_TRUE(helper->waitForFinished(300000));
        const QByteArray output = helper->readAllStandardOutput();
        EXPECT_EQ(helper->exitCode(), 0) << output.right(400).toStdString();
        const QStringList reported = ReportedIds(output);
        EXPECT_EQ(reported.size(), 1000);
        ids << reported;
    }
    SqliteQuoteStore store(book.path);
    EXPECT_EQ(store.Count({}).Value, 2000);
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 2000);
    for (const QString& id : ids)
        EXPECT_TRUE(store.Get(id).Ok()) << id.toStdString();
    EXPECT_EQ(IntegrityCheck(book.path), QStringList{S(u"ok")});
}

} // namespace
