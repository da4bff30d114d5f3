// The quote book's operations on both kinds of book, a real SQLite file and a real PostgreSQL
// server: what is saved comes back exactly, a stale update is refused, a deletion can be undone.
// And for a file, that it appears only at the first save.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ExactNumber.h"
#include "QuoteBook.h"
#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

// Prints a quote's failure with its message, so that a failing check says why.
#define ASSERT_OK(result) ASSERT_TRUE((result).Ok()) << (result).Status.Message.toStdString()
// Takes a bare StoreStatus, as Open, SetAgency and Undelete return, where ASSERT_OK takes a result
// that carries one in Status. Both leave the enclosing function when they fail, so they fit only
// in functions that return void, such as test bodies.
#define ASSERT_STATUS_OK(status) ASSERT_TRUE((status).Ok()) << (status).Message.toStdString()

// Quotes that use every field to its edges: awkward text in every text field (each text in
// each field, across the quotes), inputs that no short decimal holds, and the extreme amounts.
std::vector<Quote> EdgeQuotes() {
    const QStringList texts = AwkwardTexts();
    // The long double just above 20 and the largest finite one stand among these, so a book that
    // went through double, or through a rounded decimal, would give back another value.
    const RateValue fees[] = {1000.1L, -1234.5678L, std::nextafterl(20, 21), LDBL_MAX, 0.000001L};
    std::vector<Quote> quotes;
    for (int i = 0; i < texts.size(); ++i) {
        Quote quote = SampleQuote(i);
        // Shifts the texts by one field per quote and wraps at the end: for i = 2, at(3) is
        // texts[5]. As i runs over the whole list, each field meets each text once.
        auto at = [&](int k) { return texts[(i + k) % texts.size()]; };
        quote.Artiste = at(0);
        quote.Client = at(1);
        quote.Venue = at(2);
        quote.Reference = at(3);
        quote.Notes = at(4);
        quote.InputTexts = {at(5), at(6), at(7), at(8), at(9)};
        quote.Locale = at(1);
        // One quote in four has no date at all. The others step through the years, 1000 for i = 1
        // and 2998 for i = 3, and keep to four digits up to i = 10 (9991); the book refuses the
        // year 10000, so a longer list of texts needs a smaller step.
        quote.EngagementDate = i % 4 == 0 ? QDate() : QDate(1 + i * 999, 12, 31);
        quote.Inputs.Fee = fees[i % std::size(fees)];
        quote.Inputs.CommissionRate = 0.1L * i;
        // Minus zero compares equal to zero, so the reading test checks its sign separately; a
        // third has no finite expansion in binary or decimal.
        quote.Inputs.ArtisteVatRate = i % 2 ? -0.0L : 1.0L / 3;
        quote.Inputs.AgentVatRate = std::nextafterl(17.5L, 0);
        quote.Inputs.RoundUp = i % 2 == 1;
        quote.Inputs.RoundUpStep = i % 2 ? INT32_MAX : INT32_MIN;
        // The amounts are not worked out from the inputs: the extremes of 64 bits show that the
        // book keeps the results it is handed.
        quote.Results = {INT64_MIN, INT64_MAX, -1, 0, 12139625, -12139625, i};
        quote.CurrencyCode = i % 2 ? QStringLiteral("EUR") : QStringLiteral("JPY");
        // A deal whose labels are the awkward texts too, at the amounts' and rates' edges: the
        // book keeps what the program reads, decimals of up to 18 digits.
        constexpr std::int64_t largest = 999'999'999'999'999'999;
        Deal& deal = quote.Deal;
        deal.Currency = quote.CurrencyCode.toStdString();
        // The first amount changes sign with i, so both ends of the 18-digit range are stored; the
        // two flags follow i % 2 and i % 3 and so meet in all four combinations over six quotes.
        deal.Expenses = {{at(5).toStdString(), i % 2 ? largest : -largest, i % 2 == 0, i % 3 == 0},
                         {at(6).toStdString(), -1, true, false}};
        // The first has no third value and the second has one, which is 0 for even i, so that
        // "none" and "zero" are both stored.
        deal.Withholdings = {
            {at(7).toStdString(), 999999, std::nullopt, WithholdingBase::FeeAndExpenses},
            {at(8).toStdString(), 1, i % 2 ? largest : 0, WithholdingBase::Fee}};
        deal.NetOfTax = i % 2 == 1;
        // For i % 3 == 0 there is no deposit. The other two forms swap what is filled in: one has
        // a date and no last value, the other an empty date and the lowest 32-bit number.
        if (i % 3 == 1)
            deal.Deposit = DealDeposit{true, 1, 0, "9999-12-31", std::nullopt};
        else if (i % 3 == 2)
            deal.Deposit = DealDeposit{false, 0, largest, "", INT32_MIN};
        // Only odd quotes have an exchange, dated for i = 1, 5, 9 and undated for i = 3, 7, 11.
        // With the deposit's cycle of three, the combinations repeat after twelve quotes.
        if (i % 2)
            deal.Exchange =
                DealExchange{at(9).toStdString(), largest, i % 4 == 1 ? "0001-01-01" : ""};
        quotes.push_back(quote);
    }
    return quotes;
}

