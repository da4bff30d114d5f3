// What only an agency's book on a PostgreSQL server does, on a real server the tests start:
// two agents on one quote, the accounts role that only reads, each fault of the connection told
// in the user's words, and a connection lost in the middle of a save.
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

#include "CopyBook.h"
#include "QuoteBook.h"
#include "QuoteSamples.h"

namespace {

#define ASSERT_OK(result) ASSERT_TRUE((result).Ok()) << (result).Status.Message.toStdString()
#define ASSERT_STATUS_OK(status) ASSERT_TRUE((status).Ok()) << (status).Message.toStdString()

// A connection of its own through the server's Unix socket, as its superuser or as `user`: the
// statements that user could send the server by hand.
class AdminConnection {
public:
    AdminConnection(const PostgresServer& server, const QString& database,
                    const char* user = "postgres")
        : name_(QStringLiteral("admin-%1").arg(++count_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db.setHostName(server.SocketFolder());
        db.setPort(server.Port());
        db.setDatabaseName(database);
        db.setUserName(QString::fromLatin1(user));
        opened_ = db.open();
    }
    ~AdminConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    AdminConnection(const AdminConnection&) = delete;
    AdminConnection& operator=(const AdminConnection&) = delete;

    bool Opened() const { return opened_; }
    // The first column of the statement's first row; "error: ..." on failure.
    QString Value(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql))
            return QStringLiteral("error: ") + query.lastError().text();
        return query.next() ? query.value(0).toString() : QString();
    }

private:
    QString name_;
    bool opened_ = false;
    static inline std::atomic<int> count_{0};
};

QuoteQuery Search(const char16_t* text) {
    QuoteQuery query;
    query.Search = S(text);
    return query;
}

class QuoteServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString why = NewServerBook(server, database); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_FALSE(database.isEmpty());
    }

    std::unique_ptr<PostgresQuoteStore> Store(const char* user = PostgresServer::AgentOne) const {
        return ServerStore(TestServerLocation(*server, database, user));
    }

    PostgresServer* server = nullptr;
    QString database;
};

TEST_F(QuoteServerTest, TwoAgentsChangingOneQuoteLoseNothingAndEachChangeIsSigned) {
    const auto one = Store(PostgresServer::AgentOne);
    const auto two = Store(PostgresServer::AgentTwo);
    const Quote saved = one->SaveNew(SampleQuote(1)).Value;
    EXPECT_EQ(saved.SavedBy, S(u"agent_one"));
    EXPECT_EQ(saved.ChangedBy, S(u"agent_one"));

    // Both open it; the first to save wins, the second is told and keeps their own change.
    Quote theirs = two->Get(saved.Id).Value;
    Quote mine = one->Get(saved.Id).Value;
    mine.Notes = S(u"agent one's change");
    theirs.Notes = S(u"agent two's change");
    ASSERT_OK(one->Update(mine));
    const StoreResult<Quote> refused = two->Update(theirs);
    EXPECT_EQ(refused.Error(), StoreError::Conflict);
    EXPECT_EQ(two->Get(saved.Id).Value.Notes, S(u"agent one's change"));
    const StoreResult<Quote> asNew = two->SaveNew(theirs);
    ASSERT_OK(asNew);
    EXPECT_EQ(one->Get(asNew.Value.Id).Value.Notes, S(u"agent two's change"));
    EXPECT_EQ(asNew.Value.SavedBy, S(u"agent_two"));

    // A change by the other agent keeps who saved it and signs who changed it.
    Quote latest = two->Get(saved.Id).Value;
    latest.Venue = S(u"The Other Hall");
    ASSERT_OK(two->Update(latest));
    const Quote read = one->Get(saved.Id).Value;
    EXPECT_EQ(read.SavedBy, S(u"agent_one"));
    EXPECT_EQ(read.ChangedBy, S(u"agent_two"));
    EXPECT_EQ(read.RowVersion, 3);

    // Deleted by one while the other has it open: gone, and nothing made again.
    ASSERT_OK(one->Delete(saved.Id));
    EXPECT_EQ(two->Update(read).Error(), StoreError::NotFound);
    EXPECT_EQ(one->Count({}).Value, 1);
}

