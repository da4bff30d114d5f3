/*
 * Writes one engagement's results, and the deal around them, as CSV, TSV, JSON or report text.
 * FormatEngagement picks the form: both table forms share Table and differ only in separator and
 * line end, JSON nests the deal as an object, and text strings the report's lines together.
 * AmountKeys and LabelledAmounts are walked side by side by index, so their orders must agree.
 * DealColumns fixes the order of the deal's table columns, while JSON names its fields separately,
 * so a new figure has to be added in both places.
 */
#include "EngagementOutput.h"

#include <nlohmann/json.hpp>

#include "DealText.h"
#include "EngagementText.h"
#include "PlainAmount.h"
#include "Report.h"

namespace {

// The names and the amounts as two rows, the deal's after the seven when it was asked for.
std::string Table(const CalculationResults& results, const DealOutput& deal, char separator,
                  const char* lineEnd) {
    // Both rows grow in the same loops, a separator to each at the same moment, so that a name and
    // its amount can't drift into different columns.
    std::string names, amounts;
    const auto& keys = AmountKeys();
    const auto labelled = LabelledAmounts(results);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            names += separator;
            amounts += separator;
        }
        names += keys[i];
        AppendPlainAmount(amounts, labelled[i].second);
    }
    if (deal.Asked) {
        for (const DealColumn& column : DealColumns(deal.Figures)) {
            names += separator;
            names += column.Name;
            amounts += separator;
            // A missing amount leaves its cell empty but keeps the separator. A deal that was
            // asked for therefore has 7 + 21 = 28 columns, with or without a deposit or a rate.
            if (column.Amount)
                AppendMinorAmount(amounts, *column.Amount, column.Digits);
        }
    }
    names += lineEnd;
    names += amounts;
    names += lineEnd;
    return names;
}

// Amounts go out as strings, so a JSON reader can't round them through floating point.
nlohmann::ordered_json Instalment(const DealInstalment& i, int digits) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["amount"] = MinorAmountText(i.Amount, digits);
    object["withholding"] = MinorAmountText(i.Withholding, digits);
    object["payable"] = MinorAmountText(i.Payable, digits);
    return object;
}

nlohmann::ordered_json DealObject(const DealOutput& deal) {
    const DealFigures& f = deal.Figures;
    // The decimals of the deal's own currency; the base figures further down carry their own in
    // b.Digits, as the two currencies may differ.
    const int d = f.Digits;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["currency"] = deal.TheDeal.Currency;
    object["expenses"] = MinorAmountText(f.Expenses, d);
    object["expenses_vat"] = MinorAmountText(f.ExpensesVat, d);
    object["expenses_commission"] = MinorAmountText(f.ExpensesCommission, d);
    object["expenses_commission_vat"] = MinorAmountText(f.ExpensesCommissionVat, d);
    object["withholding"] = MinorAmountText(f.Withholding, d);
    object["invoice_total"] = MinorAmountText(f.InvoiceTotal, d);
    object["client_pays"] = MinorAmountText(f.ClientPays, d);
    object["client_cost"] = MinorAmountText(f.ClientCost, d);
    object["agency_total"] = MinorAmountText(f.AgencyTotal, d);
    object["artiste_due"] = MinorAmountText(f.ArtisteDue, d);
    // Only the deposit is tested, yet the balance is read too: whoever fills DealFigures must set
    // both or neither. Without them the two keys are absent, not null.
    if (f.Deposit) {
        object["deposit"] = Instalment(*f.Deposit, d);
        object["balance"] = Instalment(*f.Balance, d);
    }
    // Base figures need the deal's Exchange, which is read here without a test, so Figures must
    // have been worked out from this same deal.
    if (f.Base) {
        const DealBaseFigures& b = *f.Base;
        nlohmann::ordered_json base = nlohmann::ordered_json::object();
        base["currency"] = deal.TheDeal.Exchange->BaseCurrency;
        base["invoice_total"] = MinorAmountText(b.InvoiceTotal, b.Digits);
        base["withholding"] = MinorAmountText(b.Withholding, b.Digits);
        base["client_pays"] = MinorAmountText(b.ClientPays, b.Digits);
        base["agency_total"] = MinorAmountText(b.AgencyTotal, b.Digits);
        base["artiste_due"] = MinorAmountText(b.ArtisteDue, b.Digits);
        object["base"] = std::move(base);
    }
    return object;
}

