#include "SearchCombo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "Application.h"
#include "Ascii.h"
#include "Beep.h"

namespace {

bool BeginsWith(QStringView item, QStringView T) {
    if (item.size() < T.size())
        return false;
    for (qsizetype i = 0; i < T.size(); ++i) {
        // Folds only A to Z: other letters, accented ones included, must match exactly.
        if (ascii::ToLower(item[i].unicode()) != ascii::ToLower(T[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

int FindPrefixItem(const QStringList& items, QStringView T, bool allowBlank) {
    if (T.isEmpty() && allowBlank)
        return -1;
    const auto count = items.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (BeginsWith(items[i], T))
            return int(i);
    }
    return -1;
}

TSearchCombo::TSearchCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Only this box's own rules may complete or add items.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    // Qt would otherwise pick an item equal to the text on focus loss and report it as a pick.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this] { classic::Guarded([this] { UserEdited(); }); });
    connect(this, &QComboBox::activated, this, [this] { classic::Guarded([this] { Change(); }); });
}

TSearchCombo::~TSearchCombo() = default;

void TSearchCombo::SetItemIndex(int index) {
    if (index < 0 || index >= count())
        index = -1;
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
}

void TSearchCombo::SetText(const QString& text) {
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

int TSearchCombo::FindItem(const QString& T) const {
    QStringList items;
    const int n = count();
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items.append(itemText(i));
    return FindPrefixItem(items, T, allowBlank_);
}

void TSearchCombo::keyPressEvent(QKeyEvent* event) {
    // The marks must be set before the field applies the key. Any other key drops them: a
    // Backspace or Delete that changed nothing must not cut the text of a later change.
    backspacePending_ = event->key() == Qt::Key_Backspace;
    deletePending_ = event->key() == Qt::Key_Delete;
    QComboBox::keyPressEvent(event);
    // The field applies the key at once; a mark still set means the key changed nothing, and a
    // later pick from the list must not find it either.
    backspacePending_ = false;
    deletePending_ = false;
}

void TSearchCombo::focusOutEvent(QFocusEvent* event) {
    // The open list (which Qt gives the keyboard), a context menu or the menu bar leave the
    // field in use.
    const bool left = event->reason() != Qt::PopupFocusReason &&
                      event->reason() != Qt::MenuBarFocusReason &&
                      !QApplication::activePopupWidget();
    if (left)
        classic::Guarded([this] { FocusLost(); });
    QComboBox::focusOutEvent(event);
}

void TSearchCombo::FocusLost() {
    const int k = FindItem(Text());
    if (k >= 0)
        SetItemIndex(k);
    else
        classic::MessageBeep(classic::MB_ICONWARNING);
}

void TSearchCombo::UserEdited() {
    // Qt keeps the selected item while the user edits the text; the completion relies on an
    // edit leaving no item selected.
    if (currentIndex() != -1)
        DeselectKeepingText();
    Change();
}

void TSearchCombo::DeselectKeepingText() {
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    setCurrentIndex(-1);
    if (edit->text() != text)
        edit->setText(text);
    if (length > 0 && cursor == start)
        edit->setSelection(start + length, -length);
    else if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(cursor);
}

void TSearchCombo::Change() {
    // The change handling of the base comes last, also when the completion fails.
    try {
        Complete();
    } catch (...) {
        emit changed();
        throw;
    }
    emit changed();
}

int TSearchCombo::SelStart() const {
    const QLineEdit* edit = lineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int TSearchCombo::SelLength() const {
    return lineEdit()->selectionLength();
}

void TSearchCombo::Complete() {
    const int s = SelStart();

    if (backspacePending_) {
        SetText(s - 1 > 0 ? Text().left(s - 1) : QString());
        backspacePending_ = false;
    }

    if (deletePending_) {
        if (s != 0)
            SetText(Text().left(s));
        else if (SelLength() == Text().size())
            SetItemIndex(-1);
        else
            SetText(QString());
        deletePending_ = false;
        if (allowUnlisted_)
            return;
    }

    const QString text = Text();
    if (text.isEmpty() && allowBlank_) {
        SetItemIndex(-1);
        return;
    }

    const int selected = ItemIndex();
    if (selected >= 0 && text == itemText(selected))
        return;

    if (const int k = FindItem(text); k >= 0) {
        SetItemIndex(k);
        const int typed = int(text.size());
        lineEdit()->setSelection(typed, int(Text().size()) - typed);
        return;
    }

    if (!allowUnlisted_ && !text.isEmpty()) {
        // Exactly one character goes, wherever the caret stood; the rest is not searched again.
        SetText(text.chopped(1));
        lineEdit()->setCursorPosition(int(Text().size()));
    }
}
