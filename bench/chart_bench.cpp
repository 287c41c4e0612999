// Drawing a statistics chart, from the key that chooses it to the complete
// picture on the display: the full disc of the pie (the flood fill) and the
// ten bars by form. Each run waits once for the key that closes the chart.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/frontends/headless/headless_frontend.h"
#include "stats/charts.h"
#include "stats/practice_stats.h"

namespace {

platform::headless::HeadlessFrontend& installHeadless() {
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  auto& frontend = *owned;
  platform::installFrontend(std::move(owned));
  platform::machine().reset();
  return frontend;
}

void BM_PieChartAllRight(benchmark::State& state) {
  auto& frontend = installHeadless();
  stats::chartTitle = "Statistik";
  for (auto _ : state) {
    frontend.addKey({'x', 0x2D});
    stats::drawPieChart(2, stats::ChartValues{{0, 100}});
  }
}
BENCHMARK(BM_PieChartAllRight)->Unit(benchmark::kMillisecond);

void BM_BarChartTenForms(benchmark::State& state) {
  auto& frontend = installHeadless();
  stats::chartTitle = "Statistik";
  stats::chartLegend = "Legende: Fehler im Nom.Sg.: 1.Spalte usw.";
  for (auto _ : state) {
    frontend.addKey({'x', 0x2D});
    stats::drawBarChart(10, stats::ChartValues{{3, 1, 4, 1, 5, 9, 2, 6, 5, 3}});
  }
}
BENCHMARK(BM_BarChartTenForms)->Unit(benchmark::kMillisecond);

}  // namespace
