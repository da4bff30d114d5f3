/*
 * Answers WinHelp calls in a fixed order. A hook, when set, takes the call whole, whatever the
 * command; otherwise quitting returns at once, and help on help goes to its handler. What is left
 * ends in a message to the user and the result 0.
 */
#include "WinHelp.h"

#include <QCoreApplication>

#include "Dialogs.h"
#include "Hook.h"

namespace classic {

namespace {
using WinHelpHookSlot = Hook<struct WinHelpTag, WinHelpHook>;
using HelpOnHelpSlot = Hook<struct HelpOnHelpTag, HelpOnHelpHandler>;
} // namespace

HelpOnHelpHandler SetHelpOnHelp(HelpOnHelpHandler handler) {
    return HelpOnHelpSlot::Replace(std::move(handler));
}

WinHelpHook SetWinHelpHook(WinHelpHook hook) {
    return WinHelpHookSlot::Replace(std::move(hook));
}

int WinHelpA(WindowHandle caller, const char* file, unsigned command, std::uintptr_t data) {
    // The local copy keeps the hook alive during the call, even if it replaces itself.
    if (const WinHelpHook hook = WinHelpHookSlot::Current())
        return hook(caller, file, command, data);
    if (command == HELP_QUIT)
        return 0;
    if (command == HELP_HELPONHELP)
        if (const HelpOnHelpHandler handler = HelpOnHelpSlot::Current(); handler && handler(caller))
            return 1;
    // A null file name is shown as empty quotes.
    const QString name = QString::fromUtf8(file ? file : "");
    MessageDlg(QCoreApplication::translate("WinHelp", "The help file \"%1\" is a WinHelp file, "
                                                      "which can't be shown on this system.")
                   .arg(name),
               TMsgDlgType::mtInformation, mbOK, 0);
    return 0;
}

} // namespace classic
