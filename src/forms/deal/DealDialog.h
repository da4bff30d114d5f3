// Deal Details: what goes around the calculation in the main window: the expenses the client
// reimburses, the withholding taxes, net of tax, the deposit, the deal's currency and an exchange
// rate to the agency's base currency. Amounts and rates are typed in the user's locale and read
// exactly; a field that can't be read is named, focused and kept as typed.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "Deal.h"

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// An exact amount (or a rate, with 4 digits) as the user's locale types it: its decimal
// separator, no grouping.
QString TypedAmount(MinorAmount amount, int digits);

class TDealDialog : public QDialog {
    Q_OBJECT

public:
    // What the deal would come to with the window's calculation: the refusal's message, or
    // empty where it works out (or there is no calculation to work it out around yet).
    using DealCheck = std::function<std::string(const ::Deal&)>;

    explicit TDealDialog(const ::Deal& deal, DealCheck check, QWidget* parent = nullptr);

    // The deal as last accepted (the one given until OK reads a new one).
    const ::Deal& Deal() const { return deal_; }

    // Reads every field into a deal; the message naming the first field that can't be read, or
    // of a deal the calculation refuses, with the focus put there. Empty when all is well.
    std::string ReadFields(::Deal& deal);

    void accept() override;

    // The help topic of this dialog.
    static constexpr std::int32_t DealContext = 140;

signals:
    // F1 or the Help button.
    void helpRequested();

public:
    // The controls, for the keyboard's tests.
    QTableWidget* Expenses() const { return expenses_; }
    QTableWidget* Withholdings() const { return withholdings_; }
    QLineEdit* Currency() const { return currency_; }
    QComboBox* Presets() const { return presets_; }
    QPushButton* AddExpenseButton() const { return addExpense_; }
    QPushButton* RemoveExpenseButton() const { return removeExpense_; }
    QPushButton* AddPresetButton() const { return addPreset_; }
    QPushButton* AddWithholdingButton() const { return addWithholding_; }
    QPushButton* RemoveWithholdingButton() const { return removeWithholding_; }
    QCheckBox* NetOfTax() const { return netOfTax_; }
    QCheckBox* HasDeposit() const { return hasDeposit_; }
    QLineEdit* DepositAmount() const { return depositAmount_; }
    QComboBox* DepositKind() const { return depositKind_; }
    QComboBox* DueKind() const { return dueKind_; }
    QLineEdit* Due() const { return due_; }
    QCheckBox* HasExchange() const { return hasExchange_; }
    QLineEdit* BaseCurrency() const { return baseCurrency_; }
    QLineEdit* ExchangeRate() const { return rate_; }
    QLineEdit* RateDate() const { return rateDate_; }

    // Columns of the two tables.
    enum ExpenseColumn { ExpenseLabel, ExpenseAmount, ExpenseCommissionable, ExpenseWithholding };
    enum WithholdingColumn {
        WithholdingLabel,
        WithholdingRate,
        WithholdingThreshold,
        WithholdingBaseColumn
    };

    // A row of each table, as the buttons add them; with `edit`, the new row's first cell is the
    // current one and what is typed goes into it.
    void AddExpense(const DealExpense& expense, bool edit);
    void AddWithholding(const DealWithholding& withholding, const QString& presetKey, bool edit);
    // Adds the preset chosen in the combo; says so where its threshold is in another currency.
    void AddChosenPreset();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowDeal(const ::Deal& deal);
    void UpdateStates();
    // An expense whose label names a kind that a listed preset leaves out of its base starts
    // outside the withholding, as the command line does.
    void ExpenseLabelChanged(int row);
    QWidget* Group(const QString& title, QLayout* layout);

    ::Deal deal_;
    DealCheck check_;
    QLineEdit* currency_;
    QTableWidget* expenses_;
    QPushButton* addExpense_;
    QPushButton* removeExpense_;
    QTableWidget* withholdings_;
    QComboBox* presets_;
    QPushButton* addPreset_;
    QPushButton* addWithholding_;
    QPushButton* removeWithholding_;
    QCheckBox* netOfTax_;
    QCheckBox* hasDeposit_;
    QLineEdit* depositAmount_;
    QComboBox* depositKind_;
    QComboBox* dueKind_;
    QLineEdit* due_;
    QCheckBox* hasExchange_;
    QLineEdit* baseCurrency_;
    QLineEdit* rate_;
    QLineEdit* rateDate_;
};
