/*
 * Keeps one radio button for each item text and a chosen index in step with them. A choice made by
 * the user or by SetItemIndex goes through the button's toggled signal into ButtonToggled, which
 * stores the index and emits clicked(). New items discard the buttons and the choice, while a new
 * column count or a resize only places the existing buttons again.
 */
#include "RadioGroup.h"

#include <QRadioButton>
#include <algorithm>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

void TRadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    Rebuild();
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    LayOut();
}

QRadioButton* TRadioGroup::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size()))
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

// With three buttons an index of 7 becomes 2, and with none every index becomes -1. Setting the
// index already chosen emits nothing.
void TRadioGroup::SetItemIndex(int index) {
    index = std::clamp(index, -1, static_cast<int>(buttons_.size()) - 1);
    if (index == itemIndex_)
        return;
    if (index < 0) {
        // Unchecking the last checked button of an exclusive set is not allowed; step out of
        // exclusivity for it. No click: clearing is not a choice.
        updating_ = true;
        for (auto* button : buttons_) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        updating_ = false;
        itemIndex_ = -1;
        return;
    }
    buttons_[static_cast<std::size_t>(index)]->setChecked(true); // emits clicked() via toggled
}

void TRadioGroup::ButtonToggled(int index, bool checked) {
    // Moving the choice toggles two buttons; the one going off is dropped here, so one move gives
    // one clicked().
    if (updating_ || !checked)
        return;
    itemIndex_ = index;
    emit clicked();
}

void TRadioGroup::Rebuild() {
    for (auto* button : buttons_)
        delete button;
    buttons_.clear();
    itemIndex_ = -1;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        button->setAutoExclusive(true);
        connect(button, &QRadioButton::toggled, this,
                [this, i](bool checked) { ButtonToggled(i, checked); });
        buttons_.push_back(button);
        // A child made after its parent became visible stays hidden until shown.
        button->show();
    }
    LayOut();
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    LayOut();
}

// Items fill the columns top to bottom, left to right, evenly spaced inside the frame.
void TRadioGroup::LayOut() {
    if (buttons_.empty())
        return;
    const QRect area = contentsRect().adjusted(8, 0, -4, -2);
    const int count = static_cast<int>(buttons_.size());
    // Rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows, so item 5 goes to column 1, row
    // 2. SetColumns keeps the divisor at 1 or more.
    const int rows = (count + columns_ - 1) / columns_;
    const int columnWidth = area.width() / columns_;
    const int rowHeight = std::max(1, area.height() / rows);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        QRadioButton* button = buttons_[static_cast<std::size_t>(i)];
        const int height = std::min(rowHeight, button->sizeHint().height());
        button->setGeometry(area.left() + column * columnWidth,
                            area.top() + row * rowHeight + (rowHeight - height) / 2, columnWidth,
                            height);
    }
}
