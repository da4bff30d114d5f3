/*
 * Drives the help router through the application's help event and checks which engine is called,
 * with which file name, command and data, and what answer comes back. Each fixture test runs in a
 * temporary executable directory: Install puts a fake engine module there, MakeRouter hooks the
 * router into the application, and Request or HelpCommand sends the command. HTML Help calls are
 * read back from the loaded module itself, WinHelp calls from a hook that the fixture sets. The
 * application object, the loaded module and the current language are shared by the whole process,
 * so teardown has to put them back before the next test. Most of the routing rules live in tables
 * of cases, one parameterised test for each table.
 */
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Application.h"
#include "Catalog.h"
#include "DynLib.h"
#include "Exception.h"
#include "FakeHtmlHelp.h"
#include "HelpRouter.h"
#include "TestSupport.h"
#include "WinHelp.h"

namespace {

// One call to either engine, less its caller window (checked on its own).
struct Call {
    // Empty when the engine was given a null pointer, which is kept apart from a name that is an
    // empty string. Closing all HTML Help windows passes null, so the difference is tested.
    std::optional<std::string> file;
    unsigned command;
    std::uintptr_t data;
    // Lets whole vectors of calls be compared with EXPECT_EQ, so a test checks number, order and
    // contents of the calls at once.
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Call. Without it a failed comparison would print raw bytes. A missing file shows as null without
// quotes, a given one in quotes.
void PrintTo(const Call& call, std::ostream* out) {
    *out << "{" << (call.file ? '"' + *call.file + '"' : std::string("null")) << ", "
         << call.command << ", " << call.data << "}";
}

// The states an engine can be in from the router's side: it loads and answers with a window, it
// loads and answers 0, there is no module at all, or a module loads but lacks the entry point. The
// last two both leave HTML Help unavailable, but they differ in whether loading is tried again.
enum class Engine { Present, ShowsNothing, Missing, NoEntry };

// Keyword requests carry the address of the text as a number. The tests compare that address and
// not the characters, so the array must be one object that outlives every case.
const char kKeyword[] = "commission";
// The same address in the two integer types on its way: signed as the help event takes it,
// unsigned as the engine receives it. A route that narrowed it to 32 bits would make the two
// differ on a 64-bit platform.
const std::intptr_t kKey = reinterpret_cast<std::intptr_t>(kKeyword);
const std::uintptr_t kKeyArg = reinterpret_cast<std::uintptr_t>(kKeyword);
constexpr std::intptr_t kPopupPos = 0x00C80064; // x 100, y 200

// Each test gets its own executable directory, into which it copies the fake engine it wants
// as the engine module, and records WinHelp calls in place of the stand-in.
class HelpRouterTest : public testing::Test {
protected:
    // The module path is derived from the executable's name, so that name has to be set before
    // anything asks for the engine. No file called varnaby is created; only its directory matters.
    // Handler and help file are cleared so that a test starts with nothing for the router to find.
    void SetUp() override {
        ASSERT_TRUE(exeDir.isValid());
        classic::Application().SetExeName(exeDir.filePath(QStringLiteral("varnaby")));
        classic::Application().SetOnHelp({});
        classic::Application().HelpFile.clear();
        classic::Application().MainForm = &mainForm;
        // The hook captures the fixture and reads winHelpAnswer when it is called, so a test may
        // change the answer at any time before its request. Caller windows go into a list of their
        // own, in the same order as the calls.
        winHelpHook.emplace([this](classic::WindowHandle caller, const char* file, unsigned command,
                                   std::uintptr_t data) {
            winHelpCallers.push_back(caller);
            winHelpCalls.push_back(
                {file ? std::optional<std::string>(file) : std::nullopt, command, data});
            return winHelpAnswer;
        });
    }

    // The order matters. The router goes first, because its destructor hands the application back
    // the handler it had found; clearing the handler earlier would let that one return. Resetting
    // the unit then unloads the engine, and with it the calls the engine recorded. The main form
    // pointer is cleared because the widget it points to is a member of this fixture and dies with
    // it.
    void TearDown() override {
        router.reset();
        winHelpHook.reset();
        ResetHelpRouterUnit();
        classic::Application().SetOnHelp({});
        classic::Application().HelpFile.clear();
        classic::Application().MainForm = nullptr;
        classic::Application().SetExeName({});
        // Catches a router that a test made outside the fixture's pointer and left installed,
        // which would make the constructor throw in the next test.
        EXPECT_EQ(InstalledRouter(), nullptr);
    }

    // Works out the expected location independently of the router's own HtmlHelpModulePath, so
    // that the two can be compared.
    QString ModulePath() const {
        return exeDir.filePath(QString::fromLatin1(classic::HtmlHelpModuleName));
    }

    // Puts the engine beside the executable; a fresh copy, so each test loads its own.
    void Install(Engine engine) {
        // QFile::copy refuses to overwrite an existing file, so a test that installs a second
        // engine needs the old one removed first. For Missing this removal is the whole job.
        QFile::remove(ModulePath());
        const char* source = nullptr;
        switch (engine) {
        case Engine::Present:
            source = FAKE_HHCTRL;
            break;
        case Engine::ShowsNothing:
            source = FAKE_HHCTRL_BLANK;
            break;
        case Engine::NoEntry:
            source = FAKE_HHCTRL_NOENTRY;
            break;
        case Engine::Missing:
            break;
        }
        if (source) {
            // A failed ASSERT leaves only this function, not the calling test, which then goes on
            // without an engine beside the executable.
            ASSERT_TRUE(QFile::copy(QString::fromUtf8(source), ModulePath()));
        }
    }

