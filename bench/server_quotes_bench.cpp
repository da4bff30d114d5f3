// An agency's quote book on a PostgreSQL server on this computer, at 100,000 and at 1,000,000
// quotes: opening it to its first rows, a search keystroke and a save, as an agent's Varnaby does
// them (over TCP with TLS and a password, as the agents' role). The server is a private one of
// the tests' kind, but syncing every commit to disk as an agency's does.
//
// SERVER_BENCH_EXPLAIN=FILE copies the server's log to FILE at the end, with the plan and timing
// of every statement the program sent (auto_explain); the timing slows the figures, so use it
// for plans only. SERVER_BENCH_HOLD=1 keeps the server after the benchmarks until standard input
// ends, to look into it with psql.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QUuid>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

#include "BenchNames.h"
#include "IsoTime.h"
#include "PostgresQuoteStore.h"
#include "PostgresServer.h"
#include "QuoteSamples.h"

namespace {

constexpr int PageSize = 200; // the rows a book window reads at a time
// Quotes saved through the store itself, each then copied on the server to make up the book.
constexpr int Originals = 10'000;

struct Bench {
    std::unique_ptr<PostgresServer> server;
    QString failure;
    std::map<int, QString> books; // database by size

    Bench() {
        server = PostgresServer::Own(&failure, true);
        if (!server)
            return;
        if (!qEnvironmentVariableIsEmpty("SERVER_BENCH_EXPLAIN"))
            for (const char* setting :
                 {"session_preload_libraries = 'auto_explain'", "auto_explain.log_min_duration = 0",
                  "auto_explain.log_analyze = on", "auto_explain.log_buffers = on"})
                Admin(QStringLiteral("postgres"),
                      QStringLiteral("ALTER ROLE %1 SET %2")
                          .arg(QLatin1String(PostgresServer::AgentOne), QLatin1String(setting)));
    }

    bool Admin(const QString& database, const QString& sql, QString* output = nullptr) {
        QString said;
        if (server->Admin(database, sql, &said)) {
            if (output)
                *output = said;
            return true;
        }
        failure = sql.left(60) + QStringLiteral("...: ") + said;
        return false;
    }

    ServerLocation Where(const QString& database) const {
        // As an agent on another computer would connect, though the server is on this one.
        return {QStringLiteral("localhost"),
                server->Port(),
                database,
                QString::fromLatin1(PostgresServer::AgentOne),
                QStringLiteral("verify-full"),
                server->CaFile(),
                QString()};
    }

    std::unique_ptr<PostgresQuoteStore> Store(const QString& database) const {
        auto store = std::make_unique<PostgresQuoteStore>(Where(database));
        store->SetPassword(QString::fromLatin1(PostgresServer::RolePassword));
        return store;
    }

    // The database of a book of `size` quotes, made at the first call; empty on failure.
    QString Book(int size) {
        if (!server)
            return {};
        if (const auto made = books.find(size); made != books.end())
            return made->second;
        const QString database = QStringLiteral("book_%1").arg(size);
        // Made once, or failed once for good.
        const bool made =
            Admin(QStringLiteral("postgres"),
                  QStringLiteral("CREATE DATABASE %1 TEMPLATE book_template").arg(database)) &&
            SaveOriginals(database) && Copy(database, size);
        return books[size] = made ? database : QString();
    }

