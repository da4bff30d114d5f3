// The quote book at the size of a busy agency's, 100,000 quotes, and of twenty years' or a
// shared book's copy, 1,000,000: opening it to its first rows, a search keystroke (the count and
// first page of the new list), one durable save, a CSV export of the whole book, and the memory
// the open book takes. One row of figures at a time, for example:
//   build/bin/quotes_bench --benchmark_filter='BM_SearchKeystroke/1000000/'
// $QUOTES_BENCH_DIR keeps the books between runs.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>

#include "BenchNames.h"
#include "IsoTime.h"
#include "QuoteCsv.h"
#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

constexpr int BookSize = 100'000;
constexpr int BigBookSize = 1'000'000;
constexpr int PageSize = 60; // rows of a book window, with some to scroll into

// Kept between runs in $QUOTES_BENCH_DIR when set (a book of a million takes minutes to make);
// $QUOTES_BENCH_BOOK names the book of 100,000 alone.
QString KeptBookPath(int size) {
    if (size == BookSize && !qEnvironmentVariableIsEmpty("QUOTES_BENCH_BOOK"))
        return qEnvironmentVariable("QUOTES_BENCH_BOOK");
    if (!qEnvironmentVariableIsEmpty("QUOTES_BENCH_DIR"))
        return QDir(qEnvironmentVariable("QUOTES_BENCH_DIR"))
            .filePath(QStringLiteral("quotes-%1.sqlite").arg(size));
    return {};
}

void Exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        std::fprintf(stderr, "%s: %s\n", sql.toUtf8().constData(),
                     query.lastError().text().toUtf8().constData());
}

// A book of `size` quotes in a temporary folder, made once for every benchmark, or kept. The
// book of a million is the one of 100,000 copied ten times over (as a book copied from a shared
// one would be), each copy's identifiers its own.
struct Book {
    QTemporaryDir dir;
    QString path;

    explicit Book(int size) : path(KeptBookPath(size)) {
        if (path.isEmpty())
            path = dir.filePath(QStringLiteral("quotes-%1.sqlite").arg(size));
        if (!QFile::exists(path)) {
            if (size == BookSize)
                Make();
            else
                CopyTimes(size / BookSize);
        }
        // Brought up to date, as the program would on first opening it.
        SqliteQuoteStore store(path);
        if (StoreStatus status = store.Open(); !status.Ok())
            std::fprintf(stderr, "%s\n", status.Message.toUtf8().constData());
    }