// The tests reach their book through OpenStore(), and its calls within one test open the same
// book; that is how they read back afresh or act as two windows. Each test expects to start with
// an empty book.
class QuoteStoreTest : public BothKindsOfBook {};

INSTANTIATE_TEST_SUITE_P(Books, QuoteStoreTest, ::testing::Values(BookKind::File, BookKind::Server),
                         BookKindName);

// What only a book file does.
class QuoteFileTest : public ::testing::Test {
protected:
    // At the start neither the file at book.path nor its folder exists, which the tests of what is
    // made, and when, depend on.
    BookFolder book;
};

// Saves the edge quotes through one store, lets it go at the end of the block, and compares them
// with what a second store reads. The comparison is therefore with what the book holds, not with
// anything the first store remembers.
TEST_P(QuoteStoreTest, EveryFieldComesBackExactlyAsSaved) {
    std::vector<Quote> saved;
    {
        const auto store = OpenStore();
        for (const Quote& quote : EdgeQuotes()) {
            const StoreResult<Quote> result = store->SaveNew(quote);
            ASSERT_OK(result);
            // QUuid::fromString gives the null UUID for text it can't parse, so this checks the
            // identifier's form as well as its presence.
            EXPECT_FALSE(QUuid::fromString(result.Value.Id).isNull())
                << result.Value.Id.toStdString();
            EXPECT_EQ(result.Value.RowVersion, 1);
            EXPECT_EQ(result.Value.SavedAt.timeSpec(), Qt::UTC);
            EXPECT_EQ(result.Value.ChangedAt, result.Value.SavedAt);
            // Only what the store itself assigns is filled in here; the rest stays as it was
            // handed over, so a field that SaveNew trimmed or rounded in its answer would show.
            Quote expected = quote;
            expected.Id = result.Value.Id;
            expected.SavedAt = result.Value.SavedAt;
            expected.ChangedAt = result.Value.ChangedAt;
            expected.RowVersion = 1;
            expected.SavedBy = SaverName();
            expected.ChangedBy = SaverName();
            EXPECT_TRUE(result.Value == expected);
            saved.push_back(result.Value);
        }
    }
    // Read back by a store that opens the book afresh.
    const auto store = OpenStore();
    for (const Quote& quote : saved) {
        const StoreResult<Quote> read = store->Get(quote.Id);
        ASSERT_OK(read);
        EXPECT_TRUE(read.Value == quote) << quote.Artiste.left(40).toStdString();
        // Equality can't tell -0.0 from 0.0, and odd quotes carry -0.0 here, so the sign is
        // compared by itself.
        EXPECT_EQ(std::signbit(read.Value.Inputs.ArtisteVatRate),
                  std::signbit(quote.Inputs.ArtisteVatRate));
    }
    // The table is still there, and holds them all.
    EXPECT_EQ(store->Count({}).Value, static_cast<std::int64_t>(saved.size()));
}

