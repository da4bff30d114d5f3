#pragma once

#include <QFrame>
#include <QLabel>

class QMouseEvent;

// Turns a left-button press and release on one widget into a click, as the classic controls
// report OnClick. The widget takes the mouse events, so a click on it never falls through to
// the widget beneath.
class ClickTracker {
public:
    void Press(QMouseEvent* event);
    // True when this release completes a click inside `area`.
    bool Release(QMouseEvent* event, const QRect& area);

private:
    bool pressed_ = false;
};

// A bevelled panel whose free area reports clicks.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker tracker_;
};

// A text label that keeps its clicks to itself and reports them.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    // Grows the label until its text fits, as the classic labels size themselves to their
    // text: the designed place is a minimum, laid out for another font. A centred label that
    // wraps widens around its centre, within its parent, when that keeps its text on one
    // line; otherwise it wraps at its designed width. Then it grows downward to show every
    // line. Call after setting the text or the font.
    void AdjustBounds();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker tracker_;
};

// A picture drawn at its own size from the top left corner and cut to the control, never
// stretched or centred.
class TImage : public TLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
};
