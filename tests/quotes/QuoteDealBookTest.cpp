// The deal in the quote book, on a real SQLite file and a real PostgreSQL server: each deal comes
// back exactly and works out to the same figures, the artistes' terms are kept by folded name,
// a search finds a deal's labels, and a copy or an undo keeps deals and artistes.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

#include "CopyBook.h"
#include "DealCsv.h"
#include "QuoteBook.h"
#include "QuoteColumns.h"
#include "QuoteCsv.h"
#include "QuoteDeal.h"
#include "QuoteDeals.h"
#include "QuoteSamples.h"
#include "QuoteSchema.h"
#include "SearchText.h"

namespace {

class QuoteDealBookTest : public BothKindsOfBook {};

INSTANTIATE_TEST_SUITE_P(Books, QuoteDealBookTest,
                         ::testing::Values(BookKind::File, BookKind::Server), BookKindName);

TEST_P(QuoteDealBookTest, ADealSavedAndReopenedWorksOutTheSame) {
    const std::vector<DealCase> cases = DealCases();
    std::vector<std::pair<Quote, std::string>> saved;
    {
        const auto store = OpenStore();
        int n = 0;
        for (const DealCase& c : cases) {
            Quote quote = PlainQuote(++n, c.fee, c.currency);
            quote.Deal = c.deal;
            DealFigures figures;
            ASSERT_EQ(WorkOutQuoteDeal(quote, figures), "") << c.name;
            EXPECT_EQ(MinorAmountText(figures.Withholding, figures.Digits), c.withholding)
                << c.name;
            EXPECT_EQ(MinorAmountText(figures.InvoiceTotal, figures.Digits), c.invoiceTotal)
                << c.name;
            EXPECT_EQ(MinorAmountText(figures.ArtisteDue, figures.Digits), c.artisteDue) << c.name;
            const StoreResult<Quote> result = store->SaveNew(quote);
            ASSERT_OK(result);
            EXPECT_TRUE(result.Value.Deal == c.deal) << c.name;
            saved.emplace_back(result.Value, FiguresText(figures));
        }
    }
    const auto store = OpenStore();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const auto& [quote, figures] = saved[i];
        const StoreResult<Quote> read = store->Get(quote.Id);
        ASSERT_OK(read);
        EXPECT_TRUE(read.Value == quote) << cases[i].name;
        DealFigures again;
        ASSERT_EQ(WorkOutQuoteDeal(read.Value, again), "") << cases[i].name;
        EXPECT_EQ(FiguresText(again), figures) << cases[i].name;
    }
    // A deal changed, and taken away again, by an update.
    Quote changed = saved.front().first;
    changed.Deal = cases[5].deal;
    changed.Deal.Currency = "GBP";
    const StoreResult<Quote> updated = store->Update(changed);
    ASSERT_OK(updated);
    EXPECT_TRUE(store->Get(changed.Id).Value.Deal == cases[5].deal);
    Quote cleared = updated.Value;
    cleared.Deal = MakeDeal("GBP");
    ASSERT_OK(store->Update(cleared));
    EXPECT_TRUE(store->Get(changed.Id).Value.Deal == MakeDeal("GBP"));
}

TEST_P(QuoteDealBookTest, TheDealsCurrencyIsTheQuotesAndWhatCantBeKeptExactlyIsRefused) {
    const auto store = OpenStore();
    Quote quote = PlainQuote(1, 1000, "EUR");
    quote.Deal.Currency = "USD"; // the book keeps the quote's own
    const StoreResult<Quote> saved = store->SaveNew(quote);
    ASSERT_OK(saved);
    EXPECT_EQ(saved.Value.Deal.Currency, "EUR");
    EXPECT_EQ(store->Get(saved.Value.Id).Value.Deal.Currency, "EUR");

    // A deposit keeps the one figure of its kind.
    Quote deposit = PlainQuote(5, 1000, "GBP");
    deposit.Deal.Deposit = DealDeposit{true, 100000, 5000, "", 7};
    const StoreResult<Quote> withDeposit = store->SaveNew(deposit);
    ASSERT_OK(withDeposit);
    const DealDeposit kept{true, 100000, 0, "", 7};
    EXPECT_TRUE(withDeposit.Value.Deal.Deposit == kept);
    EXPECT_TRUE(store->Get(withDeposit.Value.Id).Value == withDeposit.Value);

    Quote unknown = PlainQuote(2, 1000, "XQQ");
    ASSERT_OK(store->SaveNew(unknown)); // without amounts, any code is kept as before
    unknown.Deal.Expenses = {{"Travel", 100, false, true}};
    EXPECT_EQ(store->SaveNew(unknown).Error(), StoreError::InvalidQuote);
    Quote badDate = PlainQuote(3, 1000, "GBP");
    badDate.Deal.Deposit = DealDeposit{true, 100000, 0, "31/12/2026", std::nullopt};
    EXPECT_EQ(store->SaveNew(badDate).Error(), StoreError::InvalidQuote);
    Quote tooLarge = PlainQuote(4, 1000, "GBP");
    tooLarge.Deal.Expenses = {{"Travel", 1'000'000'000'000'000'000, false, true}};
    EXPECT_EQ(store->SaveNew(tooLarge).Error(), StoreError::InvalidQuote);
    EXPECT_EQ(store->Count({}).Value, 3);
}

