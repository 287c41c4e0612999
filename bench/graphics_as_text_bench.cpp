// Graphics screens drawn as text: the record of the largest chart (ten bars
// by form), of the full pie (its flood fill) and of the conjugation table
// made into cells, each under a millisecond; and the bytes a form table sends
// to a terminal without pixel graphics (xterm-256color on a pseudo-terminal,
// 80x25), under 4 KB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench_folder.h"
#include "formtables/form_tables.h"
#include "internal/graphics_as_text.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/frontends/terminal/pty_pair.h"
#include "platform/frontends/terminal/terminal_frontend.h"
#include "stats/charts.h"

namespace {

constexpr double timeLimitMs = 1.0;
constexpr std::size_t tableBytesLimit = 4 * 1024;

// The machine as a screen leaves it at its wait for the key, drawn headless
// in a folder with the delivered data files.
platform::Machine stateAtWait(const std::function<void()>& screen) {
  namespace fs = std::filesystem;
  const fs::path previous = fs::current_path();
  const fs::path dir = bench_support::quietWorkFolder("linguatrix-bench-graphics-text");
  fs::current_path(dir);
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  auto& frontend = *owned;
  platform::installFrontend(std::move(owned));
  platform::machine().reset();
  auto kept = std::make_unique<platform::Machine>();
  frontend.addAction([&] { *kept = platform::machine(); });
  frontend.addKey({'x', 0x2D});
  screen();
  fs::current_path(previous);
  fs::remove_all(dir);
  return *kept;
}

void textOf(benchmark::State& state, const std::function<void()>& screen) {
  const platform::Machine shown = stateAtWait(screen);
  if (shown.drawing.shapes.empty()) {
    state.SkipWithError("nothing was recorded");
    return;
  }
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const platform::CellGrid grid = platform::graphicsAsText(shown, platform::screenColumns, platform::screenRows);
    spent += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(grid.cells.data());
  }
  const double meanMs =
      std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(state.iterations());
  state.counters["shapes"] = static_cast<double>(shown.drawing.shapes.size());
  if (meanMs > timeLimitMs) state.SkipWithError("drawing the screen as text takes over 1 ms");
}

void BM_TextOfTheBarChartTenForms(benchmark::State& state) {
  textOf(state, [] {
    stats::chartTitle = "Statistik";
    stats::chartLegend = "Legende: Fehler im Nom.Sg.: 1.Spalte usw.";
    stats::drawBarChart(10, stats::ChartValues{{3, 1, 4, 1, 5, 9, 2, 6, 5, 3}});
  });
}
BENCHMARK(BM_TextOfTheBarChartTenForms)->Unit(benchmark::kMicrosecond);

void BM_TextOfThePieChartAllRight(benchmark::State& state) {
  textOf(state, [] {
    stats::chartTitle = "Statistik";
    stats::drawPieChart(2, stats::ChartValues{{0, 100}});
  });
}
BENCHMARK(BM_TextOfThePieChartAllRight)->Unit(benchmark::kMicrosecond);

void BM_TextOfTheConjugationTable(benchmark::State& state) {
  textOf(state, [] {
    formtables::tableHeading = " Plusquamperfekt ";
    formtables::showConjugationTable();
  });
}
BENCHMARK(BM_TextOfTheConjugationTable)->Unit(benchmark::kMicrosecond);

// The table comes after a text screen, as from its menu: everything of it is
// sent, nothing of the menu is kept.
void BM_TerminalBytesOfTheConjugationTable(benchmark::State& state) {
  const platform::Machine table = stateAtWait([] {
    formtables::tableHeading = " Plusquamperfekt ";
    formtables::showConjugationTable();
  });
  platform::Machine menu;
  for (auto& cell : menu.cells) cell = {' ', 0x07};
  std::size_t bytes = 0;
  bool sawForms = true;
  for (auto _ : state) {
    state.PauseTiming();
    testing_support::PtyPair pty;
    platform::terminal::TerminalOptions options;
    options.inputFd = options.outputFd = pty.terminalFd();
    options.terminalType = "xterm-256color";
    options.ownProcess = false;
    options.replyWaitMs = 0;  // nobody answers: no pixel graphics
    std::string error;
    auto frontend = platform::terminal::openTerminalFrontend(options, error);
    if (!frontend) {
      state.SkipWithError(error.c_str());
      return;
    }
    frontend->present(menu);
    pty.takeOutput(0);
    state.ResumeTiming();
    frontend->present(table);
    const std::string sent = pty.takeOutput(0);
    state.PauseTiming();
    bytes = sent.size();
    sawForms = sawForms && sent.find("laudavissetis") != std::string::npos;
    frontend->shutdown();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  if (!sawForms) {
    state.SkipWithError("the table was not sent as text");
  } else if (bytes > tableBytesLimit) {
    state.SkipWithError("the table sends over 4 KB");
  }
}
BENCHMARK(BM_TerminalBytesOfTheConjugationTable)->Unit(benchmark::kMicrosecond);

}  // namespace
