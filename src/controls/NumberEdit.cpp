#include "NumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "Application.h"
#include "Ascii.h"
#include "Beep.h"
#include "FormatFloat.h"
#include "LocaleServices.h"
#include "SysUtils.h"

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t Del = 127;

// Only "2147483647" (or "2147483648" after a minus) and below fit a 32-bit integer; compared as
// text, so that no conversion is needed.
bool FitsLongInt(const QString& wouldBe) {
    QStringView rest(wouldBe);
    const bool negative = rest.startsWith(u'-');
    if (negative)
        rest = rest.mid(1);
    if (rest.size() > 10)
        return false;
    if (rest.size() < 10)
        return true;
    return rest.compare(negative ? u"2147483648" : u"2147483647") <= 0;
}

// A one-line field: line breaks that come with dropped or otherwise inserted text are dropped.
// Changing the text here costs the undo history, so the paste commands strip them first.
class SingleLine final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = input.size(); i-- > 0;) {
            if (input[i] == u'\r' || input[i] == u'\n') {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            }
        }
        return Acceptable;
    }
};

// A number as a plain decimal text of 18 significant digits ("-1234.5"), the form in which the
// display rounds it; nullopt for infinities and NaN.
std::optional<std::string> DecimalText(long double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const bool negative = std::signbit(value);
    auto [digits, exponent] = DigitsOf(value, 18);
    std::string whole, fraction;
    if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < wholeDigits)
            digits.append(wholeDigits - digits.size(), '0');
        whole = digits.substr(0, wholeDigits);
        fraction = digits.substr(wholeDigits);
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

} // namespace

NumberSymbols NumberSymbols::Of(const LocaleServices& locale, const QString& currencySymbol) {
    NumberSymbols symbols;
    symbols.decimalSeparator = QString::fromStdString(locale.DecimalSeparator());
    symbols.thousandSeparator = QString::fromStdString(locale.ThousandSeparator());
    symbols.currencySymbol = currencySymbol;
    return symbols;
}

NumberSymbols NumberSymbols::MoneyOf(const MoneyConventions& money,
                                     const std::string& numericPoint) {
    NumberSymbols symbols;
    symbols.decimalSeparator = QString::fromStdString(money.decimalSeparator);
    symbols.thousandSeparator = QString::fromStdString(money.groupingSeparator);
    symbols.currencySymbol = QString::fromStdString(money.symbol);
    // Digits outside the first plane have no single QChar; ASCII digits still work there.
    if (money.zeroDigit <= 0xFFFF - 9)
        symbols.zeroDigit = QChar(static_cast<char16_t>(money.zeroDigit));
    if (money.minusSign != "-")
        symbols.minusSign = QString::fromStdString(money.minusSign);
    if (const QString numeric = QString::fromStdString(numericPoint);
        numeric != symbols.decimalSeparator)
        symbols.typedPoint = numeric;
    return symbols;
}

bool NumberSymbols::IsTypedPoint(QChar c) const {
    return IsDecimalPoint(c) || (typedPoint.size() == 1 && c == typedPoint.front());
}

int NumberSymbols::DigitValue(QChar c) const {
    if (ascii::IsDigit(c.unicode()))
        return c.unicode() - u'0';
    if (c.unicode() >= zeroDigit.unicode() && c.unicode() <= zeroDigit.unicode() + 9)
        return c.unicode() - zeroDigit.unicode();
    return -1;
}

bool NumberSymbols::IsDecimalPoint(QChar c) const {
    if (decimalSeparator.size() == 1 && c == decimalSeparator.front())
        return true;
    return c == u'.' && thousandSeparator != QStringLiteral(".");
}

