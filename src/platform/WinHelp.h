#pragma once

#include <cstdint>
#include <functional>

#include "HelpTypes.h"

namespace classic {

// The WinHelp entry. WinHelp files can't be shown on this platform: the stand-in tells the
// user so, naming the file, and returns 0 (refused). HELP_QUIT closes nothing, shows nothing.
// HELP_HELPONHELP first goes to the help-on-help handler, and the message comes only when
// there is none or it shows nothing.
int WinHelpA(WindowHandle caller, const char* file, unsigned command, std::uintptr_t data);

using WinHelpHook = std::function<int(WindowHandle caller, const char* file, unsigned command,
                                      std::uintptr_t data)>;
// Takes every WinHelpA call in place of the stand-in (tests); an empty hook goes back to the
// stand-in. Returns the old hook.
WinHelpHook SetWinHelpHook(WinHelpHook hook);

// Shows the program's own help on help (its "Using help" topic) in place of the system's
// WinHelp file; true when something was shown. Returns the old handler.
using HelpOnHelpHandler = std::function<bool(WindowHandle caller)>;
HelpOnHelpHandler SetHelpOnHelp(HelpOnHelpHandler handler);

} // namespace classic
