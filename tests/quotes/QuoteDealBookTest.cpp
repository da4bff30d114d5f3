// The deal in the quote book, on a real SQLite file and a real PostgreSQL server: each deal comes
// back exactly and works out to the same figures, the artistes' terms are kept by folded name,
// a search finds a deal's labels, a copy or an undo keeps deals, and books of the version before
// (a file, and a server set up by that version's script) open with nothing lost.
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
#include "QuoteSamples.h"
#include "QuoteSchema.h"
#include "SearchText.h"

namespace {

// Writes its argument out twice, so a call passed in directly runs a second time when it fails, to
// fetch the message. Like every ASSERT it returns from the enclosing function, which must
// therefore return void.
#define ASSERT_OK(result) ASSERT_TRUE((result).Ok()) << (result).Status.Message.toStdString()
// The same for a call that gives back a bare status rather than a StoreResult with a value.
#define ASSERT_STATUS_OK(status) ASSERT_TRUE((status).Ok()) << (status).Message.toStdString()

// An engagement whose gross fee is `fee` in `currency` (a nett calculation: the commission comes
// out of the fee), 10 % commission, nobody registered for VAT.
Quote PlainQuote(int n, RateValue fee, const char* currency) {
    // The sample's own inputs are overwritten first and the fees worked out last, because Results
    // must belong to the inputs they're stored with. With a fee of 1000 the commission is 100,
    // which leaves the artiste 900 before any deal is added.
    Quote quote = SampleQuote(n, fee);
    quote.Inputs.CalculationType = ctNett;
    quote.Inputs.CommissionRate = 10;
    quote.Inputs.ArtisteVatRegistered = false;
    quote.Inputs.AgentVatRegistered = false;
    quote.Results = CalculateFees(quote.Inputs);
    // The currency stands in two places, and both are set alike so that a quote read back can
    // equal the one saved.
    quote.CurrencyCode = QString::fromLatin1(currency);
    quote.Deal.Currency = currency;
    return quote;
}

// Every figure of a worked deal, as text that gtest shows where two differ.
std::string FiguresText(const DealFigures& f) {
    // The deal's own decimals format every figure except the Base ones: 2 for GBP, 0 for JPY, 3
    // for BHD.
    const int d = f.Digits;
    std::string text;
    const auto add = [&](const char* name, MinorAmount amount, int digits) {
        text += std::string(name) + "=" + MinorAmountText(amount, digits) + " ";
    };
    add("E", f.Expenses, d);
    add("EV", f.ExpensesVat, d);
    add("EC", f.ExpensesCommission, d);
    add("ECV", f.ExpensesCommissionVat, d);
    // Each withholding is listed as well as their sum, so two deals that reach the same total by
    // different lines still give different texts.
    for (const MinorAmount w : f.Withholdings)
        add("Wi", w, d);
    add("W", f.Withholding, d);
    add("I", f.InvoiceTotal, d);
    add("P", f.ClientPays, d);
    add("cost", f.ClientCost, d);
    add("A", f.AgencyTotal, d);
    add("D", f.ArtisteDue, d);
    // Deposit and balance are both optional, and an absent part adds nothing to the text. Their
    // "w" and "pay" entries share names, so it's the order that tells which part they belong to.
    for (const auto& [name, part] : {std::pair{"dep", f.Deposit}, std::pair{"bal", f.Balance}})
        if (part) {
            add(name, part->Amount, d);
            add("w", part->Withholding, d);
            add("pay", part->Payable, d);
        }
    // The base currency may have other decimals than the deal's, so these amounts are written with
    // the digits held in Base itself.
    if (f.Base) {
        add("baseI", f.Base->InvoiceTotal, f.Base->Digits);
        add("baseW", f.Base->Withholding, f.Base->Digits);
        add("baseP", f.Base->ClientPays, f.Base->Digits);
        add("baseA", f.Base->AgencyTotal, f.Base->Digits);
        add("baseD", f.Base->ArtisteDue, f.Base->Digits);
    }
    return text;
}

// One worked example: a fee and a deal to save, with the figures expected from them as text. The
// expected text carries the currency's decimals, so "20420" for yen and "50.617" for dinars also
// check the rounding place.
struct DealCase {
    const char* name;
    RateValue fee;
    const char* currency;
    // Its currency must be the same as the one above, since the saved quote's deal is compared
    // with this one as it stands.
    Deal deal;
    // What the deal must work out to, in the currency's decimals: the withholding, the invoice
    // total and what is due to the artiste.
    const char* withholding;
    const char* invoiceTotal;
    const char* artisteDue;
};

// Rates are whole numbers of millionths: 200000 is 20 % and 158250 is 15.825 %. The third value is
// an optional threshold in minor units, so 25000 below means 250.00 euros, and no value means the
// withholding applies from the first penny.
const DealWithholding Feu{"UK FEU", 200000, std::nullopt, WithholdingBase::FeeAndExpenses};
const DealWithholding German{"Germany §50a", 158250, 25000, WithholdingBase::Fee};

// Builds a deal from only the parts a case needs; the defaults give a deal with a currency and
// nothing else, which is also how the tests write "no deal".
Deal MakeDeal(const char* currency, std::vector<DealExpense> expenses = {},
              std::vector<DealWithholding> withholdings = {}, bool netOfTax = false,
              std::optional<DealDeposit> deposit = std::nullopt,
              std::optional<DealExchange> exchange = std::nullopt) {
    Deal deal;
    deal.Currency = currency;
    deal.Expenses = std::move(expenses);
    deal.Withholdings = std::move(withholdings);
    deal.NetOfTax = netOfTax;
    deal.Deposit = std::move(deposit);
    deal.Exchange = std::move(exchange);
    return deal;
}

// The cases are picked by position elsewhere: [1] is the withholding on fee and expenses, [5] the
// percentage deposit due on a date. A new case belongs at the end, or those tests will quietly use
// another deal.
std::vector<DealCase> DealCases() {
    // An expense holds its label, its amount in minor units, whether commission is taken on it and
    // whether withholding applies to it. In the first case the invoice is 1000 + 200 + 150.50 =
    // 1350.50, and commission is 10 % of 1000 + 200, so 1230.50 is due. Net of tax grosses up
    // instead: 1000 × 0.15825 / 0.84175 = 188.00. One cent over the threshold, the whole 250.01 is
    // charged, not just the cent: 39.56.
    return {
        {"expenses", 1000, "GBP",
         MakeDeal("GBP", {{"Travel", 20000, true, true}, {"Hotel", 15050, false, false}}), "0.00",
         "1350.50", "1230.50"},
        {"withholding on fee and expenses", 1000, "GBP",
         MakeDeal("GBP", {{"Backline", 20000, false, true}}, {Feu}), "240.00", "1200.00", "860.00"},
        {"net of tax", 1000, "EUR",
         MakeDeal("EUR", {}, {{"§50a", 158250, std::nullopt, WithholdingBase::Fee}}, true),
         "188.00", "1000.00", "900.00"},
        {"threshold exactly met", 250, "EUR", MakeDeal("EUR", {}, {German}), "0.00", "250.00",
         "225.00"},
        {"threshold one cent over", 250.01L, "EUR", MakeDeal("EUR", {}, {German}), "39.56",
         "250.01", "185.45"},
        {"deposit percent due on a date", 1000, "GBP",
         MakeDeal("GBP", {}, {Feu}, false,
                  DealDeposit{true, 250000, 0, "2027-03-01", std::nullopt}),
         "200.00", "1000.00", "700.00"},
        {"fixed deposit days before", 1000, "GBP",
         MakeDeal("GBP", {}, {}, false, DealDeposit{false, 0, 30000, "", 30}), "0.00", "1000.00",
         "900.00"},
        {"no decimals", 100000, "JPY",
         MakeDeal("JPY", {{"Taxi", 5000, false, false}},
                  {{"JP", 204200, std::nullopt, WithholdingBase::Fee}}),
         "20420", "105000", "74580"},
        {"three decimals", 1000, "BHD",
         MakeDeal("BHD", {{"Visa", 12345, false, true}},
                  {{"5 %", 50000, std::nullopt, WithholdingBase::FeeAndExpenses}}),
         "50.617", "1012.345", "861.728"},
        {"exchange rate", 1000, "EUR",
         MakeDeal("EUR", {}, {}, false, std::nullopt, DealExchange{"GBP", 856123, "2026-12-01"}),
         "0.00", "1000.00", "900.00"},
        {"negative fee", -1000, "GBP",
         MakeDeal("GBP", {{"Travel", -20000, true, true}}, {Feu}, false,
                  DealDeposit{true, 100000, 0, "", std::nullopt}),
         "-240.00", "-1200.00", "-840.00"},
    };
}

// Each TEST_P below runs once for a book in a file and once for a book on a server, so what it
// expects must hold for both.
class QuoteDealBookTest : public BothKindsOfBook {};

INSTANTIATE_TEST_SUITE_P(Books, QuoteDealBookTest,
                         ::testing::Values(BookKind::File, BookKind::Server), BookKindName);

// Works out each case before saving, then again from what a second store reads, and compares the
// two as text. A deal that lost or rounded a term on its way through the database would show up in
// the figures or in the comparison of whole quotes.
TEST_P(QuoteDealBookTest, ADealSavedAndReopenedWorksOutTheSame) {
    const std::vector<DealCase> cases = DealCases();
    std::vector<std::pair<Quote, std::string>> saved;
    {
        // This store lives only inside the block, so the reads further down come from a newly
        // opened one and can't be answered from anything the first kept in memory.
        const auto store = OpenStore();
        int n = 0;
        for (const DealCase& c : cases) {
            Quote quote = PlainQuote(++n, c.fee, c.currency);
            quote.Deal = c.deal;
            DealFigures figures;
            // The call returns a description of the problem, empty when there is none, and fills
            // in the figures through its second argument.
            ASSERT_EQ(WorkOutQuoteDeal(quote, figures), "") << c.name;
            EXPECT_EQ(MinorAmountText(figures.Withholding, figures.Digits), c.withholding)
                << c.name;
            EXPECT_EQ(MinorAmountText(figures.InvoiceTotal, figures.Digits), c.invoiceTotal)
                << c.name;
            EXPECT_EQ(MinorAmountText(figures.ArtisteDue, figures.Digits), c.artisteDue) << c.name;
            const StoreResult<Quote> result = store->SaveNew(quote);
            ASSERT_OK(result);
            EXPECT_TRUE(result.Value.Deal == c.deal) << c.name;
            // Keeps the quote as the store returned it, with its Id, since that's what the later
            // read is looked up by and compared with. The entries stay in step with `cases`, which
            // the second loop indexes alike.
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
    // Starts from the quote the update handed back, so the second change follows on from the
    // first.
    Quote cleared = updated.Value;
    cleared.Deal = MakeDeal("GBP");
    ASSERT_OK(store->Update(cleared));
    EXPECT_TRUE(store->Get(changed.Id).Value.Deal == MakeDeal("GBP"));
}

// Two rules of saving: the deal takes the quote's currency whatever its own says, and terms that
// couldn't be stored exactly are refused as InvalidQuote without leaving a row behind.
TEST_P(QuoteDealBookTest, TheDealsCurrencyIsTheQuotesAndWhatCantBeKeptExactlyIsRefused) {
    const auto store = OpenStore();
    Quote quote = PlainQuote(1, 1000, "EUR");
    quote.Deal.Currency = "USD"; // the book keeps the quote's own
    const StoreResult<Quote> saved = store->SaveNew(quote);
    ASSERT_OK(saved);
    EXPECT_EQ(saved.Value.Deal.Currency, "EUR");
    EXPECT_EQ(store->Get(saved.Value.Id).Value.Deal.Currency, "EUR");

    Quote unknown = PlainQuote(2, 1000, "XQQ");
    ASSERT_OK(store->SaveNew(unknown)); // without amounts, any code is kept as before
    // An amount in minor units means nothing without knowing the currency's decimals, so the same
    // unknown code that was accepted a line ago is refused once the deal holds an amount.
    unknown.Deal.Expenses = {{"Travel", 100, false, true}};
    EXPECT_EQ(store->SaveNew(unknown).Error(), StoreError::InvalidQuote);
    Quote badDate = PlainQuote(3, 1000, "GBP");
    // Due dates are kept as year-month-day text, such as 2027-03-01 in the cases above; a
    // day-first date is refused, not converted.
    badDate.Deal.Deposit = DealDeposit{true, 100000, 0, "31/12/2026", std::nullopt};
    EXPECT_EQ(store->SaveNew(badDate).Error(), StoreError::InvalidQuote);
    Quote tooLarge = PlainQuote(4, 1000, "GBP");
    // This many pence still fits in a signed 64-bit integer, so the refusal has to come from a
    // limit on size and not from the number overflowing.
    tooLarge.Deal.Expenses = {{"Travel", 1'000'000'000'000'000'000, false, true}};
    EXPECT_EQ(store->SaveNew(tooLarge).Error(), StoreError::InvalidQuote);
    // The EUR quote and the first XQQ one; the three refused saves added nothing.
    EXPECT_EQ(store->Count({}).Value, 2);
}

TEST_P(QuoteDealBookTest, ASearchFindsTheDealsLabels) {
    const auto store = OpenStore();
    Quote quote = PlainQuote(1, 1000, "GBP");
    quote.Deal.Expenses = {{"Backline hire", 5000, false, true}};
    quote.Deal.Withholdings = {
        {"Foreign Entertainers Unit", 200000, std::nullopt, WithholdingBase::Fee}};
    const StoreResult<Quote> saved = store->SaveNew(quote);
    ASSERT_OK(saved);
    // A second quote without any labels, so that a count of 1 shows the search picked out the
    // right one and didn't simply match the whole book.
    ASSERT_OK(store->SaveNew(PlainQuote(2, 1000, "GBP")));
    const auto count = [&](const char16_t* text) {
        QuoteQuery query;
        query.Search = S(text);
        return store->Count(query).Value;
    };
    // Capitals make no difference, and the next search shows that a phrase from the middle of a
    // label is enough.
    EXPECT_EQ(count(u"BACKLINE"), 1);
    EXPECT_EQ(count(u"entertainers unit"), 1);
    EXPECT_EQ(count(u"amount"), 0); // the lines' form is not searched, only their labels
    // An update's labels replace the old ones.
    Quote changed = saved.Value;
    // Only the label changes. The count of 0 for the old word proves that the search key is
    // rebuilt on update, not added to.
    changed.Deal.Expenses.front().Label = "Lighting";
    ASSERT_OK(store->Update(changed));
    EXPECT_EQ(count(u"backline"), 0);
    EXPECT_EQ(count(u"lighting"), 1);
}

TEST_P(QuoteDealBookTest, ArtistesTermsAreSavedReplacedListedInFoldedOrderAndDeleted) {
    const auto store = OpenStore();
    ASSERT_OK(store->Artistes());
    EXPECT_TRUE(store->Artistes().Value.empty()); // no book yet
    // Deleting terms that aren't there counts as success, even before any have been saved.
    EXPECT_TRUE(store->DeleteArtiste(S(u"Nobody")).Ok());

    const ArtisteTerms zoe{S(u"Zoë Adams"), S(u"15"), true, S(u"20"), {S(u"uk-feu"), S(u"de-50a")},
                           S(u"GBP")};
    const ArtisteTerms band{S(u"ábba tribute"), S(u"12.5"), false, {}, {}, {}};
    // A name of more than 5,000 characters has to come back whole and still take its place in the
    // order, on a server as well as in a file.
    const ArtisteTerms last{
        S(u"Mr. Long ") + QString(5000, u'x'), S(u"10"), false, {}, {}, S(u"EUR")};
    // Saved in an order that differs from the expected list, so the list can't pass by merely
    // returning the rows as they were added.
    for (const ArtisteTerms& terms : {zoe, band, last})
        ASSERT_STATUS_OK(store->SaveArtiste(terms));
    // Folded order: "abba", "mr. long", "zoe"; another store sees the same.
    EXPECT_EQ(OpenStore()->Artistes().Value, (std::vector<ArtisteTerms>{band, last, zoe}));

    // The same artiste written another way replaces the terms, and its name with them.
    const ArtisteTerms zoeAgain{S(u"ZOE ADAMS"), S(u"17.5"), false, {}, {S(u"us-30")}, {}};
    ASSERT_STATUS_OK(store->SaveArtiste(zoeAgain));
    EXPECT_EQ(store->Artistes().Value, (std::vector<ArtisteTerms>{band, last, zoeAgain}));

    // Neither name is spelt as it was saved: "ábba tribute" and "ZOE ADAMS" are found by their
    // folded forms, without accents or capitals.
    ASSERT_STATUS_OK(store->DeleteArtiste(S(u"Abba Tribute")));
    ASSERT_STATUS_OK(store->DeleteArtiste(S(u"zoë adams")));
    EXPECT_EQ(store->Artistes().Value, std::vector<ArtisteTerms>{last});
    // Terms with nothing filled in have no name to be kept under, so they are refused.
    EXPECT_EQ(store->SaveArtiste({}).Error, StoreError::InvalidQuote);
}

TEST_P(QuoteDealBookTest, ACopyOfTheBookAndAnUndoKeepDealsAndArtistes) {
    const auto store = OpenStore();
    Quote quote = PlainQuote(1, 1000, "EUR");
    // That deal is in GBP, so its currency is changed to match this EUR quote.
    quote.Deal = DealCases()[5].deal;
    quote.Deal.Currency = "EUR";
    const StoreResult<Quote> saved = store->SaveNew(quote);
    ASSERT_OK(saved);
    const ArtisteTerms terms{S(u"Zoë"), S(u"15"), true, S(u"20"), {S(u"uk-feu")}, S(u"EUR")};
    ASSERT_STATUS_OK(store->SaveArtiste(terms));

    // Delete returns the quote it removed, and Undelete needs that value to put it back under the
    // same Id with its deal.
    const StoreResult<Quote> deleted = store->Delete(saved.Value.Id);
    ASSERT_OK(deleted);
    ASSERT_STATUS_OK(store->Undelete(deleted.Value));
    EXPECT_TRUE(store->Get(saved.Value.Id).Value == saved.Value);

    BookFolder other;
    SqliteQuoteStore copy(other.path);
    // The other book's own terms for that artiste stay.
    const ArtisteTerms theirs{S(u"ZOE"), S(u"10"), false, {}, {}, {}};
    const ArtisteTerms more{S(u"Another"), S(u"12"), false, {}, {}, {}};
    // Saved before the copy, so that "ZOE" is already there when "Zoë" arrives from the other
    // book; both fold to the same name, and the one already there wins.
    ASSERT_STATUS_OK(copy.SaveArtiste(theirs));
    ASSERT_STATUS_OK(store->SaveArtiste(more));
    const StoreResult<CopyCounts> copied = CopyBook(*store, copy);
    ASSERT_OK(copied);
    // Counts quotes alone: the artiste "Another" was copied as well but isn't included.
    EXPECT_EQ(copied.Value.Copied, 1);
    EXPECT_TRUE(copy.Get(saved.Value.Id).Value == saved.Value);
    EXPECT_EQ(copy.Artistes().Value, (std::vector<ArtisteTerms>{more, theirs}));
}

// The written columns of version 2 (those before the deal's), and a quote's search key as that
// version made it.
std::vector<const QuoteColumn*> VersionTwoColumns() {
    std::vector<const QuoteColumn*> columns;
    for (const QuoteColumn& column : QuoteColumns()) {
        // Stops at the first of the deal's columns, so this relies on the old columns coming
        // before it in the list. A new column must go after this one, or the old book would be
        // written with a column its tables don't have.
        if (QLatin1String(column.Name) == QLatin1String("deal_expenses"))
            break;
        // Columns without a Bind aren't written by the program, so they have no place in an
        // INSERT.
        if (column.Value.Bind)
            columns.push_back(&column);
    }
    return columns;
}

QString VersionTwoSearchKey(const Quote& quote) {
    // Built here from the old columns only, so the key holds no deal labels. The separator keeps
    // the end of one field from running into the start of the next.
    QStringList fields;
    for (const QuoteColumn* column : VersionTwoColumns())
        if (column->Searched)
            fields << FoldForSearch(column->Value.Bind(quote).toString());
    return fields.join(FieldSeparator);
}

// Puts quotes and the agency's details into a version 2 book as that version wrote them, through
// `db`, its tables named with `prefix`; the error, if any.
QString WriteVersionTwoBook(QSqlDatabase db, const QString& prefix, std::vector<Quote>& quotes,
                            const AgencyDetails& agency) {
    // Names, marks and the values bound below all come from the same column list in the same
    // order, which matters because the marks are filled by position.
    QStringList names, marks;
    for (const QuoteColumn* column : VersionTwoColumns()) {
        names << QString::fromLatin1(column->Name);
        marks << S(u"?");
    }
    QSqlQuery insert(db);
    for (Quote& quote : quotes) {
        // These are set on the caller's own quotes, so after the call they carry the Ids and times
        // that the tests look up and compare.
        quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        quote.SavedAt = QDateTime::currentDateTimeUtc();
        quote.ChangedAt = quote.SavedAt;
        quote.RowVersion = 1;
        insert.prepare(QStringLiteral("INSERT INTO %1quotes (%2) VALUES (%3)")
                           .arg(prefix, names.join(S(u", ")), marks.join(S(u", "))));
        for (const QuoteColumn* column : VersionTwoColumns())
            insert.addBindValue(column->Value.Bind(quote));
        if (!insert.exec())
            return insert.lastError().text();
        // The search row points to the quote by its number `n`, which the database gives it, so
        // the quote must be inserted first and `n` is then fetched through its Id. The key fills
        // the first mark and the Id the second.
        insert.prepare(QStringLiteral("INSERT INTO %1quote_search (quote, key) SELECT n, ? FROM "
                                      "%1quotes WHERE id = ?")
                           .arg(prefix));
        insert.addBindValue(VersionTwoSearchKey(quote));
        insert.addBindValue(quote.Id);
        if (!insert.exec())
            return insert.lastError().text();
    }
    // The agency's details are a single row, with 1 as its id.
    insert.prepare(QStringLiteral("INSERT INTO %1agency (id, name, address, telephone, email, "
                                  "vat_number) VALUES (1, ?, ?, ?, ?, ?)")
                       .arg(prefix));
    for (const QString& value :
         {agency.Name, agency.Address, agency.Telephone, agency.Email, agency.VatNumber})
        insert.addBindValue(value);
    // An empty text means every insert went through; otherwise the database's own message is
    // handed to the test to show.
    return insert.exec() ? QString() : insert.lastError().text();
}

std::vector<Quote> OldQuotes() {
    std::vector<Quote> quotes;
    const QStringList texts = AwkwardTexts();
    // Four quotes with awkward texts in the artiste and the notes. They alternate between 1000.1
    // and a negative fee with four decimals; the third has no engagement date and the fourth is in
    // yen.
    for (int i = 0; i < 4; ++i) {
        Quote quote = SampleQuote(i + 1, i % 2 ? -1234.5678L : 1000.1L);
        quote.Artiste = texts[i];
        quote.Notes = texts[(i + 4) % texts.size()];
        quote.CurrencyCode = i == 3 ? S(u"JPY") : S(u"GBP");
        // An old book has no deal, and once upgraded it gives back an empty one in the quote's
        // currency. Setting that here lets whole quotes be compared.
        quote.Deal.Currency = quote.CurrencyCode.toStdString();
        quote.EngagementDate = i == 2 ? QDate() : quote.EngagementDate;
        quotes.push_back(quote);
    }
    return quotes;
}

const AgencyDetails OldAgency{S(u"Varnaby Artistes"), S(u"1 High St\nLondon"),
                              S(u"+44 20 7946 0000"), S(u"desk@example.com"), S(u"GB123")};

// After opening an old book with this program: every old field the same, the old quotes found,
// and a deal and an artiste's terms can be saved.
void ExpectOpenedWithNothingLost(QuoteStore& store, const std::vector<Quote>& old) {
    // Comes before any change is made, because the update further down alters the first quote. A
    // failed ASSERT leaves only this function, and the calling test goes on.
    for (const Quote& quote : old) {
        const StoreResult<Quote> read = store.Get(quote.Id);
        ASSERT_OK(read);
        // Only the start of the name is shown, to keep a long awkward text from filling the
        // failure message.
        EXPECT_TRUE(read.Value == quote) << quote.Artiste.left(40).toStdString();
    }
    EXPECT_EQ(store.Agency().Value, OldAgency);
    QuoteQuery search;
    // Occurs in just one of the awkward quotes, so a count of 1 shows the old search keys survived
    // the upgrade.
    search.Search = S(u"o'brien");
    EXPECT_EQ(store.Count(search).Value, 1);

    Quote changed = store.Get(old.front().Id).Value;
    changed.Deal = DealCases()[1].deal;
    const StoreResult<Quote> updated = store.Update(changed);
    ASSERT_OK(updated);
    EXPECT_TRUE(store.Get(changed.Id).Value.Deal == changed.Deal);
    DealFigures figures;
    ASSERT_EQ(WorkOutQuoteDeal(updated.Value, figures), "");
    ASSERT_STATUS_OK(store.SaveArtiste({S(u"Zoë"), S(u"15"), false, {}, {}, {}}));
    // Exactly one, as an old book has no artistes' terms. The server test relies on this row being
    // there afterwards.
    EXPECT_EQ(store.Artistes().Value.size(), 1u);
}

TEST(QuoteDealBookUpgrade, AVersionTwoBookFileOpensWithNothingLost) {
    BookFolder book;
    std::vector<Quote> old = OldQuotes();
    {
        // SQLite creates a missing file but not a missing folder, so the folder has to exist
        // before the raw connection opens the book.
        QDir().mkpath(QFileInfo(book.path).absolutePath());
        RawBook raw(book.path);
        QSqlDatabase db = raw.Db();
        ASSERT_TRUE(raw.Exec(S(u"BEGIN IMMEDIATE")));
        // The first two steps take an empty file from version 0 to version 2 and stop there, which
        // gives the old tables without keeping an old file among the tests.
        const std::vector<MigrationStep> versionTwo(Migrations().begin(), Migrations().begin() + 2);
        // Migrate returns a QSqlError, and one that isn't valid means that no error happened.
        ASSERT_FALSE(Migrate(db, 0, versionTwo).isValid());
        ASSERT_EQ(WriteVersionTwoBook(db, {}, old, OldAgency), QString());
        ASSERT_TRUE(raw.Exec(S(u"COMMIT")));
    }
    for (Quote& quote : old)
        quote.SavedBy = quote.ChangedBy = QString(); // written by hand, as nobody
    SqliteQuoteStore store(book.path);
    ASSERT_STATUS_OK(store.Open());
    EXPECT_EQ(store.FileVersion(), QuoteStore::SchemaVersion);
    ExpectOpenedWithNothingLost(store, old);
}

TEST(QuoteServerDealBook, AServerSetUpByTheVersionTwoScriptIsBroughtUpToDateWithNothingLost) {
    PostgresServer* server = nullptr;
    QString why;
    // Without a PostgreSQL server to run against, the test is skipped with the reason, not failed.
    server = PostgresServer::Shared(&why);
    if (!server)
        GTEST_SKIP() << why.toStdString();
    const QString database = server->NewEmptyDatabase();
    QString output;
    ASSERT_TRUE(server->Script(database, QStringLiteral(VERSION_TWO_SETUP_SCRIPT), &output))
        << output.toStdString();
    std::vector<Quote> old = OldQuotes();
    {
        // The superuser writes them, as the version 2 program wrote them.
        const QString name = S(u"old-writer");
        {
            // The inner braces matter: every QSqlDatabase and query on this connection must be
            // gone before removeDatabase, or Qt warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(S(u"QPSQL"), name);
            // PostgreSQL's client takes a host name that is a folder path as the place of the
            // server's Unix socket.
            db.setHostName(server->SocketFolder());
            db.setPort(server->Port());
            db.setDatabaseName(database);
            db.setUserName(S(u"postgres"));
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
            // An EXPECT, so that a failed write still goes on to close and remove the connection.
            EXPECT_EQ(WriteVersionTwoBook(db, S(u"varnaby."), old, OldAgency), QString());
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    for (Quote& quote : old)
        quote.SavedBy = quote.ChangedBy = S(u"postgres");
    const ServerLocation where = TestServerLocation(*server, database);
    {
        // Before the new script runs, this program only reads it, as it was.
        const auto store = ServerStore(where);
        // Open reports ReadOnly, yet the store stays usable: the old version, a single quote and
        // the list can all be read, and only saving is refused.
        EXPECT_EQ(store->Open().Error, StoreError::ReadOnly);
        EXPECT_EQ(store->FileVersion(), 2);
        EXPECT_TRUE(store->Get(old[1].Id).Value == old[1]);
        const StoreResult<std::vector<Quote>> listed = store->List({}, 0, 10);
        ASSERT_OK(listed);
        EXPECT_EQ(listed.Value.size(), old.size());
        EXPECT_EQ(store->SaveNew(old[1]).Error(), StoreError::ReadOnly);
    }
    ASSERT_TRUE(server->Script(database, QStringLiteral(VARNABY_SERVER_SETUP_SCRIPT), &output))
        << output.toStdString();
    // Running it again changes nothing.
    ASSERT_TRUE(server->Script(database, QStringLiteral(VARNABY_SERVER_SETUP_SCRIPT), &output))
        << output.toStdString();
    // A new store, opened after the script has run, since the one above met the database while it
    // was still at version 2.
    const auto store = ServerStore(where);
    ASSERT_STATUS_OK(store->Open());
    EXPECT_EQ(store->FileVersion(), QuoteStore::SchemaVersion);
    ExpectOpenedWithNothingLost(*store, old);
    // The accounts role reads the artistes' terms and may not change them.
    const auto accounts =
        ServerStore(TestServerLocation(*server, database, PostgresServer::Accountant));
    // The single row is "Zoë", saved by the check just above; the refused save then tries to
    // replace those same terms.
    EXPECT_EQ(accounts->Artistes().Value.size(), 1u);
    EXPECT_FALSE(accounts->SaveArtiste({S(u"Zoë"), S(u"1"), false, {}, {}, {}}).Ok());
}

// The book's CSV of one deal: today's columns as they were, then the deal's terms and totals
// as exact decimals; and its lines CSV.
TEST(QuoteDealCsv, TheTotalsAndTheLinesOfADealAreExact) {
    BookFolder book;
    SqliteQuoteStore store(book.path);
    Quote quote = PlainQuote(1, 1000, "EUR");
    quote.Deal.Expenses = {{"Travel, return", 20000, true, true}, {"Hotel", 15050, false, false}};
    quote.Deal.Withholdings = {German};
    quote.Deal.Deposit = DealDeposit{true, 250000, 0, "2027-03-01", std::nullopt};
    quote.Deal.Exchange = DealExchange{"GBP", 850000, "2026-12-01"};
    const StoreResult<Quote> saved = store.SaveNew(quote);
    ASSERT_OK(saved);
    const Quote plain = store.SaveNew(PlainQuote(2, 1000, "GBP")).Value;

    QBuffer main, lines;
    main.open(QIODevice::WriteOnly);
    lines.open(QIODevice::WriteOnly);
    // The lines go to a second, separate output, passed as a pointer.
    ASSERT_STATUS_OK(WriteQuotesCsv({saved.Value, plain}, main, &lines));

    const QStringList rows = QString::fromUtf8(main.data()).split(S(u"\r\n"));
    // The headings, two quotes, and an empty piece after the last line end, since every row
    // including the last ends with one.
    ASSERT_EQ(rows.size(), 4);
    const QStringList headings = rows[0].mid(1).split(u','); // after the byte-order mark
    const QStringList cells = rows[1].split(u',');           // no cell of this quote holds a comma
    ASSERT_EQ(cells.size(), headings.size());
    // A heading that isn't found gives a text no cell would hold, so the comparison fails with a
    // clear message in place of reading outside the list.
    const auto cell = [&](const char16_t* heading) {
        const qsizetype at = headings.indexOf(S(heading));
        return at < 0 ? S(u"(no such column)") : cells[at];
    };
    // Today's columns stay where they were.
    EXPECT_EQ(headings.indexOf(S(u"Currency")), 22);
    EXPECT_EQ(headings.indexOf(S(u"Changed at")), 25);
    EXPECT_EQ(cell(u"Gross fee"), S(u"1000.00"));
    // Each base amount is converted and rounded from its own euro figure, not added up from the
    // others: 1192.25 × 0.85 = 1013.4125 gives 1013.41, though 1147.93 − 134.51 would be 1013.42.
    // The balance, by contrast, is what the deposit leaves: 1350.50 − 337.63 = 1012.87, and 158.25
    // − 39.56 = 118.69 of withholding.
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"Net of tax", u"No"},
        {u"Deposit percent", u"25"},
        {u"Deposit amount", u""},
        {u"Deposit due date", u"2027-03-01"},
        {u"Base currency", u"GBP"},
        {u"Exchange rate", u"0.85"},
        {u"Exchange rate date", u"2026-12-01"},
        // E = 200 + 150.50; EC = 10 % of 200; the base is the fee alone, over the threshold.
        {u"Expenses", u"350.50"},
        {u"Expenses VAT", u"0.00"},
        {u"Commission on expenses", u"20.00"},
        {u"Commission on expenses VAT", u"0.00"},
        {u"Withholding", u"158.25"},
        {u"Invoice total", u"1350.50"},
        {u"Client pays", u"1192.25"},
        {u"Client cost", u"1350.50"},
        {u"Agency total", u"120.00"},
        {u"Artiste due", u"1072.25"},
        // 25 % of 1350.50 is 337.625, rounded half away from zero; its share of the withholding
        // 158.25 × 337.63 / 1350.50 = 39.563…
        {u"Deposit", u"337.63"},
        {u"Deposit withholding", u"39.56"},
        {u"Deposit payable", u"298.07"},
        {u"Balance", u"1012.87"},
        {u"Balance withholding", u"118.69"},
        {u"Balance payable", u"894.18"},
        {u"Base invoice total", u"1147.93"},
        {u"Base withholding", u"134.51"},
        {u"Base client pays", u"1013.41"},
        {u"Base agency total", u"102.00"},
        {u"Base artiste due", u"911.41"},
        {u"Deal problem", u""},
    };
    for (const auto& [heading, value] : expected)
        EXPECT_EQ(cell(heading), S(value)) << QString::fromUtf16(heading).toStdString();
    // A quote with no deal: nothing of it is withheld, its invoice is its fee.
    const QStringList plainCells = rows[2].split(u',');
    // The totals are filled in even without a deal, but the deposit stays empty instead of reading
    // 0.00, so no deposit can be told from one of nothing.
    EXPECT_EQ(plainCells[headings.indexOf(S(u"Invoice total"))], S(u"1000.00"));
    EXPECT_EQ(plainCells[headings.indexOf(S(u"Deposit"))], QString());

    const QString id = saved.Value.Id;
    const QStringList lineRows = QString::fromUtf8(lines.data()).split(S(u"\r\n"));
    // One row for each expense and withholding, in the deal's order; the plain quote adds none.
    // The label with a comma is quoted, the rate is a percentage, and cells that don't apply to a
    // kind of line stay empty.
    EXPECT_EQ(lineRows,
              (QStringList{S(u"\uFEFFIdentifier,Kind,Label,Amount,Rate,Commissionable,"
                             u"Withholding applies,Threshold,Base,Currency,Worked amount"),
                           id + S(u",Expense,\"Travel, return\",200.00,,Yes,Yes,,,EUR,200.00"),
                           id + S(u",Expense,Hotel,150.50,,No,No,,,EUR,150.50"),
                           id + S(u",Withholding,Germany §50a,,15.825,,,250.00,Fee,EUR,158.25"),
                           QString()}));
    // The word goes before the extension. In the second path the dot belongs to a folder, so it
    // isn't taken for an extension and the word goes at the end.
    EXPECT_EQ(DealLinesCsvPath(S(u"/home/agent/Quotes.csv")), S(u"/home/agent/Quotes lines.csv"));
    EXPECT_EQ(DealLinesCsvPath(S(u"/home/a.b/Quotes")), S(u"/home/a.b/Quotes lines"));
}

} // namespace
