#pragma once

#include <cstdint>

namespace classic {

// A window as the help engines see it: an opaque handle, 0 for none.
using WindowHandle = std::uintptr_t;

// WinHelp command numbers.
constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_CONTENTS = 3;
constexpr unsigned HELP_HELPONHELP = 4;
constexpr unsigned HELP_CONTEXTPOPUP = 8;
constexpr unsigned HELP_FINDER = 11;
constexpr unsigned HELP_SETPOPUP_POS = 13;
constexpr unsigned HELP_KEY = 0x0101;
constexpr unsigned HELP_PARTIALKEY = 0x0105;

// HTML Help command numbers.
constexpr unsigned HH_DISPLAY_TOC = 1;
constexpr unsigned HH_DISPLAY_INDEX = 2;
constexpr unsigned HH_HELP_CONTEXT = 15;
constexpr unsigned HH_CLOSE_ALL = 18;

// The HTML Help engine's entry point, exported by name "HtmlHelpA" from the engine module:
// caller window, file name (or nullptr), command, data (a context number, a pointer to a
// keyword, or 0). Returns the help window's handle, 0 when nothing was shown.
extern "C" {
using HtmlHelpAProc = WindowHandle (*)(WindowHandle caller, const char* file, unsigned command,
                                       std::uintptr_t data);
}

// The file name of the engine module: ours, looked for in the program's own directory only; on
// Windows, Windows' own, in the system folder only.
#ifdef _WIN32
constexpr const char* HtmlHelpModuleName = "hhctrl.ocx";
#else
constexpr const char* HtmlHelpModuleName = "hhctrl.so";
#endif

} // namespace classic