bool NumberEditAccepts(TNumberEditType kind, const QString& text, int selStart, int selEnd,
                       QChar typed, const NumberSymbols& symbols) {
    const bool floating = kind == floatingpointvalue || kind == currencyvalue;
    const bool point = floating && symbols.IsTypedPoint(typed);
    const bool minus = typed == u'-' && kind != wordvalue;
    const bool digit = symbols.DigitValue(typed) >= 0;
    if (!(digit || point || minus || typed == Backspace || typed == Del))
        return false;

    if (selStart > selEnd)
        std::swap(selStart, selEnd);
    selStart = std::clamp(selStart, 0, static_cast<int>(text.size()));
    selEnd = std::clamp(selEnd, selStart, static_cast<int>(text.size()));
    const QStringView selected = QStringView(text).mid(selStart, selEnd - selStart);

    if (minus)
        return selStart == 0;
    if (point) {
        auto holdsPoint = [&](QStringView piece) {
            return std::any_of(piece.begin(), piece.end(),
                               [&](QChar c) { return symbols.IsTypedPoint(c); });
        };
        return !holdsPoint(text) || (selStart != selEnd && holdsPoint(selected));
    }
    if (!digit)
        return true;

    // No digit goes in front of a leading minus sign unless that sign is being replaced.
    if (!text.isEmpty() && text.front() == u'-' && selStart == 0 && !selected.contains(u'-'))
        return false;
    QString wouldBe = text;
    wouldBe.replace(selStart, selEnd - selStart, typed);
    for (QChar& c : wouldBe) {
        if (const int value = symbols.DigitValue(c); value >= 0)
            c = QChar(u'0' + value);
    }
    switch (kind) {
    case integervalue: {
        const std::int32_t value = StrToInt(wouldBe.toStdString());
        return value >= -32768 && value <= 32767;
    }
    case wordvalue:
        return StrToInt(wouldBe.toStdString()) <= 65535;
    case longintvalue:
        return FitsLongInt(wouldBe);
    default:
        return true;
    }
}

