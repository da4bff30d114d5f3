// The Deal Details dialog's controls, their layout and what the buttons do to the tables.
#include "DealDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Application.h"
#include "DealReading.h"
#include "Dialogs.h"
#include "LocaleServices.h"

namespace {

// The preset a withholding row came from, kept on its label cell.
constexpr int PresetKeyRole = Qt::UserRole + 1;

// The buddy link makes the letter after & in the caption a shortcut that moves the focus to
// `field`, so the field has to exist before its label is made.
QLabel* LabelFor(const QString& caption, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

// Builds an empty table with one column per heading. Callers add the rows later, and the minimum
// size is worked out here from the headings, before there is any content.
QTableWidget* Table(const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    // The first column, the label, takes the spare width; the others stay as narrow as their
    // contents and headings allow.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < headers.size(); ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    table->verticalHeader()->setVisible(false);
    // Tab leaves the table for the next control; the arrows move between its cells.
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing into a cell edits it; moving onto one doesn't, so the arrows keep moving.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Wide enough for every heading whole, in the longer languages too: the dialog widens.
    int headings = 2 * table->frameWidth();
    // The size hints are summed rather than the current column widths, which depend on a layout
    // that hasn't happened yet.
    for (int column = 0; column < headers.size(); ++column)
        headings += table->horizontalHeader()->sectionSizeHint(column);
    table->setMinimumWidth(headings);
    // Room for the heading and four rows; further rows scroll.
    table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * 4 +
                            table->horizontalHeader()->sizeHint().height() + 4);
    return table;
}

// The item keeps Qt's default flags, so its text can be edited in place. The table owns it once it
// is passed to setItem.
QTableWidgetItem* TextItem(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The flags leave out ItemIsEditable, so typing on such a cell opens no text editor and only its
// tick can change.
QTableWidgetItem* CheckItem(bool checked) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

// Puts the user's decimal separator in place of the point: where MinorAmountText gives "12.50" and
// the separator is a comma, the cell shows "12,50". `digits` is the number of decimals, which is
// the currency's own for money and 4 for withholding rates.
QString TypedAmount(MinorAmount amount, int digits) {
    QString text = QString::fromStdString(MinorAmountText(amount, digits));
    return text.replace(QLatin1Char('.'), QString::fromStdString(UserLocale()->DecimalSeparator()));
}

// The dialog edits its own copy of the deal; the caller's stays as it was, and accept replaces the
// copy only when every field could be read. Controls are created with the dialog as parent, then
// laid out, then connected, and the deal is shown last.
TDealDialog::TDealDialog(const ::Deal& deal, DealCheck check, QWidget* parent)
    : QDialog(parent), deal_(deal), check_(std::move(check)), currency_(new QLineEdit(this)),
      expenses_(Table({tr("Label"), tr("Amount"), tr("Commissionable"), tr("Withholding Applies")},
                      this)),
      addExpense_(new QPushButton(tr("&Add Expense"), this)),
      removeExpense_(new QPushButton(tr("Re&move Expense"), this)),
      withholdings_(
          Table({tr("Label"), tr("Rate %"), tr("Threshold"), tr("On Fee + Expenses")}, this)),
      presets_(new QComboBox(this)), addPreset_(new QPushButton(tr("Add Pre&set"), this)),
      addWithholding_(new QPushButton(tr("Add &Withholding"), this)),
      removeWithholding_(new QPushButton(tr("Remo&ve Withholding"), this)),
      netOfTax_(new QCheckBox(tr("&Net of tax (the client bears the tax)"), this)),
      hasDeposit_(new QCheckBox(tr("&Deposit:"), this)), depositAmount_(new QLineEdit(this)),
      depositKind_(new QComboBox(this)), dueKind_(new QComboBox(this)), due_(new QLineEdit(this)),
      hasExchange_(new QCheckBox(tr("Exchange &rate to:"), this)),
      baseCurrency_(new QLineEdit(this)), rate_(new QLineEdit(this)),
      rateDate_(new QLineEdit(this)) {
    setWindowTitle(tr("Deal Details"));

    currency_->setMaxLength(3);
    currency_->setAccessibleName(tr("Currency"));
    baseCurrency_->setMaxLength(3);
    baseCurrency_->setAccessibleName(tr("Base currency"));
    expenses_->setAccessibleName(tr("Expenses"));
    withholdings_->setAccessibleName(tr("Withholdings"));
    // The list shows the preset's name but carries its key as the item's data; AddChosenPreset
    // looks the preset up by that key, so the shown name plays no part in the search.
    for (const WithholdingPreset& preset : BuiltInPresets())
        presets_->addItem(QString::fromStdString(preset.Name), QString::fromStdString(preset.Key));
    depositAmount_->setAccessibleName(tr("Deposit"));
    depositKind_->addItems({tr("% of the invoice"), tr("amount")});
    depositKind_->setAccessibleName(tr("Deposit as"));
    dueKind_->addItems({tr("on the date"), tr("days before the engagement")});
    due_->setAccessibleName(tr("Due"));
    due_->setPlaceholderText(tr("2026-12-31 or 14"));
    rate_->setAccessibleName(tr("Exchange rate"));
    rateDate_->setAccessibleName(tr("Exchange rate date"));
    rateDate_->setPlaceholderText(QStringLiteral("2026-12-31"));

    auto* currencyRow = new QHBoxLayout;
    // The shortcut letters of the English captions in this dialog all differ (a, d, e, i, m, n, o,
    // p, r, s, t, u, v, w, x). A new caption needs a free one, because Qt only moves the focus
    // between controls that share a letter.
    currencyRow->addWidget(LabelFor(tr("C&urrency:"), currency_, this));
    currencyRow->addWidget(currency_);
    currencyRow->addStretch();

    auto* expenseButtons = new QHBoxLayout;
    expenseButtons->addWidget(addExpense_);
    expenseButtons->addWidget(removeExpense_);
    expenseButtons->addStretch();
    auto* expenseBox = new QVBoxLayout;
    expenseBox->addWidget(LabelFor(tr("E&xpenses the client reimburses:"), expenses_, this));
    expenseBox->addWidget(expenses_);
    expenseBox->addLayout(expenseButtons);

    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(LabelFor(tr("Pr&eset:"), presets_, this));
    presetRow->addWidget(presets_, 1);
    presetRow->addWidget(addPreset_);
    auto* withholdingButtons = new QHBoxLayout;
    withholdingButtons->addWidget(addWithholding_);
    withholdingButtons->addWidget(removeWithholding_);
    withholdingButtons->addStretch();
    auto* withholdingBox = new QVBoxLayout;
    withholdingBox->addWidget(LabelFor(tr("W&ithholding taxes:"), withholdings_, this));
    withholdingBox->addWidget(withholdings_);
    withholdingBox->addLayout(presetRow);
    withholdingBox->addLayout(withholdingButtons);
    withholdingBox->addWidget(netOfTax_);

    auto* terms = new QGridLayout;
    terms->addWidget(hasDeposit_, 0, 0);
    terms->addWidget(depositAmount_, 0, 1);
    terms->addWidget(depositKind_, 0, 2);
    terms->addWidget(LabelFor(tr("&Payable:"), dueKind_, this), 1, 0);
    // Spans two columns, so that the date or number of days beside it lines up with the rate
    // fields in column 3.
    terms->addWidget(dueKind_, 1, 1, 1, 2);
    terms->addWidget(due_, 1, 3);
    terms->addWidget(hasExchange_, 2, 0);
    terms->addWidget(baseCurrency_, 2, 1);
    terms->addWidget(LabelFor(tr("Ra&te:"), rate_, this), 2, 2);
    terms->addWidget(rate_, 2, 3);
    terms->addWidget(LabelFor(tr("&On:"), rateDate_, this), 3, 2);
    terms->addWidget(rateDate_, 3, 3);

    auto* box = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(box, &QDialogButtonBox::helpRequested, this, &TDealDialog::helpRequested);
    // OK goes through this class's accept, which may refuse and leave the dialog open; Cancel
    // closes it without reading the fields.
    connect(box, &QDialogButtonBox::accepted, this, &TDealDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(currencyRow);
    layout->addWidget(Group(tr("Expenses"), expenseBox));
    layout->addWidget(Group(tr("Withholding"), withholdingBox));
    layout->addWidget(Group(tr("Deposit and currency"), terms));
    layout->addWidget(box);

    connect(addExpense_, &QPushButton::clicked, this, [this] { AddExpense({}, true); });
    connect(removeExpense_, &QPushButton::clicked, this, [this] {
        // UpdateStates keeps this button disabled while no row is current, so there is a row to
        // remove here. The states are worked out again afterwards because the last row may have
        // gone.
        expenses_->removeRow(expenses_->currentRow());
        UpdateStates();
    });
    connect(addWithholding_, &QPushButton::clicked, this, [this] {
        DealWithholding typed;
        // The empty key marks a row that comes from no preset.
        AddWithholding(typed, {}, true);
    });
    connect(removeWithholding_, &QPushButton::clicked, this, [this] {
        withholdings_->removeRow(withholdings_->currentRow());
        UpdateStates();
    });
    connect(addPreset_, &QPushButton::clicked, this,
            [this] { classic::Guarded([this] { AddChosenPreset(); }); });
    // The signal comes for ticks as well as text, and for changes made by code as well as by the
    // user; only a new label can change which withholding applies.
    connect(expenses_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == ExpenseLabel)
            ExpenseLabelChanged(item->row());
    });
    for (QTableWidget* table : {expenses_, withholdings_})
        connect(table, &QTableWidget::currentCellChanged, this, [this] { UpdateStates(); });
    for (QCheckBox* box : {hasDeposit_, hasExchange_})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateStates(); });

    // Comes after the connections, so whatever this changes in the controls reaches the handlers
    // above.
    ShowDeal(deal_);
    currency_->setFocus();
}