    // Quotes with the names of a busy agency's book, saved through the store, so that every
    // column and search key is as the program writes it; one in a hundred has no date.
    bool SaveOriginals(const QString& database) {
        const auto store = Store(database);
        std::mt19937 random(7);
        auto pick = [&](const QStringList& list) {
            return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
        };
        const QDateTime start = UtcTime(QDate(2015, 1, 1), QTime(9, 0));
        std::vector<Quote> batch;
        for (int n = 0; n < Originals; ++n) {
            Quote quote = SampleQuote(n, 100 + static_cast<int>(random() % 100000) / 10.0L);
            quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            quote.Artiste = pick(FirstNames) + u' ' + pick(Surnames);
            quote.Client = pick(Surnames) + S(u" Events ") + QString::number(random() % 500);
            quote.Venue =
                S(u"The ") + pick(Surnames) + S(u" Hall, Room ") + QString::number(random() % 40);
            quote.EngagementDate =
                n % 100 == 0 ? QDate() : QDate(2015, 1, 1).addDays(qint64(random() % 3650));
            quote.Notes = S(u"Two sets of 45 minutes; PA supplied by ") + pick(Surnames);
            quote.SavedAt = start.addSecs(n * 600LL);
            quote.ChangedAt = quote.SavedAt;
            quote.RowVersion = 1;
            quote.SavedBy = QString::fromLatin1(PostgresServer::AgentOne);
            quote.ChangedBy = quote.SavedBy;
            batch.push_back(quote);
            if (batch.size() == 2'000 || n + 1 == Originals) {
                if (const StoreStatus status = store->Undelete(batch); !status.Ok()) {
                    failure = status.Message;
                    return false;
                }
                batch.clear();
            }
        }
        return true;
    }

    // Copies the originals on the server up to `size` quotes: each copy with an identifier of
    // its own and its engagement moved by some days, its other columns and its search key the
    // original's (found again by its reference, which is the original's alone).
    bool Copy(const QString& database, int size) {
        QString columns;
        if (!Admin(database,
                   S(u"SELECT string_agg(column_name, ', ' ORDER BY ordinal_position) FROM "
                     u"information_schema.columns WHERE table_schema = 'varnaby' AND table_name "
                     u"= 'quotes' AND column_name NOT IN ('n', 'id', 'engagement_date')"),
                   &columns))
            return false;
        // In steps of a few copies, each within psql's time.
        const int copies = size / Originals;
        constexpr int Step = 10;
        for (int first = 1; first < copies; first += Step) {
            const int last = std::min(first + Step, copies) - 1;
            if (!Admin(database,
                       QStringLiteral("INSERT INTO varnaby.quotes (id, engagement_date, %1) "
                                      "SELECT gen_random_uuid()::text, engagement_date + "
                                      "(copy * 37) % 730 - 365, %1 FROM varnaby.quotes, "
                                      "generate_series(%2, %3) AS copy WHERE n <= %4 "
                                      "ORDER BY copy, n")
                           .arg(columns)
                           .arg(first)
                           .arg(last)
                           .arg(Originals)) ||
                !Admin(database,
                       QStringLiteral("INSERT INTO varnaby.quote_search (quote, key) "
                                      "SELECT copy.n, s.key FROM varnaby.quotes copy "
                                      "JOIN varnaby.quotes original ON original.reference = "
                                      "copy.reference AND original.n <= %1 "
                                      "JOIN varnaby.quote_search s ON s.quote = original.n "
                                      "WHERE copy.n > (SELECT max(quote) FROM "
                                      "varnaby.quote_search)")
                           .arg(Originals)))
                return false;
        }
        // Written out now, so that the writes of the copies don't go on under the timings.
        return Admin(database, QStringLiteral("VACUUM ANALYZE")) &&
               Admin(database, QStringLiteral("CHECKPOINT")) && Check(database, size);
    }

