// Finding quotes: the folded text that ignores case and accents, the search over the five
// fields with LIKE's own characters taken literally, the date range, every sort and the pages.
#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "IsoTime.h"
#include "QuoteBook.h"
#include "QuoteSamples.h"
#include "SearchText.h"
#include "SqliteQuoteStore.h"

namespace {

// The folding lowers case and strips marks but doesn't expand letters: "ß" stays "ß", so a search
// for "strasse" would not find "Straße". A capital sigma at the end of a word becomes the ordinary
// small one, not the final form. Tab, line feed and the control character 0x1F each become one
// space.
TEST(FoldForSearch, IgnoresCaseAccentsAndCompatibilityForms) {
    const struct {
        const char16_t* text;
        const char16_t* folded;
    } cases[] = {
        {u"Zoë", u"zoe"},
        {u"ZOË", u"zoe"},
        {u"Zoe\u0308", u"zoe"}, // the diaeresis as a combining mark
        {u"Émile Noël", u"emile noel"},
        {u"ÅNGSTRÖM", u"angstrom"},
        {u"Ｆｕｌｌ", u"full"}, // full-width letters
        {u"ﬁne", u"fine"},      // a ligature
        {u"Ⅻ", u"xii"},         // a Roman numeral
        {u"Straße", u"straße"},
        {u"ΣΊΣΥΦΟΣ", u"σισυφοσ"},
        {u"Tab\there\nnew\x1fline", u"tab here new line"},
        {u"\U0001F3A4 Mic", u"\U0001F3A4 mic"},
        {u"שָׁלוֹם", u"שלום"}, // vowel points are marks too
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldForSearch(S(c.text)), S(c.folded)) << S(c.text).toStdString();
}

TEST(ContainsPattern, EscapesLikesOwnCharacters) {
    EXPECT_EQ(ContainsPattern(S(u"Zoë")), S(u"%zoe%"));
    // The text is folded, its special characters are escaped with a backslash, and an unescaped %
    // is put at each end to match anywhere. Here 100%_a\b becomes %100\%\_a\\b%; the backslash is
    // doubled because it is the escape character itself.
    EXPECT_EQ(ContainsPattern(S(u"100%_a\\b")), S(u"%100\\%\\_a\\\\b%"));
}

// A book of named quotes, each with its own fields, to search and sort; a file and a server's
// book alike.
class QuoteSearchTest : public BothKindsOfBook {
protected:
    std::unique_ptr<SqlQuoteStore> store;
    std::map<QString, Quote> byReference;
    std::vector<Quote> inSaveOrder;

    void SetUp() override {
        BothKindsOfBook::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check the code below would go on to open a store that has no book behind it.
        if (IsSkipped() || HasFatalFailure())
            return;
        store = OpenStore();
        const struct {
            const char16_t* reference;
            const char16_t* artiste;
            const char16_t* client;
            const char16_t* venue;
            const char16_t* notes;
            QDate date;
            MoneyAmount gross;
        } rows[] = {
            {u"R1", u"Zoë Adams", u"Acme Events", u"The Hall", u"", QDate(2024, 3, 1), 5000000},
            {u"R2", u"ZOE BAND", u"Bright Lights", u"Arena", u"", QDate(2024, 1, 15), 2000000},
            {u"R3", u"Émile", u"zoe's parties", u"Pier", u"", QDate(2023, 12, 31), 9000000},
            {u"R4", u"Dan", u"Acme", u"Club", u"paid 100% upfront", QDate(2024, 6, 30), 100},
            {u"R5", u"Eve", u"Acme", u"Club", u"100 percent", QDate(), -4000000},
            {u"R6", u"Fay", u"a_b", u"Club", u"", QDate(2024, 3, 1), 7000000},
            {u"R7", u"Gus", u"axb", u"Club", u"back\\slash", QDate(2025, 1, 1), 3000000},
            {u"zoe-ref", u"Hal", u"Other", u"Barn", u"", QDate(2022, 5, 5), 1},
        };
        int n = 0;
        for (const auto& row : rows) {
            // n goes up here, before the line below that picks the calculation type from it. The
            // first row is thus SampleQuote(0) but sees n as 1 and is ctGross, the second is
            // ctNett, and so on in turn.
            Quote quote = SampleQuote(n++);
            quote.Reference = S(row.reference);
            quote.Artiste = S(row.artiste);
            quote.Client = S(row.client);
            quote.Venue = S(row.venue);
            quote.Notes = S(row.notes);
            quote.EngagementDate = row.date;
            quote.Results.GrossFee = row.gross;
            // The three amounts are set to give three different orders, so a sort on the wrong
            // column shows. The total is the gross negated, which reverses the order. The nett is
            // a remainder that makes ties: 2000000, 9000000 and 100 all leave 2, so R2, R3 and R4
            // are equal.
            quote.Results.TotalFee = -row.gross;
            quote.Results.NettFee = row.gross % 7;
            quote.Inputs.CalculationType = n % 2 ? ctGross : ctNett;
            const StoreResult<Quote> saved = store->SaveNew(quote);
            ASSERT_TRUE(saved.Ok()) << saved.Status.Message.toStdString();
            // Keeps the quote as the store returned it, with the id, times and row version that
            // later updates, deletes and comparisons need.
            byReference[quote.Reference] = saved.Value;
            inSaveOrder.push_back(saved.Value);
        }
    }

