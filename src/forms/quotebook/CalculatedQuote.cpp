// A calculation made into a quote, and the notes shown when a reopened one differs from today's.
#include "CalculatedQuote.h"

#include <QCoreApplication>

#include "DealReading.h"
#include "Dialogs.h"
#include "ExactNumber.h"
#include "LocaleServices.h"
#include "Report.h"

namespace {

// The amounts' labels as the report gives them, for the message to name in the user's language.
[[maybe_unused]] constexpr const char* AmountLabels[] = {
    QT_TRANSLATE_NOOP("CalculatedQuote", "Gross Fee"),
    QT_TRANSLATE_NOOP("CalculatedQuote", "Gross Fee VAT"),
    QT_TRANSLATE_NOOP("CalculatedQuote", "Total Fee"),
    QT_TRANSLATE_NOOP("CalculatedQuote", "Commission"),
    QT_TRANSLATE_NOOP("CalculatedQuote", "Commission VAT"),
    QT_TRANSLATE_NOOP("CalculatedQuote", "Total Commission"),
    QT_TRANSLATE_NOOP("CalculatedQuote", "Nett Fee"),
};

} // namespace

// The currency and locale are those of the user's settings at the time of the call; neither is
// taken from the inputs or results.
Quote CalculatedQuote(const CalculationInputs& inputs, const CalculationResults& results,
                      const QuoteInputTexts& texts) {
    const auto locale = UserLocale();
    Quote quote;
    quote.Inputs = inputs;
    quote.Results = results;
    quote.InputTexts = texts;
    quote.CurrencyCode = QString::fromStdString(locale->CurrencyCode());
    quote.Locale = QString::fromStdString(locale->MoneyLocaleName());
    return quote;
}

Quote CalculatedQuote(const CalculationInputs& inputs, const CalculationResults& results,
                      const QuoteInputTexts& texts, const Deal& deal) {
    Quote quote = CalculatedQuote(inputs, results, texts);
    quote.Deal = deal;
    // A deal without terms in the default currency keeps the code from the regional settings. If
    // the default were USD, such a deal in USD would keep that code, while one in EUR would be
    // marked EUR.
    if (HasDealTerms(deal) || deal.Currency != DefaultCurrency())
        quote.CurrencyCode = QString::fromStdString(deal.Currency);
    return quote;
}

void SayReopenedCurrency(const Quote& quote) {
    const QString userCurrency = QString::fromStdString(UserLocale()->CurrencyCode());
    // Quotes without a code, or in the user's own currency, pass in silence. Where the settings
    // give no currency, any quote with a code brings up the message, without the part in brackets.
    if (!quote.CurrencyCode.isEmpty() && quote.CurrencyCode != userCurrency)
        classic::MessageDlg(
            QCoreApplication::translate("CalculatedQuote",
                                        "This quote was made in %1. Its figures now show in the "
                                        "currency of your regional settings%2.")
                .arg(quote.CurrencyCode, userCurrency.isEmpty()
                                             ? QString()
                                             : QStringLiteral(" (%1)").arg(userCurrency)),
            classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
}

void SayReopenedFigures(const Quote& saved, const Quote& now) {
    // Only the results decide: a change of currency alone doesn't bring up the warning.
    if (now.Results == saved.Results)
        return;
    QString both;
    // Exact, with the currencies: a difference may lie below the money's decimals.
    const auto then = LabelledAmounts(saved.Results);
    // Paired with the saved amounts by index, so both lists must have the same length and order.
    const auto current = LabelledAmounts(now.Results);
    // Once anything differs, the whole list is shown, unchanged amounts included. Labels are
    // translated by their text, so one that isn't among AmountLabels would appear untranslated.
    for (std::size_t i = 0; i < then.size(); ++i)
        both += QCoreApplication::translate("CalculatedQuote", "\n%1: saved %2 %3, now %4 %5")
                    .arg(QCoreApplication::translate("CalculatedQuote", then[i].first),
                         AmountText(then[i].second), saved.CurrencyCode,
                         AmountText(current[i].second), now.CurrencyCode);
    classic::MessageDlg(QCoreApplication::translate("CalculatedQuote",
                                                    "The figures calculated now differ from "
                                                    "those saved with this quote:%1")
                            .arg(both),
                        classic::TMsgDlgType::mtWarning, classic::mbOK, 0);
}
