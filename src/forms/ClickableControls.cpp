/*
 * Gives panels, labels and pictures a clicked() signal and lets labels grow to fit their text.
 * TPanel and TLabel each pass their press and release events to a ClickTracker of their own and
 * emit when the release completes a click; TImage inherits this from TLabel.
 */
#include "ClickableControls.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <limits>

void ClickTracker::Press(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

bool ClickTracker::Release(QMouseEvent* event, const QRect& area) {
    event->accept();
    // Qt sends the release to the widget that was pressed even if the pointer has left it, hence
    // the test of the position.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    return click;
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    tracker_.Press(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (tracker_.Release(event, rect()))
        emit clicked();
}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::AdjustBounds() {
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    const int extraWidth = margins.left() + margins.right() + 2 * margin();
    const int extraHeight = margins.top() + margins.bottom() + 2 * margin();
    QRect place = geometry();

    const int lineWidth = int(std::ceil(metrics.horizontalAdvance(text()))) + extraWidth;
    if (lineWidth > place.width()) {
        if (!wordWrap()) {
            place.setWidth(lineWidth);
        } else if (alignment() & Qt::AlignHCenter) {
            // Twice the centre, to stay exact for odd widths.
            const int centre2 = 2 * place.left() + place.width();
            // The limit is twice the distance from the centre to the nearer parent edge. A label
            // at 10 with width 101 has centre2 = 121; in a parent 300 wide, starting at 0, it may
            // grow to min(121, 600 - 121) = 121.
            int widest = std::numeric_limits<int>::max();
            if (const QWidget* parent = parentWidget()) {
                const QRect room = parent->contentsRect();
                widest = std::min(centre2 - 2 * room.left(), 2 * (room.right() + 1) - centre2);
            }
            // A paragraph that can't go on one line keeps its designed width and wraps.
            if (lineWidth <= widest) {
                // setLeft moves the left edge and keeps the right one, so the width must be set
                // after it.
                place.setLeft((centre2 - lineWidth) / 2);
                place.setWidth(lineWidth);
            }
        }
    }

    // The wrapped height depends on the width settled above, so it is measured last, in a box tall
    // enough not to limit the text.
    const int flags = (wordWrap() ? Qt::TextWordWrap : 0) | int(alignment());
    const QRectF textRect =
        metrics.boundingRect(QRectF(0, 0, place.width() - extraWidth, 1 << 20), flags, text());
    place.setHeight(std::max(place.height(), int(std::ceil(textRect.height())) + extraHeight));
    setGeometry(place);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    tracker_.Press(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (tracker_.Release(event, rect()))
        emit clicked();
}

TImage::TImage(QWidget* parent) : TLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}
