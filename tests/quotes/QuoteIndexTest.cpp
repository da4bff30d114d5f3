// The book file's index of its search keys: every search and sort lists exactly what reading
// every key lists, in the same order, and the index keeps in step with every write.
#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

#include "IsoTime.h"
#include "QuoteBook.h"
#include "QuoteColumns.h"
#include "QuoteSamples.h"
#include "SearchText.h"
#include "SqliteQuoteStore.h"

namespace {

// Names with accents, quotes, LIKE's own characters and runs of letters that many of them
// share, so that some searches find most of the book (read in the list's order) and some few.
const QStringList Pieces{
    S(u"Zoë"),    S(u"ZOE"),   S(u"zoe"),    S(u"Émile"),          S(u"O'Brien"),  S(u"\"Big\" Al"),
    S(u"100%"),   S(u"a_b"),   S(u"a%b"),    S(u"back\\slash"),    S(u"Straße"),   S(u"Smith"),
    S(u"smiths"), S(u"Černý"), S(u"ﬁne"),    S(u"\U0001F3A4 Mic"), S(u"Müller"),   S(u"Noël"),
    S(u"Ab"),     S(u"b"),     S(u"Events"), S(u"Hall"),           S(u"50% off_"), S(u"x")};

// Searches of one and two characters, and of three and more; texts none holds, and ones whose
// folded form differs from what was typed.
const QStringList Searches{S(u"z"),      S(u"E"),       S(u"%"),       S(u"_"),
                           S(u"\\"),     S(u"\""),      S(u"'"),       S(u"zo"),
                           S(u"ÖB"),     S(u"a_"),      S(u"%b"),      S(u"zoe"),
                           S(u"ZOË"),    S(u"o'brien"), S(u"\"big\""), S(u"100%"),
                           S(u"a_b"),    S(u"a%b"),     S(u"% off_"),  S(u"k\\s"),
                           S(u"straße"), S(u"cerny"),   S(u"fine"),    S(u"\U0001F3A4 m"),
                           S(u"smith"),  S(u"events"),  S(u"hall z"),  S(u"nobody at all"),
                           S(u"ab"),     S(u"zzz")};

class SearchIndexTest : public ::testing::Test {
protected:
    BookFolder book;
    SqliteQuoteStore store{book.path};

    void SetUp() override {
        std::mt19937 random(38);
        auto pick = [&] {
            return Pieces[static_cast<qsizetype>(random() % static_cast<unsigned>(Pieces.size()))];
        };
        std::vector<Quote> quotes;
        for (int i = 0; i < 2500; ++i) {
            Quote quote = SampleQuote(i);
            quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            quote.Artiste = pick() + u' ' + pick();
            quote.Client = random() % 4 == 0 ? QString() : pick();
            quote.Venue = pick() + S(u" Hall");
            quote.Reference = pick();
            quote.Notes = random() % 3 == 0 ? pick() + u'\n' + pick() : QString();
            quote.EngagementDate =
                random() % 10 == 0 ? QDate() : QDate(2020, 1, 1).addDays(random() % 400);
            quote.SavedAt = UtcTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(random() % 5000);
            quote.ChangedAt = quote.SavedAt;
            quote.RowVersion = 1;
            quote.Results.NettFee = static_cast<MoneyAmount>(random() % 50);
            quotes.push_back(quote);
        }
        ASSERT_TRUE(store.Undelete(quotes).Ok());
        // Changed and deleted since, through the store's own writes.
        for (int i = 0; i < 40; ++i) {
            Quote changed = store.Get(quotes[static_cast<std::size_t>(i)].Id).Value;
            changed.Artiste = pick() + S(u" changed");
            ASSERT_TRUE(store.Update(changed).Ok());
        }
        QStringList gone;
        for (std::size_t i = 40; i < 70; ++i)
            gone << quotes[i].Id;
        ASSERT_TRUE(store.Delete(gone).Ok());
    }

    // The quotes' identifiers that reading every key finds, in the list's order.
    // Every short search's count, capped and not, is what its keys hold.
    void CountsHoldWhatTheKeysHold();

