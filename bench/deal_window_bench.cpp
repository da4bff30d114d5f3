// Deal Details, from the command to a shown dialog: its controls built, a deal of some rows put
// into them and the window laid out and painted (offscreen unless a display is given).
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "DealDialog.h"
#include "LocaleServices.h"

namespace {

::Deal SampleDeal() {
    ::Deal deal;
    deal.Currency = "EUR";
    for (const char* label : {"Travel", "Hotel", "Backline", "Catering", "Per diems"})
        deal.Expenses.push_back({label, 12345, false, true});
    deal.Withholdings = {{"Germany §50a EStG", 158250, 25000, WithholdingBase::Fee},
                         {"Church tax", 9000, std::nullopt, WithholdingBase::FeeAndExpenses}};
    deal.Deposit = DealDeposit{true, 300000, 0, "2026-12-01", std::nullopt};
    deal.Exchange = DealExchange{"GBP", 860000, "2026-12-18"};
    return deal;
}

void BM_DealWindowOpens(benchmark::State& state) {
    const ::Deal deal = SampleDeal();
    for (auto _ : state) {
        TDealDialog dialog(deal, {});
        dialog.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        dialog.hide();
    }
}
BENCHMARK(BM_DealWindowOpens)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUserLocale(MakeLocale("en_GB"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
