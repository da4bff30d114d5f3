// varnaby-calc's batch on one core: a million generated engagements through the CSV reader, the
// calculation and the CSV writer, as rows a second and the process's peak memory; the same with
// a deal on each row (two expenses, one withholding); and the CSV reader alone against libcsv
// over the same bytes.
#include <benchmark/benchmark.h>

#include <csv.h>
#include <random>
#include <string>
#include <sys/resource.h>

#include "BatchRun.h"
#include "CsvReader.h"

namespace {

constexpr std::uint64_t kRows = 1'000'000;
constexpr std::uint64_t kRowsPerBlock = 10'000;

// One engagement's first five columns (fee, type, commission and both VAT rates), each with its
// comma, for the generated batches.
void AppendEngagement(std::string& b, std::mt19937_64& random, bool gross) {
    const char* const rates[] = {"10", "12.5", "15", "17.5", "20"};
    b += std::to_string(random() % 100000);
    b += '.';
    b += std::to_string(10 + random() % 90);
    b += gross ? ",gross," : ",nett,";
    b += rates[random() % 5];
    b += ',';
    b += random() % 2 ? "20" : "";
    b += ',';
    b += random() % 3 ? "17.5" : "";
    b += ',';
}

// A header and then kRows engagements, made once as a block of rows that is handed out again
// and again, so that the input costs no memory and no time of its own.
class GeneratedRows : public ByteSource {
public:
    GeneratedRows() {
        current_ = "fee,type,commission_rate,artiste_vat_rate,agent_vat_rate,round_to\n";
        if (block().empty()) {
            std::mt19937_64 random(26);
            const char* const steps[] = {"", "5", "25", "100"};
            for (std::uint64_t i = 0; i < kRowsPerBlock; ++i) {
                const bool gross = i % 2 == 0;
                std::string& b = block();
                AppendEngagement(b, random, gross);
                b += gross ? steps[random() % 4] : "";
                b += '\n';
            }
        }
    }

    std::size_t Read(char* buffer, std::size_t size) override {
        if (at_ == current_.size()) {
            if (blocks_ == kRows / kRowsPerBlock)
                return 0;
            ++blocks_;
            current_ = block();
            at_ = 0;
        }
        const std::size_t count = current_.copy(buffer, size, at_);
        at_ += count;
        return count;
    }

protected:
    GeneratedRows(std::string_view header) : current_(header) {}

    virtual std::string& block() {
        static std::string rows;
        return rows;
    }

private:
    std::string_view current_;
    std::size_t at_ = 0;
    std::uint64_t blocks_ = 0;
};

// The same engagements, each with a deal: an expense withheld on, one with commission, one
// withholding (a threshold on every other row), net of tax on every fourth, a deposit on every
// third, a currency and sometimes a rate.
class GeneratedDeals : public GeneratedRows {
public:
    GeneratedDeals()
        : GeneratedRows("fee,type,commission_rate,artiste_vat_rate,agent_vat_rate,round_to,"
                        "expenses,commissionable_expenses,withholding_rate,"
                        "withholding_threshold,withholding_base,net_of_tax,deposit,currency,"
                        "rate\n") {
        std::string& b = block();
        if (!b.empty())
            return;
        std::mt19937_64 random(37);
        const char* const withholdings[] = {"20", "15.825", "30"};
        const char* const currencies[] = {"GBP", "EUR", "USD", "JPY"};
        for (std::uint64_t i = 0; i < kRowsPerBlock; ++i) {
            const bool gross = i % 2 == 0;
            const char* currency = currencies[random() % 4];
            const bool yen = currency[0] == 'J';
            AppendEngagement(b, random, gross);
            b += ',';
            b += std::to_string(random() % 1000);
            b += yen ? "," : ".50,";
            b += std::to_string(random() % 500);
            b += yen ? "," : ".25,";
            b += withholdings[random() % 3];
            b += ',';
            b += i % 2 ? "250" : "";
            b += ',';
            b += random() % 2 ? "fee" : "fee+expenses";
            b += ',';
            b += i % 4 == 0 ? "yes" : "no";
            b += ',';
            b += i % 3 == 0 ? "30%" : "";
            b += ',';
            b += currency;
            b += ',';
            b += i % 5 == 0 ? "1.172345" : "";
            b += '\n';
        }
    }

protected:
    std::string& block() override {
        static std::string rows;
        return rows;
    }
};

class CountingSink : public ByteSink {
public:
    using ByteSink::Write;
    void Write(const char*, std::size_t size) override { bytes += size; }
    std::uint64_t bytes = 0;
};

void PeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

void BM_BatchOfAMillionRows(benchmark::State& state) {
    for (auto _ : state) {
        GeneratedRows rows;
        CountingSink out;
        const BatchResult result = RunBatch(rows, out, BatchOptions{});
        if (result.Rows != kRows || result.Failed != 0)
            state.SkipWithError("the generated rows did not all calculate");
        benchmark::DoNotOptimize(out.bytes);
    }
    state.counters["rows_per_s"] = benchmark::Counter(
        static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
    PeakMemory(state);
}
BENCHMARK(BM_BatchOfAMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchOfAMillionDeals(benchmark::State& state) {
    for (auto _ : state) {
        GeneratedDeals rows;
        CountingSink out;
        const BatchResult result = RunBatch(rows, out, BatchOptions(false, "GBP"));
        if (result.Rows != kRows || result.Failed != 0)
            state.SkipWithError("the generated deals did not all work out");
        benchmark::DoNotOptimize(out.bytes);
    }
    state.counters["rows_per_s"] = benchmark::Counter(
        static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
    PeakMemory(state);
}
BENCHMARK(BM_BatchOfAMillionDeals)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reader alone: every field of every record, its bytes counted.
void BM_ReadCsvOwnReader(benchmark::State& state) {
    for (auto _ : state) {
        GeneratedRows rows;
        CsvReader reader(rows);
        CsvRecord record;
        std::uint64_t fields = 0, bytes = 0;
        while (reader.Next(record)) {
            fields += record.FieldCount();
            bytes += record.AllText().size();
        }
        benchmark::DoNotOptimize(fields);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows_per_s"] = benchmark::Counter(
        static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadCsvOwnReader)->Unit(benchmark::kMillisecond)->UseRealTime();

// libcsv over the same bytes in the same pieces, strict and with spaces kept, as the reader's
// tests hold the two against each other.
void BM_ReadCsvLibcsv(benchmark::State& state) {
    struct Counts {
        std::uint64_t fields = 0, bytes = 0, records = 0;
    };
    for (auto _ : state) {
        GeneratedRows rows;
        Counts counts;
        csv_parser parser;
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&parser, [](unsigned char) { return 0; });
        const auto field = [](void*, std::size_t size, void* data) {
            auto* c = static_cast<Counts*>(data);
            ++c->fields;
            c->bytes += size;
        };
        const auto record = [](int, void* data) { ++static_cast<Counts*>(data)->records; };
        char buffer[64 * 1024];
        for (std::size_t got; (got = rows.Read(buffer, sizeof buffer)) > 0;) {
            if (csv_parse(&parser, buffer, got, field, record, &counts) != got)
                state.SkipWithError(csv_strerror(csv_error(&parser)));
        }
        csv_fini(&parser, field, record, &counts);
        csv_free(&parser);
        benchmark::DoNotOptimize(counts);
    }
    state.counters["rows_per_s"] = benchmark::Counter(
        static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadCsvLibcsv)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