TEST_F(QuoteServerTest, TheAccountsRoleReadsTheBookButTheServerLetsItWriteNothing) {
    const auto agent = Store();
    const Quote saved = agent->SaveNew(SampleQuote(1)).Value;
    ASSERT_STATUS_OK(agent->SetAgency({S(u"The Agency"), {}, {}, {}, {}}));

    const auto accounts = Store(PostgresServer::Accountant);
    const StoreStatus opened = accounts->Open();
    EXPECT_EQ(opened.Error, StoreError::ReadOnly);
    EXPECT_TRUE(opened.Message.contains(S(u"accountant"))) << opened.Message.toStdString();
    EXPECT_TRUE(opened.Message.contains(S(u"read-only"))) << opened.Message.toStdString();
    EXPECT_TRUE(accounts->IsReadOnly());
    EXPECT_TRUE(accounts->Get(saved.Id).Value == saved);
    EXPECT_EQ(accounts->List(Search(u"artiste 1"), 0, 10).Value.size(), 1u);
    EXPECT_EQ(accounts->Agency().Value.Name, S(u"The Agency"));

    Quote changed = saved;
    changed.Notes = S(u"changed by accounts");
    EXPECT_EQ(accounts->SaveNew(SampleQuote(2)).Error(), StoreError::ReadOnly);
    EXPECT_EQ(accounts->Update(changed).Error(), StoreError::ReadOnly);
    EXPECT_EQ(accounts->Delete(saved.Id).Error(), StoreError::ReadOnly);
    EXPECT_EQ(accounts->SetAgency({}).Error, StoreError::ReadOnly);
    EXPECT_TRUE(agent->Get(saved.Id).Value == saved);

    // The server itself refuses, whatever a client would try: the grants, not the program.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), S(u"raw-accounts"));
    {
        raw.setHostName(S(u"127.0.0.1"));
        raw.setPort(server->Port());
        raw.setDatabaseName(database);
        raw.setUserName(S(u"accountant"));
        raw.setPassword(QString::fromLatin1(PostgresServer::RolePassword));
        ASSERT_TRUE(raw.open()) << raw.lastError().text().toStdString();
        for (const char* sql : {"DELETE FROM varnaby.quotes", "UPDATE varnaby.agency SET name = ''",
                                "INSERT INTO varnaby.quote_search VALUES (999, 'x')"}) {
            QSqlQuery query(raw);
            EXPECT_FALSE(query.exec(QString::fromLatin1(sql))) << sql;
            EXPECT_EQ(query.lastError().nativeErrorCode(), S(u"42501")) << sql;
        }
        raw.close();
    }
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(S(u"raw-accounts"));
    EXPECT_EQ(agent->Count({}).Value, 1);
}

TEST_F(QuoteServerTest, EachFaultOfTheConnectionIsToldInTheUsersWords) {
    // Only what a case gives: no password file or variable of the machine's own.
    QTemporaryFile noPasswords;
    ASSERT_TRUE(noPasswords.open());
    qputenv("PGPASSFILE", QFile::encodeName(noPasswords.fileName()));
    qunsetenv("PGPASSWORD");
    const QString unset = server->NewEmptyDatabase();
    const struct {
        const char* what;
        void (*change)(ServerLocation&, QString& password, const QString& unset);
        StoreError error;
        const char16_t* said;
    } cases[] = {
        {"wrong password", [](ServerLocation&, QString& p, const QString&) { p = S(u"wrong"); },
         StoreError::LoginFailed, u"did not accept the user name agent_one with that password"},
        {"no password anywhere", [](ServerLocation&, QString& p, const QString&) { p.clear(); },
         StoreError::LoginFailed, u"asks for the password of the user agent_one"},
        {"unknown database",
         [](ServerLocation& w, QString&, const QString&) { w.Database = S(u"no_such_book"); },
         StoreError::CannotOpen, u"no database named no_such_book"},
        {"a database never set up",
         [](ServerLocation& w, QString&, const QString& u) { w.Database = u; },
         StoreError::CannotOpen, u"holds no quote book yet"},
        {"a user in neither group",
         [](ServerLocation& w, QString&, const QString&) { w.User = S(u"outsider"); },
         StoreError::NotAllowed, u"The user outsider has no rights to the quote book"},
        {"nothing listening", [](ServerLocation& w, QString&, const QString&) { w.Port = 1; },
         StoreError::Offline, u"can't be reached"},
    };
    for (const auto& c : cases) {
        ServerLocation where = TestServerLocation(*server, database);
        QString password = QString::fromLatin1(PostgresServer::RolePassword);
        c.change(where, password, unset);
        PostgresQuoteStore store(where);
        store.SetPassword(password);
        const StoreStatus status = store.Open();
        EXPECT_EQ(status.Error, c.error) << c.what << ": " << status.Message.toStdString();
        EXPECT_TRUE(status.Message.contains(S(c.said)))
            << c.what << ": " << status.Message.toStdString();
        // Asked for once the store says it wants one, a password lets it in.
        EXPECT_EQ(store.NeedsPassword(), password.isEmpty()) << c.what;
        // The calls that need the book say the same, and the book stays closed.
        EXPECT_EQ(store.Count({}).Error(), c.error) << c.what;
    }
    PostgresQuoteStore asked(TestServerLocation(*server, database));
    EXPECT_EQ(asked.Open().Error, StoreError::LoginFailed);
    ASSERT_TRUE(asked.NeedsPassword());
    asked.SetPassword(QString::fromLatin1(PostgresServer::RolePassword));
    const StoreStatus status = asked.Open();
    EXPECT_TRUE(status.Ok()) << status.Message.toStdString();
    qunsetenv("PGPASSFILE");
}

