/*
 * Turns a quote's deal into CSV cells in two shapes: one run of totals to follow the quote's own
 * cells, and separate rows for its expenses and withholdings. The totals come from a single walk,
 * EachTotal, which hands each amount to a callback; one caller builds cells from it and the other
 * appends text straight to a line, so both keep the same order. Nothing worked out is stored:
 * WorkOutQuoteDeal runs afresh on each call, and a deal it rejects still fills its full width of
 * cells. Headings and cells are matched by position alone.
 */
#include "DealCsv.h"

#include "CsvField.h"
#include "QuoteDeal.h"
#include "QuoteDealColumns.h"

namespace {

// The flag beside the text is true for amounts and rates and false for words, and empty cells
// carry it too. With 2 digits, an amount of 12345 reads 123.45.
CsvCell AmountCell(MinorAmount amount, int digits) {
    return {QString::fromStdString(MinorAmountText(amount, digits)), true};
}

CsvCell YesNo(bool yes) {
    return {yes ? QStringLiteral("Yes") : QStringLiteral("No"), false};
}

// The totals' headings, the instalments' and the base currency's after the deal's own.
constexpr const char* TotalHeadings[] = {
    "Expenses",
    "Expenses VAT",
    "Commission on expenses",
    "Commission on expenses VAT",
    "Withholding",
    "Invoice total",
    "Client pays",
    "Client cost",
    "Agency total",
    "Artiste due",
    "Deposit",
    "Deposit withholding",
    "Deposit payable",
    "Balance",
    "Balance withholding",
    "Balance payable",
    "Base invoice total",
    "Base withholding",
    "Base client pays",
    "Base agency total",
    "Base artiste due",
    "Deal problem",
};
// 22 headings: 10 for the deal, 3 for each of the two instalments, 5 for the base currency and the
// problem last. EachTotal must make 21 calls on every path, or later cells slide under the wrong
// headings.
constexpr std::size_t TotalCount = std::size(TotalHeadings);

// Calls `cell` with each total but the last, an amount and its digits or none for an empty cell;
// returns the problem of a deal that can't be worked out (every amount none then), or empty.
template <typename Cell> std::string EachTotal(const Quote& quote, Cell&& cell) {
    DealFigures figures;
    if (std::string problem = WorkOutQuoteDeal(quote, figures); !problem.empty()) {
        for (std::size_t i = 0; i + 1 < TotalCount; ++i)
            cell(nullptr, 0);
        return problem;
    }
    const int digits = figures.Digits;
    // This order is that of the first ten headings; a figure added here needs its heading at the
    // same place, and the other way round.
    for (const MinorAmount amount :
         {figures.Expenses, figures.ExpensesVat, figures.ExpensesCommission,
          figures.ExpensesCommissionVat, figures.Withholding, figures.InvoiceTotal,
          figures.ClientPays, figures.ClientCost, figures.AgencyTotal, figures.ArtisteDue})
        cell(&amount, digits);
    for (const std::optional<DealInstalment>* instalment : {&figures.Deposit, &figures.Balance}) {
        // A deal without this instalment still takes up its three columns, so that the balance and
        // base amounts stay in place.
        if (!*instalment) {
            for (int i = 0; i < 3; ++i)
                cell(nullptr, 0);
            continue;
        }
        for (const MinorAmount amount :
             {(*instalment)->Amount, (*instalment)->Withholding, (*instalment)->Payable})
            cell(&amount, digits);
    }
    if (figures.Base) {
        const DealBaseFigures& base = *figures.Base;
        // Base amounts are written with the base currency's own digits, which may differ from
        // those of the deal's currency.
        for (const MinorAmount amount : {base.InvoiceTotal, base.Withholding, base.ClientPays,
                                         base.AgencyTotal, base.ArtisteDue})
            cell(&amount, base.Digits);
    } else {
        for (int i = 0; i < 5; ++i)
            cell(nullptr, 0);
    }
    return {};
}

} // namespace

const std::vector<QString>& DealTotalHeadings() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<QString> headings = [] {
        std::vector<QString> names;
        for (const char* heading : TotalHeadings)
            names.push_back(QString::fromLatin1(heading));
        return names;
    }();
    return headings;
}

