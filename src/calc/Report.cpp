/*
 * Turns a calculation's results into report text in the user's language, and amounts into money
 * text. GetReportLines takes the label and amount pairs from LabelledAmounts, translates each
 * label, formats each amount and has ReportLine put the two together; JoinReportLines makes one
 * text of the lines. An amount first becomes a plain number text, which the locale then turns into
 * money.
 */
#include "Report.h"

#include <array>
#include <utility>

#include "Catalog.h"
#include "LocaleServices.h"
#include "SysUtils.h"
#include "Translatable.h"

namespace {

const char* const kBothRegisteredNote = QT_TRANSLATE_NOOP(
    "Report", "VAT has been ignored as Agent and Artiste are both VAT registered.");

} // namespace

std::string ReportLine(std::string_view label, std::string_view money) {
    // One pattern for every line, so that a language can set its own spacing ("Label : 12 €").
    return FillIn(language::translate("Report", "%1: %2"), {label, money});
}

std::array<std::pair<const char*, MoneyAmount>, 7>
LabelledAmounts(const CalculationResults& results) {
    // The labels are only marked for translation here, and GetReportLines translates them. Batch
    // rows write their amounts in this order too, so moving an entry moves a CSV column.
    return {{
        {QT_TRANSLATE_NOOP("Report", "Gross Fee"), results.GrossFee},
        {QT_TRANSLATE_NOOP("Report", "Gross Fee VAT"), results.GrossFeeVat},
        {QT_TRANSLATE_NOOP("Report", "Total Fee"), results.TotalFee},
        {QT_TRANSLATE_NOOP("Report", "Commission"), results.Commission},
        {QT_TRANSLATE_NOOP("Report", "Commission VAT"), results.CommissionVat},
        {QT_TRANSLATE_NOOP("Report", "Total Commission"), results.TotalCommission},
        {QT_TRANSLATE_NOOP("Report", "Nett Fee"), results.NettFee},
    }};
}

std::vector<std::string> GetReportLines(const CalculationInputs& inputs,
                                        const CalculationResults& results) {
    std::vector<std::string> lines;
    // Room for the note, the blank line and the seven amounts.
    lines.reserve(9);
    if (inputs.ArtisteVatRegistered && inputs.AgentVatRegistered) {
        lines.emplace_back(language::translate("Report", kBothRegisteredNote));
        lines.emplace_back(" ");
    }
    for (const auto& [label, amount] : LabelledAmounts(results))
        lines.push_back(ReportLine(language::translate("Report", label), FormatAmount(amount)));
    return lines;
}

std::string FormatAmount(MoneyAmount amount) {
    return FormatAmount(amount, *UserLocale());
}

std::string FormatAmount(MoneyAmount amount, const LocaleServices& locale) {
    // 12139625 becomes 1213.9625 here; how many decimals the money text shows is left to the
    // locale.
    const RateValue units = static_cast<RateValue>(amount) / 10000;
    // Always a full stop: the locale's formatter reads only that, whatever the user's own
    // decimal separator, and puts the locale's separator into the money text itself.
    std::string number = FloatToStrGeneral(units, 15, ".");
    // A locale that refuses the number gives no text, and the plain number is returned instead.
    if (auto money = locale.CurrencyFormat(number))
        return std::move(*money);
    return number;
}

std::string GetCurrency(std::string_view numberText) {
    if (auto money = UserLocale()->CurrencyFormat(numberText))
        return std::move(*money);
    // The view is copied into a string of its own, so the result doesn't depend on the caller's
    // text.
    return std::string(numberText);
}

std::string GetCurrencySymbol() {
    return UserLocale()->CurrencySymbol();
}

std::string JoinReportLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes before every line but the first, so none trails and an empty list gives
        // an empty text.
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}