    // What the loaded fake engine recorded; nothing when no recording engine is loaded.
    std::vector<Call> HtmlHelpCalls(std::vector<classic::WindowHandle>* callers = nullptr) const {
        // The fake keeps its record inside the module, so it is reached by looking up the exported
        // functions in whatever module the router has loaded. This has to happen before
        // ResetHelpRouterUnit, since unloading discards the record.
        const auto count = reinterpret_cast<FakeHtmlHelpCallCountProc>(
            classic::GetProcAddress(LoadedHtmlHelpModule(), "FakeHtmlHelpCallCount"));
        const auto at = reinterpret_cast<FakeHtmlHelpCallAtProc>(
            classic::GetProcAddress(LoadedHtmlHelpModule(), "FakeHtmlHelpCallAt"));
        std::vector<Call> calls;
        // The engine without an entry exports neither function, so an empty result stands for no
        // recorded calls and also for no recording engine. Tests that need to tell these apart
        // check LoadedHtmlHelpModule as well.
        if (!count || !at)
            return calls;
        for (std::size_t i = 0; i < count(); ++i) {
            // The pointer leads into the fake's own vector and would dangle after another recorded
            // call or an unload, so everything is copied out at once. hasFile decides between a
            // null name and an empty one, because the character array alone can't show it.
            const FakeHtmlHelpCall* call = at(i);
            calls.push_back({call->hasFile ? std::optional<std::string>(call->file) : std::nullopt,
                             call->command, call->data});
            if (callers)
                callers->push_back(call->caller);
        }
        return calls;
    }

    // The new router is constructed before the old one is released, and a second router is refused
    // while one is installed. A test that wants another router therefore has to call
    // router.reset() first.
    THTMLhelpRouter& MakeRouter(QObject* owner = nullptr) {
        router = std::make_unique<THTMLhelpRouter>(owner);
        return *router;
    }

    // Sends a request the way the application does and checks that the router finished it.
    bool Request(unsigned command, std::intptr_t data) {
        // The flag starts true, meaning that help is still wanted. The router must clear it
        // whatever the outcome, even when nothing was shown; if it stayed true, the application
        // would be free to go on with its own help file.
        bool callHelp = true;
        const classic::THelpEvent handler = classic::Application().OnHelp();
        EXPECT_TRUE(handler);
        // The guard turns a missing handler into a plain test failure, because calling an empty
        // handler would not return normally.
        const bool result = handler ? handler(command, data, callHelp) : false;
        EXPECT_FALSE(callHelp);
        return result;
    }

