// Deals the quote book's tests save: a plain engagement to hang them on, a table of deals with
// what each works out to, and a deal's figures as text to compare.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Deal.h"
#include "QuoteDeal.h"
#include "QuoteSamples.h"

#ifndef ASSERT_OK
// For a result that carries a value: its message sits in Status. ASSERT_TRUE returns on failure,
// so this fits only functions returning void.
#define ASSERT_OK(result) ASSERT_TRUE((result).Ok()) << (result).Status.Message.toStdString()
#endif
#ifndef ASSERT_STATUS_OK
#define ASSERT_STATUS_OK(status) ASSERT_TRUE((status).Ok()) << (status).Message.toStdString()
#endif

// An engagement whose gross fee is `fee` in `currency` (a nett calculation: the commission comes
// out of the fee), 10 % commission, nobody registered for VAT.
inline Quote PlainQuote(int n, RateValue fee, const char* currency) {
    Quote quote = SampleQuote(n, fee);
    quote.Inputs.CalculationType = ctNett;
    quote.Inputs.CommissionRate = 10;
    quote.Inputs.ArtisteVatRegistered = false;
    quote.Inputs.AgentVatRegistered = false;
    // The results must be worked out again once the inputs above have changed: 1000 at 10 % gives
    // a commission of 100 and leaves 900.
    quote.Results = CalculateFees(quote.Inputs);
    quote.CurrencyCode = QString::fromLatin1(currency);
    quote.Deal.Currency = currency;
    return quote;
}

// Every figure of a worked deal, as text that gtest shows where two differ.
inline std::string FiguresText(const DealFigures& f) {
    const int d = f.Digits;
    std::string text;
    const auto add = [&](const char* name, MinorAmount amount, int digits) {
        text += std::string(name) + "=" + MinorAmountText(amount, digits) + " ";
    };
    add("E", f.Expenses, d);
    add("EV", f.ExpensesVat, d);
    add("EC", f.ExpensesCommission, d);
    add("ECV", f.ExpensesCommissionVat, d);
    for (const MinorAmount w : f.Withholdings)
        add("Wi", w, d);
    add("W", f.Withholding, d);
    add("I", f.InvoiceTotal, d);
    add("P", f.ClientPays, d);
    add("cost", f.ClientCost, d);
    add("A", f.AgencyTotal, d);
    add("D", f.ArtisteDue, d);
    // A part the deal doesn't have adds nothing, so a missing deposit still differs from a deposit
    // of nought.
    for (const auto& [name, part] : {std::pair{"dep", f.Deposit}, std::pair{"bal", f.Balance}})
        if (part) {
            add(name, part->Amount, d);
            add("w", part->Withholding, d);
            add("pay", part->Payable, d);
        }
    if (f.Base) {
        // Base amounts use their own number of decimals, since the base currency can differ from
        // the deal's in that.
        add("baseI", f.Base->InvoiceTotal, f.Base->Digits);
        add("baseW", f.Base->Withholding, f.Base->Digits);
        add("baseP", f.Base->ClientPays, f.Base->Digits);
        add("baseA", f.Base->AgencyTotal, f.Base->Digits);
        add("baseD", f.Base->ArtisteDue, f.Base->Digits);
    }
    return text;
}

struct DealCase {
    const char* name;
    // In whole units of the currency, unlike the deal's amounts, which are in its smallest: a fee
    // of 1000 beside an expense of 20000 is 1000.00 and 200.00.
    RateValue fee;
    const char* currency;
    Deal deal;
    // What the deal must work out to, in the currency's decimals: the withholding, the invoice
    // total and what is due to the artiste.
    const char* withholding;
    // Fee plus expenses: 1000 + 200 + 150.50 = 1350.50 in the first case.
    const char* invoiceTotal;
    // Invoice total less the withholding and the agency's share: 1200 - 240 - 100 = 860 in the
    // second case. Net of tax, the withholding isn't taken from the artiste: 1000 - 100 = 900, and
    // it is grossed up, 158.25 / 0.84175 = 188.00.
    const char* artisteDue;
};

// Rates are in ten-thousandths of a percent, so 200000 is 20 %. Without a threshold it applies to
// small amounts too.
inline const DealWithholding Feu{"UK FEU", 200000, std::nullopt, WithholdingBase::FeeAndExpenses};
// 158250 is 15.825 %. The threshold of 250.00 must be exceeded: a fee of 250 has nothing withheld,
// while 250.01 is withheld on in full, 250.01 × 0.15825 = 39.56.
inline const DealWithholding German{"Germany §50a", 158250, 25000, WithholdingBase::Fee};

inline Deal MakeDeal(const char* currency, std::vector<DealExpense> expenses = {},
                     std::vector<DealWithholding> withholdings = {}, bool netOfTax = false,
                     std::optional<DealDeposit> deposit = std::nullopt,
                     std::optional<DealExchange> exchange = std::nullopt) {
    Deal deal;
    deal.Currency = currency;
    deal.Expenses = std::move(expenses);
    deal.Withholdings = std::move(withholdings);
    deal.NetOfTax = netOfTax;
    // In the cases below neither a deposit nor an exchange rate alters the totals checked: with
    // either alone, a fee of 1000 still leaves 900.00.
    deal.Deposit = std::move(deposit);
    deal.Exchange = std::move(exchange);
    return deal;
}

// Tests pick cases by position, 0 for a deal with expense lines and 1 for a GBP deal, so new cases
// belong at the end.
inline std::vector<DealCase> DealCases() {
    // The scale of an amount follows the currency's decimals: 5000 is 5000 JPY, but 12345 is
    // 12.345 BHD. A negative fee turns the signs: 20 % of -1200 is -240, leaving -1200 + 240 + 120
    // = -840.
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