std::optional<RateValue> ReadNumberText(const QString& text, const NumberSymbols& symbols) {
    const QString& symbol = symbols.currencySymbol;
    // A bare number as typed, without the money's own point, takes the user's usual point.
    if (!symbols.typedPoint.isEmpty() && (symbol.isEmpty() || !text.contains(symbol)) &&
        !text.contains(symbols.decimalSeparator)) {
        NumberSymbols typed = symbols;
        typed.decimalSeparator = std::exchange(typed.typedPoint, {});
        if (typed.thousandSeparator == typed.decimalSeparator)
            typed.thousandSeparator.clear();
        return ReadNumberText(text, typed);
    }
    QString rest = text;
    if (!symbol.isEmpty()) {
        // Digits on both sides of the symbol are two numbers run together (typing into a
        // display that was still there), never one.
        auto anyDigit = [&](QStringView piece) {
            return std::any_of(piece.begin(), piece.end(),
                               [&](QChar c) { return symbols.DigitValue(c) >= 0; });
        };
        for (auto at = rest.indexOf(symbol); at >= 0; at = rest.indexOf(symbol, at + 1)) {
            if (anyDigit(QStringView(rest).left(at)) &&
                anyDigit(QStringView(rest).mid(at + symbol.size())))
                return std::nullopt;
        }
        // The display holds the symbol once; only that one goes, not digits that happen to match.
        if (const auto at = rest.indexOf(symbol); at >= 0)
            rest.remove(at, symbol.size());
    }
    if (!symbols.thousandSeparator.isEmpty() &&
        !(symbols.thousandSeparator.size() == 1 &&
          symbols.IsDecimalPoint(symbols.thousandSeparator.front())))
        rest.remove(symbols.thousandSeparator);

    const bool negative = rest.contains(u'-') || rest.contains(u'(') ||
                          (!symbols.minusSign.isEmpty() && rest.contains(symbols.minusSign));
    std::string digits;
    int points = 0;
    bool anyDigit = false;
    for (const QChar c : rest) {
        if (const int value = symbols.DigitValue(c); value >= 0) {
            digits += static_cast<char>('0' + value);
            anyDigit = true;
        } else if (symbols.IsDecimalPoint(c)) {
            digits += '.';
            ++points;
        }
    }
    if (points > 1)
        return std::nullopt;
    RateValue value = 0;
    if (anyDigit) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range) {
            // Too small for the type reads as zero; too large is no number.
            const std::string whole = digits.substr(0, digits.find('.'));
            if (whole.find_first_not_of('0') != std::string::npos)
                return std::nullopt;
            value = 0;
        } else if (error != std::errc() || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

QString DefaultDisplayFormat(TNumberEditType kind, const QString& currencySymbol) {
    switch (kind) {
    case floatingpointvalue:
        return QStringLiteral(",0.00;(,0.00)");
    case currencyvalue: {
        const QString symbol =
            QString::fromStdString(QuoteFormatLiteral(currencySymbol.toStdString()));
        return symbol + QStringLiteral(",0.00;(") + symbol + QStringLiteral(",0.00)");
    }
    default:
        return QStringLiteral("0;-0");
    }
}

TNumberEdit::TNumberEdit(QWidget* parent) : QLineEdit(parent) {
    kind_ = floatingpointvalue;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(121, 25);
    setValidator(new SingleLine(this));
    UpdateDisplayFormat();
    value_ = 0;
    FormatText();
}

void TNumberEdit::SetEntryRequired(TNumberEditType kind) {
    kind_ = kind;
    UpdateDisplayFormat();
}

void TNumberEdit::SetDisplayFormat(const QString& format) {
    if (format == displayFormat_)
        return;
    displayFormat_ = format;
    FormatText();
}

void TNumberEdit::SetValue(RateValue value) {
    if (value == value_)
        return;
    value_ = value;
    FormatText();
}

void TNumberEdit::UpdateDisplayFormat() {
    currencySymbol_.clear();
    if (kind_ == currencyvalue)
        currencySymbol_ = QString::fromStdString(UserLocale()->CurrencySymbol());
    displayFormat_ = DefaultDisplayFormat(kind_, currencySymbol_);
    FormatText();
}

void TNumberEdit::FormatText() {
    const auto locale = UserLocale();
    std::optional<std::string> text;
    if (LocaleMoney(*locale)) {
        if (const auto number = DecimalText(value_))
            text = locale->CurrencyFieldFormat(*number);
    }
    if (!text)
        text = FormatFloat(displayFormat_.toStdString(), value_, locale->DecimalSeparator(),
                           locale->ThousandSeparator());
    setText(QString::fromStdString(*text));
    drawnText_ = this->text();
}

void TNumberEdit::ParseText() {
    // A currency without a minor unit shows fewer decimals than were typed; that text, left as
    // drawn, stands for Value and doesn't round it.
    const auto locale = UserLocale();
    if (const auto money = LocaleMoney(*locale);
        money && money->fractionDigits < 2 && text() == drawnText_)
        return;
    if (const auto value = ReadNumberText(text(), Symbols(*locale)))
        value_ = *value;
    else
        classic::MessageBeep(classic::MB_ICONINFORMATION);
}

std::optional<MoneyConventions> TNumberEdit::LocaleMoney(const LocaleServices& locale) const {
    if (kind_ != currencyvalue || displayFormat_ != DefaultDisplayFormat(kind_, currencySymbol_))
        return std::nullopt;
    auto money = locale.Money();
    // The symbol is the one asked for when the kind was set.
    if (!money || QString::fromStdString(money->symbol) != currencySymbol_)
        return std::nullopt;
    return money;
}

NumberSymbols TNumberEdit::Symbols(const LocaleServices& locale) const {
    if (const auto money = LocaleMoney(locale))
        return NumberSymbols::MoneyOf(*money, locale.DecimalSeparator());
    return NumberSymbols::Of(locale, currencySymbol_);
}

void TNumberEdit::TypeCharacter(QChar typed) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    if (!NumberEditAccepts(kind_, text(), start, end, typed, Symbols(*UserLocale())))
        return;
    if (typed == Backspace)
        backspace();
    else if (typed == Del)
        del();
    else
        insert(QString(typed));
}

