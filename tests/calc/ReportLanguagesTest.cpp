// The report, the deal's lines and the calculation's messages in the user's language, read from
// the compiled translations as the window and the command line read them; the labels that head
// CSV columns stay English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calculation.h"
#include "Catalog.h"
#include "DealReading.h"
#include "EngagementRules.h"
#include "FirstRunInputs.h"
#include "Report.h"
#include "TestSupport.h"
#include "Translatable.h"

namespace {

using Lines = std::vector<std::string>;

// A language for one test; English again after it.
class SpokenLanguage {
public:
    // EXPECT_TRUE records a failure and lets the test run on, so a language that can't be loaded
    // shows up here by name before the text comparisons that follow from it.
    explicit SpokenLanguage(const std::string& language) {
        EXPECT_TRUE(language::UseLanguage(language)) << language;
    }
    // The chosen language outlives the call that sets it, so without this the next test would
    // start in this one's language. It goes back to English, not to the language before, so these
    // scopes are used one after another and not nested.
    ~SpokenLanguage() { language::UseLanguage("en"); }
    // A copy's destructor would switch back to English while the first object was still in scope.
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

// The agent is already registered in the defaults, so setting the artiste's flag makes both
// registered. That takes VAT out of the sum and puts the note at the head of the report: 1000 / (1
// - 0.15) = 1176.47 gross, 176.47 commission.
CalculationInputs BothRegistered() {
    CalculationInputs inputs = Defaults(1000);
    inputs.ArtisteVatRegistered = true;
    return inputs;
}

// The language picks the words and the locale picks the money format. They are separate fields so
// that a case can pair German words with pounds.
struct ReportCase {
    const char* language;
    const char* locale;
    Lines lines;
};

class ReportLanguageTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportLanguageTest, LabelsTheAmountsInTheUsersLanguage) {
    const ReportCase& c = GetParam();
    LocaleScope locale(c.locale);
    SpokenLanguage spoken(c.language);
    const CalculationInputs inputs = BothRegistered();
    // The inputs go in twice: CalculateFees turns them into amounts, and GetReportLines also needs
    // the two VAT flags to decide on the note.
    EXPECT_EQ(GetReportLines(inputs, CalculateFees(inputs)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReportLanguageTest,
    testing::Values(
        ReportCase{"en", "en_GB",
                   Lines{"VAT has been ignored as Agent and Artiste are both VAT registered.", " ",
                         "Gross Fee: £1,176.47", "Gross Fee VAT: £0.00", "Total Fee: £1,176.47",
                         "Commission: £176.47", "Commission VAT: £0.00",
                         "Total Commission: £176.47", "Nett Fee: £1,000.00"}},
        // The language's words with the locale's money: the two are chosen apart.
        ReportCase{"de", "de_DE",
                   Lines{"Die USt wurde nicht berücksichtigt, da Agentur und Künstler beide "
                         "umsatzsteuerpflichtig sind.",
                         " ", "Bruttogage: 1.176,47\u00a0€", "USt auf die Bruttogage: 0,00\u00a0€",
                         "Gesamtgage: 1.176,47\u00a0€", "Provision: 176,47\u00a0€",
                         "USt auf die Provision: 0,00\u00a0€", "Gesamtprovision: 176,47\u00a0€",
                         "Nettogage: 1.000,00\u00a0€"}},
        ReportCase{"de", "en_GB",
                   Lines{"Die USt wurde nicht berücksichtigt, da Agentur und Künstler beide "
                         "umsatzsteuerpflichtig sind.",
                         " ", "Bruttogage: £1,176.47", "USt auf die Bruttogage: £0.00",
                         "Gesamtgage: £1,176.47", "Provision: £176.47",
                         "USt auf die Provision: £0.00", "Gesamtprovision: £176.47",
                         "Nettogage: £1,000.00"}},
        ReportCase{"fr", "fr_FR",
                   Lines{"La TVA n'a pas été appliquée, l'agence et l'artiste étant tous deux "
                         "assujettis à la TVA.",
                         " ", "Cachet brut\u00a0: 1\u202f176,47\u00a0€",
                         "TVA sur le cachet brut\u00a0: 0,00\u00a0€",
                         "Cachet total\u00a0: 1\u202f176,47\u00a0€",
                         "Commission\u00a0: 176,47\u00a0€",
                         "TVA sur la commission\u00a0: 0,00\u00a0€",
                         "Commission totale\u00a0: 176,47\u00a0€",
                         "Cachet net\u00a0: 1\u202f000,00\u00a0€"}},
        ReportCase{"nl", "nl_NL",
                   Lines{"De btw is buiten beschouwing gelaten, omdat bureau en artiest beide "
                         "btw-plichtig zijn.",
                         " ", "Brutogage: €\u00a01.176,47", "Btw over de brutogage: €\u00a00,00",
                         "Totale gage: €\u00a01.176,47", "Commissie: €\u00a0176,47",
                         "Btw over de commissie: €\u00a00,00", "Totale commissie: €\u00a0176,47",
                         "Nettogage: €\u00a01.000,00"}}));

// The labels also head the CSV columns of the quote book's export, which machines read.
TEST(ReportLanguageTest, KeepsTheLabelsThatHeadColumnsInEnglish) {
    SpokenLanguage spoken("nl");
    // Default results will do, since the labels are compared and the amounts are not.
    const auto labelled = LabelledAmounts(CalculationResults());
    Lines got;
    for (const auto& [label, amount] : labelled)
        got.emplace_back(label);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(got, (Lines{"Gross Fee", "Gross Fee VAT", "Total Fee", "Commission", "Commission VAT",
                          "Total Commission", "Nett Fee"}));
}

TEST(ReportLanguageTest, EnglishAgainAfterAnotherLanguageIsTodaysReport) {
    LocaleScope locale("en_GB");
    const CalculationInputs inputs = Defaults(1000);
    // Taken before another language has been chosen in this test, as the text to compare with
    // afterwards.
    const Lines english = GetReportLines(inputs, CalculateFees(inputs));
    { SpokenLanguage spoken("fr"); }
    EXPECT_EQ(GetReportLines(inputs, CalculateFees(inputs)), english);
    // Pins the baseline itself, so two reports that were wrong in the same way would not pass.
    // 1000 / (1 - 0.15 × 1.175) = 1000 / 0.82375 = 1213.96.
    EXPECT_EQ(english.front(), "Gross Fee: £1,213.96");
}

// Every line a deal can add, in one deal: two withholdings (one named), net of tax, a deposit,
// and the base currency's figures.
TEST(ReportLanguageTest, NamesEveryDealLineInFrench) {
    LocaleScope locale("en_GB");
    SpokenLanguage spoken("fr");
    Deal deal;
    deal.Expenses = {DealExpense{"Hotel", 10000, true, true}};
    // The first withholding has no name and gets the plain label; the second has its name added in
    // brackets.
    deal.Withholdings = {DealWithholding{"", 100000, std::nullopt, WithholdingBase::Fee},
                         DealWithholding{"FEU", 50000, std::nullopt, WithholdingBase::Fee}};
    deal.NetOfTax = true;
    deal.Deposit = DealDeposit{true, 300000, 0, "", std::nullopt};
    deal.Exchange = DealExchange{"EUR", 1160000, ""};
    // The figures are filled in by hand and not by WorkOutDeal, so the test rests on the wording
    // and order of the lines, not on the deal's arithmetic. They are in pence: 10000 is £100.00.
    DealFigures f;
    f.Expenses = 10000;
    f.ExpensesCommission = 1500;
    // In the same order as deal.Withholdings: 2000 belongs to the unnamed one and 1000 to FEU.
    // Their sum, 3000, is the total on the next line.
    f.Withholdings = {2000, 1000};
    f.Withholding = 3000;
    f.InvoiceTotal = 20000;
    f.ClientPays = 20000;
    f.ClientCost = 23000;
    f.AgencyTotal = 4000;
    f.ArtisteDue = 16000;
    // An amount, the tax withheld from it and what is left to pay. Deposit and balance add up to
    // the invoice: 6000 + 14000 = 20000.
    f.Deposit = DealInstalment{6000, 0, 6000};
    f.Balance = DealInstalment{14000, 0, 14000};
    // Each amount is 1.16 times its counterpart above: 20000 gives 23200, 3000 gives 3480, 4000
    // gives 4640 and 16000 gives 18560.
    f.Base = DealBaseFigures{2, 23200, 3480, 23200, 4640, 18560};
    // The pound amounts follow the locale's money format, while the base currency's are a plain
    // number followed by the code.
    EXPECT_EQ(
        DealReportLines(deal, f),
        (Lines{"Frais\u00a0: £100.00", "TVA sur les frais\u00a0: £0.00",
               "Commission sur les frais\u00a0: £15.00",
               "TVA sur la commission sur les frais\u00a0: £0.00",
               "Retenue à la source\u00a0: £20.00", "Retenue à la source (FEU)\u00a0: £10.00",
               "Retenue à la source totale\u00a0: £30.00", "Total de la facture\u00a0: £200.00",
               "À payer par le client (net d'impôt)\u00a0: £200.00",
               "Coût pour le client, impôt compris\u00a0: £230.00", "Total agence\u00a0: £40.00",
               "Dû à l'artiste\u00a0: £160.00", "Acompte\u00a0: £60.00", "Solde\u00a0: £140.00",
               "Total de la facture en EUR\u00a0: 232.00 EUR",
               "Retenue à la source en EUR\u00a0: 34.80 EUR",
               "À payer par le client en EUR\u00a0: 232.00 EUR",
               "Total agence en EUR\u00a0: 46.40 EUR", "Dû à l'artiste en EUR\u00a0: 185.60 EUR"}));
}

// The messages the window and the command line share, with the field's name in the sentence
// and the decimal point the user types in the example.
TEST(ReportLanguageTest, SaysTheSharedMessagesInTheUsersLanguage) {
    // Dereferenced unchecked, so the test relies on FindCurrency knowing GBP.
    const CurrencyUnit pounds = *FindCurrency("GBP");
    MinorAmount amount = 0;
    ExactRate rate = 0;
    {
        SpokenLanguage spoken("nl");
        // The text that is read has a point, while the text quoted back is what the user typed,
        // with a comma. Three decimals are one more than GBP's two.
        EXPECT_EQ(ReadDealAmount("12.345", "deposit", pounds, amount, "12,345", ",").Message,
                  "De aanbetaling '12,345' heeft meer dan 2 decimalen; GBP heeft er maar 2.");
        // The example number in the sentence is written with the decimal mark passed last, hence
        // 1234,56.
        EXPECT_EQ(ReadDealAmount("half", "deposit", pounds, amount, "", ",").Message,
                  "De aanbetaling 'half' is geen getal (zoals 1234,56).");
        EXPECT_EQ(EngagementFaultMessage(EngagementFault::AgentVatRateOutOfRange),
                  "Het btw-tarief van het bureau moet tussen 0 en 100 % liggen.");
    }
    {
        SpokenLanguage spoken("de");
        // Five decimals, one more than a rate may have.
        EXPECT_EQ(ReadDealRate("1.23456", "withholding rate", rate).Message,
                  "Der Satz der Abzugsteuer '1.23456' hat mehr als 4 Nachkommastellen.");
        EXPECT_EQ(EngagementFaultMessage(EngagementFault::FeeMissing),
                  "Bitte geben Sie eine Gage ein, um zu berechnen.");
        EXPECT_EQ(UnknownCurrencyMessage("XYZ"),
                  "Die Währung 'XYZ' ist kein ISO-4217-Code, den Varnaby kennt (wie GBP, EUR "
                  "oder JPY).");
        Deal deal;
        // A deposit of a fixed amount, zero. The fee itself calculates without error, so the
        // deposit is what WorkOutDeal refuses; a refusal comes back as its message.
        deal.Deposit = DealDeposit{false, 0, 0, "", std::nullopt};
        DealFigures f;
        EXPECT_EQ(WorkOutDeal(deal, DealRates(), CalculateFees(Defaults(1000)), f),
                  "Eine Anzahlung muss größer als null sein.");
    }
    {
        SpokenLanguage spoken("fr");
        // With the last two arguments left out, the message quotes the text that was read and its
        // example has a point, although the language is French: the decimal mark doesn't come from
        // the language.
        EXPECT_EQ(ReadDealAmount("1e99", "expense", pounds, amount).Message,
                  "Le montant des frais '1e99' n'est pas un nombre (des chiffres avec un point, "
                  "par exemple 1234.56).");
    }
    // Without a language, today's English.
    EXPECT_EQ(ReadDealAmount("12.345", "deposit", pounds, amount, "12,345", ",").Message,
              "The deposit '12,345' has more than 2 decimals, as GBP has.");
}

struct FillInCase {
    const char* pattern;
    std::vector<std::string> pieces;
    const char* expected;
};

class FillInTest : public testing::TestWithParam<FillInCase> {};

TEST_P(FillInTest, PutsEachPieceWhereThePatternSays) {
    const FillInCase& c = GetParam();
    // Gives an empty piece for an index past the end, so cases may list fewer than three. The
    // views point into the test's parameter, which outlives the call.
    const auto at = [&](std::size_t i) {
        return i < c.pieces.size() ? std::string_view(c.pieces[i]) : std::string_view();
    };
    // FillIn is handed three pieces whatever the case lists, which makes %4 the first mark with
    // nothing to fill it.
    EXPECT_EQ(FillIn(c.pattern, {at(0), at(1), at(2)}), c.expected);
}

// In the third case the first piece brings a "%2" of its own. Filling in one mark after another
// over the whole text would give "100x and x"; the expected "100%2 and x" needs a single pass over
// the pattern.
INSTANTIATE_TEST_SUITE_P(
    Table, FillInTest,
    testing::Values(FillInCase{"%1: %2", {"Fee", "£1.00", ""}, "Fee: £1.00"},
                    // A translation may turn the pieces round, or use one twice.
                    FillInCase{"%2 %1 %2", {"a", "b", ""}, "b a b"},
                    // A piece's own marks are not filled in again.
                    FillInCase{"%1 and %2", {"100%2", "x", ""}, "100%2 and x"},
                    // A mark beyond the pieces, or no mark at all, stays as written.
                    FillInCase{"%1 of %4 at 30%", {"a", "b", "c"}, "a of %4 at 30%"},
                    FillInCase{"%", {}, "%"}));

} // namespace
