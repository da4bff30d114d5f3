// What the help engine costs on large and hostile help files: parsing an index of 100,000
// keywords, opening the help window on it, an unknown context number on it, and showing a page
// of tables nested 25 deep. The files are compiled with chmcmd when the benchmark starts.
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "HelpFixtures.h"
#include "HelpTypes.h"
#include "PageFilter.h"
#include "Sitemap.h"

namespace {

constexpr int Keywords = 100000;

QByteArray NestedTablesPage() {
    return "<html><body>" + QByteArray("<table border=1><tr><td>").repeated(25) + "innermost" +
           QByteArray("</td></tr></table>").repeated(25) + "</body></html>";
}

// The help file, compiled once.
struct Files {
    // Declared before the path below because members are initialised in order: the compile needs
    // the folder to exist already. The folder and the compiled file go when this object is
    // destroyed.
    QTemporaryDir dir;
    QString help = CompileHelpFile(
        dir.path(), QStringLiteral("Large"),
        {{QStringLiteral("page.htm"), "<html><body><p>Page</p></body></html>"},
         {QStringLiteral("tables.htm"), NestedTablesPage()}},
        "<ul>" + TopicEntry("Page", "page.htm") + "</ul>", LargeIndex(Keywords, "page.htm"));
};

Files& HelpFiles() {
    // Compiled on the first call, which main makes before any benchmark runs, so no measurement
    // includes it.
    static Files files;
    return files;
}

// Loaded for the whole run and never freed: its windows must go before the application.
const EngineModule& Engine() {
    static const EngineModule* engine = new EngineModule;
    return *engine;
}

// What data holds depends on the command: the address of a keyword for HH_DISPLAY_INDEX, the
// number itself for HH_HELP_CONTEXT. A null result means that no window was shown.
classic::WindowHandle Call(const QString& file, unsigned command, std::uintptr_t data = 0) {
    return Engine().Call(file, command, data);
}

void CloseAll() {
    Engine().HtmlHelp(0, nullptr, classic::HH_CLOSE_ALL, 0);
    // No event loop is running here and processEvents leaves deferred deletions waiting, so they
    // are delivered by hand. Otherwise windows released with deleteLater would pile up from round
    // to round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ParseLargeIndex(benchmark::State& state) {
    const QByteArray index = LargeIndex(Keywords, "page.htm");
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseSitemap(index));
}
BENCHMARK(BM_ParseLargeIndex)->Unit(benchmark::kMillisecond);

void BM_OpenLargeIndex(benchmark::State& state) {
    const char* keyword = "keyword 099999";
    for (auto _ : state) {
        if (!Call(HelpFiles().help, classic::HH_DISPLAY_INDEX,
                  reinterpret_cast<std::uintptr_t>(keyword)))
            state.SkipWithError("no window");
        // Still timed, so that the events queued by opening the window count as part of its cost.
        QCoreApplication::processEvents();
        // Closing is left out of the time, but must happen each round so that the next one opens a
        // window anew.
        state.PauseTiming();
        CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeIndex)->Unit(benchmark::kMillisecond);

void BM_OpenLargeFileContents(benchmark::State& state) {
    for (auto _ : state) {
        if (!Call(HelpFiles().help, classic::HH_DISPLAY_TOC))
            state.SkipWithError("no window");
        QCoreApplication::processEvents();
        state.PauseTiming();
        CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeFileContents)->Unit(benchmark::kMillisecond);

void BM_UnknownContextOnLargeFile(benchmark::State& state) {
    for (auto _ : state)
        if (Call(HelpFiles().help, classic::HH_HELP_CONTEXT, 4242))
            state.SkipWithError("a window was shown");
}
BENCHMARK(BM_UnknownContextOnLargeFile)->Unit(benchmark::kMillisecond);

void BM_ShowNestedTablesPage(benchmark::State& state) {
    // Opened once before the timed loop, so the rounds measure showing the page and not opening
    // the window.
    if (!Call(HelpFiles().help, classic::HH_DISPLAY_TOC)) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        // Alternate pages so that each round loads and lays out the tables afresh.
        Call(HelpFiles().help + QStringLiteral("::/tables.htm"), classic::HH_DISPLAY_TOC);
        // grab() paints a widget into a pixmap at once, laying it out first if needed, so the page
        // is drawn within the timed part without waiting for paint events.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->grab();
        state.PauseTiming();
        Call(HelpFiles().help + QStringLiteral("::/page.htm"), classic::HH_DISPLAY_TOC);
        state.ResumeTiming();
    }
    CloseAll();
}
BENCHMARK(BM_ShowNestedTablesPage)->Unit(benchmark::kMillisecond);

void BM_BoundNestedTables(benchmark::State& state) {
    const QString page = QString::fromUtf8(NestedTablesPage());
    for (auto _ : state)
        benchmark::DoNotOptimize(PageFilter::BoundNesting(page));
}
BENCHMARK(BM_BoundNestedTables)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Set before the application is constructed, since Qt picks its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (HelpFiles().help.isEmpty() || !Engine().HtmlHelp) {
        std::fprintf(stderr, "could not compile the help file or load the engine\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The last windows are destroyed while app still exists; it goes when main returns.
    CloseAll();
    return 0;
}