TEST_F(QuoteServerTest, TlsAcceptsTheServerOnlyUnderTheNameItsCertificateGives) {
    const struct {
        const char* host;
        const char* mode;
        bool withAuthority;
        StoreError error;
    } cases[] = {
        {"localhost", "verify-full", true, StoreError::None},
        {"127.0.0.1", "verify-full", true, StoreError::CannotOpen},  // not the certificate's name
        {"localhost", "verify-full", false, StoreError::CannotOpen}, // no authority to trust
        {"127.0.0.1", "verify-ca", true, StoreError::None},          // the name left unchecked
    };
    QTemporaryFile noAuthority;
    ASSERT_TRUE(noAuthority.open());
    for (const auto& c : cases) {
        ServerLocation where = TestServerLocation(*server, database);
        where.Host = QString::fromLatin1(c.host);
        where.SslMode = QString::fromLatin1(c.mode);
        where.SslRootCert = c.withAuthority ? server->CaFile() : noAuthority.fileName();
        const auto store = ServerStore(where);
        const StoreStatus status = store->Open();
        std::string what = c.host;
        what += ' ';
        what += c.mode;
        EXPECT_EQ(status.Error, c.error) << what << ": " << status.Message.toStdString();
        if (c.error == StoreError::None) {
            AdminConnection admin(*server, database);
            EXPECT_EQ(admin.Value(S(u"SELECT bool_and(s.ssl) FROM pg_stat_ssl s JOIN "
                                    "pg_stat_activity a USING (pid) WHERE a.usename = "
                                    "'agent_one'")),
                      S(u"true"))
                << what;
        } else {
            EXPECT_TRUE(status.Message.contains(S(u"secure connection")))
                << what << ": " << status.Message.toStdString();
        }
    }
}

// What the user types into the location reaches libpq whole: a file name with spaces, quotes and
// backslashes, and a service of libpq's service file; a ';', which Qt's driver can't pass on, is
// refused with the reason rather than cut.
TEST_F(QuoteServerTest, ALocationReachesTheServerWhateverItsNamesHold) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto copyOfAuthority = [&](const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(QFile::copy(server->CaFile(), path)) << path.toStdString();
        return path;
    };
    const QString odd = copyOfAuthority(S(u"Agency's CA \\ 2026.pem"));
    const QString semicolon = copyOfAuthority(S(u"agency;ca.pem"));
    QFile services(folder.filePath(S(u"pg_service.conf")));
    ASSERT_TRUE(services.open(QIODevice::WriteOnly));
    services.write(QStringLiteral("[agency book]\nhost=localhost\nport=%1\ndbname=%2\n")
                       .arg(server->Port())
                       .arg(database)
                       .toUtf8());
    services.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(services.fileName()));

    const struct {
        const char* what;
        QString caFile;
        bool byService;
        StoreError error;
    } cases[] = {
        {"spaces, a quote and a backslash", odd, false, StoreError::None},
        {"a semicolon", semicolon, false, StoreError::CannotOpen},
        {"a service", QString(), true, StoreError::None},
    };
    for (const auto& c : cases) {
        ServerLocation where = TestServerLocation(*server, database);
        where.Host = S(u"localhost");
        if (c.byService) {
            where.Service = S(u"agency book");
            where.Host.clear();
            where.Port = 5432; // left to the service with the host
            where.Database.clear();
        } else {
            where.SslMode = S(u"verify-full");
            where.SslRootCert = c.caFile;
        }
        const auto store = ServerStore(where);
        if (c.byService)
            store->SetPassword(QString::fromLatin1(PostgresServer::RolePassword));
        const StoreStatus status = store->Open();
        EXPECT_EQ(status.Error, c.error) << c.what << ": " << status.Message.toStdString();
        if (c.error == StoreError::CannotOpen) {
            EXPECT_TRUE(status.Message.contains(S(u"holds a ';'")))
                << c.what << ": " << status.Message.toStdString();
        }
    }
    qunsetenv("PGSERVICEFILE");
}

