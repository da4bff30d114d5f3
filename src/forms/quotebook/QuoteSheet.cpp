#include "QuoteSheet.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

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

// 72 dots an inch, as a QImage counts them.
constexpr int kPointsPerMetre = 2835;
// Text positions are counted in 64ths of a unit in a signed 32-bit number; a layout kept well
// short of that (some 25,000 pages) is a layout to be trusted.
constexpr qreal kLongestLayout = 20'000'000;
// How many characters are laid out between two looks at the progress, and the share of the
// progress (of 1,000) the layout has before the pages are painted.
constexpr int kLayoutStep = 20'000;
constexpr int kLayoutShare = 400;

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
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("the page could not be started");
        return SheetOutcome::Failed;
    }
    // Laid out in points, not at the device's resolution: at a PDF's 1,200 dots an inch the
    // text's positions overflow after some 2,400 pages and the whole sheet came out blank.
    QImage points(1, 1, QImage::Format_Mono);
    points.setDotsPerMeterX(kPointsPerMetre);
    points.setDotsPerMeterY(kPointsPerMetre);
    QTextDocument document;
    document.setHtml(QuoteSheetHtml(quote, agency, issued));
    AppendNotes(document, quote.Notes);
    // The layout starts once the text is whole: laid out after each paragraph, it took minutes.
    document.documentLayout()->setPaintDevice(&points);
    document.setUseDesignMetrics(true);
    // Each page keeps a strip at its foot for its number, as the sheet always had.
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    // In points, as the scaled painter counts: a point is a pixel at 72 dots an inch.
    QFont footFont = document.defaultFont();
    if (footFont.pointSizeF() > 0)
        footFont.setPixelSize(qRound(footFont.pointSizeF()));
    const QFontMetricsF footMetrics(footFont);
    const qreal foot = 2 * footMetrics.height();
    const QRectF body(0, 0, paper.width(), paper.height() - foot);
    document.setPageSize(body.size());

    // The layout, a block at a time, so that Cancel is heard on a long one; a page whose place
    // does not follow the one before (positions past what the layout can count) is refused
    // rather than printed blank.
    const int total = document.characterCount();
    qreal lastTop = -1;
    int shown = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF place = document.documentLayout()->blockBoundingRect(block);
        if (!std::isfinite(place.top()) || place.top() < lastTop ||
            place.bottom() > kLongestLayout) {
            if (error)
                *error = QStringLiteral("the notes are too long to lay out on pages");
            return SheetOutcome::Failed;
        }
        lastTop = place.top();
        if (block.position() - shown > kLayoutStep || !block.next().isValid()) {
            shown = block.position();
            if (progress && !progress(QStringLiteral("Laying out the notes..."),
                                      int(kLayoutShare * shown / qMax(1, total)), 1000))
                return SheetOutcome::Cancelled;
        }
    }

    const int pages = document.pageCount();
    const qreal scale = device.logicalDpiY() / 72.0;
    for (int page = 0; page < pages; ++page) {
        if (progress && !progress(QStringLiteral("Page %1 of %2...").arg(page + 1).arg(pages),
                                  kLayoutShare + (1000 - kLayoutShare) * page / pages, 1000))
            return SheetOutcome::Cancelled;
        if (page > 0 && !device.newPage()) {
            if (error)
                *error = QStringLiteral("page %1 could not be started").arg(page + 1);
            return SheetOutcome::Failed;
        }
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        painter.translate(0, view.top());
        painter.setFont(footFont);
        const QString number = QString::number(page + 1);
        painter.drawText(QPointF(body.width() - footMetrics.horizontalAdvance(number),
                                 body.height() + foot - footMetrics.descent()),
                         number);
        painter.restore();
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("the pages could not be finished");
        return SheetOutcome::Failed;
    }
    return SheetOutcome::Done;
}

SheetOutcome SaveQuoteSheetPdf(const QString& path, const Quote& quote, const AgencyDetails& agency,
                               QDate issued, const SheetProgress& progress, QString* error) {
    // Written beside the target and moved over it only when whole; a cancelled or failed one
    // goes with its temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return SheetOutcome::Failed;
    }
    SheetOutcome outcome;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(LocalePaperSize());
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Quote ") + quote.Reference);
        writer.setCreator(QStringLiteral("Varnaby"));
        outcome = PaintQuoteSheet(writer, quote, agency, issued, progress, error);
    }
    if (outcome != SheetOutcome::Done) {
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return SheetOutcome::Failed;
    }
    return SheetOutcome::Done;
}
