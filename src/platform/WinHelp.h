#pragma once

#include <cstdint>

#include "HelpTypes.h"

// The WinHelp entry. WinHelp files can't be shown on this platform: the stand-in tells the
// user so, naming the file, and returns 0 (refused). HELP_QUIT closes nothing, shows nothing.
int WinHelpA(WindowHandle caller, const char* file, unsigned command, std::uintptr_t data);
