#pragma once

#include <cstdint>
#include <functional>

#include "HelpTypes.h"

// The WinHelp entry. WinHelp files can't be shown on this platform: the stand-in tells the
// user so, naming the file, and returns 0 (refused). HELP_QUIT closes nothing, shows nothing.
int WinHelpA(WindowHandle caller, const char* file, unsigned command, std::uintptr_t data);

using WinHelpHook = std::function<int(WindowHandle caller, const char* file, unsigned command,
                                      std::uintptr_t data)>;
// Takes every WinHelpA call in place of the stand-in (tests); an empty hook goes back to the
// stand-in. Returns the old hook.
WinHelpHook SetWinHelpHook(WinHelpHook hook);