// The deal's lines under the report's seven, as the window shows them.
void AppendDealLines(std::string& text, const DealOutput& deal) {
    for (const std::string& line : DealReportLines(deal.TheDeal, deal.Figures)) {
        text += line;
        text += '\n';
    }
}

} // namespace

std::array<DealColumn, kDealColumnCount> DealColumns(const DealFigures& f) {
    const int d = f.Digits;
    // Zero is only a filler: without base figures the five columns that use it have no amount to
    // write.
    const int b = f.Base ? f.Base->Digits : 0;
    // Picks one member out of an instalment, or gives nothing when there is none; it serves the
    // deposit and the balance alike.
    const auto deposit = [&](MinorAmount DealInstalment::*field, const auto& instalment) {
        return instalment ? std::optional<MinorAmount>((*instalment).*field) : std::nullopt;
    };
    const auto base = [&](MinorAmount DealBaseFigures::*field) {
        return f.Base ? std::optional<MinorAmount>((*f.Base).*field) : std::nullopt;
    };
    // The size is fixed by kDealColumnCount: ten figures, three each for deposit and balance, and
    // five in the base currency make 21. A column added here needs the constant raised, and its
    // place decides where it stands in the tables.
    return {{
        {"expenses_total", f.Expenses, d},
        {"expenses_vat", f.ExpensesVat, d},
        {"expenses_commission", f.ExpensesCommission, d},
        {"expenses_commission_vat", f.ExpensesCommissionVat, d},
        {"withholding", f.Withholding, d},
        {"invoice_total", f.InvoiceTotal, d},
        {"client_pays", f.ClientPays, d},
        {"client_cost", f.ClientCost, d},
        {"agency_total", f.AgencyTotal, d},
        {"artiste_due", f.ArtisteDue, d},
        {"deposit_amount", deposit(&DealInstalment::Amount, f.Deposit), d},
        {"deposit_withholding", deposit(&DealInstalment::Withholding, f.Deposit), d},
        {"deposit_payable", deposit(&DealInstalment::Payable, f.Deposit), d},
        {"balance_amount", deposit(&DealInstalment::Amount, f.Balance), d},
        {"balance_withholding", deposit(&DealInstalment::Withholding, f.Balance), d},
        {"balance_payable", deposit(&DealInstalment::Payable, f.Balance), d},
        {"base_invoice_total", base(&DealBaseFigures::InvoiceTotal), b},
        {"base_withholding", base(&DealBaseFigures::Withholding), b},
        {"base_client_pays", base(&DealBaseFigures::ClientPays), b},
        {"base_agency_total", base(&DealBaseFigures::AgencyTotal), b},
        {"base_artiste_due", base(&DealBaseFigures::ArtisteDue), b},
    }};
}

std::string FormatEngagement(const CalculationInputs& inputs, const CalculationResults& results,
                             const DealOutput& deal, OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return Table(results, deal, ',', "\r\n");
    case OutputFormat::Tsv:
        return Table(results, deal, '\t', "\n");
    case OutputFormat::Json: {
        // ordered_json keeps the keys in the order they are added, where the plain json type would
        // sort them by name.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        const auto& keys = AmountKeys();
        const auto labelled = LabelledAmounts(results);
        for (std::size_t i = 0; i < keys.size(); ++i)
            object[keys[i]] = PlainAmountText(labelled[i].second);
        object["deal"] = DealObject(deal);
        return object.dump(2) + '\n';
    }
    // Text leaves the switch and is built below it, so the function ends in a return whatever the
    // format.
    case OutputFormat::Text:
        break;
    }
    std::string text;
    for (const std::string& line : GetReportLines(inputs, results)) {
        text += line;
        text += '\n';
    }
    if (deal.Asked)
        AppendDealLines(text, deal);
    return text;
}
