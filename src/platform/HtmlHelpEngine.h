// Which HTML Help engine the router loads on this system, and the entry it calls in it.
#pragma once

#include <string>

#include "DynLib.h"
#include "HelpTypes.h"

namespace classic {

// The engine module's full path, in the bytes of the program's own paths (see ExePath): ours,
// beside the program; on Windows, Windows' own from the system folder. Empty when unknown.
std::string HtmlHelpEngineBytes();
// The entry of the loaded engine `module` that the router calls with UTF-8, or nullptr.
HtmlHelpAProc HtmlHelpEntryOf(ModuleHandle module);
// Lets go of what HtmlHelpEntryOf keeps of a module that is being freed.
void ForgetHtmlHelpEntry();

} // namespace classic