TEST_P(QuoteStoreTest, LongNamesThatDoNotCompressAreKeptWholeAndSortedByTheirStart) {
    // Text no compression shortens, longer than a server's index row can hold.
    QString noise;
    // A fixed seed gives the same text on each run. The arithmetic wraps at 32 bits, and the
    // letter comes from the high half because the low bits of such a generator repeat quickly: the
    // first step gives 3554416254, whose high half, 54236, is a multiple of 26, hence an "a".
    quint32 seed = 12345;
    for (int i = 0; i < 10000; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += QChar(u'a' + static_cast<char16_t>((seed >> 16) % 26));
    }
    const auto store = OpenStore();
    std::vector<Quote> saved;
    // In the second, an emoji's pair of halves falls across where the sort key ends.
    for (const QString& name :
         {S(u"b") + noise, S(u"c") + noise.left(254) + S(u"\U0001F3A4") + noise, S(u"a") + noise}) {
        Quote quote = SampleQuote(1);
        // In the second name, "c" and 254 letters fill 255 UTF-16 units, so the emoji's halves are
        // units 256 and 257, and a cut after 256 units parts them. All four fields take the name,
        // so each of them has to hold the full length.
        quote.Artiste = quote.Client = quote.Venue = quote.Reference = name;
        const StoreResult<Quote> result = store->SaveNew(quote);
        ASSERT_OK(result);
        saved.push_back(result.Value);
    }
    for (const Quote& quote : saved)
        EXPECT_TRUE(store->Get(quote.Id).Value == quote);
    QuoteQuery byArtiste;
    byArtiste.Sort = QuoteSort::Artiste;
    const std::vector<Quote> listed = store->List(byArtiste, 0, 10).Value;
    ASSERT_EQ(listed.size(), 3u);
    // The names were saved in the order b, c, a, so the sorted list is the third, the first, then
    // the second.
    EXPECT_EQ(listed[0].Id, saved[2].Id);
    EXPECT_EQ(listed[1].Id, saved[0].Id);
    EXPECT_EQ(listed[2].Id, saved[1].Id);
    QuoteQuery search;
    // These letters lie some 9000 units into the text, far past the start that sorting uses, so
    // the search must look at the whole of it. A quote that matches in four fields still counts
    // once, hence 3.
    search.Search = noise.mid(9000, 20);
    EXPECT_EQ(store->Count(search).Value, 3);
}

TEST_P(QuoteStoreTest, TheIdentifiersAreUniqueUuids) {
    const auto store = OpenStore();
    // The set drops repeats, so a single identifier given twice would leave 49.
    QSet<QString> ids;
    for (int i = 0; i < 50; ++i)
        ids.insert(store->SaveNew(SampleQuote(i)).Value.Id);
    EXPECT_EQ(ids.size(), 50);
}

TEST_P(QuoteStoreTest, AnUpdateRaisesTheRowVersionAndKeepsTheSavedTime) {
    const auto store = OpenStore();
    const Quote first = store->SaveNew(SampleQuote(1)).Value;
    Quote changed = first;
    changed.Client = QStringLiteral("Another client");
    changed.Inputs.Fee = 2500;
    // The book does not work out the results from the inputs, so whoever changes an input
    // recalculates them before the update.
    changed.Results = CalculateFees(changed.Inputs);
    const StoreResult<Quote> updated = store->Update(changed);
    ASSERT_OK(updated);
    EXPECT_EQ(updated.Value.RowVersion, 2);
    EXPECT_EQ(updated.Value.SavedAt, first.SavedAt);
    // Not strictly later, since the clock may read the same for two calls so close together.
    EXPECT_GE(updated.Value.ChangedAt, first.ChangedAt);
    const StoreResult<Quote> read = store->Get(first.Id);
    EXPECT_TRUE(read.Value == updated.Value);
    EXPECT_EQ(read.Value.Client, QStringLiteral("Another client"));
    EXPECT_EQ(store->Count({}).Value, 1);
}

TEST_P(QuoteStoreTest, AnUpdateOfAQuoteChangedSinceItWasReadIsRefused) {
    const auto mine = OpenStore();
    const auto theirs = OpenStore(); // another window, on the same book
    const Quote original = mine->SaveNew(SampleQuote(1)).Value;

    Quote theirChange = theirs->Get(original.Id).Value;
    theirChange.Notes = QStringLiteral("their change");
    ASSERT_OK(theirs->Update(theirChange));

    // This copy still has row version 1, while their update has raised the book's to 2; that
    // difference is what makes the update a conflict.
    Quote myChange = original;
    myChange.Notes = QStringLiteral("my change");
    const StoreResult<Quote> refused = mine->Update(myChange);
    EXPECT_EQ(refused.Error(), StoreError::Conflict);
    EXPECT_FALSE(refused.Status.Message.isEmpty());
    EXPECT_EQ(mine->Get(original.Id).Value.Notes, QStringLiteral("their change"));

    // Once gone, an update says so rather than making it again.
    ASSERT_OK(theirs->Delete(original.Id));
    // Version 2 is the one the quote had when it was deleted, so the refusal can't be put down to
    // a stale version: only the missing row is left as its cause.
    myChange.RowVersion = 2;
    EXPECT_EQ(mine->Update(myChange).Error(), StoreError::NotFound);
    EXPECT_EQ(mine->Count({}).Value, 0);
}

