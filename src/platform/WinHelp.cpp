#include "WinHelp.h"

#include <utility>

#include "Dialogs.h"

namespace {
WinHelpHook& Hook() {
    static WinHelpHook hook;
    return hook;
}

HelpOnHelpHandler& HelpOnHelp() {
    static HelpOnHelpHandler handler;
    return handler;
}
} // namespace

HelpOnHelpHandler SetHelpOnHelp(HelpOnHelpHandler handler) {
    return std::exchange(HelpOnHelp(), std::move(handler));
}

WinHelpHook SetWinHelpHook(WinHelpHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

int WinHelpA(WindowHandle caller, const char* file, unsigned command, std::uintptr_t data) {
    if (const WinHelpHook& hook = Hook())
        return hook(caller, file, command, data);
    if (command == HELP_QUIT)
        return 0;
    if (command == HELP_HELPONHELP)
        // A copy: the handler may replace itself while it runs.
        if (const HelpOnHelpHandler handler = HelpOnHelp(); handler && handler(caller))
            return 1;
    const QString name = QString::fromUtf8(file ? file : "");
    MessageDlg(QStringLiteral("The help file \"%1\" is a WinHelp file, which can't be shown "
                              "on this system.")
                   .arg(name),
               TMsgDlgType::mtInformation, mbOK, 0);
    return 0;
}
