// Our HTML Help engine module, from the program's own folder, and its UTF-8 entry.
#include "HtmlHelpEngine.h"

#include "Application.h"

namespace classic {

// The module's path in the bytes the kernel gave for the program's (see ExePath).
std::string HtmlHelpEngineBytes() {
    const std::string folder = FolderOf(Application().ExePath());
    return folder.empty() ? std::string() : folder + HtmlHelpModuleName;
}

HtmlHelpAProc HtmlHelpEntryOf(ModuleHandle module) {
    return reinterpret_cast<HtmlHelpAProc>(GetProcAddress(module, "HtmlHelpA"));
}

void ForgetHtmlHelpEntry() {}

} // namespace classic
