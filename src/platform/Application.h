#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "HelpTypes.h"

class QWidget;

namespace classic {

// The application's help event: the WinHelp command, its data (a context number, a pointer
// to a keyword, or 0) and CallHelp, True on entry, which a handler clears when the request
// needs no more handling. Returns True when help was shown.
using THelpEvent = std::function<bool(std::uint16_t Command, std::intptr_t Data, bool& CallHelp)>;

// The program-wide application object: help requests, the executable's path, event dispatch
// and the standard error report.
class TApplication {
public:
    const THelpEvent& OnHelp() const { return onHelp_; }
    void SetOnHelp(THelpEvent handler) { onHelp_ = std::move(handler); }

    // The help file used when no handler takes a request; nothing in the program sets it.
    QString HelpFile;
    // The main window, once created.
    QWidget* MainForm = nullptr;

    // Passes a WinHelp command to the help event. When no handler clears CallHelp, WinHelp is
    // asked with the application's own help file.
    bool HelpCommand(unsigned command, std::intptr_t data);
    bool HelpContext(std::int32_t context) { return HelpCommand(HELP_CONTEXT, context); }

    // The window help engines get as their caller: the main window's, 0 before there is one.
    WindowHandle Handle() const;

    // Full path of the running executable as the kernel knows it (/proc/self/exe), in the
    // kernel's own bytes, which need not be UTF-8 (a folder named in Latin-1, say): every file
    // path built from it must keep them. Empty when the kernel can't say, for no guess from
    // argv[0] or PATH is to be trusted. Tests may point it elsewhere, an empty or relative name
    // standing for an unknown place; nullopt goes back to the kernel's.
    std::string ExePath() const;
    void SetExePath(std::optional<std::string> path) { exePath_ = std::move(path); }
    // ExePath as text, to show; bytes that aren't UTF-8 are replaced, so it names no file.
    QString ExeName() const;
    void SetExeName(std::optional<QString> path);

    // Dispatches every pending event of this thread.
    void ProcessMessages();

    // The standard error report: a message box with the error's text.
    void ShowException(const std::exception& error);

private:
    THelpEvent onHelp_;
    std::optional<std::string> exePath_;
};

TApplication& Application();

// The target of the kernel's link to a program, such as "/proc/self/exe", as its bytes; empty
// when the link can't be read or names no full path.
std::string KernelExeBytes(const char* link);
// The same, as text.
QString KernelExePath(const char* link);

// The folder of a full path, with its final "/" ("/opt/app/" of "/opt/app/varnaby"), as bytes.
std::string FolderOf(const std::string& path);

// Runs `body`; an exception it raises goes to the standard error report instead of crossing
// the event dispatch. Every event handler of a form runs through this.
template <typename Body> void Guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Application().ShowException(error);
    }
}

} // namespace classic
