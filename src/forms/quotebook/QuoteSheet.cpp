#include "QuoteSheet.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

#include "LocaleServices.h"
#include "PaperSize.h"
#include "Report.h"

namespace {

QString Escaped(const QString& text) {
    // Line breaks of an address or of the notes stay line breaks.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString Row(const QString& label, const QString& value) {
    return QStringLiteral(
               "<tr><td class=\"label\" width=\"40%\">%1</td><td dir=\"auto\">%2</td></tr>")
        .arg(label.toHtmlEscaped(), Escaped(value));
}

QString DateText(QDate date) {
    return date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
}

QString RateText(bool applies, const QString& typed) {
    return applies ? typed + QStringLiteral(" %") : QStringLiteral("Not registered");
}

// The notes as plain paragraphs, a line each: laid out one by one and broken over pages where
// a paragraph of 10 MB in rich text took seconds to parse and would not break.
void AppendNotes(QTextDocument& document, const QString& notes) {
    if (notes.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat text;
    text.setFontFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    text.setFontPointSize(12);
    QTextBlockFormat paragraph;
    cursor.beginEditBlock();
    const QStringList lines = notes.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // As dir="auto": each paragraph takes the direction of its first strong letter.
        paragraph.setLayoutDirection(line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        cursor.insertBlock(paragraph, text);
        cursor.insertText(line);
    }
    cursor.endEditBlock();
}

} // namespace

std::shared_ptr<const LocaleServices> QuoteMoneyLocale(const Quote& quote) {
    const auto user = UserLocale();
    if (quote.Locale.isEmpty() ||
        quote.CurrencyCode == QString::fromStdString(user->CurrencyCode()))
        return user;
    auto own = MakeLocale(quote.Locale.toStdString());
    return own->CurrencyCode() == quote.CurrencyCode.toStdString() ? own : user;
}

QString QuoteSheetHtml(const Quote& quote, const AgencyDetails& agency, QDate issued) {
    const auto money = QuoteMoneyLocale(quote);
    const auto amount = [&](MoneyAmount value) {
        return QString::fromStdString(FormatAmount(value, *money));
    };
    const CalculationInputs& in = quote.Inputs;
    const bool gross = in.CalculationType == ctGross;

    QString html =
        QStringLiteral("<html><head><style>"
                       "body { font-family: 'DejaVu Sans', sans-serif; font-size: 12pt; }"
                       "h1 { font-size: 20pt; margin: 12pt 0 6pt 0; }"
                       "td { padding: 2pt 12pt 2pt 0; vertical-align: top; }"
                       "td.label { color: #333333; }"
                       "td.amount { text-align: right; }"
                       ".agency { font-size: 12pt; font-weight: bold; }"
                       "</style></head><body>");
    html += QStringLiteral("<p class=\"agency\" dir=\"auto\">%1</p>").arg(Escaped(agency.Name));
    QStringList contact;
    for (const QString& part : {agency.Address, agency.Telephone, agency.Email})
        if (!part.isEmpty())
            contact << Escaped(part);
    if (!agency.VatNumber.isEmpty())
        contact << QStringLiteral("VAT number: ") + Escaped(agency.VatNumber);
    html += QStringLiteral("<p dir=\"auto\">%1</p>").arg(contact.join(QStringLiteral("<br>")));

    html +=
        QStringLiteral("<h1>Quote</h1><table width=\"100%\" cellpadding=\"3\" cellspacing=\"0\">");
    html += Row(QStringLiteral("Reference"), quote.Reference);
    html += Row(QStringLiteral("Date issued"), DateText(issued));
    html += Row(QStringLiteral("Artiste"), quote.Artiste);
    html += Row(QStringLiteral("Client"), quote.Client);
    html += Row(QStringLiteral("Venue"), quote.Venue);
    html += Row(QStringLiteral("Engagement date"), DateText(quote.EngagementDate));
    html += QStringLiteral(
        "</table><h2>Calculation</h2><table width=\"100%\" cellpadding=\"3\" cellspacing=\"0\">");
    html += Row(QStringLiteral("Calculation type"), CalculationTypeName(quote));
    html += Row(QStringLiteral("Agency commission rate"),
                quote.InputTexts.CommissionRate + QStringLiteral(" %"));
    html += Row(QStringLiteral("Artiste VAT"),
                RateText(in.ArtisteVatRegistered, quote.InputTexts.ArtisteVatRate));
    html += Row(QStringLiteral("Agent VAT"),
                RateText(in.AgentVatRegistered, quote.InputTexts.AgentVatRate));
    if (gross && in.RoundUp)
        html += Row(QStringLiteral("Gross fee rounded up to a multiple of"),
                    amount(static_cast<MoneyAmount>(in.RoundUpStep) * 10000));
    html += QStringLiteral("</table><h2>Amounts (%1)</h2><table width=\"75%\" cellpadding=\"3\" "
                           "cellspacing=\"0\">")
                .arg(quote.CurrencyCode.toHtmlEscaped());
    for (const auto& [label, value] : LabelledAmounts(quote.Results))
        html +=
            QStringLiteral(
                "<tr><td class=\"label\" width=\"55%\">%1</td><td class=\"amount\">%2</td></tr>")
                .arg(QLatin1String(label), amount(value).toHtmlEscaped());
    html += QStringLiteral("</table>");
    if (in.ArtisteVatRegistered && in.AgentVatRegistered)
        html += QStringLiteral(
            "<p>VAT has been ignored as Agent and Artiste are both VAT registered.</p>");
    if (!quote.Notes.isEmpty())
        html += QStringLiteral("<h2>Notes</h2>");
    return html + QStringLiteral("</body></html>");
}

QPageSize LocalePaperSize() {
    return QPageSize(platform::LocalePaperIsLetter() ? QPageSize::Letter : QPageSize::A4);
}

SheetOutcome PaintQuoteSheet(QPagedPaintDevice& device, const Quote& quote,
                             const AgencyDetails& agency, QDate issued,
                             const SheetProgress& progress, QString* error) {
    QTextDocument document;
    document.setHtml(QuoteSheetHtml(quote, agency, issued));
    AppendNotes(document, quote.Notes);
    return PaintPagedDocument(device, document, progress, error);
}

SheetOutcome SaveQuoteSheetPdf(const QString& path, const Quote& quote, const AgencyDetails& agency,
                               QDate issued, const SheetProgress& progress, QString* error) {
    return SavePagedPdf(
        path, LocalePaperSize(), QStringLiteral("Quote ") + quote.Reference,
        [&](QPagedPaintDevice& device) {
            return PaintQuoteSheet(device, quote, agency, issued, progress, error);
        },
        error);
}
