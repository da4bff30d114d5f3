#include "HelpRouter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "Exception.h"
#include "PathBytes.h"
#include "WinHelp.h"

#ifdef _WIN32
#include <string>
#endif

namespace {

// State shared by all routers.
classic::HtmlHelpAProc HtmlHelpEntry = nullptr; // the engine's HtmlHelpA, or none
classic::ModuleHandle HtmlHelpModule = nullptr; // the loaded engine module, or none
THTMLhelpRouter* RouterInstance = nullptr;      // the router installed on the application, or none

// The engine stays loaded for the life of the program once it is; this lets it go at the end.
struct EngineRelease {
    EngineRelease() = default;
    EngineRelease(const EngineRelease&) = delete;
    EngineRelease& operator=(const EngineRelease&) = delete;
    ~EngineRelease() { ResetHelpRouterUnit(); }
} engineRelease;

// `name` with its extension replaced by `extension`, or with `extension` appended when it has
// none. The extension starts at the last dot after the last backslash, colon or slash, so a
// dot in a folder name doesn't count.
QString WithExtension(const QString& name, const QString& extension) {
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == u'.')
            return name.left(i) + extension;
        if (c == u'\\' || c == u':' || c == u'/')
            break;
    }
    return name + extension;
}

struct HtmlHelpRequest {
    unsigned command;
    bool withFile;
    bool withData;
};

// The HTML Help command for a WinHelp one; none for a command HTML Help has no match for.
std::optional<HtmlHelpRequest> ToHtmlHelp(unsigned winHelpCommand) {
    switch (winHelpCommand) {
    case classic::HELP_CONTEXT:
    case classic::HELP_CONTEXTPOPUP:
        return HtmlHelpRequest{classic::HH_HELP_CONTEXT, true, true};
    case classic::HELP_QUIT:
        return HtmlHelpRequest{classic::HH_CLOSE_ALL, false, false};
    case classic::HELP_CONTENTS:
    case classic::HELP_FINDER:
        return HtmlHelpRequest{classic::HH_DISPLAY_TOC, true, false};
    case classic::HELP_KEY:
    case classic::HELP_PARTIALKEY:
        return HtmlHelpRequest{classic::HH_DISPLAY_INDEX, true, true};
    default:
        return std::nullopt;
    }
}

} // namespace

classic::HtmlHelpAProc LoadedHtmlHelpEntry() {
    return HtmlHelpEntry;
}

classic::ModuleHandle LoadedHtmlHelpModule() {
    return HtmlHelpModule;
}

const THTMLhelpRouter* InstalledRouter() {
    return RouterInstance;
}

