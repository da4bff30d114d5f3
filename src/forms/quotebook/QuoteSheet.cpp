/*
 * Turns a quote into a printable document: HTML for the agency, names, rates and amounts, then the
 * notes as plain paragraphs after it. Saving a PDF hands a painting callback to SavePagedPdf; that
 * callback runs PaintQuoteSheet, which builds the HTML, appends the notes and passes the document
 * on to PaintPagedDocument. Words and dates follow the DocumentLanguage given, while money follows
 * the locale that QuoteMoneyLocale picks for the quote, so the two can differ on one sheet.
 */
#include "QuoteSheet.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

#include "LocaleServices.h"
#include "PaperSize.h"
#include "Report.h"

namespace {

// Escapes first and adds the tags after, or the tags would be escaped too: "A\n<B>" becomes
// "A<br>&lt;B&gt;".
QString Escaped(const QString& text) {
    // Line breaks of an address or of the notes stay line breaks.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Takes raw text for both cells and escapes it here, so callers must not escape it first. Both
// values go into one arg call, which fills them in a single pass: a "%2" typed in a reference
// stays as typed.
QString Row(const QString& label, const QString& value) {
    return QStringLiteral(
               "<tr><td class=\"label\" width=\"40%\">%1</td><td dir=\"auto\">%2</td></tr>")
        .arg(label.toHtmlEscaped(), Escaped(value));
}

// The sheet's texts in its language.
QString Say(const DocumentLanguage& language, const char* source) {
    // The context has to be the one the QT_TRANSLATE_NOOP marks in this file use, or the lookup
    // finds no translation.
    return language.translate("QuoteSheet", source);
}

// The report's amounts under the sheet's words for them: the report's own labels head the CSV's
// columns and stay as they are.
QString AmountLabel(const DocumentLanguage& language, const char* label) {
    // Each entry must match a report label letter for letter. The marks put the words among the
    // texts to translate, which a label arriving at run time can't do.
    static const char* const labels[] = {
        QT_TRANSLATE_NOOP("QuoteSheet", "Gross Fee"),
        QT_TRANSLATE_NOOP("QuoteSheet", "Gross Fee VAT"),
        QT_TRANSLATE_NOOP("QuoteSheet", "Total Fee"),
        QT_TRANSLATE_NOOP("QuoteSheet", "Commission"),
        QT_TRANSLATE_NOOP("QuoteSheet", "Commission VAT"),
        QT_TRANSLATE_NOOP("QuoteSheet", "Total Commission"),
        QT_TRANSLATE_NOOP("QuoteSheet", "Nett Fee"),
    };
    // Compared by content, since equal texts from two source files needn't share an address.
    for (const char* known : labels)
        if (qstrcmp(known, label) == 0)
            return Say(language, known);
    // A label missing from the table is still shown, untranslated, rather than leaving its amount
    // unnamed.
    return QLatin1String(label);
}

// The notes as plain paragraphs, a line each: laid out one by one and broken over pages where
// a paragraph of 10 MB in rich text took seconds to parse and would not break.
void AppendNotes(QTextDocument& document, const QString& notes) {
    // Adds no blank paragraph when there are no notes; QuoteSheetHtml leaves out their heading in
    // the same case.
    if (notes.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // Repeats the font and size of the HTML's body rule, as text inserted through a cursor doesn't
    // pass through that style sheet. Change both together.
    QTextCharFormat text;
    text.setFontFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    text.setFontPointSize(12);
    QTextBlockFormat paragraph;
    // Groups the insertions into one edit, so that the document isn't brought up to date after
    // every line.
    cursor.beginEditBlock();
    // Empty parts are kept, so blank lines survive: "a\n\nb" gives three paragraphs, the middle
    // one empty.
    const QStringList lines = notes.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // As dir="auto": each paragraph takes the direction of its first strong letter.
        paragraph.setLayoutDirection(line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        // The block comes before its text, so the first line starts a paragraph of its own instead
        // of running on from the heading.
        cursor.insertBlock(paragraph, text);
        cursor.insertText(line);
    }
    cursor.endEditBlock();
}

} // namespace

// A quote with no locale, or in the user's own currency, is written the user's way, even if it was
// saved under another locale.
std::shared_ptr<const LocaleServices> QuoteMoneyLocale(const Quote& quote) {
    const auto user = UserLocale();
    if (quote.Locale.isEmpty() ||
        quote.CurrencyCode == QString::fromStdString(user->CurrencyCode()))
        return user;
    // The quote's locale is used only if its currency is still the one saved with the quote. For a
    // quote in EUR, a locale that gives another currency is passed over for the user's.
    auto own = MakeLocale(quote.Locale.toStdString());
    return own->CurrencyCode() == quote.CurrencyCode.toStdString() ? own : user;
}

QString QuoteSheetTitle(const DocumentLanguage& language) {
    return Say(language, QT_TRANSLATE_NOOP("QuoteSheet", "Quote"));
}

QString QuoteSheetHtml(const Quote& quote, const AgencyDetails& agency, QDate issued,
                       const DocumentLanguage& language) {
    const auto say = [&](const char* source) { return Say(language, source); };
    const QLocale dates = language.DateLocale();
    // An invalid date gives an empty cell; its row stays on the sheet.
    const auto dateText = [&](QDate date) {
        return date.isValid() ? dates.toString(date, QLocale::LongFormat) : QString();
    };
    // The rate is shown as it was typed, not formatted again from the number: "17.5" gives "17.5
    // %".
    const auto rateText = [&](bool applies, const QString& typed) {
        return applies ? typed + QStringLiteral(" %")
                       : say(QT_TRANSLATE_NOOP("QuoteSheet", "Not registered"));
    };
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
    // Empty details are skipped, so they leave no blank lines in the address block.
    for (const QString& part : {agency.Address, agency.Telephone, agency.Email})
        if (!part.isEmpty())
            contact << Escaped(part);
    if (!agency.VatNumber.isEmpty())
        contact << say(QT_TRANSLATE_NOOP("QuoteSheet", "VAT number: %1"))
                       .arg(Escaped(agency.VatNumber));
    // The parts are already escaped; escaping the joined text would print the <br> tags as words.
    html += QStringLiteral("<p dir=\"auto\">%1</p>").arg(contact.join(QStringLiteral("<br>")));

    html += QStringLiteral("<h1>%1</h1><table width=\"100%\" cellpadding=\"3\" cellspacing=\"0\">")
                .arg(QuoteSheetTitle(language).toHtmlEscaped());
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Reference")), quote.Reference);
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Date issued")), dateText(issued));
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Artiste")), quote.Artiste);
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Client")), quote.Client);
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Venue")), quote.Venue);
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Engagement date")),
                dateText(quote.EngagementDate));
    html += QStringLiteral(
                "</table><h2>%1</h2><table width=\"100%\" cellpadding=\"3\" cellspacing=\"0\">")
                .arg(say(QT_TRANSLATE_NOOP("QuoteSheet", "Calculation")).toHtmlEscaped());
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Calculation type")),
                in.CalculationType == ctNett ? say(QT_TRANSLATE_NOOP("QuoteSheet", "Nett"))
                                             : say(QT_TRANSLATE_NOOP("QuoteSheet", "Gross")));
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Agency commission rate")),
                quote.InputTexts.CommissionRate + QStringLiteral(" %"));
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Artiste VAT")),
                rateText(in.ArtisteVatRegistered, quote.InputTexts.ArtisteVatRate));
    html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Agent VAT")),
                rateText(in.AgentVatRegistered, quote.InputTexts.AgentVatRate));
    // The cast comes before the multiplication, so that a large step isn't multiplied in its own,
    // perhaps narrower, type. A step of 5 is passed to the formatter as 50000.
    if (gross && in.RoundUp)
        html += Row(say(QT_TRANSLATE_NOOP("QuoteSheet", "Gross fee rounded up to a multiple of")),
                    amount(static_cast<MoneyAmount>(in.RoundUpStep) * 10000));
    // The currency code goes in before the escaping, which therefore covers it as well.
    html += QStringLiteral("</table><h2>%1</h2><table width=\"75%\" cellpadding=\"3\" "
                           "cellspacing=\"0\">")
                .arg(say(QT_TRANSLATE_NOOP("QuoteSheet", "Amounts (%1)"))
                         .arg(quote.CurrencyCode)
                         .toHtmlEscaped());
    // Rows come in the order LabelledAmounts gives; only the labels are changed for the sheet.
    for (const auto& [label, value] : LabelledAmounts(quote.Results))
        html +=
            QStringLiteral(
                "<tr><td class=\"label\" width=\"55%\">%1</td><td class=\"amount\">%2</td></tr>")
                .arg(AmountLabel(language, label).toHtmlEscaped(), amount(value).toHtmlEscaped());
    html += QStringLiteral("</table>");
    // Depends on the two registrations alone. The rate rows above still show both typed rates in
    // this case.
    if (in.ArtisteVatRegistered && in.AgentVatRegistered)
        html += QStringLiteral("<p>%1</p>")
                    .arg(say(QT_TRANSLATE_NOOP("QuoteSheet",
                                               "VAT has been ignored as Agent and Artiste are both "
                                               "VAT registered."))
                             .toHtmlEscaped());
    // Only the heading goes in here, and it must stay last in the body: AppendNotes adds the notes
    // at the document's end.
    if (!quote.Notes.isEmpty())
        html += QStringLiteral("<h2>%1</h2>")
                    .arg(say(QT_TRANSLATE_NOOP("QuoteSheet", "Notes")).toHtmlEscaped());
    return html + QStringLiteral("</body></html>");
}

