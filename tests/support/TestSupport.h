#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Beep.h"
#include "Dialogs.h"
#include "LocaleServices.h"
#include "Shell.h"

class QWidget;

// Records every system beep while it lives.
class BeepRecorder {
public:
    BeepRecorder();
    ~BeepRecorder();
    std::vector<unsigned> beeps;

private:
    classic::BeepSink previous_;
};

// Stands in for the desktop shell while it lives; `accept` is what it answers.
class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    std::vector<QString> opened;
    bool accept = true;

private:
    classic::ShellHandler previous_;
};

// Records every modal message box while it lives and answers `reply` at once. Outside one,
// a message box fails the running test.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    std::vector<classic::MessageBoxRequest> shown;
    int reply = classic::mrOk;
    // Runs as each box is shown, to look at the screen at that moment.
    std::function<void()> onShow;

private:
    classic::MessageBoxHook previous_;
};

// Makes the user's locale the named one while it lives ("en_GB", "de_DE", "C").
class LocaleScope {
public:
    explicit LocaleScope(const std::string& name);
    explicit LocaleScope(std::shared_ptr<const LocaleServices> locale);
    ~LocaleScope();

private:
    std::shared_ptr<const LocaleServices> previous_;
};

// Shows the window and waits until it is active; without that, focus does nothing offscreen.
[[nodiscard]] bool ShowActive(QWidget& window);

// Puts the program in a temporary folder while it lives, so the settings file is the test's
// own, and the per-user settings store in another.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString IniPath() const;
    [[nodiscard]] bool WriteIni(const QByteArray& text) const;
    QByteArray ReadIni() const;

    QTemporaryDir dir;

private:
    std::optional<std::filesystem::path> previousStore_;
};
