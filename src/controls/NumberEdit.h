#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "Types.h"

#include "LocaleServices.h"

namespace NumberEditKinds {
Q_NAMESPACE
// The kinds of number a TNumberEdit takes; they differ in the typing rules and the default
// display format only, every kind holds its Value as a RateValue.
enum TNumberEditType : std::uint8_t {
    integervalue = 0,
    longintvalue = 1,
    floatingpointvalue = 2,
    wordvalue = 3,
    currencyvalue = 4,
};
Q_ENUM_NS(TNumberEditType)
} // namespace NumberEditKinds

using NumberEditKinds::TNumberEditType;
using enum NumberEditKinds::TNumberEditType;

// The texts of the user's locale that typing and reading a number depend on. The decimal
// point is the locale's decimal separator, and also "." where "." doesn't group thousands.
struct NumberSymbols {
    NumberSymbols() = default;
    NumberSymbols(QString decimal, QString thousand, QString currency = {})
        : decimalSeparator(std::move(decimal)), thousandSeparator(std::move(thousand)),
          currencySymbol(std::move(currency)) {}

    QString decimalSeparator = QStringLiteral(".");
    QString thousandSeparator = QStringLiteral(",");
    // Dropped whole before reading, so that a symbol such as "kr." can't change the number.
    QString currencySymbol;
    // The locale's own digits, taken besides "0" to "9" (U+0660 for Arabic-Indic ones).
    QChar zeroDigit = u'0';
    // Marks a negative number besides "-" and "(" (U+2212 in some locales).
    QString minusSign;
    // Money written by one locale, numbers by another: the numbers' decimal separator, which
    // the user also types as the point of a bare amount ("1234.56" under English numbers and
    // German money). A text with the symbol or the money's point is read as money is shown.
    QString typedPoint;

    static NumberSymbols Of(const LocaleServices& locale, const QString& currencySymbol = {});
    // How the locale writes money, where it has a currency.
    // `numericPoint` is the locale's decimal separator for plain numbers.
    static NumberSymbols MoneyOf(const MoneyConventions& money, const std::string& numericPoint);
    bool IsDecimalPoint(QChar c) const;
    // The decimal point, or the typed point, as a typed key.
    bool IsTypedPoint(QChar c) const;
    // 0 to 9 for an ASCII digit or one of the locale's, else -1.
    int DigitValue(QChar c) const;
};

// The key filter: whether the typed character `typed` may go into `text` whose selection runs
// from `selStart` to `selEnd`. Where the kind's integer conversion can't read the would-be text
// it raises EConvertError ("'%s' is not a valid integer value").
bool NumberEditAccepts(TNumberEditType kind, const QString& text, int selStart, int selEnd,
                       QChar typed, const NumberSymbols& symbols);

// Reads a field's text as a number: negative when it holds "-" or "(", only the digits and the
// decimal point count. nullopt when that isn't a number (more than one point, or too large).
std::optional<RateValue> ReadNumberText(const QString& text, const NumberSymbols& symbols);

// The display format a kind starts with; the currency kind's is built around the symbol.
QString DefaultDisplayFormat(TNumberEditType kind, const QString& currencySymbol);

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

private:
    NumberSymbols Symbols(const LocaleServices& locale) const;
    // The locale's money conventions while this field shows money by them.
    std::optional<MoneyConventions> LocaleMoney(const LocaleServices& locale) const;
    // Runs one typed character through the filter and, when it passes, into the text.
    void TypeCharacter(QChar typed);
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