namespace {

#ifdef _WIN32

// Windows' own engine, from the system folder: never by its bare name, which the program's
// folder or the current one could answer with a planted DLL.
std::string HtmlHelpModuleBytes() {
    const std::string folder = classic::SystemFolder();
    return folder.empty() ? std::string() : folder + '\\' + classic::HtmlHelpModuleName;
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

#else

// The module's path in the bytes the kernel gave for the program's (see ExePath).
std::string HtmlHelpModuleBytes() {
    const std::string folder = classic::FolderOf(classic::Application().ExePath());
    return folder.empty() ? std::string() : folder + classic::HtmlHelpModuleName;
}

#endif

} // namespace

QString HtmlHelpModulePath() {
    return classic::TextOfPathBytes(HtmlHelpModuleBytes());
}

void LoadHtmlHelp() {
    if (HtmlHelpModule)
        return;
    HtmlHelpEntry = nullptr;
    const std::string path = HtmlHelpModuleBytes();
    if (path.empty())
        return;
    HtmlHelpModule = classic::LoadLibrary(path);
    if (!HtmlHelpModule)
        return;
#ifdef _WIN32
    HtmlHelpWide =
        reinterpret_cast<HtmlHelpWProc>(classic::GetProcAddress(HtmlHelpModule, "HtmlHelpW"));
    HtmlHelpEntry = HtmlHelpWide ? WideHtmlHelp : nullptr;
#else
    HtmlHelpEntry = reinterpret_cast<classic::HtmlHelpAProc>(
        classic::GetProcAddress(HtmlHelpModule, "HtmlHelpA"));
#endif
}

bool HtmlHelpAvailable() {
    if (!HtmlHelpModule)
        LoadHtmlHelp();
    return HtmlHelpEntry != nullptr;
}

void EnsureSingleInstance() {
    if (RouterInstance)
        throw Exception("Multiple instances of THTMLhelpRouter are not allowed");
}

void ResetHelpRouterUnit() {
    if (HtmlHelpModule)
        classic::FreeLibrary(HtmlHelpModule);
    HtmlHelpModule = nullptr;
    HtmlHelpEntry = nullptr;
#ifdef _WIN32
    HtmlHelpWide = nullptr;
#endif
}

THTMLhelpRouter::THTMLhelpRouter(QObject* owner, bool designMode) : QObject(owner) {
    EnsureSingleInstance();
    if (!designMode) {
        previousOnHelp_ = classic::Application().OnHelp();
        classic::Application().SetOnHelp(
            [this](std::uint16_t Command, std::intptr_t Data, bool& CallHelp) {
                return RouteHelp(Command, Data, CallHelp);
            });
        RouterInstance = this;
    }
    showType_ = stDefault;
}

THTMLhelpRouter::~THTMLhelpRouter() {
    if (helpOnHelpSet_)
        classic::SetHelpOnHelp({});
    if (RouterInstance == this) {
        classic::Application().SetOnHelp(previousOnHelp_);
        RouterInstance = nullptr;
    }
}

void THTMLhelpRouter::SetHelpType(THelpType value) {
    if (value == helpType_)
        return;
    helpType_ = value;
    if (value == htAuto || value == htHTMLhelp)
        LoadHtmlHelp();
}

void THTMLhelpRouter::SetHelpOnHelpTopic(const QString& helpFile, std::int32_t context) {
    if (RouterInstance != this)
        return;
    helpOnHelpSet_ = !helpFile.isEmpty();
    if (!helpOnHelpSet_) {
        classic::SetHelpOnHelp({});
        return;
    }
    const QByteArray file = WithExtension(helpFile, QStringLiteral(".chm")).toUtf8();
    classic::SetHelpOnHelp([file, context](classic::WindowHandle caller) {
        return HtmlHelpAvailable() &&
               HtmlHelpEntry(caller, file.constData(), classic::HH_HELP_CONTEXT,
                             static_cast<std::uintptr_t>(context)) != 0;
    });
}

bool THTMLhelpRouter::GetHelpTarget(QString& HelpFile, classic::WindowHandle& Caller) {
    bool htmlHelp = false;
    switch (helpType_) {
    case htAuto:
        htmlHelp = HtmlHelpAvailable();
        break;
    case htWinhelp:
        htmlHelp = false;
        break;
    case htHTMLhelp:
        htmlHelp = true;
        break;
    }
    HelpFile = helpfile_.isEmpty() ? classic::Application().HelpFile : helpfile_;
    Caller = classic::Application().Handle();
    return htmlHelp;
}

bool THTMLhelpRouter::RouteHelp(std::uint16_t Command, std::intptr_t Data, bool& CallHelp) {
    bool result = false;
    // Copies, so that a handler may replace either event while it runs.
    if (const classic::THelpEvent handler = onHelp_) {
        result = handler(Command, Data, CallHelp);
        if (!CallHelp)
            return result;
    }
    if (const classic::THelpEvent handler = previousOnHelp_) {
        result = handler(Command, Data, CallHelp);
        if (!CallHelp)
            return result;
    }

    QString helpFile;
    classic::WindowHandle caller = 0;
    if (GetHelpTarget(helpFile, caller)) {
        result = false;
        const std::optional<HtmlHelpRequest> request = ToHtmlHelp(Command);
        // Under htHTMLhelp the engine may be missing; then nothing is shown.
        if (request && HtmlHelpEntry) {
            const QByteArray file = WithExtension(helpFile, QStringLiteral(".chm")).toUtf8();
            result = HtmlHelpEntry(caller, request->withFile ? file.constData() : nullptr,
                                   request->command,
                                   request->withData ? static_cast<std::uintptr_t>(Data) : 0) != 0;
        }
    }

    // WinHelp takes what HTML Help didn't show, unless HTML Help is the only engine allowed. A
    // handler above that reported help shown leaves it nothing to do.
    if (!result && helpType_ != htHTMLhelp) {
        unsigned command = Command;
        bool send = true;
        if (showType_ == stMain) {
            if (command == classic::HELP_CONTEXTPOPUP)
                command = classic::HELP_CONTEXT;
            else if (command == classic::HELP_SETPOPUP_POS)
                send = false;
        }
        if (!send) {
            result = true;
        } else {
            const QByteArray file = WithExtension(helpFile, QStringLiteral(".hlp")).toUtf8();
            result = classic::WinHelpA(caller, file.constData(), command,
                                       static_cast<std::uintptr_t>(Data)) != 0;
        }
    }

    CallHelp = false;
    return result;
}