// Setting the layout moves its widgets from the dialog to the group box, nested rows included. The
// member pointers stay valid; only the parent changes.
QWidget* TDealDialog::Group(const QString& title, QLayout* layout) {
    auto* group = new QGroupBox(title, this);
    group->setLayout(layout);
    return group;
}

// Brings the enabled states in line with the current rows and the two check boxes. A table without
// a current cell reports row -1. Disabled fields keep their text, so unticking and ticking again
// loses nothing.
void TDealDialog::UpdateStates() {
    removeExpense_->setEnabled(expenses_->currentRow() >= 0);
    removeWithholding_->setEnabled(withholdings_->currentRow() >= 0);
    // The casts give the list a single element type, as it mixes line edits and combo boxes; the
    // next list holds line edits alone and needs none.
    for (QWidget* field :
         {static_cast<QWidget*>(depositAmount_), static_cast<QWidget*>(depositKind_),
          static_cast<QWidget*>(dueKind_), static_cast<QWidget*>(due_)})
        field->setEnabled(hasDeposit_->isChecked());
    for (QWidget* field : {baseCurrency_, rate_, rateDate_})
        field->setEnabled(hasExchange_->isChecked());
}

// Appends one row. With `edit` the row is a new one for the user to fill in: its amount is left
// empty instead of showing a zero, and the cursor goes to its label.
void TDealDialog::AddExpense(const DealExpense& expense, bool edit) {
    const int row = expenses_->rowCount();
    // The currency is read as typed, so " eur" is looked up as "EUR"; a code that isn't found gets
    // two decimals.
    const auto unit = FindCurrency(currency_->text().trimmed().toUpper().toStdString());
    expenses_->insertRow(row);
    // The label goes in before the tick cells. ExpenseLabelChanged, if called at this point, finds
    // no withholding cell and returns, so the expense's own WithholdingApplies is shown as given.
    expenses_->setItem(row, ExpenseLabel, TextItem(QString::fromStdString(expense.Label), false));
    expenses_->setItem(
        row, ExpenseAmount,
        TextItem(edit ? QString() : TypedAmount(expense.Amount, unit ? unit->Digits : 2), true));
    expenses_->setItem(row, ExpenseCommissionable, CheckItem(expense.Commissionable));
    expenses_->setItem(row, ExpenseWithholding, CheckItem(expense.WithholdingApplies));
    if (edit) {
        expenses_->setCurrentCell(row, ExpenseLabel);
        expenses_->setFocus();
    }
    UpdateStates();
}