TEST_F(QuoteServerTest, ABookSetUpForAnotherVersionOpensReadOnlyWithTheReason) {
    const auto agent = Store();
    const Quote saved = agent->SaveNew(SampleQuote(1)).Value;
    const struct {
        int version;
        const char16_t* said;
    } cases[] = {
        {QuoteStore::SchemaVersion + 1, u"newer version of Varnaby"},
        {QuoteStore::SchemaVersion - 1, u"runs this version's server setup script"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(server->Admin(database, QStringLiteral("UPDATE varnaby.book_version SET "
                                                           "version = %1")
                                                .arg(c.version)));
        const auto store = Store();
        const StoreStatus opened = store->Open();
        EXPECT_EQ(opened.Error, StoreError::ReadOnly) << c.version;
        EXPECT_TRUE(opened.Message.contains(S(c.said))) << opened.Message.toStdString();
        EXPECT_EQ(store->FileVersion(), c.version);
        EXPECT_TRUE(store->Get(saved.Id).Value == saved) << c.version;
        EXPECT_EQ(store->SaveNew(SampleQuote(2)).Error(), StoreError::ReadOnly) << c.version;
    }
    EXPECT_EQ(agent->Count({}).Value, 1);
}

TEST_F(QuoteServerTest, AConnectionEndedInTheMiddleOfASaveLeavesNothingHalfWrittenAndReconnects) {
    const auto store = Store();
    const Quote before = store->SaveNew(SampleQuote(1)).Value;
    AdminConnection holder(*server, database);
    ASSERT_TRUE(holder.Opened());
    // The save's first row goes in; its search key waits on this lock, half-way through.
    ASSERT_EQ(holder.Value(S(u"BEGIN")), QString());
    ASSERT_EQ(holder.Value(S(u"LOCK TABLE varnaby.quote_search IN ACCESS EXCLUSIVE MODE")),
              QString());
    std::atomic<bool> ended{false};
    std::thread administrator([&] {
        AdminConnection killer(*server, database);
        for (int tries = 0; tries < 500 && !ended; ++tries) {
            const QString pid =
                killer.Value(S(u"SELECT pid FROM pg_stat_activity WHERE usename = 'agent_one' "
                               "AND wait_event_type = 'Lock'"));
            if (!pid.isEmpty() && !pid.startsWith(u'e'))
                ended = killer.Value(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)) ==
                        S(u"true");
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    Quote during = SampleQuote(2);
    during.Artiste = S(u"Cut off");
    const StoreResult<Quote> cut = store->SaveNew(during);
    administrator.join();
    ASSERT_TRUE(ended);
    ASSERT_EQ(holder.Value(S(u"ROLLBACK")), QString());
    EXPECT_EQ(cut.Error(), StoreError::Offline);
    EXPECT_TRUE(cut.Status.Message.contains(S(u"connection"))) << cut.Status.Message.toStdString();
    EXPECT_TRUE(cut.Status.Message.contains(S(u"Nothing was changed")))
        << cut.Status.Message.toStdString();

    // Nothing of it is in the book, and the next call connects anew.
    EXPECT_EQ(holder.Value(S(u"SELECT count(*) FROM varnaby.quotes WHERE artiste = 'Cut off'")),
              S(u"0"));
    EXPECT_EQ(holder.Value(S(u"SELECT count(*) FROM varnaby.quotes q FULL JOIN "
                             "varnaby.quote_search s ON s.quote = q.n WHERE q.n IS NULL "
                             "OR s.quote IS NULL")),
              S(u"0"));
    const StoreResult<Quote> again = store->SaveNew(during);
    ASSERT_OK(again);
    EXPECT_TRUE(store->Get(before.Id).Value == before);
    EXPECT_EQ(store->List(Search(u"cut off"), 0, 10).Value.size(), 1u);
}

TEST_F(QuoteServerTest, ALocalBookCopiesToTheServerAndBackEachQuoteOnce) {
    BookFolder folder;
    SqliteQuoteStore local(folder.path);
    const auto shared = Store();
    std::vector<Quote> mine;
    for (const QString& text : AwkwardTexts()) {
        Quote quote = SampleQuote(static_cast<int>(mine.size()));
        quote.Artiste = text;
        mine.push_back(local.SaveNew(quote).Value);
    }
    ASSERT_STATUS_OK(local.SetAgency({S(u"Local Agency"), S(u"1 High St"), {}, {}, {}}));
    const Quote already = shared->SaveNew(SampleQuote(99)).Value;
    ASSERT_STATUS_OK(local.Undelete(std::vector<Quote>{already}));

    const StoreResult<CopyCounts> there = CopyBook(local, *shared);
    ASSERT_OK(there);
    EXPECT_EQ(there.Value.Copied, static_cast<std::int64_t>(mine.size()));
    EXPECT_EQ(there.Value.Skipped, 1);
    // The server signs what it is given with the name of whoever gives it.
    const auto signedByCopier = [](Quote quote) {
        quote.SavedBy = quote.ChangedBy = S(u"agent_one");
        return quote;
    };
    for (Quote& quote : mine) {
        quote = signedByCopier(quote);
        EXPECT_TRUE(shared->Get(quote.Id).Value == quote) << quote.Artiste.left(30).toStdString();
    }
    EXPECT_EQ(shared->Agency().Value.Name, S(u"Local Agency"));

    // Again: nothing new goes across. And back to an empty book, all of them as the server
    // signed them.
    const StoreResult<CopyCounts> again = CopyBook(local, *shared);
    EXPECT_EQ(again.Value.Copied, 0);
    EXPECT_EQ(again.Value.Skipped, static_cast<std::int64_t>(mine.size()) + 1);
    BookFolder another;
    SqliteQuoteStore back(another.path);
    const StoreResult<CopyCounts> home = CopyBook(*shared, back);
    ASSERT_OK(home);
    EXPECT_EQ(home.Value.Copied, static_cast<std::int64_t>(mine.size()) + 1);
    for (const Quote& quote : mine)
        EXPECT_TRUE(back.Get(quote.Id).Value == quote) << quote.Artiste.left(30).toStdString();
    EXPECT_TRUE(back.Get(already.Id).Value == signedByCopier(already));
    EXPECT_EQ(back.Agency().Value.Address, S(u"1 High St"));

    // A book that can't take them stops the copy with its reason.
    const auto accounts = Store(PostgresServer::Accountant);
    EXPECT_EQ(CopyBook(back, *accounts).Error(), StoreError::ReadOnly);
}

// What an agent could send the server by hand can't sign a quote with another agent's name, nor
// change one unseen by the others' conflict checks.
TEST_F(QuoteServerTest, TheServerSignsAndNumbersEveryChangeWhateverTheClientSends) {
    const auto one = Store(PostgresServer::AgentOne);
    const auto two = Store(PostgresServer::AgentTwo);
    const Quote saved = one->SaveNew(SampleQuote(1)).Value;

    // Agent two inserts a quote that names agent one as its saver and changer.
    Quote forged = SampleQuote(2);
    forged.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    forged.SavedAt = forged.ChangedAt = saved.SavedAt;
    forged.RowVersion = 1;
    forged.SavedBy = forged.ChangedBy = S(u"agent_one");
    ASSERT_STATUS_OK(two->Undelete(std::vector<Quote>{forged}));
    const Quote inserted = one->Get(forged.Id).Value;
    EXPECT_EQ(inserted.SavedBy, S(u"agent_two"));
    EXPECT_EQ(inserted.ChangedBy, S(u"agent_two"));

    // A change that keeps the row version, sent by hand while agent two has the quote open, is
    // numbered all the same, and agent two's save over it is told of the conflict.
    Quote open = two->Get(saved.Id).Value;
    const AdminConnection byHand(*server, database, PostgresServer::AgentOne);
    ASSERT_TRUE(byHand.Opened());
    const QString where = QStringLiteral(" WHERE id = '%1'").arg(saved.Id);
    EXPECT_EQ(
        byHand.Value(S(u"UPDATE varnaby.quotes SET gross_fee = -1, row_version = row_version") +
                     where),
        QString());
    EXPECT_EQ(byHand.Value(S(u"SELECT row_version FROM varnaby.quotes") + where), S(u"2"));
    open.Notes = S(u"agent two's change");
    EXPECT_EQ(two->Update(open).Error(), StoreError::Conflict);
    EXPECT_EQ(one->Get(saved.Id).Value.Results.GrossFee, -1);

    // Setting it back is refused.
    EXPECT_TRUE(byHand.Value(S(u"UPDATE varnaby.quotes SET row_version = 1") + where)
                    .startsWith(S(u"error: ")));
    EXPECT_EQ(byHand.Value(S(u"SELECT row_version FROM varnaby.quotes") + where), S(u"2"));
}

// Any role can send the book's notification of a change, as often as it likes: a book reloads
// only when the quotes did change, and at most once a second however many notices come.
TEST_F(QuoteServerTest, NoticesOfChangeReloadABookOnlyForAChangeAndAtMostOnceASecond) {
    const auto watching = Store(PostgresServer::AgentOne);
    ASSERT_STATUS_OK(watching->Open());
    int told = 0;
    watching->WatchChanges([&told] { ++told; });
    const AdminConnection accounts(*server, database, PostgresServer::Accountant);
    ASSERT_TRUE(accounts.Opened());
    for (int i = 0; i < 20; ++i) {
        ASSERT_FALSE(
            accounts.Value(S(u"SELECT pg_notify('varnaby_quotes', 'x')")).startsWith(S(u"error")));
        QTest::qWait(50);
    }
    QTest::qWait(1500);
    EXPECT_EQ(told, 0) << "notices with no change reloaded the book";

    const auto colleague = Store(PostgresServer::AgentTwo);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < 10; ++i) {
        ASSERT_OK(colleague->SaveNew(SampleQuote(i)));
        ASSERT_FALSE(
            accounts.Value(S(u"SELECT pg_notify('varnaby_quotes', 'x')")).startsWith(S(u"error")));
        QTest::qWait(100);
    }
    QTest::qWait(1500);
    EXPECT_GE(told, 1) << "a colleague's saves were not told";
    EXPECT_LE(told, elapsed.elapsed() / 1000 + 1) << "in " << elapsed.elapsed() << " ms";
    watching->WatchChanges({});
}

// Apart from the others: it stops the test program's server while a stream of saves runs.
TEST_F(QuoteServerTest, ServerStoppedDuringSavesKeepsEverySavedQuoteAndIsReconnected) {
    const auto store = Store();
    ASSERT_STATUS_OK(store->Open());
    std::atomic<int> savedCount{0};
    std::thread stopper([&] {
        while (savedCount < 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        server->Stop();
    });
    QStringList saved;
    StoreResult<Quote> result;
    for (int i = 0; i < 100000; ++i) {
        result = store->SaveNew(SampleQuote(i));
        if (!result.Ok())
            break;
        saved << result.Value.Id;
        ++savedCount;
    }
    stopper.join();
    EXPECT_EQ(result.Error(), StoreError::Offline) << result.Status.Message.toStdString();
    // While it is down, each call says so and none waits long.
    EXPECT_EQ(store->Count({}).Error(), StoreError::Offline);
    ASSERT_TRUE(server->Start());

    // Every quote reported saved is there after the crash, each whole.
    ASSERT_OK(store->Count({}));
    for (const QString& id : saved)
        ASSERT_TRUE(store->Get(id).Ok()) << id.toStdString();
    AdminConnection admin(*server, database);
    EXPECT_EQ(admin.Value(S(u"SELECT count(*) FROM varnaby.quotes q FULL JOIN "
                            "varnaby.quote_search s ON s.quote = q.n WHERE q.n IS NULL "
                            "OR s.quote IS NULL")),
              S(u"0"));
    EXPECT_GE(store->Count({}).Value, saved.size());
    EXPECT_TRUE(store->SaveNew(SampleQuote(0)).Ok());
}

} // namespace