QPageSize LocalePaperSize() {
    return QPageSize(platform::LocalePaperIsLetter() ? QPageSize::Letter : QPageSize::A4);
}

SheetOutcome PaintQuoteSheet(QPagedPaintDevice& device, const Quote& quote,
                             const AgencyDetails& agency, QDate issued,
                             const SheetProgress& progress, QString* error,
                             const DocumentLanguage& language) {
    QTextDocument document;
    document.setHtml(QuoteSheetHtml(quote, agency, issued, language));
    // Has to follow setHtml, which replaces the whole content of the document.
    AppendNotes(document, quote.Notes);
    return PaintPagedDocument(device, document, progress, error);
}

SheetOutcome SaveQuoteSheetPdf(const QString& path, const Quote& quote, const AgencyDetails& agency,
                               QDate issued, const SheetProgress& progress, QString* error,
                               const DocumentLanguage& language) {
    // The heading and reference go along as one text, such as "Quote 0042". The callback captures
    // this function's arguments by reference, so it is good only until this call returns.
    return SavePagedPdf(
        path, LocalePaperSize(), QuoteSheetTitle(language) + QLatin1Char(' ') + quote.Reference,
        [&](QPagedPaintDevice& device) {
            return PaintQuoteSheet(device, quote, agency, issued, progress, error, language);
        },
        error);
}
