// The quote book on an agency's server, started by the tests: a colleague's save, change and
// deletion show in an open window within moments, without reopening it; File > Quote Book
// Location... chooses the server, asks for no password, and copies the quotes across; the
// password is asked for once a session where nothing else gives it.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Application.h"
#include "MainForm.h"
#include "QuoteBook.h"
#include "QuoteBookLocation.h"
#include "QuoteBookLocationDialog.h"
#include "QuoteBookWindow.h"
#include "QuoteSamples.h"
#include "ServerSecurity.h"
#include "TestSupport.h"

namespace {

// The artistes the window lists, in its order.
QStringList Listed(const TQuoteBookWindow& window) {
    QStringList artistes;
    for (int row = 0; row < window.Model()->rowCount(); ++row)
        artistes << window.Model()->QuoteAt(row)->Artiste;
    return artistes;
}

TEST(QuoteBookServerTest, AColleaguesChangesShowInAnOpenBookWindow) {
    PostgresServer* server = nullptr;
    QString database;
    if (const QString why = NewServerBook(server, database); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_FALSE(database.isEmpty());
    const auto mine = ServerStore(TestServerLocation(*server, database, PostgresServer::AgentOne));
    const auto theirs =
        ServerStore(TestServerLocation(*server, database, PostgresServer::AgentTwo));
    Quote own = SampleQuote(1);
    own.Artiste = S(u"Mine");
    ASSERT_TRUE(mine->SaveNew(own).Ok());

    TQuoteBookWindow window(*mine);
    ASSERT_TRUE(ShowActive(window));
    ASSERT_EQ(Listed(window), QStringList{S(u"Mine")});

    Quote colleagues = SampleQuote(2);
    colleagues.Artiste = S(u"Theirs");
    const StoreResult<Quote> saved = theirs->SaveNew(colleagues);
    ASSERT_TRUE(saved.Ok()) << saved.Status.Message.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listed(window).size() == 2; }, 5000))
        << Listed(window).join(u',').toStdString();

    Quote changed = saved.Value;
    changed.Artiste = S(u"Theirs, renamed");
    ASSERT_TRUE(theirs->Update(changed).Ok());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Listed(window).contains(S(u"Theirs, renamed")); }, 5000))
        << Listed(window).join(u',').toStdString();

    ASSERT_TRUE(theirs->Delete(saved.Value.Id).Ok());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listed(window) == QStringList{S(u"Mine")}; }, 5000))
        << Listed(window).join(u',').toStdString();
}

// A colleague's save reloads the list under the user: the quote they were on stays chosen and
// the list stays scrolled where it was, pages beyond the first included.
TEST(QuoteBookServerTest, AColleaguesChangeKeepsTheUsersPlaceInTheList) {
    PostgresServer* server = nullptr;
    QString database;
    if (const QString why = NewServerBook(server, database); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const auto mine = ServerStore(TestServerLocation(*server, database, PostgresServer::AgentOne));
    const auto theirs =
        ServerStore(TestServerLocation(*server, database, PostgresServer::AgentTwo));
    for (int n = 0; n < 450; ++n)
        ASSERT_TRUE(mine->SaveNew(SampleQuote(n)).Ok());

    TQuoteBookWindow window(*mine);
    ASSERT_TRUE(ShowActive(window));
    QTableView* list = window.List();
    list->setFocus();
    // Down to the third page, as the user scrolls, then a few rows chosen there.
    while (window.Model()->rowCount() < 420 && window.Model()->canFetchMore({}))
        list->scrollToBottom(), QCoreApplication::processEvents();
    ASSERT_GE(window.Model()->rowCount(), 420);
    list->selectionModel()->setCurrentIndex(window.Model()->index(410, 1),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    list->scrollTo(window.Model()->index(405, 0), QAbstractItemView::PositionAtTop);
    const QString current = window.Model()->QuoteAt(list->currentIndex().row())->Id;
    const auto chosen = [&] {
        QStringList ids;
        for (const Quote& quote : window.SelectedQuotes())
            ids << quote.Id;
        return ids;
    };
    const QStringList selected = chosen();
    ASSERT_EQ(selected.size(), 2);
    const int scrolled = list->verticalScrollBar()->value();

    Quote colleagues = SampleQuote(9999);
    colleagues.EngagementDate = QDate(2099, 1, 1); // listed last, below the user's place
    ASSERT_TRUE(theirs->SaveNew(colleagues).Ok());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Model()->Total() == 451; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Model()->QuoteAt(list->currentIndex().row())->Id, current);
    EXPECT_EQ(chosen(), selected);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
}

TEST(QuoteBookServerTest, TheAccountsWindowSaysWhyItOnlyReadsAndOffersNoDelete) {
    PostgresServer* server = nullptr;
    QString database;
    if (const QString why = NewServerBook(server, database); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(ServerStore(TestServerLocation(*server, database))->SaveNew(SampleQuote(1)).Ok());
    const auto accounts =
        ServerStore(TestServerLocation(*server, database, PostgresServer::Accountant));
    ASSERT_EQ(accounts->Open().Error, StoreError::ReadOnly);
    TQuoteBookWindow window(*accounts);
    ASSERT_TRUE(ShowActive(window));
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.join(u'|').contains(
        S(u"1 quote - read-only: The user accountant may read the quote book")))
        << texts.join(u'|').toStdString();
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().contains(S(u"Delete"))) {
            EXPECT_FALSE(button->isEnabled());
        }
    }
}

