// The help window's full-text search: building the index from the help file (done at the
// first search) and looking words up in it.
#include <benchmark/benchmark.h>
#include <filesystem>

#include "ChmArchive.h"
#include "HelpSearch.h"

namespace {

// The program's help file, beside this program in the build's bin folder.
QString HelpFile() {
    const auto dir = std::filesystem::canonical("/proc/self/exe").parent_path();
    return QString::fromStdString((dir / "Varnaby.chm").string());
}

void BM_OpenAndBuildIndex(benchmark::State& state) {
    for (auto _ : state) {
        const auto archive = ChmArchive::Open(HelpFile());
        if (!archive) {
            state.SkipWithError("no help file");
            return;
        }
        benchmark::DoNotOptimize(HelpSearchIndex::Build(*archive));
    }
}
BENCHMARK(BM_OpenAndBuildIndex)->Unit(benchmark::kMillisecond);

void BM_SearchWord(benchmark::State& state, const char* words) {
    const auto archive = ChmArchive::Open(HelpFile());
    if (!archive) {
        state.SkipWithError("no help file");
        return;
    }
    const HelpSearchIndex index = HelpSearchIndex::Build(*archive);
    const QString query = QString::fromLatin1(words);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.Search(query));
}
BENCHMARK_CAPTURE(BM_SearchWord, one_word, "commission")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchWord, three_words, "nett fee penny")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchWord, missing, "xylophone")->Unit(benchmark::kMicrosecond);

// A help file a hundred times the size of ours: 1,100 pages of about 2 KB.
void BM_SearchWordLargeFile(benchmark::State& state) {
    HelpSearchIndex index;
    QByteArray page;
    for (int i = 0; i < 1100; ++i) {
        page = "<html><head><title>Topic " + QByteArray::number(i) + "</title></head><body>";
        for (int w = 0; w < 300; ++w)
            page += "word" + QByteArray::number((i * 31 + w * 7) % 5000) + ' ';
        page += "commission</body></html>";
        index.AddPage(QStringLiteral("page%1.html").arg(i), page);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(index.Search(QStringLiteral("commission word42")));
}
BENCHMARK(BM_SearchWordLargeFile)->Unit(benchmark::kMicrosecond);

} // namespace
