// The quote book at the size of a busy agency's: 100,000 quotes. Opening it to its first rows,
// a search keystroke (the count and first page of the new list), one durable save, and a CSV
// export of the whole book.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <random>

#include "BenchNames.h"
#include "IsoTime.h"
#include "QuoteCsv.h"
#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

constexpr int BookSize = 100'000;
constexpr int PageSize = 60; // rows of a book window, with some to scroll into

// A book of BookSize quotes in a temporary folder, made once for every benchmark; or the one
// at $QUOTES_BENCH_BOOK, made there when missing and kept.
struct Book {
    QTemporaryDir dir;
    QString path = qEnvironmentVariableIsEmpty("QUOTES_BENCH_BOOK")
                       ? dir.filePath(S(u"quotes.sqlite"))
                       : qEnvironmentVariable("QUOTES_BENCH_BOOK");

    Book() {
        if (QFile::exists(path))
            return;
        std::mt19937 random(7);
        auto pick = [&](const QStringList& list) {
            return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
        };
        SqliteQuoteStore store(path);
        const QDateTime start = UtcTime(QDate(2015, 1, 1), QTime(9, 0));
        std::vector<Quote> batch;
        for (int n = 0; n < BookSize; ++n) {
            Quote quote = SampleQuote(n, 100 + static_cast<int>(random() % 100000) / 10.0L);
            quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            quote.Artiste = pick(FirstNames) + u' ' + pick(Surnames);
            quote.Client = pick(Surnames) + S(u" Events ") + QString::number(random() % 500);
            quote.Venue =
                S(u"The ") + pick(Surnames) + S(u" Hall, Room ") + QString::number(random() % 40);
            quote.EngagementDate = QDate(2015, 1, 1).addDays(static_cast<qint64>(random() % 3650));
            quote.Notes = S(u"Two sets of 45 minutes; PA supplied by ") + pick(Surnames);
            quote.SavedAt = start.addSecs(n * 600LL);
            quote.ChangedAt = quote.SavedAt;
            quote.RowVersion = 1;
            batch.push_back(quote);
            if (batch.size() == 10'000) {
                const StoreStatus status = store.Undelete(batch);
                if (!status.Ok())
                    std::fprintf(stderr, "%s\n", status.Message.toUtf8().constData());
                batch.clear();
            }
        }
    }
};

Book& TheBook() {
    static Book book;
    return book;
}

// The store as the book window opens it: a new store, the book opened and checked, the count
// for the scroll bar and the first page.
void BM_OpenToFirstRows(benchmark::State& state) {
    const QString path = TheBook().path;
    for (auto _ : state) {
        SqliteQuoteStore store(path);
        const StoreResult<std::int64_t> count = store.Count({});
        const StoreResult<std::vector<Quote>> page = store.List({}, 0, PageSize);
        if (count.Value < BookSize || page.Value.size() != PageSize)
            state.SkipWithError("the book is not as made");
        benchmark::DoNotOptimize(page.Value.data());
    }
}
BENCHMARK(BM_OpenToFirstRows)->Unit(benchmark::kMillisecond);

// The first page in each order the window's columns offer, descending (the index read backwards).
void BM_FirstPageSorted(benchmark::State& state) {
    SqliteQuoteStore store(TheBook().path);
    const QuoteQuery query{{}, {}, {}, static_cast<QuoteSort>(state.range(0)), true};
    for (auto _ : state) {
        const StoreResult<std::vector<Quote>> page = store.List(query, 0, PageSize);
        benchmark::DoNotOptimize(page.Value.data());
    }
}
BENCHMARK(BM_FirstPageSorted)
    ->DenseRange(static_cast<int>(QuoteSort::EngagementDate), static_cast<int>(QuoteSort::SavedAt))
    ->Unit(benchmark::kMillisecond);

// What each keystroke in the search box costs: the new list's count and first page, after the
// list of the text one keystroke shorter (another letter for the first; which the store's own reuse
// of a search's quotes must not serve). From a text most quotes hold to one none does.
void BM_SearchKeystroke(benchmark::State& state) {
    static const QStringList texts{S(u"z"),       S(u"zo"),      S(u"zoe"),
                                   S(u"zoe smi"), S(u"o'brien"), S(u"nobody at all")};
    const QString text = texts[state.range(0)];
    SqliteQuoteStore store(TheBook().path);
    const QString shorter = text.size() > 1 ? text.chopped(1) : S(u"x");
    const QuoteQuery before{shorter, {}, {}, QuoteSort::EngagementDate, false};
    const QuoteQuery query{text, {}, {}, QuoteSort::EngagementDate, false};
    std::int64_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.Count(before);
        store.List(before, 0, PageSize);
        state.ResumeTiming();
        found = store.Count(query).Value;
        const StoreResult<std::vector<Quote>> page = store.List(query, 0, PageSize);
        benchmark::DoNotOptimize(page.Value.data());
    }
    state.SetLabel(QStringLiteral("\"%1\": %2 found").arg(text).arg(found).toStdString());
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// One quote saved with full durability: committed and synced before it returns.
void BM_DurableSave(benchmark::State& state) {
    SqliteQuoteStore store(TheBook().path);
    const Quote quote = SampleQuote(1);
    for (auto _ : state) {
        const StoreResult<Quote> saved = store.SaveNew(quote);
        if (!saved.Ok())
            state.SkipWithError(saved.Status.Message.toUtf8().constData());
    }
}
BENCHMARK(BM_DurableSave)->Unit(benchmark::kMillisecond);

// The whole book to a CSV file.
void BM_CsvExport(benchmark::State& state) {
    SqliteQuoteStore store(TheBook().path);
    const QString csv = TheBook().dir.filePath(S(u"export.csv"));
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !ExportQuotesCsv(store, {}, file).Ok())
            state.SkipWithError("the export failed");
        bytes = file.size();
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