// The main window with preferences and a local book of the test's own, and a book on the
// test server that no password file or variable opens.
class QuoteBookPlaceTest : public testing::Test {
protected:
    void SetUp() override {
        if (const QString why = NewServerBook(server, database); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_FALSE(database.isEmpty());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("PGPASSFILE", QFile::encodeName(home.filePath(QStringLiteral("no-pgpass"))));
        qunsetenv("PGPASSWORD");
        form = std::make_unique<TMainForm>();
        form->SetStartupWait(0);
        classic::Application().MainForm = form.get();
        ASSERT_TRUE(ShowActive(*form));
    }
    void TearDown() override {
        form.reset();
        classic::Application().MainForm = nullptr;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "PGPASSFILE"})
            qunsetenv(name);
    }

    // Chooses the test server's book in File > Quote Book Location..., then does `more`
    // in the dialog before OK.
    void ChooseServer(const std::function<void(TQuoteBookLocationDialog&)>& more = {}) {
        WhenModalOpens<TQuoteBookLocationDialog>([this, more](TQuoteBookLocationDialog& dialog) {
            // On the button's circle: a click beyond its text doesn't count.
            QRadioButton* choice = dialog.AgencyServer();
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
            EXPECT_TRUE(dialog.AgencyServer()->isChecked());
            for (QLineEdit* field : {dialog.Host(), dialog.Database(), dialog.User()})
                field->clear();
            QTest::keyClicks(dialog.Host(), S(u"127.0.0.1"));
            dialog.Port()->setValue(server->Port());
            QTest::keyClicks(dialog.Database(), database);
            QTest::keyClicks(dialog.User(), S(u"agent_one"));
            if (more)
                more(dialog);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        form->QuoteBookLocationAction()->trigger();
    }

    // Types the password into the prompt when it comes, counting the prompts.
    void AnswerPasswordPrompts() {
        WhenModalOpens<QInputDialog>([this](QInputDialog& prompt) {
            ++prompts;
            EXPECT_EQ(prompt.textEchoMode(), QLineEdit::Password);
            prompt.setTextValue(QString::fromLatin1(PostgresServer::RolePassword));
            prompt.accept();
        });
    }

    PostgresServer* server = nullptr;
    QString database;
    QTemporaryDir home;
    std::unique_ptr<TMainForm> form;
    int prompts = 0;
};

TEST_F(QuoteBookPlaceTest, TheServerChosenIsKeptWithoutAPasswordWhichIsAskedOnceASession) {
    ChooseServer([](TQuoteBookLocationDialog& dialog) {
        // A certificate authority named: the server's name is checked against it by default.
        QTest::keyClicks(dialog.CaFile(), S(u"/etc/ssl/agency-ca.pem"));
        EXPECT_EQ(dialog.TlsMode()->currentData().toString(), S(u"verify-full"));
        dialog.TlsMode()->setCurrentIndex(0);
    });
    QuoteBookPlace place = ChosenQuoteBookPlace();
    EXPECT_TRUE(place.OnServer);
    ServerLocation expected = TestServerLocation(*server, database);
    expected.SslRootCert = S(u"/etc/ssl/agency-ca.pem");
    EXPECT_TRUE(place.Server == expected);
    auto* book = dynamic_cast<PostgresQuoteStore*>(form->QuoteBook());
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->Where() == expected);
    QFile preferences(home.filePath(QStringLiteral("config/varnaby/quotebook.conf")));
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    const QByteArray kept = preferences.readAll();
    EXPECT_TRUE(kept.contains("agent_one")) << kept.constData();
    EXPECT_FALSE(kept.toLower().contains("password")) << kept.constData();
    EXPECT_FALSE(kept.contains(PostgresServer::RolePassword)) << kept.constData();

    // The test server has no certificate: opened without one.
    place.Server.SslRootCert.clear();
    ASSERT_TRUE(SetChosenQuoteBookPlace(place));
    form->SetQuoteBook(MakeQuoteStore(ChosenQuoteBookPlace()));
    ASSERT_TRUE(ServerStore(TestServerLocation(*server, database))->SaveNew(SampleQuote(1)).Ok());
    AnswerPasswordPrompts();
    form->QuoteBookAction()->trigger();
    ASSERT_NE(form->QuoteBookWindow(), nullptr);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(form->QuoteBookWindow()->Model()->rowCount(), 1);

    // The same server again this session: not asked again.
    form->SetQuoteBook(MakeQuoteStore(ChosenQuoteBookPlace()));
    form->QuoteBookAction()->trigger();
    ASSERT_NE(form->QuoteBookWindow(), nullptr);
    EXPECT_EQ(prompts, 1);
}

