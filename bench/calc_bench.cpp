// One calculation and its report: what the Calculate command costs.
#include <benchmark/benchmark.h>

#include "Calculation.h"
#include "CalculationVariants.h"
#include "FirstRunInputs.h"
#include "LocaleServices.h"
#include "Report.h"

namespace {

// The first-run engagement of £1,000, with an agent VAT rate whose amounts don't come out
// round and, when asked, a rounding step of 25.
CalculationInputs Engagement(std::int32_t type, bool roundUp) {
    CalculationInputs inputs = Defaults(1000, type);
    inputs.AgentVatRate = 17.6L;
    inputs.RoundUp = roundUp;
    inputs.RoundUpStep = 25;
    return inputs;
}

void BM_CalculateFeesGrossRounded(benchmark::State& state) {
    CalculationInputs inputs = Engagement(ctGross, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        benchmark::DoNotOptimize(CalculateFees(inputs));
    }
}
BENCHMARK(BM_CalculateFeesGrossRounded);

void BM_CalculateFeesNett(benchmark::State& state) {
    CalculationInputs inputs = Engagement(ctNett, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        benchmark::DoNotOptimize(CalculateFees(inputs));
    }
}
BENCHMARK(BM_CalculateFeesNett);

// The same engagement on each extended type, the software one beside the x87.
template <CalculationResults (*Calculate)(const CalculationInputs&)>
void BM_CalculateFeesOn(benchmark::State& state) {
    CalculationInputs inputs = Engagement(ctGross, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        benchmark::DoNotOptimize(Calculate(inputs));
    }
}
BENCHMARK(BM_CalculateFeesOn<CalculateFeesPortable>)->Name("BM_CalculateFeesGrossPortable");
#if VARNABY_HAS_X87
BENCHMARK(BM_CalculateFeesOn<CalculateFeesNative>)->Name("BM_CalculateFeesGrossNative");
#endif

void BM_GetReportLines(benchmark::State& state) {
    SetUserLocale(MakeLocale("en_GB"));
    const CalculationInputs inputs = Engagement(ctGross, true);
    const CalculationResults results = CalculateFees(inputs);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetReportLines(inputs, results));
}
BENCHMARK(BM_GetReportLines);

} // namespace
