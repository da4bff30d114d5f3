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

// One engagement on one way of calculating: the program's own (CalculateFees) or either
// extended type on its own.
template <CalculationResults (*Calculate)(const CalculationInputs&), std::int32_t Type,
          bool RoundUp>
void BM_Calculate(benchmark::State& state) {
    CalculationInputs inputs = Engagement(Type, RoundUp);
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        benchmark::DoNotOptimize(Calculate(inputs));
    }
}
BENCHMARK(BM_Calculate<CalculateFees, ctGross, true>)->Name("BM_CalculateFeesGrossRounded");
BENCHMARK(BM_Calculate<CalculateFees, ctNett, false>)->Name("BM_CalculateFeesNett");
BENCHMARK(BM_Calculate<CalculateFeesPortable, ctGross, true>)
    ->Name("BM_CalculateFeesGrossPortable");
// Where the program calculates on the x87 already, the first one measures it.
#if VARNABY_HAS_X87 && defined(VARNABY_PORTABLE_EXTENDED)
BENCHMARK(BM_Calculate<CalculateFeesNative, ctGross, true>)->Name("BM_CalculateFeesGrossNative");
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
