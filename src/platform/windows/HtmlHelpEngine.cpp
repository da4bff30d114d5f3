// Windows' own HTML Help engine, from the system folder, called through its wide entry.
#include "HtmlHelpEngine.h"

#include <QDir>
#include <QString>
#include <cstdint>

#include "Application.h"

namespace classic {

namespace {

// Windows' own engine, from the system folder: never by its bare name, which the program's
// folder or the current one could answer with a planted DLL.
std::string SystemEngineBytes() {
    const std::string folder = SystemFolder();
    return folder.empty() ? std::string() : folder + '\\' + HtmlHelpModuleName;
}

// Its wide entry, so that a help file in a folder named in any script opens. (<windows.h> is
// kept out: its macros take the help commands' names.)
using HtmlHelpWProc = void*(__stdcall*)(void* caller, const wchar_t* file, unsigned command,
                                        std::uintptr_t data);
HtmlHelpWProc HtmlHelpWide = nullptr;

// The router's UTF-8 call, made to the wide entry: the file name, and the keyword that the
// index command takes, as UTF-16.
classic::WindowHandle WideHtmlHelp(classic::WindowHandle caller, const char* file, unsigned command,
                                   std::uintptr_t data) {
    if (!HtmlHelpWide)
        return 0;
    // Windows' engine takes a bare name from the current folder; ours, like the program, means
    // the program's own folder, whatever folder it was started in.
    QString name = file ? QString::fromUtf8(file) : QString();
    const bool full =
        name.startsWith(u'\\') || name.startsWith(u'/') || (name.size() > 1 && name.at(1) == u':');
    if (file && !full) {
        const std::string folder = classic::FolderOf(classic::Application().ExePath());
        if (!folder.empty())
            name = QDir::toNativeSeparators(QString::fromStdString(folder)) + name;
    }
    const std::wstring wideFile = name.toStdWString();
    std::wstring keyword;
    if (command == classic::HH_DISPLAY_INDEX && data != 0) {
        keyword = QString::fromUtf8(reinterpret_cast<const char*>(data)).toStdWString();
        data = reinterpret_cast<std::uintptr_t>(keyword.c_str());
    }
    return reinterpret_cast<classic::WindowHandle>(HtmlHelpWide(
        reinterpret_cast<void*>(caller), file ? wideFile.c_str() : nullptr, command, data));
}

} // namespace

std::string HtmlHelpEngineBytes() {
    return SystemEngineBytes();
}

HtmlHelpAProc HtmlHelpEntryOf(ModuleHandle module) {
    HtmlHelpWide = reinterpret_cast<HtmlHelpWProc>(GetProcAddress(module, "HtmlHelpW"));
    return HtmlHelpWide ? WideHtmlHelp : nullptr;
}

void ForgetHtmlHelpEntry() {
    HtmlHelpWide = nullptr;
}

} // namespace classic