    QTemporaryDir exeDir;
    QWidget mainForm;
    std::unique_ptr<THTMLhelpRouter> router;
    std::vector<Call> winHelpCalls;
    std::vector<classic::WindowHandle> winHelpCallers;
    // What the hooked WinHelp returns: nonzero for shown, 0 for refused. Tests often choose the
    // value that a wrong route would betray, such as 1 where the expected result is false.
    int winHelpAnswer = 1;
    // Optional so that the hook can be set in SetUp and taken away at a chosen point in TearDown,
    // and not only when the fixture is destroyed.
    std::optional<HookScope<&classic::SetWinHelpHook>> winHelpHook;
};

// --- Routing of one request ---------------------------------------------------------------

struct RouteCase {
    const char* name;
    THelpType type;
    TShowType show;
    Engine engine;
    const char* helpfile;
    // The application's own help file, used when helpfile is empty.
    const char* appHelpFile;
    unsigned command;
    std::intptr_t data;
    // The answer prepared for WinHelp. It is set even in cases where WinHelp must not be asked, so
    // that a stray call would also change the result.
    int winHelpAnswer;
    // The exact calls each engine must receive, in order. An empty list means the engine must not
    // be called at all, which is as much a part of the check as the calls themselves.
    std::vector<Call> htmlHelp;
    std::vector<Call> winHelp;
    bool result;
};

void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.name;
}

class RouteHelpTest : public HelpRouterTest, public testing::WithParamInterface<RouteCase> {};

// Setting type, show mode and file before the request matters, since the router works from its
// current properties when the request arrives. The result is checked first and the records
// afterwards, while the engine is still loaded.
TEST_P(RouteHelpTest, CallsTheEnginesAsMapped) {
    const RouteCase& c = GetParam();
    Install(c.engine);
    THTMLhelpRouter& r = MakeRouter();
    r.SetHelpType(c.type);
    r.SetShowType(c.show);
    r.SetHelpfile(QString::fromUtf8(c.helpfile));
    classic::Application().HelpFile = QString::fromUtf8(c.appHelpFile);
    winHelpAnswer = c.winHelpAnswer;

    EXPECT_EQ(Request(c.command, c.data), c.result);

    std::vector<classic::WindowHandle> callers;
    EXPECT_EQ(HtmlHelpCalls(&callers), c.htmlHelp);
    EXPECT_EQ(winHelpCalls, c.winHelp);
    // Both engines must be given the application's window as caller, so the two lists are joined
    // and checked together. The handle is asserted to be nonzero first; otherwise callers of 0
    // would match an application without a window.
    callers.insert(callers.end(), winHelpCallers.begin(), winHelpCallers.end());
    const classic::WindowHandle application = classic::Application().Handle();
    ASSERT_NE(application, 0u);
    for (const classic::WindowHandle caller : callers)
        EXPECT_EQ(caller, application);
    // Every WinHelp-only row has a working engine installed, so a null module here shows that the
    // router never tried it, and not merely that nothing was there to load.
    if (c.type == htWinhelp) {
        EXPECT_EQ(LoadedHtmlHelpModule(), nullptr) << "WinHelp only never loads the engine";
    }
}

// Take EngineShowsNothingFallsToWinHelp: topic 42 goes to the engine as HH_HELP_CONTEXT with
// Varnaby.chm, the engine answers 0, and the original command goes to WinHelp with Varnaby.hlp,
// whose 1 becomes true. Commands without an HTML Help counterpart skip the engine. stMain affects
// only the WinHelp route: a popup for 42 becomes an ordinary HELP_CONTEXT, and a popup position is
// dropped and reported as true though the prepared answer is 0. In HTML-only rows WinHelp would
// answer 1, so a false result also shows that it was not asked.
const RouteCase kRouteCases[] = {
    // The main window's commands.
    {.name = "Contents",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_DISPLAY_TOC, 0}},
     .winHelp = {},
     .result = true},
    {.name = "Search",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_FINDER,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_DISPLAY_TOC, 0}},
     .winHelp = {},
     .result = true},
    {.name = "HowToUseHelp",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "WinHelp32.chm",
     .appHelpFile = "",
     .command = classic::HELP_HELPONHELP,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {{"WinHelp32.hlp", classic::HELP_HELPONHELP, 0}},
     .result = true},
    {.name = "ContentsEngineMissing",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Missing,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 0,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_CONTENTS, 0}},
     .result = false},
    {.name = "ContentsEngineWithoutEntry",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::NoEntry,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_CONTENTS, 0}},
     .result = true},
    {.name = "EngineShowsNothingFallsToWinHelp",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::ShowsNothing,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTEXT,
     .data = 42,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_HELP_CONTEXT, 42}},
     .winHelp = {{"Varnaby.hlp", classic::HELP_CONTEXT, 42}},
     .result = true},
    // File names.
    {.name = "HlpNameStillGoesToHtmlHelp",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.hlp",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_DISPLAY_TOC, 0}},
     .winHelp = {},
     .result = true},
    {.name = "ApplicationHelpFileWhenEmpty",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "",
     .appHelpFile = "Fees.hlp",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Fees.chm", classic::HH_DISPLAY_TOC, 0}},
     .winHelp = {},
     .result = true},
    {.name = "BothNamesEmpty",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::ShowsNothing,
     .helpfile = "",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 0,
     .htmlHelp = {{".chm", classic::HH_DISPLAY_TOC, 0}},
     .winHelp = {{".hlp", classic::HELP_CONTENTS, 0}},
     .result = false},
    // The rest of the mapping.
    {.name = "QuitClosesAll",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_QUIT,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {{std::nullopt, classic::HH_CLOSE_ALL, 0}},
     .winHelp = {},
     .result = true},
    {.name = "QuitGoesOnToWinHelp",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::ShowsNothing,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_QUIT,
     .data = 0,
     .winHelpAnswer = 0,
     .htmlHelp = {{std::nullopt, classic::HH_CLOSE_ALL, 0}},
     .winHelp = {{"Varnaby.hlp", classic::HELP_QUIT, 0}},
     .result = false},
    {.name = "Context",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTEXT,
     .data = 42,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_HELP_CONTEXT, 42}},
     .winHelp = {},
     .result = true},
    {.name = "ContextPopupIgnoresShowType",
     .type = htAuto,
     .show = stMain,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTEXTPOPUP,
     .data = 42,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_HELP_CONTEXT, 42}},
     .winHelp = {},
     .result = true},
    {.name = "KeywordPointerKeptWhole",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_KEY,
     .data = kKey,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_DISPLAY_INDEX, kKeyArg}},
     .winHelp = {},
     .result = true},
    {.name = "PartialKeyword",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_PARTIALKEY,
     .data = kKey,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_DISPLAY_INDEX, kKeyArg}},
     .winHelp = {},
     .result = true},
    {.name = "SetPopupPosHasNoHtmlHelpMatch",
     .type = htAuto,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_SETPOPUP_POS,
     .data = kPopupPos,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_SETPOPUP_POS, kPopupPos}},
     .result = true},
    {.name = "AutoWithoutEngineAppliesStMain",
     .type = htAuto,
     .show = stMain,
     .engine = Engine::Missing,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTEXTPOPUP,
     .data = 42,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_CONTEXT, 42}},
     .result = true},
    // WinHelp only.
    {.name = "StMainPopupAsTopic",
     .type = htWinhelp,
     .show = stMain,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTEXTPOPUP,
     .data = 42,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_CONTEXT, 42}},
     .result = true},
    {.name = "StMainDropsPopupPosition",
     .type = htWinhelp,
     .show = stMain,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_SETPOPUP_POS,
     .data = kPopupPos,
     .winHelpAnswer = 0,
     .htmlHelp = {},
     .winHelp = {},
     .result = true},
    {.name = "StPopupKeepsPopup",
     .type = htWinhelp,
     .show = stPopup,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTEXTPOPUP,
     .data = 42,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_CONTEXTPOPUP, 42}},
     .result = true},
    {.name = "StDefaultKeepsPopupPosition",
     .type = htWinhelp,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_SETPOPUP_POS,
     .data = kPopupPos,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_SETPOPUP_POS, kPopupPos}},
     .result = true},
    {.name = "WinHelpRefuses",
     .type = htWinhelp,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 0,
     .htmlHelp = {},
     .winHelp = {{"Varnaby.hlp", classic::HELP_CONTENTS, 0}},
     .result = false},
    // HTML Help only: never WinHelp.
    {.name = "HtmlOnlyShown",
     .type = htHTMLhelp,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_DISPLAY_TOC, 0}},
     .winHelp = {},
     .result = true},
    {.name = "HtmlOnlyEngineMissing",
     .type = htHTMLhelp,
     .show = stDefault,
     .engine = Engine::Missing,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {},
     .result = false},
    {.name = "HtmlOnlyEngineWithoutEntry",
     .type = htHTMLhelp,
     .show = stDefault,
     .engine = Engine::NoEntry,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {},
     .result = false},
    {.name = "HtmlOnlyShowsNothing",
     .type = htHTMLhelp,
     .show = stDefault,
     .engine = Engine::ShowsNothing,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_CONTENTS,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {{"Varnaby.chm", classic::HH_DISPLAY_TOC, 0}},
     .winHelp = {},
     .result = false},
    {.name = "HtmlOnlyNoMatch",
     .type = htHTMLhelp,
     .show = stDefault,
     .engine = Engine::Present,
     .helpfile = "Varnaby.chm",
     .appHelpFile = "",
     .command = classic::HELP_HELPONHELP,
     .data = 0,
     .winHelpAnswer = 1,
     .htmlHelp = {},
     .winHelp = {},
     .result = false},
};

