// The book window on an agency's server, started by the tests: a colleague's save, change and
// deletion show in an open window within moments, without reopening it.
#include <QTest>
#include <gtest/gtest.h>

#include "QuoteBook.h"
#include "QuoteBookWindow.h"
#include "QuoteSamples.h"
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

} // namespace
