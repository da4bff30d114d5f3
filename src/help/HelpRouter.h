#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "Application.h"
#include "DynLib.h"
#include "HelpTypes.h"

// Which engine shows help. htAuto: HTML Help when its engine is there, WinHelp otherwise and
// whenever HTML Help shows nothing.
enum THelpType { htAuto, htWinhelp, htHTMLhelp };
// How popup requests reach WinHelp; stMain shows them as ordinary topics. stPopup acts as
// stDefault.
enum TShowType { stDefault, stMain, stPopup };

// A non-visual component that takes over the application's help event and sends each
// WinHelp-style request to the HTML Help engine or to WinHelp. At most one may be installed
// in a program: a second one is refused before it touches the application.
class THTMLhelpRouter : public QObject {
    Q_OBJECT

public:
    // `designMode`: made inside a form designer; it then leaves the application alone.
    explicit THTMLhelpRouter(QObject* owner, bool designMode = false);
    ~THTMLhelpRouter() override;

    THTMLhelpRouter(const THTMLhelpRouter&) = delete;
    THTMLhelpRouter& operator=(const THTMLhelpRouter&) = delete;

    THelpType HelpType() const { return helpType_; }
    // Loads the HTML Help engine when switching to htAuto or htHTMLhelp.
    void SetHelpType(THelpType value);

    TShowType ShowType() const { return showType_; }
    void SetShowType(TShowType value) { showType_ = value; }

    // The handler the router found on the application and replaced, or none.
    const classic::THelpEvent& PreviousOnHelp() const { return previousOnHelp_; }

    // Called first for every request; clearing CallHelp ends the request there.
    const classic::THelpEvent& OnHelp() const { return onHelp_; }
    void SetOnHelp(classic::THelpEvent handler) { onHelp_ = std::move(handler); }

    // The help file, named without a directory; the engine's extension replaces its own.
    // When empty, the application's help file is used.
    const QString& Helpfile() const { return helpfile_; }
    void SetHelpfile(const QString& value) { helpfile_ = value; }

    // Kept for the form description; routing doesn't consult it.
    bool ValidateID() const { return validateID_; }
    void SetValidateID(bool value) { validateID_ = value; }

    // Always "2.03"; writes are ignored.
    QString Version() const { return QStringLiteral("2.03"); }
    void SetVersion(const QString& /*value*/) {}

    // Has the WinHelp stand-in answer HELP_HELPONHELP with the topic of `context` in
    // `helpFile` (given the ".chm" extension), shown by the HTML Help engine, for as long as
    // this router is installed. An empty `helpFile` takes the answer back.
    void SetHelpOnHelpTopic(const QString& helpFile, std::int32_t context);

    // The application's help event while this router is installed. Always leaves CallHelp
    // False; returns True when help was shown.
    bool RouteHelp(std::uint16_t Command, std::intptr_t Data, bool& CallHelp);

    // True for HTML Help; fills in the help file name and the caller window.
    bool GetHelpTarget(QString& HelpFile, classic::WindowHandle& Caller);

private:
    THelpType helpType_ = htAuto;
    TShowType showType_ = stDefault;
    classic::THelpEvent previousOnHelp_;
    classic::THelpEvent onHelp_;
    QString helpfile_;
    bool validateID_ = false;
    bool helpOnHelpSet_ = false;
};

// The state shared by all routers, read only; the router's unit alone changes it.
classic::HtmlHelpAProc LoadedHtmlHelpEntry(); // the engine's HtmlHelpA, or none
classic::ModuleHandle LoadedHtmlHelpModule(); // the loaded engine module, or none
const THTMLhelpRouter* InstalledRouter();     // the router installed on the application, or none

// Where the engine module is loaded from: HtmlHelpModuleName in the directory of the
// executable (Application().ExeName()), on Windows in the system folder; empty when that path
// isn't absolute. Never a bare name, the working directory or a search path.
QString HtmlHelpModulePath();

// The help file `chmFile` ("Varnaby.chm") in `language`: "Varnaby_de.chm" for German when
// that file is in the program's folder, else `chmFile` itself. English, a name with a folder
// and a language without its own file keep `chmFile`.
QString HelpFileInLanguage(const QString& chmFile, const std::string& language);

// Loads the engine module once; a module without the HtmlHelpA entry stays loaded and isn't
// looked at again, one that failed to load is tried again on the next call.
void LoadHtmlHelp();
// Loads the engine if it isn't loaded; true when its HtmlHelpA entry is there.
bool HtmlHelpAvailable();
// Raises Exception("Multiple instances of THTMLhelpRouter are not allowed") while a router is
// installed.
void EnsureSingleInstance();

// Releases the engine module (FreeLibrary) and forgets it, as at program start; an installed
// router stays installed. The module is linked with -z nodelete, so its code stays mapped for
// windows it may still have: the release drops our handle and entry, it doesn't unmap it. A
// static object does this once at program end; tests call it between cases.
void ResetHelpRouterUnit();