TEST_F(QuoteBookPlaceTest, TheLocationDialogCopiesTheLocalQuotesToTheServerAndCountsThem) {
    SqliteQuoteStore local(QuoteBookLocation());
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(local.SaveNew(SampleQuote(n)).Ok());
    const auto shared = ServerStore(TestServerLocation(*server, database));
    const Quote there = shared->SaveNew(SampleQuote(7)).Value;
    ASSERT_TRUE(local.Undelete(there).Ok());

    MessageBoxRecorder boxes;
    AnswerPasswordPrompts();
    ChooseServer([](TQuoteBookLocationDialog& dialog) {
        QTest::mouseClick(dialog.CopyToServer(), Qt::LeftButton);
    });
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text,
              S(u"3 quotes were copied; 1 already there were left as they are."));
    EXPECT_EQ(shared->Count({}).Value, 4);
    EXPECT_EQ(prompts, 1);
}

// A server that takes the connection and never answers (a network that drops it): the wait is
// shown while the window goes on. Cancel ends it at once with nothing more to say; waited out,
// the book's window opens offline, saying why, without trying the server again.
TEST_F(QuoteBookPlaceTest, ConnectingShowsAWaitThatCancelStopsOrThatEndsOffline) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "waited out");
        // Listening, never answering: the system completes the connection, and nothing more.
        const int silent = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(silent, 0);
        const auto closeSilent = qScopeGuard([silent] { close(silent); });
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
        ASSERT_EQ(listen(silent, 8), 0);
        ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
        ServerLocation where = TestServerLocation(*server, database);
        where.Port = ntohs(address.sin_port);
        form->SetQuoteBook(std::make_unique<PostgresQuoteStore>(where, 2));

        MessageBoxRecorder boxes;
        QString said;
        WhenModalOpens<QProgressDialog>([&](QProgressDialog& wait) {
            said = wait.labelText();
            if (cancel)
                QTest::keyClick(&wait, Qt::Key_Escape);
        });
        ASSERT_TRUE(ShowActive(*form)); // a closed dialog leaves no window active offscreen
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(said.startsWith(S(u"Connecting to the quote book on the database")))
            << said.toStdString();
        EXPECT_TRUE(boxes.calls.empty()) << boxes.calls[0].text.toStdString();
        int attempts = 0;
        std::vector<int> taken;
        for (int connection; (connection = accept(silent, nullptr, nullptr)) >= 0;)
            taken.push_back(connection), ++attempts;
        for (const int connection : taken)
            close(connection);
        EXPECT_EQ(attempts, 1);
        TQuoteBookWindow* window = form->QuoteBookWindow();
        if (cancel) {
            EXPECT_EQ(window, nullptr);
            continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsOffline());
        EXPECT_TRUE(window->ReconnectButton()->isVisible());
        EXPECT_EQ(window->Model()->rowCount(), 0);
    }
}