TEST_P(QuoteStoreTest, ADeletedQuoteIsPutBackExactly) {
    const auto store = OpenStore();
    const Quote kept = store->SaveNew(SampleQuote(1)).Value;
    // Quote 3 has LDBL_MAX as its fee, minus zero as a rate, the date 2998-12-31 and an exchange
    // without a date.
    Quote edge = EdgeQuotes()[3];
    const Quote saved = store->SaveNew(edge).Value;
    Quote changed = saved;
    // The update takes the quote to row version 2, so a restoration that began again at 1, or with
    // new times, would not equal it.
    changed.Notes += QStringLiteral(" (changed)");
    const Quote updated = store->Update(changed).Value;

    const StoreResult<Quote> deleted = store->Delete(saved.Id);
    ASSERT_OK(deleted);
    // Delete hands back the quote as it last stood, and Undelete needs just that to restore it, so
    // nothing may be missing from it.
    EXPECT_TRUE(deleted.Value == updated);
    EXPECT_EQ(store->Get(saved.Id).Error(), StoreError::NotFound);
    EXPECT_EQ(store->Count({}).Value, 1);
    EXPECT_EQ(store->Delete(saved.Id).Error(), StoreError::NotFound);

    ASSERT_STATUS_OK(store->Undelete(deleted.Value));
    EXPECT_TRUE(store->Get(saved.Id).Value == updated);
    EXPECT_EQ(store->Count({}).Value, 2);
    // Only once: the identifier is taken again.
    EXPECT_EQ(store->Undelete(deleted.Value).Error, StoreError::DuplicateId);
    EXPECT_TRUE(store->Get(kept.Id).Value == kept);
}

TEST_P(QuoteStoreTest, ASelectionIsDeletedAndPutBackAllOrNothing) {
    const auto store = OpenStore();
    std::vector<Quote> saved;
    for (int i = 0; i < 5; ++i)
        saved.push_back(store->SaveNew(SampleQuote(i)).Value);

    // One identifier not in the book: nothing is deleted.
    EXPECT_EQ(store->Delete(QStringList{saved[0].Id, S(u"not-there"), saved[1].Id}).Error(),
              StoreError::NotFound);
    // The unknown identifier comes second, after one that is in the book: deleting one by one
    // until the failure would have left 4.
    EXPECT_EQ(store->Count({}).Value, 5);

    const StoreResult<std::vector<Quote>> deleted =
        store->Delete(QStringList{saved[3].Id, saved[1].Id});
    ASSERT_OK(deleted);
    ASSERT_EQ(deleted.Value.size(), 2u);
    // The deleted quotes come back in the order they were asked for, not the order they were saved
    // in.
    EXPECT_TRUE(deleted.Value[0] == saved[3]);
    EXPECT_TRUE(deleted.Value[1] == saved[1]);
    EXPECT_EQ(store->Count({}).Value, 3);

    // One of them is back already: none is put back twice.
    ASSERT_STATUS_OK(store->Undelete(deleted.Value[1]));
    EXPECT_EQ(store->Undelete(deleted.Value).Error, StoreError::DuplicateId);
    // This quote comes first in the list, before the one that is already back, so it would be in
    // the book now if the failure had not undone the whole call.
    EXPECT_EQ(store->Get(saved[3].Id).Error(), StoreError::NotFound);
    ASSERT_STATUS_OK(store->Undelete(std::vector<Quote>{deleted.Value[0]}));
    for (const Quote& quote : saved)
        EXPECT_TRUE(store->Get(quote.Id).Value == quote);
}