// GoogleTest builds the test's name from this string, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Requests, RouteHelpTest, testing::ValuesIn(kRouteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The extension is whatever follows the last dot after the last backslash, colon or slash.
struct NameCase {
    const char* given;
    const char* chm;
    const char* hlp;
};

class HelpFileNameTest : public HelpRouterTest, public testing::WithParamInterface<NameCase> {};

// An engine that records the call but shows nothing lets one request reveal both names: HTML Help
// is asked first with .chm, then WinHelp with .hlp. The request's result is of no interest here.
TEST_P(HelpFileNameTest, EachEngineGetsItsOwnExtension) {
    const NameCase& c = GetParam();
    Install(Engine::ShowsNothing);
    MakeRouter().SetHelpfile(QString::fromUtf8(c.given));
    winHelpAnswer = 0;
    Request(classic::HELP_CONTENTS, 0);
    EXPECT_EQ(HtmlHelpCalls(), (std::vector<Call>{{c.chm, classic::HH_DISPLAY_TOC, 0}}));
    EXPECT_EQ(winHelpCalls, (std::vector<Call>{{c.hlp, classic::HELP_CONTENTS, 0}}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, HelpFileNameTest,
    testing::Values(NameCase{"Varnaby", "Varnaby.chm", "Varnaby.hlp"},
                    NameCase{"Varnaby.", "Varnaby.chm", "Varnaby.hlp"},
                    NameCase{"Fees.v2.hlp", "Fees.v2.chm", "Fees.v2.hlp"},
                    NameCase{"help.d\\Varnaby", "help.d\\Varnaby.chm", "help.d\\Varnaby.hlp"},
                    NameCase{"help.d/Varnaby", "help.d/Varnaby.chm", "help.d/Varnaby.hlp"},
                    NameCase{"C.x:Varnaby", "C.x:Varnaby.chm", "C.x:Varnaby.hlp"},
                    NameCase{"docs/Varnaby.txt", "docs/Varnaby.chm", "docs/Varnaby.hlp"}));

// The main window sets the file and asks the application; the application's own help file must
// not be tried after the router, which always finishes the request.
TEST_F(HelpRouterTest, MainWindowCommandsThroughTheApplication) {
    Install(Engine::Present);
    THTMLhelpRouter& r = MakeRouter();
    classic::Application().HelpFile = QStringLiteral("Application.hlp");
    // Contents and finder are shown by the engine, so this refusal affects only the third command,
    // which has no HTML Help counterpart. A retry with the application's own file would appear as
    // a second WinHelp call naming Application.hlp.
    winHelpAnswer = 0;

    r.SetHelpfile(QStringLiteral("Varnaby.chm"));
    EXPECT_TRUE(classic::Application().HelpCommand(classic::HELP_CONTENTS, 0));
    EXPECT_TRUE(classic::Application().HelpCommand(classic::HELP_FINDER, 0));
    r.SetHelpfile(QStringLiteral("WinHelp32.chm"));
    EXPECT_FALSE(classic::Application().HelpCommand(classic::HELP_HELPONHELP, 0));

    EXPECT_EQ(HtmlHelpCalls(), (std::vector<Call>{{"Varnaby.chm", classic::HH_DISPLAY_TOC, 0},
                                                  {"Varnaby.chm", classic::HH_DISPLAY_TOC, 0}}));
    EXPECT_EQ(winHelpCalls, (std::vector<Call>{{"WinHelp32.hlp", classic::HELP_HELPONHELP, 0}}));
}

// --- The help file of the user's language -------------------------------------------------

struct LanguageFileCase {
    const char* name;
    const char* language;
    // Only these files exist in the temporary directory, so a row decides what the search for a
    // language's file can find.
    std::vector<const char*> besideProgram; // help files in the program's folder
    const char* helpfile;                   // as the main window names it
    const char* opened;                     // as the engine is given it
};

void PrintTo(const LanguageFileCase& c, std::ostream* out) {
    *out << c.name;
}

class HelpLanguageTest : public HelpRouterTest,
                         public testing::WithParamInterface<LanguageFileCase> {
protected:
    // The language is a setting of the whole process that the base fixture doesn't restore.
    // Without this step later tests could look for German or Dutch files.
    void TearDown() override {
        language::UseLanguage("en");
        HelpRouterTest::TearDown();
    }
};

// The engine is given the language's own file while it is there, and the English one when it
// isn't; the "How to Use Help" topic comes from the same file.
TEST_P(HelpLanguageTest, OpensTheFileOfTheLanguageOrTheEnglishOne) {
    const LanguageFileCase& c = GetParam();
    // Empty files are enough: the fake engine records the name it is given and never opens it.
    // They are created before the first request, so that the router can find them by then.
    for (const char* name : c.besideProgram) {
        QFile file(exeDir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(language::UseLanguage(c.language)) << c.language;
    Install(Engine::Present);
    THTMLhelpRouter& r = MakeRouter();
    r.SetHelpfile(QString::fromUtf8(c.helpfile));
    // The topic is given with the plain name, as for the help file itself, so the test shows that
    // the language's file is chosen for this route too.
    r.SetHelpOnHelpTopic(QString::fromUtf8(c.helpfile), 100);

    EXPECT_TRUE(classic::Application().HelpCommand(classic::HELP_CONTEXT, 20));
    {
        // Without the fixture's recorder in its way, WinHelp hands "How to Use Help" to the
        // topic the router set.
        HookScope<classic::SetWinHelpHook> noRecorder(nullptr);
        EXPECT_TRUE(classic::Application().HelpCommand(classic::HELP_HELPONHELP, 0));
    }

    // Topic 20 comes from the first request and 100 from the second, both with the same file name.
    // The recorder must stay empty: the engine showed the first request, and the second ran while
    // the recorder was set aside.
    EXPECT_EQ(HtmlHelpCalls(), (std::vector<Call>{{c.opened, classic::HH_HELP_CONTEXT, 20},
                                                  {c.opened, classic::HH_HELP_CONTEXT, 100}}));
    EXPECT_TRUE(winHelpCalls.empty());
}

// With de chosen, Varnaby.chm leads to Varnaby_de.chm if that file exists beside the program. A
// French file there doesn't help a German user, who gets the plain name. The Dutch row names no
// extension, so both the suffix and .chm are added. In the folder row a German file lies beside
// the program and still must not replace help/Varnaby.chm.
const LanguageFileCase kLanguageFileCases[] = {
    {"GermanFileThere", "de", {"Varnaby.chm", "Varnaby_de.chm"}, "Varnaby.chm", "Varnaby_de.chm"},
    {"GermanFileMissing", "de", {"Varnaby.chm", "Varnaby_fr.chm"}, "Varnaby.chm", "Varnaby.chm"},
    {"FrenchFileThere", "fr", {"Varnaby.chm", "Varnaby_fr.chm"}, "Varnaby.chm", "Varnaby_fr.chm"},
    {"DutchNamedWithoutExtension", "nl", {"Varnaby_nl.chm"}, "Varnaby", "Varnaby_nl.chm"},
    {"EnglishKeepsItsFile", "en", {"Varnaby.chm", "Varnaby_de.chm"}, "Varnaby.chm", "Varnaby.chm"},
    // A file named with its folder is the caller's choice.
    {"NamedWithAFolder", "de", {"Varnaby_de.chm"}, "help/Varnaby.chm", "help/Varnaby.chm"},
};

INSTANTIATE_TEST_SUITE_P(Languages, HelpLanguageTest, testing::ValuesIn(kLanguageFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The router's own handler and the one it found -----------------------------------------

struct HandlerCase {
    const char* name;
    THelpType type;
    Engine engine;
    // Each handler: absent, or what it returns and whether it clears CallHelp.
    std::optional<bool> onHelpResult;
    // Read only when onHelpResult has a value; the same holds for previousClears and
    // previousResult.
    bool onHelpClears;
    std::optional<bool> previousResult;
    bool previousClears;
    // Names of the handlers in the order they must run: the router's own before the one it found.
    std::vector<std::string> handlersCalled;
    std::size_t htmlHelpCalls;
    std::size_t winHelpCalls;
    bool result;
};

void PrintTo(const HandlerCase& c, std::ostream* out) {
    *out << c.name;
}

class HelpHandlerTest : public HelpRouterTest, public testing::WithParamInterface<HandlerCase> {};

TEST_P(HelpHandlerTest, HandlersComeFirst) {
    const HandlerCase& c = GetParam();
    Install(c.engine);
    // WinHelp refuses in every case, so a true result can come only from a handler or from the
    // HTML Help engine.
    winHelpAnswer = 0;
    std::vector<std::string> called;
    // Builds a handler that notes its name and then answers as the case says. The name and answers
    // are captured by value because the closure outlives this call; the list is captured by
    // reference, so no request may follow the end of the test body.
    const auto handler = [&called](std::string name, bool result, bool clears) {
        return [&called, name, result, clears](std::uint16_t command, std::intptr_t data,
                                               bool& callHelp) {
            EXPECT_EQ(command, classic::HELP_CONTEXT);
            EXPECT_EQ(data, 42);
            // Whoever runs second must still find the flag set, since a cleared flag ends the
            // chain before it.
            EXPECT_TRUE(callHelp);
            called.push_back(name);
            if (clears)
                callHelp = false;
            return result;
        };
    };
    // This has to come before MakeRouter: the router takes over the handler it finds when it is
    // constructed, and one set later would replace the router in the application.
    if (c.previousResult)
        classic::Application().SetOnHelp(handler("previous", *c.previousResult, c.previousClears));
    THTMLhelpRouter& r = MakeRouter();
    r.SetHelpType(c.type);
    r.SetHelpfile(QStringLiteral("Varnaby.chm"));
    if (c.onHelpResult)
        r.SetOnHelp(handler("router", *c.onHelpResult, c.onHelpClears));

    EXPECT_EQ(Request(classic::HELP_CONTEXT, 42), c.result);
    EXPECT_EQ(called, c.handlersCalled);
    EXPECT_EQ(HtmlHelpCalls().size(), c.htmlHelpCalls);
    EXPECT_EQ(winHelpCalls.size(), c.winHelpCalls);
}

// A handler that clears the flag ends the request, and its result stands. If both keep it, the
// later result replaces the earlier: router true, then previous false, leaves false, and WinHelp
// is asked. A kept flag doesn't hold back the HTML Help engine, even after a handler returned
// true, and the engine's answer then replaces that result. With no usable engine, or under WinHelp
// only, a kept true spares the WinHelp call and is returned. So ShownButKeptWithoutEngine gives
// true with no calls, while ShownButKeptEngineShowsNothing asks both engines and gives false.
const HandlerCase kHandlerCases[] = {
    {.name = "RouterHandlerClearsAndShows",
     .type = htAuto,
     .engine = Engine::Present,
     .onHelpResult = true,
     .onHelpClears = true,
     .previousResult = false,
     .previousClears = false,
     .handlersCalled = {"router"},
     .htmlHelpCalls = 0,
     .winHelpCalls = 0,
     .result = true},
    {.name = "RouterHandlerClearsAndShowsNothing",
     .type = htAuto,
     .engine = Engine::Present,
     .onHelpResult = false,
     .onHelpClears = true,
     .previousResult = true,
     .previousClears = false,
     .handlersCalled = {"router"},
     .htmlHelpCalls = 0,
     .winHelpCalls = 0,
     .result = false},
    {.name = "PreviousHandlerClears",
     .type = htAuto,
     .engine = Engine::Present,
     .onHelpResult = std::nullopt,
     .onHelpClears = false,
     .previousResult = true,
     .previousClears = true,
     .handlersCalled = {"previous"},
     .htmlHelpCalls = 0,
     .winHelpCalls = 0,
     .result = true},
    {.name = "BothKeepCallHelp",
     .type = htWinhelp,
     .engine = Engine::Present,
     .onHelpResult = true,
     .onHelpClears = false,
     .previousResult = false,
     .previousClears = false,
     .handlersCalled = {"router", "previous"},
     .htmlHelpCalls = 0,
     .winHelpCalls = 1,
     .result = false},
    {.name = "ShownButKeptUnderWinHelp",
     .type = htWinhelp,
     .engine = Engine::Present,
     .onHelpResult = true,
     .onHelpClears = false,
     .previousResult = std::nullopt,
     .previousClears = false,
     .handlersCalled = {"router"},
     .htmlHelpCalls = 0,
     .winHelpCalls = 0,
     .result = true},
    {.name = "ShownButKeptWithoutEngine",
     .type = htAuto,
     .engine = Engine::Missing,
     .onHelpResult = true,
     .onHelpClears = false,
     .previousResult = std::nullopt,
     .previousClears = false,
     .handlersCalled = {"router"},
     .htmlHelpCalls = 0,
     .winHelpCalls = 0,
     .result = true},
    {.name = "ShownButKeptEngineShows",
     .type = htAuto,
     .engine = Engine::Present,
     .onHelpResult = std::nullopt,
     .onHelpClears = false,
     .previousResult = true,
     .previousClears = false,
     .handlersCalled = {"previous"},
     .htmlHelpCalls = 1,
     .winHelpCalls = 0,
     .result = true},
    {.name = "ShownButKeptEngineShowsNothing",
     .type = htAuto,
     .engine = Engine::ShowsNothing,
     .onHelpResult = true,
     .onHelpClears = false,
     .previousResult = std::nullopt,
     .previousClears = false,
     .handlersCalled = {"router"},
     .htmlHelpCalls = 1,
     .winHelpCalls = 1,
     .result = false},
    {.name = "ShownButKeptHtmlOnlyShowsNothing",
     .type = htHTMLhelp,
     .engine = Engine::ShowsNothing,
     .onHelpResult = true,
     .onHelpClears = false,
     .previousResult = std::nullopt,
     .previousClears = false,
     .handlersCalled = {"router"},
     .htmlHelpCalls = 1,
     .winHelpCalls = 0,
     .result = false},
};

INSTANTIATE_TEST_SUITE_P(Handlers, HelpHandlerTest, testing::ValuesIn(kHandlerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Life of a router -----------------------------------------------------------------------

TEST_F(HelpRouterTest, StartsWithDefaultsAndLoadsTheEngineOnlyWhenNeeded) {
    Install(Engine::Present);
    THTMLhelpRouter& r = MakeRouter();
    EXPECT_EQ(r.HelpType(), htAuto);
    EXPECT_EQ(r.ShowType(), stDefault);
    EXPECT_TRUE(r.Helpfile().isEmpty());
    EXPECT_FALSE(r.ValidateID());
    EXPECT_FALSE(r.OnHelp());
    EXPECT_EQ(InstalledRouter(), &r);

    // Setting the version has no effect: the property still reads as the router's own fixed value.
    r.SetVersion(QStringLiteral("9.99"));
    EXPECT_EQ(r.Version(), QStringLiteral("2.03"));

    r.SetHelpType(htAuto); // no change: nothing loads
    EXPECT_EQ(LoadedHtmlHelpModule(), nullptr);
    // Moving away first is what makes the return to htAuto a real change. That change loads the
    // engine at once, before any request.
    r.SetHelpType(htWinhelp);
    EXPECT_EQ(LoadedHtmlHelpModule(), nullptr);
    r.SetHelpType(htAuto);
    EXPECT_NE(LoadedHtmlHelpModule(), nullptr);
    EXPECT_NE(LoadedHtmlHelpEntry(), nullptr);
}

TEST_F(HelpRouterTest, HtmlHelpOnlyLoadsTheEngineWhenChosen) {
    Install(Engine::Present);
    MakeRouter().SetHelpType(htHTMLhelp);
    EXPECT_NE(LoadedHtmlHelpEntry(), nullptr);
}

TEST_F(HelpRouterTest, GivesBackTheHandlerItFound) {
    for (const bool hadHandler : {false, true}) {
        SCOPED_TRACE(hadHandler ? "had a handler" : "had none");
        int previousCalls = 0;
        if (hadHandler)
            classic::Application().SetOnHelp([&previousCalls](std::uint16_t, std::intptr_t, bool&) {
                ++previousCalls;
                return true;
            });
        THTMLhelpRouter& r = MakeRouter();
        EXPECT_EQ(static_cast<bool>(r.PreviousOnHelp()), hadHandler);
        // Destroying the router is the step under test: it must leave the application with the
        // handler from before, or with none.
        router.reset();

        EXPECT_EQ(InstalledRouter(), nullptr);
        const classic::THelpEvent restored = classic::Application().OnHelp();
        ASSERT_EQ(static_cast<bool>(restored), hadHandler);
        if (restored) {
            bool callHelp = true;
            // Calling the restored handler shows that it is the original one and not just some
            // handler; its counter goes from 0 to 1.
            EXPECT_TRUE(restored(classic::HELP_CONTENTS, 0, callHelp));
            EXPECT_EQ(previousCalls, 1);
        }
        // The handler refers to a counter that lives only for this turn of the loop, so it must
        // not stay installed. The next turn also needs a clean start.
        classic::Application().SetOnHelp({});
    }
}

TEST_F(HelpRouterTest, OwnerDestroysAndUninstallsIt) {
    auto owner = std::make_unique<QObject>();
    // The pointer isn't kept because the parent owns the router: destroying a QObject deletes its
    // children. Uninstalling therefore has to happen in the router's own destructor.
    new THTMLhelpRouter(owner.get());
    EXPECT_NE(InstalledRouter(), nullptr);
    owner.reset();
    EXPECT_EQ(InstalledRouter(), nullptr);
    EXPECT_FALSE(classic::Application().OnHelp());
}

TEST_F(HelpRouterTest, SecondRouterIsRefusedAndTheFirstStaysInstalled) {
    // With no engine, and with the handler below clearing the flag, the later request can succeed
    // only through the first router.
    Install(Engine::Missing);
    THTMLhelpRouter& first = MakeRouter();
    int firstCalls = 0;
    first.SetOnHelp([&firstCalls](std::uint16_t, std::intptr_t, bool& callHelp) {
        ++firstCalls;
        callHelp = false;
        return true;
    });
    QObject owner;
    // A design-mode router is refused too while another is installed, although it would not
    // install itself.
    for (const bool designMode : {false, true}) {
        try {
            THTMLhelpRouter second(&owner, designMode);
            ADD_FAILURE() << "a second router was made";
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), "Multiple instances of THTMLhelpRouter are not allowed");
        }
    }
    // The constructor has thrown, so the half-built object must also be gone from its parent's
    // children. A leftover entry would be deleted a second time along with the owner.
    EXPECT_TRUE(owner.children().isEmpty());
    EXPECT_EQ(InstalledRouter(), &first);
    EXPECT_TRUE(Request(classic::HELP_CONTENTS, 0));
    EXPECT_EQ(firstCalls, 1);

    // Once the first router is gone a new one is allowed, so the refusal depends on what is
    // installed now and not on what was made before.
    router.reset();
    EXPECT_NO_THROW(MakeRouter());
}

TEST_F(HelpRouterTest, DesignModeRouterLeavesTheApplicationAlone) {
    int appCalls = 0;
    classic::Application().SetOnHelp([&appCalls](std::uint16_t, std::intptr_t, bool&) {
        ++appCalls;
        return false;
    });
    {
        // A design-mode router neither installs itself nor takes over the handler, so
        // PreviousOnHelp is empty although the application has one.
        THTMLhelpRouter designed(nullptr, true);
        EXPECT_EQ(InstalledRouter(), nullptr);
        EXPECT_FALSE(designed.PreviousOnHelp());
        bool callHelp = true;
        classic::Application().OnHelp()(classic::HELP_CONTENTS, 0, callHelp);
        EXPECT_EQ(appCalls, 1);
    }
    bool callHelp = true;
    classic::Application().OnHelp()(classic::HELP_CONTENTS, 0, callHelp);
    // The count reaches 1 while the router lives and 2 after it is gone, so neither its
    // construction nor its destruction replaced the application's handler.
    EXPECT_EQ(appCalls, 2);
}

// --- Loading the engine -------------------------------------------------------------------

TEST_F(HelpRouterTest, ModuleWithoutTheEntryIsNotLookedAtAgain) {
    Install(Engine::NoEntry);
    EXPECT_FALSE(HtmlHelpAvailable());
    const classic::ModuleHandle loaded = LoadedHtmlHelpModule();
    EXPECT_NE(loaded, nullptr);

    // A good module now lies at the same path, but the one loaded first is kept along with the
    // finding that it has no entry. The unchanged handle shows that no second load took place, and
    // the request below falls to WinHelp. Only a reset of the unit would start afresh.
    Install(Engine::Present);
    EXPECT_FALSE(HtmlHelpAvailable());
    EXPECT_EQ(LoadedHtmlHelpModule(), loaded);
    MakeRouter().SetHelpfile(QStringLiteral("Varnaby.chm"));
    Request(classic::HELP_CONTENTS, 0);
    EXPECT_EQ(winHelpCalls, (std::vector<Call>{{"Varnaby.hlp", classic::HELP_CONTENTS, 0}}));
}

TEST_F(HelpRouterTest, ModuleThatFailedToLoadIsTriedAgain) {
    Install(Engine::Missing);
    MakeRouter().SetHelpfile(QStringLiteral("Varnaby.chm"));
    Request(classic::HELP_CONTENTS, 0);
    EXPECT_EQ(LoadedHtmlHelpModule(), nullptr);
    EXPECT_EQ(winHelpCalls.size(), 1u);

    // A failed load leaves nothing behind to remember, so the next request looks again and finds
    // the module without a reset. The WinHelp count staying at 1 shows that the second request
    // ended at the engine.
    Install(Engine::Present);
    EXPECT_TRUE(Request(classic::HELP_CONTENTS, 0));
    EXPECT_EQ(HtmlHelpCalls(), (std::vector<Call>{{"Varnaby.chm", classic::HH_DISPLAY_TOC, 0}}));
    EXPECT_EQ(winHelpCalls.size(), 1u);
}

// A module planted in the working directory must never run inside the program.
TEST_F(HelpRouterTest, LoadsOnlyFromTheExecutablesDirectory) {
    EXPECT_EQ(HtmlHelpModulePath(), ModulePath());

    QTemporaryDir planted;
    ASSERT_TRUE(planted.isValid());
    const QString plantedModule =
        planted.filePath(QString::fromLatin1(classic::HtmlHelpModuleName));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_HHCTRL), plantedModule));
    const QString previousDirectory = QDir::currentPath();
    // From here on an ordinary search by bare name or through ./ could reach the planted copy. The
    // checks below require both forms to be refused, as well as the router's own lookup.
    ASSERT_TRUE(QDir::setCurrent(planted.path()));

    EXPECT_FALSE(HtmlHelpAvailable()) << "nothing beside the executable";
    EXPECT_EQ(classic::LoadLibrary(classic::HtmlHelpModuleName), nullptr);
    EXPECT_EQ(classic::LoadLibrary(std::string("./") + classic::HtmlHelpModuleName), nullptr);

    // A name without a directory gives no absolute place to look, so the module path becomes empty
    // and is not taken relative to the working directory.
    classic::Application().SetExeName(QStringLiteral("varnaby"));
    EXPECT_TRUE(HtmlHelpModulePath().isEmpty());
    EXPECT_FALSE(HtmlHelpAvailable()) << "a relative executable name resolves nowhere";

    // The counter-check: the planted copy does load when its directory is the executable's, so the
    // refusals above came from the path and not from a broken module.
    classic::Application().SetExeName(planted.filePath(QStringLiteral("varnaby")));
    EXPECT_TRUE(HtmlHelpAvailable()) << "the same module beside the executable loads";

    // The working directory belongs to the whole process, and the planted directory is removed
    // when this test ends.
    EXPECT_TRUE(QDir::setCurrent(previousDirectory));
}

TEST_F(HelpRouterTest, ResetFreesTheEngine) {
    Install(Engine::Present);
    ASSERT_TRUE(HtmlHelpAvailable());
    const QByteArray path = QFile::encodeName(ModulePath());
    // RTLD_NOLOAD returns a handle only if the module is already in memory, and that handle counts
    // as one more reference. It has to be closed again, or the module would survive the reset and
    // the last check would fail.
    void* probe = dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(probe, nullptr);
    dlclose(probe);

    ResetHelpRouterUnit();
    EXPECT_EQ(LoadedHtmlHelpModule(), nullptr);
    EXPECT_EQ(LoadedHtmlHelpEntry(), nullptr);
    EXPECT_EQ(dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// The stand-in WinHelp: says the file can't be shown, and refuses.
TEST(WinHelpStandIn, NamesTheFileAndRefuses) {
    MessageBoxRecorder boxes;
    EXPECT_EQ(classic::WinHelpA(0, "Varnaby.hlp", classic::HELP_CONTENTS, 0), 0);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("Varnaby.hlp")));

    // Quitting help is refused as well but shows no message, so the number of boxes stays at 1.
    EXPECT_EQ(classic::WinHelpA(0, "Varnaby.hlp", classic::HELP_QUIT, 0), 0);
    EXPECT_EQ(boxes.calls.size(), 1u);
}

} // namespace