// The server gone while the book is open: the window keeps its list and says why above it;
// commands that need the book try again first; Reconnect brings the book back, with what was
// typed meanwhile.
TEST_F(QuoteBookPlaceTest, AServerGoneAwayLeavesTheListOfflineUntilReconnect) {
    const auto shared = ServerStore(TestServerLocation(*server, database));
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(shared->SaveNew(SampleQuote(n)).Ok());
    QuoteBookPlace place;
    place.OnServer = true;
    place.Server = TestServerLocation(*server, database);
    ASSERT_TRUE(SetChosenQuoteBookPlace(place));
    form->SetQuoteBook(MakeQuoteStore(place));
    AnswerPasswordPrompts();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    TQuoteBookWindow* window = form->QuoteBookWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Model()->rowCount(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));

    MessageBoxRecorder boxes;
    auto offlineSays = [&] {
        QStringList texts;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible())
                texts << label->text();
        return texts.join(u'|');
    };
    ASSERT_TRUE(server->Stop());
    QTest::keyClicks(window->SearchBox(), S(u"Artiste 1"));
    EXPECT_TRUE(window->IsOffline());
    EXPECT_TRUE(window->ReconnectButton()->isVisible());
    EXPECT_TRUE(offlineSays().contains(S(u"was lost"))) << offlineSays().toStdString();
    EXPECT_EQ(window->Model()->rowCount(), 3) << "what was listed stays";

    // Delete needs the book: it tries to connect, which fails, and deletes nothing.
    window->List()->setFocus();
    QTest::keyClick(window->List(), Qt::Key_Delete);
    EXPECT_TRUE(window->IsOffline());
    EXPECT_TRUE(offlineSays().contains(S(u"can't be reached"))) << offlineSays().toStdString();
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls[0].text.toStdString();

    ASSERT_TRUE(server->Start());
    QTest::mouseClick(window->ReconnectButton(), Qt::LeftButton);
    EXPECT_FALSE(window->IsOffline());
    EXPECT_FALSE(window->ReconnectButton()->isVisible());
    ASSERT_EQ(window->Model()->rowCount(), 1);
    EXPECT_EQ(window->Model()->QuoteAt(0)->Artiste, S(u"Artiste 1"));
    EXPECT_EQ(prompts, 1) << "the password is kept for the session";
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls[0].text.toStdString();
}

} // namespace

// The location's own words, before any connection, on whether the server's identity would be
// checked: only a network server that TLS alone protects is said to be unverified.
TEST(QuoteBookServerTest, TheLocationSaysWhenTheServersIdentityWouldNotBeVerified) {
    const bool systemAuthorities = LibpqVersion() >= SystemAuthoritiesVersion;
    const struct {
        const char16_t* host;
        const char* mode; // typed into the TLS list; empty leaves "(default)"
        const char16_t* caFile;
        bool unverified;
    } cases[] = {
        {u"books.agency.example", "require", u"", true},
        {u"books.agency.example", "verify-c", u"/etc/ssl/agency-ca.pem", true},
        {u"books.agency.example", "verify-f", u"/etc/ssl/agency-ca.pem", false},
        {u"books.agency.example", "", u"/etc/ssl/agency-ca.pem", false},
        {u"books.agency.example", "", u"", !systemAuthorities},
        {u"localhost", "require", u"", false},
        {u"127.0.0.1", "", u"", false},
        {u"/run/postgresql", "", u"", false},
    };
    for (const auto& c : cases) {
        TQuoteBookLocationDialog dialog;
        dialog.show();
        // On the button's circle: a click beyond its text doesn't count.
        QTest::mouseClick(dialog.AgencyServer(), Qt::LeftButton, {},
                          QPoint(6, dialog.AgencyServer()->height() / 2));
        ASSERT_TRUE(dialog.AgencyServer()->isChecked());
        QTest::keyClicks(dialog.Host(), S(c.host));
        QTest::keyClicks(dialog.Database(), S(u"agency"));
        if (*c.mode)
            QTest::keyClicks(dialog.TlsMode(), QString::fromLatin1(c.mode));
        QTest::keyClicks(dialog.CaFile(), S(c.caFile));
        const std::string what = S(c.host).toStdString() + ' ' + c.mode;
        EXPECT_EQ(dialog.IdentityNote()->isVisibleTo(&dialog), c.unverified) << what;
        if (c.unverified) {
            EXPECT_TRUE(dialog.IdentityNote()->text().startsWith(
                S(u"The server's identity is not verified")))
                << what;
        }
        // A file on this computer says nothing of servers.
        QTest::mouseClick(dialog.ThisComputer(), Qt::LeftButton, {},
                          QPoint(6, dialog.ThisComputer()->height() / 2));
        EXPECT_FALSE(dialog.IdentityNote()->isVisibleTo(&dialog)) << what;
    }
}
