#include "PagedDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace {

// 72 dots an inch, as a QImage counts them.
constexpr int kPointsPerMetre = 2835;
// Text positions are counted in 64ths of a unit in a signed 32-bit number; a layout kept well
// short of that (some 25,000 pages) is a layout to be trusted.
constexpr qreal kLongestLayout = 20'000'000;
// How many characters are laid out between two looks at the progress, and the share of the
// progress (of 1,000) the layout has before the pages are painted.
constexpr int kLayoutStep = 20'000;
constexpr int kLayoutShare = 400;

} // namespace

SheetOutcome PaintPagedDocument(QPagedPaintDevice& device, QTextDocument& document,
                                const SheetProgress& progress, QString* error) {
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QCoreApplication::translate("PagedDocument", "the page could not be started");
        return SheetOutcome::Failed;
    }
    // Laid out in points, not at the device's resolution: at a PDF's 1,200 dots an inch the
    // text's positions overflow after some 2,400 pages and the whole sheet came out blank.
    QImage points(1, 1, QImage::Format_Mono);
    points.setDotsPerMeterX(kPointsPerMetre);
    points.setDotsPerMeterY(kPointsPerMetre);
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
                *error = QCoreApplication::translate("PagedDocument",
                                                     "the notes are too long to lay out on pages");
            return SheetOutcome::Failed;
        }
        lastTop = place.top();
        if (block.position() - shown > kLayoutStep || !block.next().isValid()) {
            shown = block.position();
            if (progress &&
                !progress(QCoreApplication::translate("PagedDocument", "Laying out the notes..."),
                          int(kLayoutShare * shown / qMax(1, total)), 1000))
                return SheetOutcome::Cancelled;
        }
    }

    const int pages = document.pageCount();
    const qreal scale = device.logicalDpiY() / 72.0;
    for (int page = 0; page < pages; ++page) {
        if (progress && !progress(QCoreApplication::translate("PagedDocument", "Page %1 of %2...")
                                      .arg(page + 1)
                                      .arg(pages),
                                  kLayoutShare + (1000 - kLayoutShare) * page / pages, 1000))
            return SheetOutcome::Cancelled;
        if (page > 0 && !device.newPage()) {
            if (error)
                *error =
                    QCoreApplication::translate("PagedDocument", "page %1 could not be started")
                        .arg(page + 1);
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
            *error =
                QCoreApplication::translate("PagedDocument", "the pages could not be finished");
        return SheetOutcome::Failed;
    }
    return SheetOutcome::Done;
}

SheetOutcome SavePagedPdf(const QString& path, const QPageSize& paper, const QString& title,
                          const std::function<SheetOutcome(QPagedPaintDevice&)>& paint,
                          QString* error) {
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
        writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Varnaby"));
        outcome = paint(writer);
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