    QStringList EveryKeyRead(const QuoteQuery& query) const {
        RawBook raw(book.path);
        QSqlQuery select(raw.Db());
        const char* direction = query.Descending ? " DESC" : "";
        QString sql = QStringLiteral("SELECT id FROM quotes JOIN quote_search ON quote = n "
                                     "WHERE key LIKE ? ESCAPE '\\'");
        if (query.From.isValid())
            sql += QStringLiteral(" AND engagement_date >= '%1'").arg(IsoDateText(query.From));
        if (query.To.isValid())
            sql += QStringLiteral(" AND engagement_date <= '%1'").arg(IsoDateText(query.To));
        sql +=
            QStringLiteral(" ORDER BY %1%2, n%2")
                .arg(QString::fromLatin1(SortColumn(query.Sort)), QString::fromLatin1(direction));
        select.prepare(sql);
        select.addBindValue(ContainsPattern(query.Search));
        QStringList ids;
        if (!select.exec())
            return {select.lastError().text()};
        while (select.next())
            ids << select.value(0).toString();
        return ids;
    }
};

QStringList IdsOf(const std::vector<Quote>& quotes) {
    QStringList ids;
    for (const Quote& quote : quotes)
        ids << quote.Id;
    return ids;
}

TEST_F(SearchIndexTest, EverySearchAndSortListsWhatReadingEveryKeyLists) {
    // The same set as folding each field here: the keys themselves are right.
    std::vector<Quote> all;
    ASSERT_TRUE(store.ForEach({}, [&](const Quote& q) { return all.push_back(q), true; }).Ok());
    ASSERT_EQ(all.size(), 2470u);
    // Every way of reading a search's quotes: sorted, picked along the index from those kept,
    // and each key tested along the index.
    int ways[3] = {};
    store.SetHitLimits({50, 1000});
    for (const QString& text : Searches) {
        const QString needle = FoldForSearch(text);
        qsizetype holding = 0;
        for (const Quote& quote : all)
            holding += SearchKey(quote).contains(needle) ? 1 : 0;
        ways[holding <= 50 ? 0 : holding <= 1000 ? 1 : 2] += 1;
        for (int sort = 0; sort <= static_cast<int>(QuoteSort::SavedAt); ++sort)
            for (const bool descending : {false, true})
                for (const bool dated : {false, true}) {
                    QuoteQuery query{text, {}, {}, static_cast<QuoteSort>(sort), descending};
                    if (dated) {
                        query.From = QDate(2020, 3, 1);
                        query.To = QDate(2020, 9, 30);
                    }
                    const std::string what = QStringLiteral("\"%1\" sort %2%3%4")
                                                 .arg(text)
                                                 .arg(sort)
                                                 .arg(descending ? S(u" down") : QString(),
                                                      dated ? S(u" dated") : QString())
                                                 .toStdString();
                    const QStringList expected = EveryKeyRead(query);
                    if (!dated) {

                        EXPECT_EQ(expected.size(), holding) << what;
                    }
                    // Counted before the pages, and not; capped and not.
                    EXPECT_EQ(store.Count(query, 7).Value, std::min<qsizetype>(expected.size(), 7))
                        << what;
                    // Past the quotes a short search keeps, and short of them all: a count
                    // that goes on after those found, and stops.
                    EXPECT_EQ(store.Count(query, 500).Value,
                              std::min<qsizetype>(expected.size(), 500))
                        << what;
                    EXPECT_EQ(store.Count(query).Value, expected.size()) << what;
                    EXPECT_EQ(IdsOf(store.List(query, 0, 60).Value), expected.mid(0, 60)) << what;
                    EXPECT_EQ(IdsOf(store.List(query, 1000, 60).Value), expected.mid(1000, 60))
                        << what;
                    // The export's walk through the whole list, in a few of the orders.
                    if (sort % 3 != 0)
                        continue;
                    QStringList walked;
                    ASSERT_TRUE(store
                                    .ForEach(query,
                                             [&](const Quote& q) {
                                                 walked << q.Id;
                                                 return true;
                                             })
                                    .Ok());
                    EXPECT_EQ(walked, expected) << what;
                }
    }
    for (const int searches : ways)
        EXPECT_GT(searches, 0);
}

TEST_F(SearchIndexTest, AnIndexedSearchListsAndCountsTheSameAtTheEdgesOfWhatIsKept) {
    // The index's first hits fill a sorted page's share, then the rest are copied or, when
    // more than are kept, only counted: each limit one either side of how many there are.
    for (const QString& text : {S(u"smith"), S(u"o'brien"), S(u"events"), S(u"zoe")}) {
        const std::int64_t found =
            EveryKeyRead({text, {}, {}, QuoteSort::EngagementDate, false}).size();
        ASSERT_GT(found, 70) << text.toStdString();
        const SqliteQuoteStore::HitLimits edges[] = {{found - 1, found},    {found - 1, found - 1},
                                                     {found, found},        {found - 2, found - 1},
                                                     {found - 2, found},    {1, found + 5},
                                                     {found + 1, found - 1}};
        for (const SqliteQuoteStore::HitLimits limits : edges) {
            store.SetHitLimits(limits);
            for (const QuoteSort sort : {QuoteSort::EngagementDate, QuoteSort::Artiste})
                for (const bool descending : {false, true}) {
                    const QuoteQuery query{text, {}, {}, sort, descending};
                    const std::string what = QStringLiteral("\"%1\" kept %2 of %3, sort %4%5")
                                                 .arg(text)
                                                 .arg(limits.Kept)
                                                 .arg(found)
                                                 .arg(static_cast<int>(sort))
                                                 .arg(descending ? S(u" down") : QString())
                                                 .toStdString();
                    const QStringList expected = EveryKeyRead(query);
                    // The count first, as the window asks, capped at each edge and not.
                    for (const std::int64_t cap :
                         {found - 1, found, limits.Kept + 1, std::int64_t{0}})
                        EXPECT_EQ(store.Count(query, cap).Value,
                                  cap > 0 ? std::min(found, cap) : found)
                            << what << " up to " << cap;
                    EXPECT_EQ(IdsOf(store.List(query, 0, 60).Value), expected.mid(0, 60)) << what;
                    EXPECT_EQ(IdsOf(store.List(query, found - 30, 60).Value),
                              expected.mid(found - 30, 60))
                        << what;
                }
        }
    }
}

TEST_F(SearchIndexTest, AShortSearchCountsWhatItsKeysHoldWhenFoundSparsely) {
    // Few kept, so that a text in a quarter of the book is found sparsely and some runs that
    // start with it are in more quotes than are kept: the count may stop on what those say.
    // The keys are first read up to a quote twice as many as kept: one a deleted quote's
    // number, one a quote's own.
    for (const std::int64_t sorted : {20, 60}) {
        store.SetHitLimits({sorted, 200});
        CountsHoldWhatTheKeysHold();
    }
}

void SearchIndexTest::CountsHoldWhatTheKeysHold() {
    std::vector<Quote> all;
    ASSERT_TRUE(store.ForEach({}, [&](const Quote& q) { return all.push_back(q), true; }).Ok());
    QStringList keys;
    for (const Quote& quote : all)
        keys << SearchKey(quote);
    bool sparse = false;
    for (const QString& text : Searches + QStringList{S(u"h"), S(u"ha"), S(u"a"), S(u"l")}) {
        const QString needle = FoldForSearch(text);
        if (needle.toUcs4().size() >= 3)
            continue;
        const qsizetype holding = std::count_if(
            keys.begin(), keys.end(), [&](const QString& k) { return k.contains(needle); });
        sparse = sparse || (holding > 200 && holding < static_cast<qsizetype>(all.size()) / 2);
        const QuoteQuery query{text, {}, {}, QuoteSort::Artiste, false};
        for (const std::int64_t cap : {201, 400, 1000, 2000, 0}) {
            const std::int64_t counted = store.Count(query, cap).Value;
            EXPECT_EQ(counted, cap > 0 ? std::min<std::int64_t>(holding, cap) : holding)
                << text.toStdString() << " up to " << cap;
        }
    }
    EXPECT_TRUE(sparse);
}

TEST_F(SearchIndexTest, TheIndexKeepsInStepWithEveryWrite) {
    RawBook raw(book.path);
    // FTS5's own check: the index holds exactly the keys' runs.
    EXPECT_TRUE(raw.Exec(S(u"INSERT INTO quote_index (quote_index, rank) "
                           "VALUES ('integrity-check', 1)")));
    const QuoteQuery query{S(u"Ünique Ärtiste"), {}, {}, QuoteSort::EngagementDate, false};
    Quote quote = SampleQuote(1);
    quote.Artiste = S(u"unique artiste");
    const StoreResult<Quote> saved = store.SaveNew(quote);
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(IdsOf(store.List(query, 0, 10).Value), QStringList{saved.Value.Id});
    Quote changed = saved.Value;
    changed.Artiste = S(u"someone else");
    changed.Notes = S(u"was the artiste");
    const StoreResult<Quote> updated = store.Update(changed);
    ASSERT_TRUE(updated.Ok());
    EXPECT_EQ(store.Count(query).Value, 0);
    EXPECT_EQ(store.Count({S(u"was the art"), {}, {}, QuoteSort::EngagementDate, false}).Value, 1);
    ASSERT_TRUE(store.Delete(saved.Value.Id).Ok());
    EXPECT_EQ(store.Count({S(u"was the art"), {}, {}, QuoteSort::EngagementDate, false}).Value, 0);
    ASSERT_TRUE(store.Undelete(updated.Value).Ok());
    EXPECT_EQ(store.Count({S(u"was the art"), {}, {}, QuoteSort::EngagementDate, false}).Value, 1);
    EXPECT_TRUE(raw.Exec(S(u"INSERT INTO quote_index (quote_index, rank) "
                           "VALUES ('integrity-check', 1)")));
}

TEST_F(SearchIndexTest, QuoteNumbersAtTheTopOfTheirRangeAreSearchedAlike) {
    // Numbers a hand or another program wrote, the last a hundred short of the largest.
    {
        store.Count({}); // the store's connection closes with it below
        SqliteQuoteStore closing(book.path);
    }
    {
        RawBook raw(book.path);
        const QString shift = S(u"(9223372036854775807 - 2600)");
        ASSERT_TRUE(raw.Exec(S(u"UPDATE quotes SET n = n + ") + shift));
        ASSERT_TRUE(raw.Exec(S(u"UPDATE quote_search SET quote = quote + ") + shift));
        ASSERT_TRUE(raw.Exec(S(u"INSERT INTO quote_index (quote_index) VALUES ('rebuild')")));
    }
    SqliteQuoteStore shifted(book.path);
    for (const SqliteQuoteStore::HitLimits limits :
         {SqliteQuoteStore::HitLimits{20, 200}, SqliteQuoteStore::HitLimits{2000, 10000}})
        for (const QString& text : {S(u"z"), S(u"h"), S(u"zo"), S(u"o'brien")}) {
            shifted.SetHitLimits(limits);
            const QuoteQuery query{text, {}, {}, QuoteSort::Artiste, false};
            const QStringList expected = EveryKeyRead(query);
            EXPECT_EQ(shifted.Count(query).Value, expected.size()) << text.toStdString();
            EXPECT_EQ(shifted.Count(query, 300).Value, std::min<qsizetype>(expected.size(), 300))
                << text.toStdString();
            EXPECT_EQ(IdsOf(shifted.List(query, 0, 60).Value), expected.mid(0, 60))
                << text.toStdString();
        }
}

TEST_F(SearchIndexTest, ABookWithoutTheIndexGetsItWholeWhenOpened) {
    const QuoteQuery query{S(u"o'brien"), {}, {}, QuoteSort::Artiste, false};
    const QStringList expected = IdsOf(store.List(query, 0, 100).Value);
    store.Count({}); // the store's connection closes with it below
    { SqliteQuoteStore closing(book.path); }
    {
        RawBook raw(book.path);
        ASSERT_TRUE(WithoutSearchIndex(raw));
    }
    SqliteQuoteStore reopened(book.path);
    ASSERT_TRUE(reopened.Open().Ok());
    EXPECT_EQ(reopened.FileVersion(), SqliteQuoteStore::SchemaVersion);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(IdsOf(reopened.List(query, 0, 100).Value), expected);
    RawBook raw(book.path);
    EXPECT_TRUE(raw.Exec(S(u"INSERT INTO quote_index (quote_index, rank) "
                           "VALUES ('integrity-check', 1)")));
}

} // namespace
