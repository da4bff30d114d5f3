#include "HelpRouter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "Catalog.h"
#include "Exception.h"
#include "HtmlHelpEngine.h"
#include "PathBytes.h"
#include "WinHelp.h"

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

QString HtmlHelpModulePath() {
    return classic::TextOfPathBytes(classic::HtmlHelpEngineBytes());
}

QString HelpFileInLanguage(const QString& chmFile, const std::string& language) {
    if (language.empty() || language == "en" || chmFile.contains(u'/') || chmFile.contains(u'\\') ||
        chmFile.contains(u':'))
        return chmFile;
    const QString suffix = QStringLiteral(".chm");
    if (!chmFile.endsWith(suffix, Qt::CaseInsensitive))
        return chmFile;
    const QString translated = chmFile.left(chmFile.size() - suffix.size()) + u'_' +
                               QString::fromStdString(language) + chmFile.right(suffix.size());
    const QString exe = classic::Application().ExeName();
    if (exe.isEmpty())
        return chmFile; // never the working directory
    return QFileInfo(QFileInfo(exe).dir(), translated).isFile() ? translated : chmFile;
}

void LoadHtmlHelp() {
    if (HtmlHelpModule)
        return;
    HtmlHelpEntry = nullptr;
    const std::string path = classic::HtmlHelpEngineBytes();
    if (path.empty())
        return;
    HtmlHelpModule = classic::LoadLibrary(path);
    if (!HtmlHelpModule)
        return;
    HtmlHelpEntry = classic::HtmlHelpEntryOf(HtmlHelpModule);
}

bool HtmlHelpAvailable() {
    if (!HtmlHelpModule)
        LoadHtmlHelp();
    return HtmlHelpEntry != nullptr;
}

void EnsureSingleInstance() {
    if (RouterInstance)
        throw Exception(
            QCoreApplication::translate("THTMLhelpRouter",
                                        "Multiple instances of THTMLhelpRouter are not allowed")
                .toStdString());
}

void ResetHelpRouterUnit() {
    if (HtmlHelpModule)
        classic::FreeLibrary(HtmlHelpModule);
    HtmlHelpModule = nullptr;
    HtmlHelpEntry = nullptr;
    classic::ForgetHtmlHelpEntry();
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
    const QByteArray file = HelpFileInLanguage(WithExtension(helpFile, QStringLiteral(".chm")),
                                               language::CurrentLanguage())
                                .toUtf8();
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
            // The help file of the user's language where there is one.
            const QByteArray file =
                HelpFileInLanguage(WithExtension(helpFile, QStringLiteral(".chm")),
                                   language::CurrentLanguage())
                    .toUtf8();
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