TEST_P(QuoteDealBookTest, ASearchFindsTheDealsLabels) {
    const auto store = OpenStore();
    Quote quote = PlainQuote(1, 1000, "GBP");
    quote.Deal.Expenses = {{"Backline hire", 5000, false, true}};
    quote.Deal.Withholdings = {
        {"Foreign Entertainers Unit", 200000, std::nullopt, WithholdingBase::Fee}};
    const StoreResult<Quote> saved = store->SaveNew(quote);
    ASSERT_OK(saved);
    ASSERT_OK(store->SaveNew(PlainQuote(2, 1000, "GBP")));
    const auto count = [&](const char16_t* text) {
        QuoteQuery query;
        query.Search = S(text);
        return store->Count(query).Value;
    };
    EXPECT_EQ(count(u"BACKLINE"), 1);
    EXPECT_EQ(count(u"entertainers unit"), 1);
    EXPECT_EQ(count(u"amount"), 0); // the lines' form is not searched, only their labels
    // An update's labels replace the old ones.
    Quote changed = saved.Value;
    changed.Deal.Expenses.front().Label = "Lighting";
    ASSERT_OK(store->Update(changed));
    EXPECT_EQ(count(u"backline"), 0);
    EXPECT_EQ(count(u"lighting"), 1);
}

TEST_P(QuoteDealBookTest, ArtistesTermsAreSavedReplacedListedInFoldedOrderAndDeleted) {
    const auto store = OpenStore();
    ASSERT_OK(store->Artistes());
    EXPECT_TRUE(store->Artistes().Value.empty()); // no book yet
    EXPECT_TRUE(store->DeleteArtiste(S(u"Nobody")).Ok());

    const ArtisteTerms zoe{S(u"Zoë Adams"), S(u"15"), true, S(u"20"), {S(u"uk-feu"), S(u"de-50a")},
                           S(u"GBP")};
    const ArtisteTerms band{S(u"ábba tribute"), S(u"12.5"), false, {}, {}, {}};
    const ArtisteTerms last{
        S(u"Mr. Long ") + QString(5000, u'x'), S(u"10"), false, {}, {}, S(u"EUR")};
    for (const ArtisteTerms& terms : {zoe, band, last})
        ASSERT_STATUS_OK(store->SaveArtiste(terms));
    // Folded order: "abba", "mr. long", "zoe"; another store sees the same.
    EXPECT_EQ(OpenStore()->Artistes().Value, (std::vector<ArtisteTerms>{band, last, zoe}));

    // The same artiste written another way replaces the terms, and its name with them.
    const ArtisteTerms zoeAgain{S(u"ZOE ADAMS"), S(u"17.5"), false, {}, {S(u"us-30")}, {}};
    ASSERT_STATUS_OK(store->SaveArtiste(zoeAgain));
    EXPECT_EQ(store->Artistes().Value, (std::vector<ArtisteTerms>{band, last, zoeAgain}));

    ASSERT_STATUS_OK(store->DeleteArtiste(S(u"Abba Tribute")));
    ASSERT_STATUS_OK(store->DeleteArtiste(S(u"zoë adams")));
    EXPECT_EQ(store->Artistes().Value, std::vector<ArtisteTerms>{last});
    EXPECT_EQ(store->SaveArtiste({}).Error, StoreError::InvalidQuote);
}

TEST_P(QuoteDealBookTest, ACopyOfTheBookAndAnUndoKeepDealsAndArtistes) {
    const auto store = OpenStore();
    Quote quote = PlainQuote(1, 1000, "EUR");
    quote.Deal = DealCases()[5].deal;
    quote.Deal.Currency = "EUR";
    const StoreResult<Quote> saved = store->SaveNew(quote);
    ASSERT_OK(saved);
    const ArtisteTerms terms{S(u"Zoë"), S(u"15"), true, S(u"20"), {S(u"uk-feu")}, S(u"EUR")};
    ASSERT_STATUS_OK(store->SaveArtiste(terms));

    const StoreResult<Quote> deleted = store->Delete(saved.Value.Id);
    ASSERT_OK(deleted);
    ASSERT_STATUS_OK(store->Undelete(deleted.Value));
    EXPECT_TRUE(store->Get(saved.Value.Id).Value == saved.Value);

    BookFolder other;
    SqliteQuoteStore copy(other.path);
    // The other book's own terms for that artiste stay.
    const ArtisteTerms theirs{S(u"ZOE"), S(u"10"), false, {}, {}, {}};
    const ArtisteTerms more{S(u"Another"), S(u"12"), false, {}, {}, {}};
    ASSERT_STATUS_OK(copy.SaveArtiste(theirs));
    ASSERT_STATUS_OK(store->SaveArtiste(more));
    const StoreResult<CopyCounts> copied = CopyBook(*store, copy);
    ASSERT_OK(copied);
    EXPECT_EQ(copied.Value.Copied, 1);
    EXPECT_TRUE(copy.Get(saved.Value.Id).Value == saved.Value);
    EXPECT_EQ(copy.Artistes().Value, (std::vector<ArtisteTerms>{more, theirs}));
}

} // namespace