void TDealDialog::AddWithholding(const DealWithholding& w, const QString& presetKey, bool edit) {
    const int row = withholdings_->rowCount();
    const auto unit = FindCurrency(currency_->text().trimmed().toUpper().toStdString());
    withholdings_->insertRow(row);
    auto* label = TextItem(QString::fromStdString(w.Label), false);
    // The key travels with the cell and not with its text, so the row is still known as the
    // preset's after the user rewords the label.
    label->setData(PresetKeyRole, presetKey);
    withholdings_->setItem(row, WithholdingLabel, label);
    // Rates carry four decimals of a per cent, so 150000 stands for 15 %. A zero rate shows as an
    // empty cell.
    withholdings_->setItem(row, WithholdingRate,
                           TextItem(w.Rate ? TypedAmount(w.Rate, 4) : QString(), true));
    // Only a missing threshold leaves the cell empty; a threshold of zero is shown as an amount.
    withholdings_->setItem(
        row, WithholdingThreshold,
        TextItem(w.Threshold ? TypedAmount(*w.Threshold, unit ? unit->Digits : 2) : QString(),
                 true));
    withholdings_->setItem(row, WithholdingBaseColumn,
                           CheckItem(w.Base == WithholdingBase::FeeAndExpenses));
    if (edit) {
        withholdings_->setCurrentCell(row, WithholdingLabel);
        withholdings_->setFocus();
    }
    UpdateStates();
}

