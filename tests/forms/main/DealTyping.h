// A deal as a test writes it, typed into the real Deal Details dialog as a user would (keys and
// clicks only), and the same deal as varnaby-calc's options.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "DealDialog.h"
#include "DealReading.h"
#include "MainForm.h"
#include "TestSupport.h"

struct DealInput {
    struct Expense {
        std::string label, amount;
        bool commission = false, noWithholding = false;
    };
    struct Withholding {
        std::string label, rate;
        std::optional<std::string> threshold;
        bool feeAndExpenses = false;
    };
    std::string currency; // empty: the user's own
    std::vector<std::string> presets;
    std::vector<Expense> expenses;
    std::vector<Withholding> withholdings;
    bool netOfTax = false;
    std::optional<std::string> deposit; // "30%" or an amount
    std::optional<std::string> rate, baseCurrency;
};

inline std::ostream& operator<<(std::ostream& os, const DealInput& d) {
    if (!d.currency.empty())
        os << " --currency " << d.currency;
    for (const auto& p : d.presets)
        os << " --withholding-preset " << p;
    for (const auto& e : d.expenses)
        os << " --expense " << e.amount << ":label=" << e.label
           << (e.commission ? ":commission" : "") << (e.noWithholding ? ":no-withholding" : "");
    for (const auto& w : d.withholdings)
        os << " --withholding " << w.rate << ":label=" << w.label
           << (w.threshold ? ":threshold=" + *w.threshold : "")
           << (w.feeAndExpenses ? ":base=fee+expenses" : ":base=fee");
    if (d.netOfTax)
        os << " --net-of-tax";
    if (d.deposit)
        os << " --deposit " << *d.deposit;
    if (d.rate)
        os << " --rate " << *d.rate << " --base-currency " << *d.baseCurrency;
    return os;
}

// The deal's options for varnaby-calc.
inline std::vector<std::string> DealArguments(const DealInput& d) {
    std::vector<std::string> args;
    if (!d.currency.empty())
        args.insert(args.end(), {"--currency", d.currency});
    for (const auto& p : d.presets)
        args.insert(args.end(), {"--withholding-preset", p});
    for (const auto& e : d.expenses)
        args.insert(args.end(), {"--expense", e.amount + ":label=" + e.label +
                                                  (e.commission ? ":commission" : "") +
                                                  (e.noWithholding ? ":no-withholding" : "")});
    for (const auto& w : d.withholdings)
        args.insert(args.end(),
                    {"--withholding", w.rate + ":label=" + w.label +
                                          (w.threshold ? ":threshold=" + *w.threshold : "") +
                                          (w.feeAndExpenses ? ":base=fee+expenses" : ":base=fee")});
    if (d.netOfTax)
        args.push_back("--net-of-tax");
    if (d.deposit)
        args.insert(args.end(), {"--deposit", *d.deposit});
    if (d.rate)
        args.insert(args.end(), {"--rate", *d.rate, "--base-currency", *d.baseCurrency});
    return args;
}

// Each character as a key to whatever has the focus at that moment (an editor a key opened).
inline void TypeKeys(const std::string& text) {
    for (const char c : text) {
        ASSERT_NE(QApplication::focusWidget(), nullptr) << "no field has the keyboard";
        QTest::keyClick(QApplication::focusWidget(), c);
    }
}

inline void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// A button's Alt letter: the click comes when the button has been seen pressed, so this waits
// for what the click does.
inline void Press(int key, const std::function<bool()>& done) {
    Key(key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(done, 2000)) << "Alt+" << static_cast<char>(key);
}

// Return in a cell's editor: the table takes the text in once the events have run.
inline void Commit() {
    Key(Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Types into the current cell, which the first key opens, and takes it in; an empty text
// leaves the cell alone (Return there would press OK).
inline void Type(const std::string& text) {
    if (text.empty())
        return;
    TypeKeys(text);
    Commit();
}

// Clicks into a line edit and types over its text.
inline void TypeOver(QLineEdit* field, const std::string& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    TypeKeys(text);
}

// Makes the current cell's check box `checked` with the space bar.
inline void CheckCell(QTableWidget* table, bool checked) {
    const QTableWidgetItem* item = table->currentItem();
    if (item && (item->checkState() == Qt::Checked) != checked)
        Key(Qt::Key_Space);
}

// Types the deal into the open dialog: the currency, the presets by the keyboard, each expense
// and withholding row by keys, the deposit and the rate.
inline void TypeDeal(TDealDialog& dialog, const DealInput& d) {
    if (!d.currency.empty())
        TypeOver(dialog.Currency(), d.currency);
    for (const std::string& key : d.presets) {
        Key(Qt::Key_E, Qt::AltModifier); // the preset list
        const int index = dialog.Presets()->findData(QString::fromStdString(key));
        Key(Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            Key(Qt::Key_Down);
        const int rows = dialog.Withholdings()->rowCount();
        Press(Qt::Key_S, [&] { return dialog.Withholdings()->rowCount() == rows + 1; });
    }
    QTableWidget* expenses = dialog.Expenses();
    for (const auto& e : d.expenses) {
        // Add Expense: typing goes into its label.
        const int rows = expenses->rowCount();
        Press(Qt::Key_A, [&] { return expenses->rowCount() == rows + 1; });
        Type(e.label);
        Key(Qt::Key_Right);
        Type(e.amount);
        Key(Qt::Key_Right);
        CheckCell(expenses, e.commission);
        Key(Qt::Key_Right);
        // As the command line: a kind a listed preset leaves out starts outside the withholding.
        bool applies = !e.noWithholding;
        for (const std::string& key : d.presets)
            if (ExpenseKindWithoutWithholding(*FindPreset(BuiltInPresets(), key), e.label))
                applies = false;
        CheckCell(expenses, applies);
    }
    QTableWidget* withholdings = dialog.Withholdings();
    for (const auto& w : d.withholdings) {
        const int rows = withholdings->rowCount();
        Press(Qt::Key_W, [&] { return withholdings->rowCount() == rows + 1; });
        Type(w.label);
        Key(Qt::Key_Right);
        Type(w.rate);
        Key(Qt::Key_Right);
        if (w.threshold)
            Type(*w.threshold);
        Key(Qt::Key_Right);
        CheckCell(withholdings, w.feeAndExpenses);
    }
    if (d.netOfTax != dialog.NetOfTax()->isChecked())
        Press(Qt::Key_N, [&] { return d.netOfTax == dialog.NetOfTax()->isChecked(); });
    if (d.deposit.has_value() != dialog.HasDeposit()->isChecked())
        Press(Qt::Key_D, [&] { return d.deposit.has_value() == dialog.HasDeposit()->isChecked(); });
    if (d.deposit) {
        const bool percent = d.deposit->back() == '%';
        TypeOver(dialog.DepositAmount(),
                 percent ? d.deposit->substr(0, d.deposit->size() - 1) : *d.deposit);
        Key(Qt::Key_Tab); // to "% of the invoice" or "amount"
        Key(percent ? Qt::Key_Home : Qt::Key_End);
    }
    if (d.rate.has_value() != dialog.HasExchange()->isChecked())
        Press(Qt::Key_R, [&] { return d.rate.has_value() == dialog.HasExchange()->isChecked(); });
    if (d.rate) {
        TypeOver(dialog.BaseCurrency(), *d.baseCurrency);
        TypeOver(dialog.ExchangeRate(), *d.rate);
    }
}

inline QPushButton* DialogButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}
