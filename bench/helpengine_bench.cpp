// What the help engine costs on large and hostile help files: parsing an index of 100,000
// keywords, opening the help window on it, an unknown context number on it, and showing a page
// of tables nested 25 deep. The files are compiled with chmcmd when the benchmark starts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "DynLib.h"
#include "HelpTypes.h"
#include "PageFilter.h"
#include "Sitemap.h"

namespace {

constexpr int Keywords = 100000;

QByteArray Entry(const QByteArray& name) {
    return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + name +
           "\"><param name=\"Local\" value=\"page.htm\"></object>\n";
}

QByteArray LargeIndex() {
    QByteArray index = "<html><body><ul>\n";
    for (int i = 0; i < Keywords; ++i)
        index += Entry("Keyword " + QByteArray::number(i).rightJustified(6, '0'));
    return index + "</ul></body></html>\n";
}

QByteArray NestedTablesPage() {
    return "<html><body>" + QByteArray("<table border=1><tr><td>").repeated(25) + "innermost" +
           QByteArray("</td></tr></table>").repeated(25) + "</body></html>";
}

// The help files, compiled once.
struct Files {
    QTemporaryDir dir;
    QString help;

    Files() {
        const auto write = [this](const char* name, const QByteArray& data) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        if (!write("page.htm", "<html><body><p>Page</p></body></html>") ||
            !write("tables.htm", NestedTablesPage()) || !write("t.hhk", LargeIndex()) ||
            !write("t.hhc", "<ul>" + Entry("Page") + "</ul>") ||
            !write("Large.hhp", "[OPTIONS]\nCompiled file=Large.chm\nContents file=t.hhc\n"
                                "Index file=t.hhk\nDefault topic=page.htm\nTitle=Large\n"
                                "Binary Index=No\nBinary TOC=No\n\n"
                                "[FILES]\npage.htm\ntables.htm\n"))
            return;
        QProcess chmcmd;
        chmcmd.setWorkingDirectory(dir.path());
        chmcmd.start(QStringLiteral(CHMCMD),
                     {QStringLiteral("--no-html-scan"), QStringLiteral("Large.hhp")});
        if (chmcmd.waitForFinished(600000) && chmcmd.exitCode() == 0)
            help = dir.filePath(QStringLiteral("Large.chm"));
    }
};

Files& HelpFiles() {
    static Files files;
    return files;
}

classic::HtmlHelpAProc Engine() {
    static classic::ModuleHandle module = classic::LoadLibrary(
        (QCoreApplication::applicationDirPath() + QLatin1Char('/') + classic::HtmlHelpModuleName)
            .toStdString());
    return module ? reinterpret_cast<classic::HtmlHelpAProc>(
                        classic::GetProcAddress(module, "HtmlHelpA"))
                  : nullptr;
}

classic::WindowHandle Call(const QString& file, unsigned command, std::uintptr_t data = 0) {
    const QByteArray name = QFile::encodeName(file);
    return Engine()(0, name.constData(), command, data);
}

void CloseAll() {
    Engine()(0, nullptr, classic::HH_CLOSE_ALL, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ParseLargeIndex(benchmark::State& state) {
    const QByteArray index = LargeIndex();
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
        QCoreApplication::processEvents();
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
    if (!Call(HelpFiles().help, classic::HH_DISPLAY_TOC)) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        // Alternate pages so that each round loads and lays out the tables afresh.
        Call(HelpFiles().help + QStringLiteral("::/tables.htm"), classic::HH_DISPLAY_TOC);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (HelpFiles().help.isEmpty() || !Engine()) {
        std::fprintf(stderr, "could not compile the help file or load the engine\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseAll();
    return 0;
}