std::vector<CsvCell> DealTotalCells(const Quote& quote) {
    std::vector<CsvCell> cells;
    cells.reserve(TotalCount);
    const std::string problem = EachTotal(quote, [&](const MinorAmount* amount, int digits) {
        // A null amount becomes an empty cell still flagged as a number, unlike a zero, which is
        // written out.
        cells.push_back(amount ? AmountCell(*amount, digits) : CsvCell{{}, true});
    });
    cells.push_back({QString::fromStdString(problem), false});
    return cells;
}

void AppendDealTotalCells(std::string& line, const Quote& quote) {
    const std::string problem = EachTotal(quote, [&](const MinorAmount* amount, int digits) {
        // The comma comes before each cell, so the line must already hold the quote's own cells,
        // without a comma at its end.
        line += ',';
        if (amount) {
            // The amount is written into a buffer on the stack and appended by the length
            // returned, with no QString made for each cell as in DealTotalCells.
            char text[kMaxMinorAmountChars];
            line.append(text, WriteMinorAmount(text, *amount, digits));
        }
    });
    line += ',';
    AppendCsvField(line, problem, true);
}

const std::vector<QString>& DealLineHeadings() {
    static const std::vector<QString> headings{
        QStringLiteral("Identifier"),
        QStringLiteral("Kind"),
        QStringLiteral("Label"),
        QStringLiteral("Amount"),
        QStringLiteral("Rate"),
        QStringLiteral("Commissionable"),
        QStringLiteral("Withholding applies"),
        QStringLiteral("Threshold"),
        QStringLiteral("Base"),
        QStringLiteral("Currency"),
        QStringLiteral("Worked amount"),
    };
    return headings;
}

std::vector<std::vector<CsvCell>> DealLineRows(const Quote& quote) {
    std::vector<std::vector<CsvCell>> rows;
    const Deal& deal = quote.Deal;
    if (deal.Expenses.empty() && deal.Withholdings.empty())
        return rows;
    // Taken from the quote and not from the figures, because expense amounts are written even when
    // the deal can't be worked out and the figures hold nothing usable.
    const int digits = QuoteCurrencyDigits(quote);
    DealFigures figures;
    // The withholdings' amounts are left empty for a deal that can't be worked out.
    const bool worked = WorkOutQuoteDeal(quote, figures).empty();
    const CsvCell id{quote.Id, false};
    const CsvCell currency{quote.CurrencyCode, false};
    const CsvCell none{{}, true};
    // An expense needs no working out, so its amount stands under both "Amount" and "Worked
    // amount". Rate, threshold and base don't apply to it and stay empty, yet each row keeps all
    // 11 cells.
    for (const DealExpense& expense : deal.Expenses)
        rows.push_back({id,
                        {QStringLiteral("Expense"), false},
                        {QString::fromStdString(expense.Label), false},
                        AmountCell(expense.Amount, digits),
                        none,
                        YesNo(expense.Commissionable),
                        YesNo(expense.WithholdingApplies),
                        none,
                        {{}, false},
                        currency,
                        AmountCell(expense.Amount, digits)});
    // The index ties each withholding to its worked amount, so figures.Withholdings must keep the
    // deal's order. Where the deal failed or has no figure at that index, the last cell is left
    // empty and the row is still written.
    for (std::size_t i = 0; i < deal.Withholdings.size(); ++i) {
        const DealWithholding& withholding = deal.Withholdings[i];
        rows.push_back(
            {id,
             {QStringLiteral("Withholding"), false},
             {QString::fromStdString(withholding.Label), false},
             none,
             {ExactRateText(withholding.Rate, 4), true},
             {{}, false},
             {{}, false},
             withholding.Threshold ? AmountCell(*withholding.Threshold, digits) : none,
             {withholding.Base == WithholdingBase::FeeAndExpenses ? QStringLiteral("Fee+expenses")
                                                                  : QStringLiteral("Fee"),
              false},
             currency,
             worked && i < figures.Withholdings.size()
                 ? AmountCell(figures.Withholdings[i], figures.Digits)
                 : none});
    }
    return rows;
}