namespace {

// Focus that moves because the window was (de)activated or a popup or menu opened isn't the
// user moving between the form's controls: it neither ends nor starts an edit.
bool MovesBetweenControls(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

void TNumberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back to an edit still in progress: the user finds the text and caret they left.
    if (editing_ && !MovesBetweenControls(event->reason()))
        return;
    Enter();
}

void TNumberEdit::focusOutEvent(QFocusEvent* event) {
    clickSelectsAll_ = false;
    firstPressHeld_ = false;
    // A window that closes ends the edit for good; one merely left behind keeps it.
    const bool closing = event->reason() == Qt::ActiveWindowFocusReason && window()->isHidden();
    if (!MovesBetweenControls(event->reason()) && !closing) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    Exit(event);
}

bool TNumberEdit::event(QEvent* event) {
    // The focus can move on while the window is inactive, without telling the field; the edit
    // ends when the window comes back.
    if (event->type() == QEvent::WindowActivate && editing_ && window()->focusWidget() != this)
        Exit(nullptr);
    return QLineEdit::event(event);
}

void TNumberEdit::Enter() {
    editing_ = true;
    // Whatever brought the focus, the first click inside keeps the whole text selected, so it
    // can't leave the caret inside the old text.
    clickSelectsAll_ = true;
    firstPressHeld_ = false;
    selectAll();
    emit entered();
}

void TNumberEdit::Exit(QFocusEvent* event) {
    editing_ = false;
    ParseText();
    FormatText();
    if (event)
        QLineEdit::focusOutEvent(event);
    emit exited();
}

void TNumberEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (clickSelectsAll_ && event->button() == Qt::LeftButton) {
        clickSelectsAll_ = false;
        firstPressHeld_ = true;
        firstPressAt_ = event->position().toPoint();
        firstPressCaret_ = cursorPosition();
        selectAll();
    }
}

void TNumberEdit::mouseMoveEvent(QMouseEvent* event) {
    if (firstPressHeld_) {
        if ((event->position().toPoint() - firstPressAt_).manhattanLength() <
            QApplication::startDragDistance())
            return;
        // A drag: select what it covers, from where the press fell.
        firstPressHeld_ = false;
        setCursorPosition(firstPressCaret_);
    }
    QLineEdit::mouseMoveEvent(event);
}

void TNumberEdit::mouseReleaseEvent(QMouseEvent* event) {
    firstPressHeld_ = false;
    QLineEdit::mouseReleaseEvent(event);
}

void TNumberEdit::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc belong to the window's default and cancel buttons.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        break;
    }
    // The standard editing commands aren't typed characters.
    if (event->matches(QKeySequence::Paste)) {
        PasteOneLine();
        event->accept();
        return;
    }
    for (const auto command :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord}) {
        if (event->matches(command)) {
            QLineEdit::keyPressEvent(event);
            return;
        }
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {
        // Caret movement and the like.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    classic::Guarded([&] {
        if (typed.size() == 1) {
            const int start = hasSelectedText() ? selectionStart() : cursorPosition();
            const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
            if (NumberEditAccepts(kind_, text(), start, end, typed.front(), Symbols(*UserLocale())))
                QLineEdit::keyPressEvent(event);
            return;
        }
        for (const QChar c : typed)
            TypeCharacter(c);
    });
}

void TNumberEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Composed text is typed text: each character passes the filter.
    classic::Guarded([&] {
        for (const QChar c : committed)
            TypeCharacter(c);
    });
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}

void TNumberEdit::PasteOneLine() {
    if (isReadOnly())
        return;
    QString pasted = QGuiApplication::clipboard()->text();
    pasted.remove(u'\r');
    pasted.remove(u'\n');
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

void TNumberEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // The standard menu's paste action, known by its (translated) text.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == pasteText) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, &TNumberEdit::PasteOneLine);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
