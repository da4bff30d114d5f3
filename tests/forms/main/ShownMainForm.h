// A test fixture: the main window as the program shows it (without the start-up wait), over a
// settings file in a program folder of the test's own, and a user's typing into its fields.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "Application.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "ui_MainForm.h"

class ShownMainForm : public testing::Test {
protected:
    void SetUp() override { Start(); }

    // A fresh main window, shown as the program shows it, over the settings file as it stands.
    void Start() {
        classic::Application().SetOnHelp({});
        form = std::make_unique<TMainForm>();
        form->SetStartupWait(0);
        classic::Application().MainForm = form.get();
        ASSERT_TRUE(ShowActive(*form));
    }

    void TearDown() override {
        form.reset();
        classic::Application().MainForm = nullptr;
        classic::Application().SetOnHelp({});
        QGuiApplication::clipboard()->clear();
    }

    Ui::TMainForm& ui() { return form->Controls(); }

    // Clicks into a field and types over its whole text.
    void TypeInto(QWidget* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus());
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(field))
            combo->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void Calculate(const QString& fee) {
        TypeInto(ui().FeeNumberEdit, fee);
        QTest::mouseClick(ui().CalculateBitBtn, Qt::LeftButton);
    }

    QStringList MemoLines() { return ui().Memo1->toPlainText().split(QLatin1Char('\n')); }

    ProgramFolder program;
    std::unique_ptr<TMainForm> form;
};
