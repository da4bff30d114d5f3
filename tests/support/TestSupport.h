#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unicode/uvernum.h>
#include <utility>
#include <vector>

#include "Beep.h"
#include "Dialogs.h"
#include "LocaleServices.h"
#include "Shell.h"

class QWidget;

// Takes a stand-in's hook over while it lives (`Replace` is its setter, such as
// classic::SetWinHelpHook) and puts the one before back after, whatever way the test ends.
template <auto Replace> class HookScope {
    template <typename Setter> struct HandlerOf;
    template <typename Handler> struct HandlerOf<Handler (*)(Handler)> { using type = Handler; };

public:
    using Handler = typename HandlerOf<decltype(Replace)>::type;

    explicit HookScope(Handler handler) : previous_(Replace(std::move(handler))) {}
    ~HookScope() { Replace(std::move(previous_)); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

private:
    Handler previous_;
};

// Records every request a stand-in gets while it lives, in `calls`, and answers each with
// `reply` (nothing when the stand-in expects no answer). `onCall` runs as each request comes,
// to look at the screen at that moment.
template <auto Replace, typename Request, typename Reply = void, auto DefaultReply = 0>
class Recorder {
    struct NoReply {};
    using Answer = std::conditional_t<std::is_void_v<Reply>, NoReply, Reply>;
    static Answer Initial() {
        if constexpr (std::is_void_v<Reply>)
            return {};
        else
            return DefaultReply;
    }

public:
    std::vector<Request> calls;
    [[no_unique_address]] Answer reply = Initial();
    std::function<void()> onCall;

private:
    HookScope<Replace> scope_{[this](const Request& request) {
        calls.push_back(request);
        if (onCall)
            onCall();
        if constexpr (!std::is_void_v<Reply>)
            return reply;
    }};
};

// Every system beep, by its sound type.
using BeepRecorder = Recorder<&classic::SetBeepSink, unsigned>;
// Every target given to the desktop shell, which answers `reply` (taken, by default).
using ShellRecorder = Recorder<&classic::SetShellHandler, QString, bool, true>;
// Every modal message box, answered at once with `reply` (OK by default). Outside one, a
// message box fails the running test.
using MessageBoxRecorder =
    Recorder<&classic::SetMessageBoxHook, classic::MessageBoxRequest, int, classic::mrOk>;

// Makes the user's locale the named one while it lives ("en_GB", "de_DE", "C").
class LocaleScope {
public:
    explicit LocaleScope(const std::string& name);
    explicit LocaleScope(std::shared_ptr<const LocaleServices> locale);
    ~LocaleScope();

private:
    std::shared_ptr<const LocaleServices> previous_;
};

// A text that comes from the locale data of the ICU we are built with, where the two releases we
// build on differ: `before76` as Debian 12's ICU 72 writes it, `from76` as Debian 13's ICU 76
// does. Our own rules (sign or parentheses, no sign on zero) are pinned elsewhere.
template <typename Text> constexpr Text IcuLocaleText(Text before76, Text from76) {
    return U_ICU_VERSION_MAJOR_NUM >= 76 ? from76 : before76;
}

// Shows the window and waits until it is active; without that, focus does nothing offscreen.
[[nodiscard]] bool ShowActive(QWidget& window);

// Runs `act` on the first modal dialog of type T once it is up, active and waiting for the user
// (offscreen, a dialog can be visible a moment before it is activated and its first field has
// the keyboard). Call it before whatever opens the dialog.
template <typename T> void WhenModalOpens(std::function<void(T&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
            return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start();
}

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
