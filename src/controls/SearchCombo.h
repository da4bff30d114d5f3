#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QStringView>

class QFocusEvent;
class QKeyEvent;

// The index of the first of `items` that begins with `T`, or -1. Case is ignored for the ASCII
// letters a to z only; an item shorter than `T` never matches. An empty `T` matches the first
// item, unless `allowBlank`.
int FindPrefixItem(const QStringList& items, QStringView T, bool allowBlank);

// A drop-down combo box (edit field plus list) that completes what the user types from its
// list: after each change made by the user it puts the first item that begins with the typed
// text into the field and selects the part not typed, so the next key overwrites it. Text that
// begins no item is refused one character at a time unless AllowUnlisted; leaving the field
// selects the matching item, or beeps when none matches.
//
// Only changes made by the user (typing, or a pick from the list) run the completion; changes
// made by code never do. `changed()` is emitted at the end of every such change.
class TSearchCombo : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool AllowUnlisted READ AllowUnlisted WRITE SetAllowUnlisted)
    Q_PROPERTY(bool AllowBlank READ AllowBlank WRITE SetAllowBlank)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TSearchCombo(QWidget* parent = nullptr);
    ~TSearchCombo() override;

    // A Backspace or Delete key went down and no change has consumed it yet.
    bool BackspacePending() const { return backspacePending_; }
    bool DeletePending() const { return deletePending_; }

    // Whether the field may keep text that begins no item.
    bool AllowUnlisted() const { return allowUnlisted_; }
    void SetAllowUnlisted(bool allow) { allowUnlisted_ = allow; }
    // Whether the field may be left empty.
    bool AllowBlank() const { return allowBlank_; }
    void SetAllowBlank(bool allow) { allowBlank_ = allow; }

    // The selected item, -1 for none. Selecting a different item puts its text into the field;
    // selecting the one already selected does nothing. An index outside the list selects none
    // and empties the field.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);

    // The field's text. Setting the text it already holds does nothing; the item index stays.
    QString Text() const { return currentText(); }
    void SetText(const QString& text);

signals:
    // A change made by the user has been handled (the completion has run).
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int FindItem(const QString& T) const;
    void UserEdited();
    void Change();
    void Complete();
    void FocusLost();
    void DeselectKeepingText();
    int SelStart() const;
    int SelLength() const;

    bool backspacePending_ = false;
    bool deletePending_ = false;
    bool allowUnlisted_ = false;
    bool allowBlank_ = false;
};