TEST_P(QuoteStoreTest, UsedNamesAreDistinctNonEmptyAndInFoldedOrder) {
    const auto store = OpenStore();
    EXPECT_TRUE(store->UsedNames(NameField::Artiste).Value.isEmpty());
    const struct {
        const char16_t* artiste;
        const char16_t* client;
        const char16_t* venue;
    } rows[] = {
        {u"zoë", u"Acme", u""},
        {u"Adam", u"acme", u"The Hall"},
        {u"Zoe", u"Acme", u"The Hall"},
        {u"Émile", u"", u"Arena"},
        {u"Adam", u"Bright Lights", u"arena"},
    };
    for (const auto& row : rows) {
        Quote quote = SampleQuote(0);
        quote.Artiste = QString::fromUtf16(row.artiste);
        quote.Client = QString::fromUtf16(row.client);
        quote.Venue = QString::fromUtf16(row.venue);
        ASSERT_OK(store->SaveNew(quote));
    }
    // By bare character codes "Émile" would come last; folded, it sorts as an e. "Zoe" and "zoë"
    // fold alike but are distinct names, so both stay, the capital first although it was saved
    // second. "Adam", saved twice, appears once.
    EXPECT_EQ(store->UsedNames(NameField::Artiste).Value,
              (QStringList{S(u"Adam"), S(u"Émile"), S(u"Zoe"), S(u"zoë")}));
    EXPECT_EQ(store->UsedNames(NameField::Client).Value,
              (QStringList{S(u"Acme"), S(u"acme"), S(u"Bright Lights")}));
    EXPECT_EQ(store->UsedNames(NameField::Venue).Value,
              (QStringList{S(u"Arena"), S(u"arena"), S(u"The Hall")}));
}

TEST_P(QuoteStoreTest, TheAgencysDetailsAreOneSetThatEveryStoreOfTheBookSees) {
    const QStringList texts = AwkwardTexts();
    const AgencyDetails details{texts[0], texts[6], texts[2], texts[5], texts[4]};
    {
        const auto store = OpenStore();
        EXPECT_EQ(store->Agency().Value, AgencyDetails{});
        // The second call has to replace this set whole, the name included, not add another beside
        // it.
        ASSERT_STATUS_OK(store->SetAgency({S(u"First Name"), {}, {}, {}, {}}));
        ASSERT_STATUS_OK(store->SetAgency(details));
    }
    EXPECT_EQ(OpenStore()->Agency().Value, details);
}

TEST_F(QuoteFileTest, TheAgencysDetailsAreOneSetKeptInTheBook) {
    {
        SqliteQuoteStore store(book.path);
        EXPECT_EQ(store.Agency().Value, AgencyDetails{});
        EXPECT_FALSE(QFileInfo::exists(book.path)); // reading made nothing
        ASSERT_STATUS_OK(store.SetAgency({S(u"First Name"), {}, {}, {}, {}}));
        const QStringList texts = AwkwardTexts();
        ASSERT_STATUS_OK(store.SetAgency({texts[0], texts[6], texts[2], texts[5], texts[4]}));
    }
    SqliteQuoteStore store(book.path);
    const QStringList texts = AwkwardTexts();
    EXPECT_EQ(store.Agency().Value,
              (AgencyDetails{texts[0], texts[6], texts[2], texts[5], texts[4]}));
    // Reads the file directly, past the store, to show that two calls of SetAgency left one row.
    RawBook raw(book.path);
    EXPECT_EQ(raw.Column(S(u"SELECT count(*) FROM agency")), QStringList{S(u"1")});
}