    bool Check(const QString& database, int size) {
        QString counts;
        if (!Admin(database,
                   S(u"SELECT (SELECT count(*) FROM varnaby.quotes) || ' ' || "
                     u"(SELECT count(*) FROM varnaby.quote_search)"),
                   &counts))
            return false;
        if (counts != QStringLiteral("%1 %1").arg(size)) {
            failure = QStringLiteral("the book holds %1 quotes and search keys").arg(counts);
            return false;
        }
        return true;
    }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

// The database of a book of `size` quotes, or the benchmark skipped with the reason.
QString BookOf(benchmark::State& state, int size) {
    const QString database = TheBench().Book(size);
    if (database.isEmpty())
        state.SkipWithError(TheBench().failure.toUtf8().constData());
    return database;
}

// The book window counts a list only this far (one past 10,000, to tell "more than").
constexpr std::int64_t WindowCounts = 10'001;

// The store as the book window opens it: a new connection, the book opened, the count for the
// scroll bar and the first page.
void BM_OpenToFirstRows(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const QString database = BookOf(state, size);
    if (database.isEmpty())
        return;
    for (auto _ : state) {
        const auto store = TheBench().Store(database);
        const StoreResult<std::int64_t> count = store->Count({}, WindowCounts);
        const StoreResult<std::vector<Quote>> page = store->List({}, 0, PageSize);
        if (count.Value < std::min<std::int64_t>(size, WindowCounts) ||
            page.Value.size() != PageSize) {
            state.SkipWithError((count.Status.Message + page.Status.Message).toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(page.Value.data());
    }
}

// What each keystroke in the search box costs: the new list's count and first page, after the
// list of the text one keystroke shorter (another letter for the first). From a text most quotes
// hold to one none does.
void BM_SearchKeystroke(benchmark::State& state) {
    static const QStringList texts{S(u"z"),       S(u"zo"),      S(u"zoe"),
                                   S(u"zoe smi"), S(u"o'brien"), S(u"nobody at all")};
    const QString database = BookOf(state, static_cast<int>(state.range(0)));
    if (database.isEmpty())
        return;
    const QString text = texts[state.range(1)];
    const auto store = TheBench().Store(database);
    const QString shorter = text.size() > 1 ? text.chopped(1) : S(u"x");
    const QuoteQuery before{shorter, {}, {}, QuoteSort::EngagementDate, false};
    const QuoteQuery query{text, {}, {}, QuoteSort::EngagementDate, false};
    std::int64_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store->Count(before, WindowCounts);
        store->List(before, 0, PageSize);
        state.ResumeTiming();
        const StoreResult<std::int64_t> count = store->Count(query, WindowCounts);
        const StoreResult<std::vector<Quote>> page = store->List(query, 0, PageSize);
        if (!count.Ok() || !page.Ok()) {
            state.SkipWithError((count.Status.Message + page.Status.Message).toUtf8().constData());
            break;
        }
        found = count.Value;
        benchmark::DoNotOptimize(page.Value.data());
    }
    state.SetLabel(QStringLiteral("\"%1\": %2 found").arg(text).arg(found).toStdString());
}

// One new quote saved, committed and synced on the server before it returns.
void BM_Save(benchmark::State& state) {
    const QString database = BookOf(state, static_cast<int>(state.range(0)));
    if (database.isEmpty())
        return;
    const auto store = TheBench().Store(database);
    const Quote quote = SampleQuote(1);
    for (auto _ : state) {
        const StoreResult<Quote> saved = store->SaveNew(quote);
        if (!saved.Ok()) {
            state.SkipWithError(saved.Status.Message.toUtf8().constData());
            break;
        }
    }
}
// The smaller book's first, before the larger one is made beside it: its own server would hold
// it in memory, which the larger book's making and reading would take for themselves.
BENCHMARK(BM_OpenToFirstRows)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)
    ->ArgsProduct({{100'000}, benchmark::CreateDenseRange(0, 5, 1)})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenToFirstRows)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)
    ->ArgsProduct({{1'000'000}, benchmark::CreateDenseRange(0, 5, 1)})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench& bench = TheBench();
    const QString explain = qEnvironmentVariable("SERVER_BENCH_EXPLAIN");
    if (bench.server && !explain.isEmpty()) {
        QFile::remove(explain);
        if (!QFile::copy(bench.server->LogFile(), explain))
            std::fprintf(stderr, "the server's log could not be copied to %s\n",
                         explain.toLocal8Bit().constData());
    }
    if (bench.server && !qEnvironmentVariableIsEmpty("SERVER_BENCH_HOLD")) {
        std::fprintf(stderr, "psql -h %s -p %d -U postgres: the server stops at the end of input\n",
                     bench.server->SocketFolder().toLocal8Bit().constData(), bench.server->Port());
        for (char buffer[256]; std::fread(buffer, 1, sizeof buffer, stdin) > 0;) {
        }
    }
    // Stopped while Qt is still there to run pg_ctl.
    bench.server.reset();
    return 0;
}
