#include "NumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <string>
#include <utility>

#include "Application.h"
#include "Beep.h"
#include "FormatFloat.h"

namespace {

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

// The key filter's boundary. Its own error, an integer kind's EConvertError, goes to the
// standard error report as every handler's does; nothing at all, not even a report that fails
// in turn, crosses Qt's event dispatch.
template <typename Body> void AtKeyFilterBoundary(Body&& body) noexcept {
    try {
        classic::Guarded(std::forward<Body>(body));
    } catch (...) {
        // No report is left to show it with; the typed text is dropped.
    }
}

} // namespace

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
    const auto locale = UserLocale();
    currencySymbol_.clear();
    if (kind_ == currencyvalue)
        currencySymbol_ = QString::fromStdString(locale->CurrencySymbol());
    displayFormat_ = DefaultDisplayFormat(kind_, currencySymbol_);
    FormatText(*locale);
}

void TNumberEdit::FormatText() {
    FormatText(*UserLocale());
}

void TNumberEdit::FormatText(const LocaleServices& locale) {
    std::optional<std::string> text;
    if (LocaleMoney(locale)) {
        if (const auto number = DecimalText(value_))
            text = locale.CurrencyFieldFormat(*number);
    }
    if (!text)
        text = FormatFloat(displayFormat_.toStdString(), value_, locale.DecimalSeparator(),
                           locale.ThousandSeparator());
    setText(QString::fromStdString(*text));
    drawnText_ = this->text();
}

void TNumberEdit::ParseText() {
    ParseText(*UserLocale());
}

void TNumberEdit::ParseText(const LocaleServices& locale) {
    // A currency without a minor unit shows fewer decimals than were typed; that text, left as
    // drawn, stands for Value and doesn't round it.
    if (const auto money = LocaleMoney(locale);
        money && money->fractionDigits < 2 && text() == drawnText_)
        return;
    if (const auto value = ReadNumberText(text(), Symbols(locale)))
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

bool TNumberEdit::Accepts(QChar typed, const NumberSymbols& symbols) const {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    return NumberEditAccepts(kind_, text(), start, end, typed, symbols);
}

bool TNumberEdit::CouldBeTyped(const QString& typed, const NumberSymbols& symbols) const {
    QString text = this->text();
    int start = hasSelectedText() ? selectionStart() : cursorPosition();
    int end = hasSelectedText() ? selectionEnd() : start;
    for (const QChar c : typed) {
        if (c == BackspaceChar || c == DelChar ||
            !NumberEditAccepts(kind_, text, start, end, c, symbols))
            return false;
        text.replace(start, end - start, c);
        end = ++start;
    }
    return true;
}

void TNumberEdit::TypeCharacter(QChar typed, const NumberSymbols& symbols) {
    if (!Accepts(typed, symbols))
        return;
    if (typed == BackspaceChar)
        backspace();
    else if (typed == DelChar)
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
    const auto locale = UserLocale();
    ParseText(*locale);
    FormatText(*locale);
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
    // The middle button pastes the selection (X11's everyday paste), by the paste's rule.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            InsertWhole(QGuiApplication::clipboard()->text(QClipboard::Selection), false);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumberEdit::dropEvent(QDropEvent* event) {
    // A move within the field brings in nothing new; the base class does that.
    if (event->source() == this || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const int at = cursorPositionAt(event->position().toPoint());
    deselect();
    setCursorPosition(at);
    if (InsertWhole(event->mimeData()->text(), false))
        event->acceptProposedAction();
    else
        event->ignore();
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
    AtKeyFilterBoundary([&] {
        const NumberSymbols symbols = Symbols(*UserLocale());
        if (typed.size() == 1) {
            if (Accepts(typed.front(), symbols))
                QLineEdit::keyPressEvent(event);
            return;
        }
        for (const QChar c : typed)
            TypeCharacter(c, symbols);
    });
}

void TNumberEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // One composed character is a keystroke and passes the key filter; a longer text comes in
    // whole or not at all, as a paste does, so that no part of it is read as another number.
    AtKeyFilterBoundary([&] {
        if (committed.size() == 1)
            TypeCharacter(committed.front(), Symbols(*UserLocale()));
        else
            InsertWhole(committed, true);
    });
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}

void TNumberEdit::PasteOneLine() {
    if (isReadOnly())
        return;
    InsertWhole(QGuiApplication::clipboard()->text(), false);
}

bool TNumberEdit::InsertWhole(QString pasted, bool typedIsEnough) {
    pasted.remove(u'\r');
    pasted.remove(u'\n');
    if (pasted.isEmpty() && !hasSelectedText())
        return false;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    // Text that could not have been typed would be read as some other number: refuse it.
    const auto locale = UserLocale();
    const NumberSymbols symbols = Symbols(*locale);
    if (!(typedIsEnough && CouldBeTyped(pasted, symbols)) &&
        !PasteCouldBeEntered(kind_, text(), start, end, pasted, symbols,
                             QString::fromStdString(locale->CurrencySymbol()))) {
        classic::MessageBeep(classic::MB_ICONINFORMATION);
        return false;
    }
    insert(pasted);
    return true;
}

void TNumberEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // The standard menu's paste action, known by its text as Qt's own translations give it
    // (held in a variable, so that our translation files don't take the text as theirs).
    static const char* const standardPaste = "&Paste";
    const QString pasteText = QCoreApplication::translate("QLineEdit", standardPaste);
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == pasteText) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, &TNumberEdit::PasteOneLine);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