    // The references of the quotes found, in the list's order.
    QStringList Found(const QuoteQuery& query) {
        QStringList references;
        const StoreResult<std::vector<Quote>> list = store->List(query, 0, 100);
        EXPECT_TRUE(list.Ok()) << list.Status.Message.toStdString();
        for (const Quote& quote : list.Value)
            references << quote.Reference;
        // Each lookup also checks that Count agrees with List. This holds because the tests' books
        // have far fewer quotes than the 100 asked for.
        EXPECT_EQ(store->Count(query).Value, references.size());
        return references;
    }
    QStringList FoundSorted(const QString& search) {
        // Sorting by reference gives the expected lists one fixed order, whatever order the quotes
        // were saved in: R1 to R7, then zoe-ref.
        QStringList references = Found({search, {}, {}, QuoteSort::Reference, false});
        return references;
    }
};

INSTANTIATE_TEST_SUITE_P(Books, QuoteSearchTest,
                         ::testing::Values(BookKind::File, BookKind::Server), BookKindName);

TEST_P(QuoteSearchTest, TheSearchIgnoresCaseAndAccentsInEveryTextField) {
    // An empty search is no filter and finds all eight quotes. Three spaces are not trimmed to an
    // empty search: they are looked for as they stand, and no field has three in a row.
    const struct {
        const char16_t* search;
        QStringList found;
    } cases[] = {
        {u"zoe", {S(u"R1"), S(u"R2"), S(u"R3"), S(u"zoe-ref")}}, // artiste, client, reference
        {u"ZOË", {S(u"R1"), S(u"R2"), S(u"R3"), S(u"zoe-ref")}},
        {u"emile", {S(u"R3")}},
        {u"acme", {S(u"R1"), S(u"R4"), S(u"R5")}},
        {u"HALL", {S(u"R1")}},    // venue
        {u"upfront", {S(u"R4")}}, // notes
        {u"",
         {S(u"R1"), S(u"R2"), S(u"R3"), S(u"R4"), S(u"R5"), S(u"R6"), S(u"R7"), S(u"zoe-ref")}},
        {u"   ", {}}, // spaces are searched for as typed
        {u"nobody", {}},
        {u"hall a", {}}, // never across two fields
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoundSorted(S(c.search)), c.found) << S(c.search).toStdString();
}

TEST_P(QuoteSearchTest, LikesOwnCharactersAreMatchedLiterally) {
    // Unescaped, "%" would match every quote and "a_b" would also find the client "axb" of R7. The
    // last two cases look for a single backslash and for k\s, both found in the "back\slash" of
    // R7's notes.
    const struct {
        const char16_t* search;
        QStringList found;
    } cases[] = {
        {u"100%", {S(u"R4")}},                       // not "100 percent"
        {u"%", {S(u"R4")}},    {u"a_b", {S(u"R6")}}, // not "axb"
        {u"_", {S(u"R6")}},    {u"\\", {S(u"R7")}},  {u"k\\s", {S(u"R7")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoundSorted(S(c.search)), c.found) << S(c.search).toStdString();
}

TEST_P(QuoteSearchTest, ADateRangeNarrowsTheListAndLeavesOutUndatedQuotes) {
    // Both ends of the range are included, so a range of one day finds that day's quotes. A null
    // date leaves its end open, and a range that ends before it starts finds nothing. R5 has no
    // date and sorts before any date, yet a range with only an upper end must not take it in.
    const struct {
        QDate from, to;
        QStringList found;
    } cases[] = {
        {QDate(2024, 1, 1), QDate(2024, 12, 31), {S(u"R2"), S(u"R1"), S(u"R6"), S(u"R4")}},
        {QDate(2024, 3, 1), QDate(2024, 3, 1), {S(u"R1"), S(u"R6")}},
        {QDate(2024, 6, 30), QDate(), {S(u"R4"), S(u"R7")}},
        {QDate(), QDate(2022, 5, 5), {S(u"zoe-ref")}},
        {QDate(2030, 1, 1), QDate(2020, 1, 1), {}},
    };
    for (const auto& c : cases) {
        QStringList found = Found({{}, c.from, c.to, QuoteSort::EngagementDate, false});
        // Ties of date fall in the order saved: compare those as sets.
        QStringList expected = c.found;
        EXPECT_EQ(found.size(), expected.size());
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << c.from.toString().toStdString();
    }
    // "acme" alone finds R1, R4 and R5. The range then drops R5, which has no date.
    EXPECT_EQ(
        Found({S(u"acme"), QDate(2024, 1, 1), QDate(2024, 12, 31), QuoteSort::Reference, false}),
        (QStringList{S(u"R1"), S(u"R4")}));
}

// A count asked to stop at a limit says the limit when there are more, and the number itself when
// there are not, whichever way the backend counts: the whole book, a search, a date range.
TEST_P(QuoteSearchTest, ACountStopsAtItsLimit) {
    const QuoteQuery queries[] = {
        {},
        {S(u"acme"), {}, {}, QuoteSort::EngagementDate, false},
        {{}, QDate(2024, 1, 1), QDate(2024, 12, 31), QuoteSort::EngagementDate, false},
        {S(u"acme"), QDate(2024, 1, 1), QDate(2024, 12, 31), QuoteSort::Reference, false},
        {S(u"nobody at all"), {}, {}, QuoteSort::EngagementDate, false},
    };
    for (const QuoteQuery& query : queries) {
        const std::int64_t all = store->Count(query).Value;
        // Takes a limit well below, just below, at and above the true count. For the whole book of
        // 8 the limits are 1, 7, 8 and 13, and the counts must be 1, 7, 8 and 8.
        for (const std::int64_t limit : {std::int64_t{1}, all - 1, all, all + 5}) {
            // For the search that finds nothing, all - 1 is -1 and all is 0, so both are passed
            // over. The limits 1 and 5 remain, and each must count 0.
            if (limit < 1)
                continue;
            const StoreResult<std::int64_t> counted = store->Count(query, limit);
            ASSERT_TRUE(counted.Ok()) << counted.Status.Message.toStdString();
            EXPECT_EQ(counted.Value, std::min(all, limit))
                << query.Search.toStdString() << " limit " << limit;
        }
    }
}

TEST_P(QuoteSearchTest, EverySortColumnOrdersBothWays) {
    // Each column's order as the test works it out from the quotes themselves, the order they
    // were saved in breaking ties.
    using Less = std::function<bool(const Quote&, const Quote&)>;
    // Builds a less-than from a function that gives a quote's sort key. Equal keys are less
    // neither way round, so the stable sort below leaves those quotes in the order saved. The key
    // function is captured by value because the comparison outlives this call.
    auto by = [](auto key) -> Less {
        return [key](const Quote& a, const Quote& b) {
            const auto ka = key(a);
            const auto kb = key(b);
            return ka < kb;
        };
    };
    // Text columns are expected to sort by their folded form, so "Zoë Adams" and "ZOE BAND" fall
    // together under z, and "Émile" comes before "Eve".
    auto folded = [](QString Quote::*field) {
        return [field](const Quote& q) { return FoldForSearch(q.*field); };
    };
    const std::pair<QuoteSort, Less> sorts[] = {
        // An undated engagement sorts first.
        {QuoteSort::EngagementDate, by([](const Quote& q) {
             return q.EngagementDate.isNull() ? QString() : q.EngagementDate.toString(Qt::ISODate);
         })},
        {QuoteSort::Artiste, by(folded(&Quote::Artiste))},
        {QuoteSort::Client, by(folded(&Quote::Client))},
        {QuoteSort::Venue, by(folded(&Quote::Venue))},
        {QuoteSort::Reference, by(folded(&Quote::Reference))},
        {QuoteSort::CalculationType, by([](const Quote& q) { return q.Inputs.CalculationType; })},
        {QuoteSort::GrossFee, by([](const Quote& q) { return q.Results.GrossFee; })},
        {QuoteSort::TotalFee, by([](const Quote& q) { return q.Results.TotalFee; })},
        {QuoteSort::NettFee, by([](const Quote& q) { return q.Results.NettFee; })},
        {QuoteSort::SavedAt,
         by([](const Quote& q) { return q.SavedAt.toString(Qt::ISODateWithMs); })},
    };
    for (const auto& [sort, less] : sorts) {
        for (const bool descending : {false, true}) {
            std::vector<Quote> expected = inSaveOrder;
            // A descending list is the ascending one reversed, ties included, and not a second
            // stable sort, which would keep ties in the order saved. By nett fee the ascending
            // order is R5, R6, zoe-ref, R2, R3, R4, R7, R1, so descending the tied three must come
            // as R4, R3, R2.
            std::stable_sort(expected.begin(), expected.end(), less);
            if (descending)
                std::reverse(expected.begin(), expected.end());
            QStringList expectedReferences;
            for (const Quote& quote : expected)
                expectedReferences << quote.Reference;
            EXPECT_EQ(Found({{}, {}, {}, sort, descending}), expectedReferences)
                << static_cast<int>(sort) << (descending ? " descending" : " ascending");
        }
    }
}

TEST_P(QuoteSearchTest, PagesFollowOnWithoutGapsOrRepeats) {
    const QuoteQuery query{{}, {}, {}, QuoteSort::Client, true};
    const QStringList whole = Found(query);
    QStringList paged;
    // Eight quotes in pages of three come as 3, 3, 2 and then an empty page at offset 9. R4 and R5
    // share a client, so the store has to order ties the same way on each call, or a quote could
    // be repeated or lost where pages meet.
    for (std::int64_t offset = 0; offset < 10; offset += 3) {
        const StoreResult<std::vector<Quote>> page = store->List(query, offset, 3);
        ASSERT_TRUE(page.Ok());
        EXPECT_LE(page.Value.size(), 3u);
        for (const Quote& quote : page.Value)
            paged << quote.Reference;
    }
    EXPECT_EQ(paged, whole);
    EXPECT_TRUE(store->List(query, 100, 3).Value.empty());
    // A limit of 0 means no quotes, not no limit. A negative offset, as below, still gives a full
    // page.
    EXPECT_TRUE(store->List(query, 0, 0).Value.empty());
    EXPECT_EQ(store->List(query, -5, 2).Value.size(), 2u);
}

TEST_P(QuoteSearchTest, ASearchSeesEveryChangeToTheBookHereOrElsewhere) {
    // A store with its own connection to the same book, so its save doesn't pass through the store
    // under test. Found has to pick the change up from the book itself.
    const auto elsewhere = OpenStore(); // another copy of the program
    const QuoteQuery query{S(u"zoe"), {}, {}, QuoteSort::Reference, false};
    EXPECT_EQ(Found(query).size(), 4);

    Quote theirs = SampleQuote(50);
    theirs.Reference = S(u"R8");
    theirs.Artiste = S(u"Zoë Zed");
    ASSERT_TRUE(elsewhere->SaveNew(theirs).Ok());
    EXPECT_EQ(Found(query).size(), 5);

    // Starts from the copy the store returned when saving, because an update is checked against
    // the row version it carries.
    Quote mine = byReference[S(u"R4")];
    mine.Notes = S(u"for zoe");
    ASSERT_TRUE(store->Update(mine).Ok());
    EXPECT_TRUE(Found(query).contains(S(u"R4")));
    ASSERT_TRUE(store->Delete(byReference[S(u"R1")].Id).Ok());
    // Four found at first, plus R8 and R4, less the deleted R1, leaves these five.
    EXPECT_EQ(Found(query), (QStringList{S(u"R2"), S(u"R3"), S(u"R4"), S(u"R8"), S(u"zoe-ref")}));
}

TEST_P(QuoteSearchTest, ASearchListsTheSamePagesWhetherItWasCountedFirstOrNot) {
    // A server lists a search counted as finding few from all its matches, and one not counted
    // along the list's order; the pages must not tell which.
    const QuoteQuery queries[] = {
        {S(u"zoe"), {}, {}, QuoteSort::EngagementDate, false},
        {S(u"club"), {}, {}, QuoteSort::EngagementDate, true}, // an undated quote, a tie
        {S(u"acme"), QDate(2024, 1, 1), QDate(2024, 12, 31), QuoteSort::GrossFee, false},
        {S(u"e"), {}, QDate(2024, 3, 1), QuoteSort::Artiste, true},
    };
    for (const QuoteQuery& query : queries) {
        const auto pages = [&] {
            QStringList references;
            // Offsets 0 to 8 in steps of 2 reach ten places, more than the eight quotes in the
            // book, so the pages together hold the whole result.
            for (std::int64_t offset = 0; offset < 9; offset += 2)
                for (const Quote& quote : store->List(query, offset, 2).Value)
                    references << quote.Reference;
            return references;
        };
        // Counting another search first makes sure that the latest count the store has seen is not
        // this query's, even after an earlier round of the loop. The first walk through the pages
        // is then the uncounted one.
        const auto unrelated = QuoteQuery{S(u"nothing like it"), {}, {}, query.Sort, false};
        ASSERT_TRUE(store->Count(unrelated).Ok());
        const QStringList uncounted = pages();
        const StoreResult<std::int64_t> count = store->Count(query);
        ASSERT_TRUE(count.Ok());
        EXPECT_EQ(pages(), uncounted) << query.Search.toStdString();
        EXPECT_EQ(uncounted.size(), count.Value) << query.Search.toStdString();
        // Two empty results would also be equal, so each query has to find something for the
        // comparison to mean anything.
        EXPECT_FALSE(uncounted.isEmpty()) << query.Search.toStdString();
    }
}

TEST(QuoteSearchManyHits, APageOfAManyQuoteSearchIsInTheListsOrder) {
    // Enough quotes found that a page is read along the sort column's index.
    BookFolder book;
    SqliteQuoteStore store(book.path);
    std::vector<Quote> quotes;
    for (int i = 0; i < 3000; ++i) {
        Quote quote = SampleQuote(i);
        // Undelete stores quotes as they are given, so the id, times and row version that SaveNew
        // would fill in have to be set here.
        quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        quote.SavedAt = UtcTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(i);
        quote.ChangedAt = quote.SavedAt;
        quote.RowVersion = 1;
        // 7919 and 1000 have no common factor, so each run of 1000 quotes takes every value from 0
        // to 999 once, in scattered order: 0, 919, 838 and so on. Each fee is thus shared by three
        // quotes, such as 0, 1000 and 2000, and the order of ties is tested throughout.
        quote.Results.NettFee = (i * 7919) % 1000;
        quotes.push_back(quote);
    }
    ASSERT_TRUE(store.Undelete(quotes).Ok());
    for (const bool descending : {false, true}) {
        // The artiste of every sample quote begins with this word, so the search finds all 3000.
        const QuoteQuery query{S(u"Artiste"), {}, {}, QuoteSort::NettFee, descending};
        std::vector<Quote> expected = quotes;
        std::stable_sort(expected.begin(), expected.end(), [](const Quote& a, const Quote& b) {
            return a.Results.NettFee < b.Results.NettFee;
        });
        if (descending)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(store.Count(query).Value, 3000);
        // A page at the start, one in the middle and one cut short by the end: from 2990 only 10
        // of the 20 asked for remain.
        for (const std::int64_t offset : {0, 1500, 2990}) {
            const std::vector<Quote> page = store.List(query, offset, 20).Value;
            ASSERT_EQ(page.size(), std::min<std::size_t>(20, 3000 - offset));
            // Ids are compared, not fees, so ties must be in order too. Ascending, the first page
            // holds the fees 0 to 5 three times each and then two of the three quotes with fee 6,
            // so it ends inside a tie.
            for (std::size_t i = 0; i < page.size(); ++i)
                EXPECT_EQ(page[i].Id, expected[static_cast<std::size_t>(offset) + i].Id);
        }
    }
}

TEST_P(QuoteSearchTest, ForEachWalksTheListInOrderAndStopsWhenAsked) {
    const QuoteQuery query{S(u"acme"), {}, {}, QuoteSort::GrossFee, false};
    QStringList seen;
    ASSERT_TRUE(store
                    ->ForEach(query,
                              [&](const Quote& quote) {
                                  seen << quote.Reference;
                                  return true;
                              })
                    .Ok());
    EXPECT_EQ(seen, Found(query));
    // Both callbacks add to the same list, so it has to be emptied before the second walk.
    seen.clear();
    ASSERT_TRUE(store
                    ->ForEach(query,
                              [&](const Quote& quote) {
                                  seen << quote.Reference;
                                  // The callback's result says whether to go on. It is true after
                                  // the first quote and false after the second, which is therefore
                                  // still seen. The search finds three quotes, so the walk really
                                  // is cut short, and stopping it this way still counts as Ok.
                                  return seen.size() < 2;
                              })
                    .Ok());
    EXPECT_EQ(seen.size(), 2);
}

} // namespace