// Until the first save the store answers as an empty book would, and neither reading nor a
// deletion that finds nothing makes even the folder.
TEST_F(QuoteFileTest, TheFileIsMadeAtTheFirstSaveReadableByItsOwnerAlone) {
    SqliteQuoteStore store(book.path);
    ASSERT_STATUS_OK(store.Open());
    EXPECT_EQ(store.Count({}).Value, 0);
    EXPECT_TRUE(store.List({}, 0, 10).Value.empty());
    EXPECT_TRUE(store.UsedNames(NameField::Venue).Value.isEmpty());
    EXPECT_EQ(store.Get(QUuid::createUuid().toString(QUuid::WithoutBraces)).Error(),
              StoreError::NotFound);
    EXPECT_EQ(store.Delete(S(u"anything")).Error(), StoreError::NotFound);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(book.path).absolutePath()));

    ASSERT_OK(store.SaveNew(SampleQuote(1)));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(book.path).constData(), &info), 0);
    // The mask takes in the set-user, set-group and sticky bits too, so the mode must be exactly
    // 0600.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(stat(QFile::encodeName(QFileInfo(book.path).absolutePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // The log beside it takes the book's mode.
    ASSERT_EQ(stat(QFile::encodeName(book.path + S(u"-wal")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(QuoteFileTest, EachSaveIsDurableInWriteAheadLogMode) {
    SqliteQuoteStore store(book.path);
    ASSERT_OK(store.SaveNew(SampleQuote(1)));
    RawBook raw(book.path);
    // Write-ahead logging is recorded in the file itself, so this second connection sees the mode
    // that the store chose.
    EXPECT_EQ(raw.Column(S(u"PRAGMA journal_mode")), QStringList{S(u"wal")});
    EXPECT_EQ(raw.Column(S(u"PRAGMA user_version")),
              QStringList{QString::number(SqliteQuoteStore::SchemaVersion)});
    // Money and inputs are never floating point in the file.
    EXPECT_EQ(raw.Column(S(u"SELECT count(*) FROM quotes WHERE typeof(gross_fee) <> 'integer' "
                           "OR typeof(nett_fee) <> 'integer' OR typeof(fee) <> 'text' "
                           "OR typeof(commission_rate) <> 'text'")),
              QStringList{S(u"0")});
}

TEST_P(QuoteStoreTest, TwoStoresOnOneBookSeeEachOthersSaves) {
    // Both stores are open before either saves, so each must look in the book again rather than
    // rely on what it found on opening.
    const auto a = OpenStore();
    const auto b = OpenStore();
    const Quote fromA = a->SaveNew(SampleQuote(1)).Value;
    const Quote fromB = b->SaveNew(SampleQuote(2)).Value;
    EXPECT_TRUE(a->Get(fromB.Id).Value == fromB);
    EXPECT_TRUE(b->Get(fromA.Id).Value == fromA);
    EXPECT_EQ(a->Count({}).Value, 2);
}

TEST_P(QuoteStoreTest, AQuoteTheBookCantKeepExactlyIsRefused) {
    // The smallest subnormal is kept where the C++ library reads it back exactly (GCC 14's).
    const bool subnormalKept = RateText(LDBL_TRUE_MIN).has_value();
    const struct {
        const char* what;
        void (*spoil)(Quote&);
        // Cases that leave this out expect a refusal; only the smallest subnormal sets it, from
        // whether RateText could write that number.
        bool refused = true;
    } cases[] = {
        {"fee infinite", [](Quote& q) { q.Inputs.Fee = INFINITY; }},
        {"rate not a number", [](Quote& q) { q.Inputs.CommissionRate = NAN; }},
        {"smallest subnormal", [](Quote& q) { q.Inputs.AgentVatRate = LDBL_TRUE_MIN; },
         !subnormalKept},
        {"unknown type", [](Quote& q) { q.Inputs.CalculationType = 7; }},
        {"no currency", [](Quote& q) { q.CurrencyCode.clear(); }},
        {"lower-case currency", [](Quote& q) { q.CurrencyCode = S(u"gbp"); }},
        {"year 10000", [](Quote& q) { q.EngagementDate = QDate(10000, 1, 1); }},
    };
    const auto store = OpenStore();
    const Quote good = store->SaveNew(SampleQuote(1)).Value;
    for (const auto& c : cases) {
        // Starting from a saved quote keeps its identifier and row version valid, so the spoilt
        // field is the only reason for Update to refuse.
        Quote bad = good;
        c.spoil(bad);
        const StoreResult<Quote> saved = store->SaveNew(bad);
        if (!c.refused) {
            ASSERT_TRUE(saved.Ok()) << c.what;
            EXPECT_TRUE(store->Get(saved.Value.Id).Value == saved.Value) << c.what;
            // Taken out again so that the count after the loop is 1 whether or not this case was
            // kept.
            ASSERT_TRUE(store->Delete(saved.Value.Id).Ok()) << c.what;
            continue;
        }
        EXPECT_EQ(saved.Error(), StoreError::InvalidQuote) << c.what;
        EXPECT_FALSE(saved.Status.Message.isEmpty()) << c.what;
        EXPECT_EQ(store->Update(bad).Error(), StoreError::InvalidQuote) << c.what;
    }
    EXPECT_EQ(store->Count({}).Value, 1);
    EXPECT_TRUE(store->Get(good.Id).Value == good);
}

TEST_F(QuoteFileTest, OnlyAQuoteTakenFromABookCanBePutBack) {
    SqliteQuoteStore store(book.path);
    // The sample never went through SaveNew, which assigns the identifier, times and row version.
    // It is refused before anything is written, so there is still no file.
    EXPECT_EQ(store.Undelete(SampleQuote(1)).Error, StoreError::InvalidQuote);
    EXPECT_FALSE(QFileInfo::exists(book.path));
}

} // namespace
