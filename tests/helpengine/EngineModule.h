#pragma once
// The help engine module as the router loads it, from the program's folder (where the test
// programs run). When it goes, every help window is closed and the module freed.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

#include "DynLib.h"
#include "HelpTypes.h"

class EngineModule {
public:
    EngineModule()
        : module_(classic::LoadLibrary((QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                        classic::HtmlHelpModuleName)
                                           .toStdString())) {
        if (module_)
            HtmlHelp = reinterpret_cast<classic::HtmlHelpAProc>(
                classic::GetProcAddress(module_, "HtmlHelpA"));
    }
    ~EngineModule() {
        if (HtmlHelp)
            HtmlHelp(0, nullptr, classic::HH_CLOSE_ALL, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        classic::FreeLibrary(module_);
    }
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

    classic::WindowHandle Call(const QString& file, unsigned command,
                               std::uintptr_t data = 0) const {
        const QByteArray name = QFile::encodeName(file);
        return HtmlHelp(0, name.constData(), command, data);
    }

    // The engine's entry; null when the module or its entry couldn't be loaded.
    classic::HtmlHelpAProc HtmlHelp = nullptr;

private:
    classic::ModuleHandle module_ = nullptr;
};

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
