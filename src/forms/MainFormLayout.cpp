// Room for the window's texts in languages longer than English: the controls were placed for
// the English texts, so where a translation needs more, the columns move apart and the window
// widens. English keeps its places to the pixel.
#include "MainForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

#include "ui_MainForm.h"

namespace {

// The rows of the fields, the buttons' column and the row under the report, as placed.
constexpr int FieldColumn = 192;
constexpr int FieldGap = 4;
constexpr int ButtonWidth = 75;
constexpr int DealRowTop = 354;
constexpr int DealRowHeight = 25;
constexpr int DealRowGap = 9;
constexpr int RowLeft = 16;
// The artiste's field keeps at least this much of its row.
constexpr int LeastArtisteWidth = 100;

// What a button's caption and picture take with a margin each side, without the least width
// the style gives every button (wider than the column's).
int CaptionWidth(const QPushButton& button) {
    QString caption = button.text();
    caption.remove(QRegularExpression(QStringLiteral("&(?=.)")));
    const QStyle& style = *button.style();
    return button.fontMetrics().horizontalAdvance(caption) + button.iconSize().width() + 4 +
           style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
}

} // namespace

void TMainForm::MakeRoomForTexts() {
    // The fields' column moves right as far as the longest text left of it needs.
    int shift = 0;
    for (QWidget* left :
         std::initializer_list<QWidget*>{ui->RoundUpCheckBox, ui->AgencyCommissionRateLabel,
                                         ui->ArtisteVatCheckBox, ui->AgentVatCheckBox}) {
        const int needs = std::max(left->width(), left->sizeHint().width());
        left->resize(needs, left->height());
        shift = std::max(shift, left->x() + needs + FieldGap - FieldColumn);
    }
    if (shift > 0) {
        for (QWidget* control :
             ui->centralwidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (control->x() >= FieldColumn)
                control->move(control->x() + shift, control->y());
        ui->Memo1->resize(ui->Memo1->width() + shift, ui->Memo1->height());
    }

    // The buttons' column is as wide as its widest caption.
    const std::initializer_list<QPushButton*> buttons{
        ui->CalculateBitBtn, ui->AboutBitBtn, ui->CopyBitBtn, ui->HelpBitBtn, ui->CloseBitBtn};
    int buttonWidth = ButtonWidth;
    for (const QPushButton* button : buttons)
        buttonWidth = std::max(buttonWidth, CaptionWidth(*button));
    for (QPushButton* button : buttons)
        button->resize(buttonWidth, button->height());

    // The row under the report: where its buttons and the least of the artiste's field don't
    // fit, the buttons' column moves right and the report widens with it.
    int rightEdge = ui->CloseBitBtn->x() + buttonWidth;
    const int rowNeeds = RowLeft + artisteLabel_->sizeHint().width() + 6 + LeastArtisteWidth + 8 +
                         std::max(ButtonWidth, keepTerms_->sizeHint().width()) + 8 +
                         std::max(ButtonWidth, dealButton_->sizeHint().width());
    if (const int more = rowNeeds - rightEdge; more > 0) {
        for (QPushButton* button : buttons)
            button->move(button->x() + more, button->y());
        ui->Memo1->resize(ui->Memo1->width() + more, ui->Memo1->height());
        rightEdge += more;
    }
    LayOutDealRow(rightEdge);
    const int placedRight = 320 + ButtonWidth;
    resize(width() + rightEdge - placedRight, height());
}

// Each control as wide as its text needs, right-aligned to `rightEdge`; the field takes what is
// left.
void TMainForm::LayOutDealRow(int rightEdge) {
    const int dealWidth = std::max(ButtonWidth, dealButton_->sizeHint().width());
    dealButton_->setGeometry(rightEdge - dealWidth, DealRowTop, dealWidth, DealRowHeight);
    const int keepWidth = std::max(ButtonWidth, keepTerms_->sizeHint().width());
    const int keepLeft = dealButton_->x() - 8 - keepWidth;
    keepTerms_->setGeometry(keepLeft, DealRowTop, keepWidth, DealRowHeight);
    const QSize label = artisteLabel_->sizeHint();
    artisteLabel_->setGeometry(RowLeft, DealRowTop + (DealRowHeight - label.height()) / 2,
                               label.width(), label.height());
    const int fieldLeft = RowLeft + label.width() + 6;
    artiste_->setGeometry(fieldLeft, DealRowTop, keepLeft - 8 - fieldLeft, DealRowHeight);
}

int TMainForm::DealRowRoom() {
    return DealRowHeight + DealRowGap;
}