    void Make() {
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

    void CopyTimes(int times);
};

Book& TheBook(int size = BookSize) {
    static std::map<int, std::unique_ptr<Book>> books;
    std::unique_ptr<Book>& book = books[size];
    if (!book)
        book = std::make_unique<Book>(size);
    return *book;
}

void Book::CopyTimes(int times) {
    // The book just made may still have pages in its log: all of them into the file first, or
    // the copy would lack them.
    const QString source = TheBook(BookSize).path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(S(u"QSQLITE"), S(u"bench-fold"));
        db.setDatabaseName(source);
        db.open();
        QSqlQuery query(db);
        Exec(query, S(u"PRAGMA wal_checkpoint(TRUNCATE)"));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(S(u"bench-fold"));
    if (!QFile::copy(source, path))
        return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(S(u"QSQLITE"), S(u"bench-copy"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        Exec(query, S(u"PRAGMA journal_mode = WAL"));
        Exec(query, S(u"BEGIN IMMEDIATE"));
        Exec(query, S(u"CREATE TEMP TABLE base AS SELECT * FROM quotes"));
        query.exec(S(u"SELECT max(n) FROM quotes"));
        query.next();
        const qint64 step = query.value(0).toLongLong();
        query.finish();
        for (int copy = 1; copy < times; ++copy) {
            Exec(query, QStringLiteral("UPDATE temp.base SET n = n + %1, "
                                       "id = printf('%08x', %2) || substr(id, 9)")
                            .arg(step)
                            .arg(copy));
            Exec(query, S(u"INSERT INTO quotes SELECT * FROM temp.base"));
            Exec(query, QStringLiteral("INSERT INTO quote_search (quote, key) SELECT quote + %1, "
                                       "key FROM quote_search WHERE quote <= %2")
                            .arg(step * copy)
                            .arg(step));
        }
        Exec(query, S(u"COMMIT"));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(S(u"bench-copy"));
}

// The store as the book window opens it: a new store, the book opened and checked, the count
// for the scroll bar and the first page.
void BM_OpenToFirstRows(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(0));
    const QString path = TheBook(size).path;
    for (auto _ : state) {
        SqliteQuoteStore store(path);
        const StoreResult<std::int64_t> count = store.Count({}, 10'001);
        const StoreResult<std::vector<Quote>> page = store.List({}, 0, PageSize);
        if (count.Value < 10'001 || page.Value.size() != PageSize)
            state.SkipWithError("the book is not as made");
        benchmark::DoNotOptimize(page.Value.data());
    }
}
BENCHMARK(BM_OpenToFirstRows)->Arg(BookSize)->Arg(BigBookSize)->Unit(benchmark::kMillisecond);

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

const QStringList SearchTexts{S(u"z"),       S(u"zo"),      S(u"zoe"),
                              S(u"zoe smi"), S(u"o'brien"), S(u"nobody at all")};

// The count and first page of a search's list, as the window asks for them: the count stops
// one past the most it says exactly.
std::int64_t ListFor(SqliteQuoteStore& store, const QuoteQuery& query) {
    const std::int64_t found = store.Count(query, 10'001).Value;
    const StoreResult<std::vector<Quote>> page = store.List(query, 0, PageSize);
    benchmark::DoNotOptimize(page.Value.data());
    return found;
}

// What each keystroke in the search box costs: the new list's count and first page, after the
// list of the text one keystroke shorter (another letter for the first; which the store's own reuse
// of a search's quotes must not serve). From a text most quotes hold to one none does. The
// arguments: the book's size, the text.
void BM_SearchKeystroke(benchmark::State& state) {
    const QString text = SearchTexts[state.range(1)];
    SqliteQuoteStore store(TheBook(static_cast<int>(state.range(0))).path);
    const QString shorter = text.size() > 1 ? text.chopped(1) : S(u"x");
    const QuoteQuery before{shorter, {}, {}, QuoteSort::EngagementDate, false};
    const QuoteQuery query{text, {}, {}, QuoteSort::EngagementDate, false};
    std::int64_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ListFor(store, before);
        state.ResumeTiming();
        found = ListFor(store, query);
    }
    state.SetLabel(QStringLiteral("\"%1\": %2%3 found")
                       .arg(text, found > 10'000 ? S(u"more than ") : QString())
                       .arg(std::min<std::int64_t>(found, 10'000))
                       .toStdString());
}
BENCHMARK(BM_SearchKeystroke)
    ->ArgsProduct({{BookSize, BigBookSize}, benchmark::CreateDenseRange(0, 5, 1)})
    ->Unit(benchmark::kMillisecond);

// One quote saved with full durability: committed and synced before it returns.
// The quotes saved are deleted again, so that a kept book stays the size it was made.
void BM_DurableSave(benchmark::State& state) {
    SqliteQuoteStore store(TheBook(static_cast<int>(state.range(0))).path);
    const Quote quote = SampleQuote(1);
    QStringList saves;
    for (auto _ : state) {
        const StoreResult<Quote> saved = store.SaveNew(quote);
        if (!saved.Ok())
            state.SkipWithError(saved.Status.Message.toUtf8().constData());
        saves << saved.Value.Id;
    }
    if (!store.Delete(saves).Ok())
        state.SkipWithError("the saved quotes were not deleted again");
}
BENCHMARK(BM_DurableSave)->Arg(BookSize)->Arg(BigBookSize)->Unit(benchmark::kMillisecond);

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

// The bytes the program has allocated and not freed: what freed memory the allocator keeps
// for reuse is not counted, so that a book opened before does not hide what this one takes.
std::int64_t HeapInUse() {
    return static_cast<std::int64_t>(mallinfo2().uordblks);
}

// What the open book adds to the program's memory in use once it has listed its first rows
// and answered every search text, and the size of its file (folded, no log beside it).
void BM_OpenBookMemory(benchmark::State& state) {
    const QString path = TheBook(static_cast<int>(state.range(0))).path;
    std::int64_t extra = 0;
    for (auto _ : state) {
        const std::int64_t before = HeapInUse();
        SqliteQuoteStore store(path);
        ListFor(store, {});
        for (const QString& text : SearchTexts)
            ListFor(store, {text, {}, {}, QuoteSort::EngagementDate, false});
        extra = HeapInUse() - before;
    }
    state.counters["extra_MB"] = static_cast<double>(extra) / 1e6;
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_OpenBookMemory)
    ->Arg(BookSize)
    ->Arg(BigBookSize)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A book of 100,000 quotes of version 3 (its search keys not indexed) brought up to date as
// the program first opens it.
void BM_MigrateToIndex(benchmark::State& state) {
    const QString old = TheBook().dir.filePath(S(u"old.sqlite"));
    const QString path = TheBook().dir.filePath(S(u"migrated.sqlite"));
    QFile::remove(old);
    QFile::copy(TheBook().path, old);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(S(u"QSQLITE"), S(u"bench-old"));
        db.setDatabaseName(old);
        db.open();
        QSqlQuery query(db);
        for (const char* sql :
             {"DROP TRIGGER quote_index_added", "DROP TRIGGER quote_index_removed",
              "DROP TRIGGER quote_index_changed", "DROP TABLE quote_index", "VACUUM",
              "PRAGMA user_version = 3"})
            Exec(query, QString::fromLatin1(sql));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(S(u"bench-old"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        QFile::copy(old, path);
        state.ResumeTiming();
        SqliteQuoteStore store(path);
        if (StoreStatus status = store.Open();
            !status.Ok() || store.FileVersion() != SqliteQuoteStore::SchemaVersion)
            state.SkipWithError("the book was not brought up to date");
    }
    state.counters["old_MB"] = static_cast<double>(QFileInfo(old).size()) / 1e6;
    state.counters["new_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_MigrateToIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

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
