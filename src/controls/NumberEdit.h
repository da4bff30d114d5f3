#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

#include "LocaleServices.h"
#include "NumberText.h"
#include "Types.h"

// A one-line field for numbers. Lets through only the typed characters that can make up a
// number of its kind, holds the number as Value and shows it through DisplayFormat. Text and
// number meet at fixed moments only: an assignment redraws the text from Value, and leaving
// the field reads the text into Value and redraws it.
class TNumberEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(
        NumberEditKinds::TNumberEditType EntryRequired READ EntryRequired WRITE SetEntryRequired)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE SetDisplayFormat)

public:
    explicit TNumberEdit(QWidget* parent = nullptr);

    TNumberEditType EntryRequired() const { return kind_; }
    // Stores the kind, also when unchanged, and restores its default display format.
    void SetEntryRequired(TNumberEditType kind);

    QString DisplayFormat() const { return displayFormat_; }
    // Redraws only when the format changes.
    void SetDisplayFormat(const QString& format);

    // The last number read from the text or assigned.
    RateValue Value() const { return value_; }
    // Redraws only when the number changes, so an equal value keeps what the user typed.
    void SetValue(RateValue value);

    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment alignment) { setAlignment(alignment); }

    // The kind's default format (for currency, around the locale's symbol asked now), redrawn.
    // With that format, a currency field shows money as the locale writes it (its pattern,
    // grouping, digits and the currency's decimals) where the locale has a currency.
    void UpdateDisplayFormat();
    // The text becomes Value by the display format, with the locale's separators.
    void FormatText();
    // The text is read into Value; a text that is no number beeps and leaves Value as it was.
    void ParseText();

    // Pastes the clipboard's text unfiltered, without its line breaks.
    void PasteOneLine();

signals:
    // Focus entry, after the whole text was selected.
    void entered();
    // Focus exit, after the text was read into Value and redrawn.
    void exited();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Each event takes the user's locale once and hands it on.
    void FormatText(const LocaleServices& locale);
    void ParseText(const LocaleServices& locale);
    NumberSymbols Symbols(const LocaleServices& locale) const;
    // The locale's money conventions while this field shows money by them.
    std::optional<MoneyConventions> LocaleMoney(const LocaleServices& locale) const;
    // Whether the key filter lets `typed` into the text at the caret or over the selection.
    bool Accepts(QChar typed, const NumberSymbols& symbols) const;
    // Runs one typed character through the filter and, when it passes, into the text.
    void TypeCharacter(QChar typed, const NumberSymbols& symbols);
    // Whether typing each of `typed` in turn would pass the filter at every step.
    bool CouldBeTyped(const QString& typed, const NumberSymbols& symbols) const;
    // Text from outside the keyboard (a paste, the selection, a drop, a composed text) comes in
    // whole at the caret, without its line breaks, where it could have been typed or is what the
    // field or the report shows; otherwise it is refused whole, with the beep.
    bool InsertWhole(QString text, bool typedIsEnough);
    // The start and end of an edit: select all on entry; read and redraw on exit.
    void Enter();
    // `event`, when the focus left, goes on to the base class after the redraw.
    void Exit(QFocusEvent* event);

    TNumberEditType kind_ = floatingpointvalue;
    QString displayFormat_;
    RateValue value_ = 0;
    // The currency symbol the display format was built around; empty for other kinds.
    QString currencySymbol_;
    // The text last drawn from Value.
    QString drawnText_;
    // Entered and not yet left; window switches and popups don't end an edit.
    bool editing_ = false;
    // The next left click keeps the whole text selected / that click is still held.
    bool clickSelectsAll_ = false;
    bool firstPressHeld_ = false;
    QPoint firstPressAt_;
    int firstPressCaret_ = 0;
};
