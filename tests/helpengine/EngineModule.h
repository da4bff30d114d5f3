#pragma once
// The help engine's test fixture: the engine loaded for each case, and the help windows open.
#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

#include "HelpFixtures.h"
#include "HelpTypes.h"

// A test with the engine loaded for each case and every help window closed after it.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.emplace();
        HtmlHelp = engine_->HtmlHelp;
        ASSERT_NE(HtmlHelp, nullptr);
    }
    void TearDown() override { engine_.reset(); }

    classic::WindowHandle Call(const QString& file, unsigned command, std::uintptr_t data = 0) {
        return engine_->Call(file, command, data);
    }

    std::optional<EngineModule> engine_;
    classic::HtmlHelpAProc HtmlHelp = nullptr;
};

// The help windows on the screen.
inline QList<QWidget*> HelpWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HtmlHelpWindow") && widget->isVisible())
            windows.append(widget);
    return windows;
}