// Adds the chosen preset as a withholding row, then applies it to the expenses already in the
// table. The threshold is copied only when its currency is the deal's; otherwise the user is asked
// to type it.
void TDealDialog::AddChosenPreset() {
    const QString key = presets_->currentData().toString();
    const WithholdingPreset* preset = FindPreset(BuiltInPresets(), key.toStdString());
    if (!preset)
        return;
    // Starts without a threshold, which is filled in below only if the currencies match. With a
    // preset threshold in GBP and a deal in EUR the cell stays empty.
    DealWithholding w{preset->Name, preset->Rate, std::nullopt, preset->Base};
    const std::string currency = currency_->text().trimmed().toUpper().toStdString();
    // A threshold is law in its own currency; converting it is the agent's call.
    const bool foreignThreshold = preset->Threshold && preset->ThresholdCurrency != currency;
    if (preset->Threshold && !foreignThreshold)
        w.Threshold = preset->Threshold;
    AddWithholding(w, key, false);
    // The new row must be in the table first, since ExpenseLabelChanged finds the presets by going
    // through the withholding rows.
    for (int row = 0; row < expenses_->rowCount(); ++row)
        ExpenseLabelChanged(row);
    const int row = withholdings_->rowCount() - 1;
    if (foreignThreshold) {
        // The cursor is put on the empty threshold before the message, so that the user can type
        // it as soon as the message is closed.
        withholdings_->setCurrentCell(row, WithholdingThreshold);
        withholdings_->setFocus();
        classic::MessageDlg(
            tr("The preset '%1' has its threshold in %2 and the deal is in %3: type "
               "the threshold in %3.")
                .arg(key, QString::fromStdString(preset->ThresholdCurrency),
                     QString::fromStdString(currency)),
            classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
    } else {
        withholdings_->setCurrentCell(row, WithholdingLabel);
    }
}

// Unticks "Withholding Applies" for an expense whose label is of a kind that a preset in the table
// exempts. It never sets a tick, so renaming the expense or removing the preset's row leaves the
// cell unticked until the user ticks it.
void TDealDialog::ExpenseLabelChanged(int row) {
    const QTableWidgetItem* label = expenses_->item(row, ExpenseLabel);
    QTableWidgetItem* applies = expenses_->item(row, ExpenseWithholding);
    if (!label || !applies)
        return;
    for (int w = 0; w < withholdings_->rowCount(); ++w) {
        const QTableWidgetItem* item = withholdings_->item(w, WithholdingLabel);
        const WithholdingPreset* preset =
            item ? FindPreset(BuiltInPresets(), item->data(PresetKeyRole).toString().toStdString())
                 : nullptr;
        if (preset && ExpenseKindWithoutWithholding(*preset, label->text().toStdString())) {
            // Holds back the table's own signals until the end of this block, so the change
            // doesn't come back as itemChanged. The model's signals still go out, and the cell is
            // redrawn.
            const QSignalBlocker quiet(expenses_);
            applies->setCheckState(Qt::Unchecked);
        }
    }
}

// The help key raises the same signal as the Help button, so whoever opens the help needs only one
// connection.
void TDealDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::HelpContents)) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDealDialog::accept() {
    classic::Guarded([this] {
        ::Deal read;
        // Reads into a separate deal, so a field that can't be read leaves deal_ untouched. An
        // empty message means success; otherwise the message is shown and the dialog stays open
        // with what was typed.
        const std::string message = ReadFields(read);
        if (!message.empty()) {
            classic::MessageDlg(QString::fromStdString(message), classic::TMsgDlgType::mtError,
                                classic::mbOK, 0);
            return;
        }
        // Stored before the dialog closes, because QDialog::accept emits its signals at once and
        // their receivers may ask for the deal.
        deal_ = std::move(read);
        QDialog::accept();
    });
}
