// Bytes the terminal frontend sends for the main menu: the first drawing on
// a fresh terminal and a drawing of the same menu again, measured on a
// pseudo-terminal (xterm-256color, 80x25).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_menu.h"
#include "bench_folder.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/frontends/terminal/pty_pair.h"
#include "platform/frontends/terminal/terminal_frontend.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t firstDrawingLimit = 2 * 1024;
constexpr std::size_t redrawLimit = 64;

// The machine state at the main menu's first wait for a key, from a real
// start-up run headless in a folder with the delivered data files.
const platform::Machine& mainMenuState() {
  static const platform::Machine state = [] {
    const fs::path previous = fs::current_path();
    const fs::path dir = bench_support::quietWorkFolder("linguatrix-bench-terminal");
    fs::current_path(dir);
    platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
    platform::machine().reset();
    try {
      app::runLinguatrix();
    } catch (const platform::ProgramEnd&) {
    }
    fs::current_path(previous);
    fs::remove_all(dir);
    return platform::machine();
  }();
  return state;
}

std::unique_ptr<platform::Console> openOn(testing_support::PtyPair& pty, std::string& error) {
  platform::terminal::TerminalOptions options;
  options.inputFd = options.outputFd = pty.terminalFd();
  options.terminalType = "xterm-256color";
  options.ownProcess = false;
  // Nobody answers the terminal's questions here: neither drawing nor giving
  // the terminal back waits for an answer.
  options.replyWaitMs = 0;
  return platform::terminal::openTerminalFrontend(options, error);
}

void BM_TerminalFirstDrawingOfMainMenu(benchmark::State& state) {
  const platform::Machine& menu = mainMenuState();
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing_support::PtyPair pty;
    std::string error;
    auto frontend = openOn(pty, error);
    if (!frontend) {
      state.SkipWithError(error.c_str());
      break;
    }
    pty.takeOutput(0);
    state.ResumeTiming();
    frontend->present(menu);
    const std::string sent = pty.takeOutput(0);
    state.PauseTiming();
    bytes = sent.size();
    if (sent.find("HAUPTAUSWAHL") == std::string::npos) {
      state.SkipWithError("the main menu was not drawn");
      break;
    }
    frontend->shutdown();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  if (bytes > firstDrawingLimit) state.SkipWithError("the first drawing of the main menu is over 2 KB");
}
BENCHMARK(BM_TerminalFirstDrawingOfMainMenu)->Unit(benchmark::kMicrosecond);

void BM_TerminalRedrawOfSameMainMenu(benchmark::State& state) {
  const platform::Machine& menu = mainMenuState();
  testing_support::PtyPair pty;
  std::string error;
  auto frontend = openOn(pty, error);
  if (!frontend) {
    state.SkipWithError(error.c_str());
    return;
  }
  frontend->present(menu);
  pty.takeOutput(0);
  std::size_t bytes = 0;
  std::size_t drawings = 0;
  for (auto _ : state) {
    // The menu loop draws the same cells again over the old picture.
    platform::Machine again = menu;
    ++again.displayGeneration;
    frontend->present(again);
    bytes += pty.takeOutput(0).size();
    ++drawings;
  }
  frontend->shutdown();
  const double perDrawing = drawings ? static_cast<double>(bytes) / static_cast<double>(drawings) : 0.0;
  state.counters["bytes"] = perDrawing;
  if (perDrawing > redrawLimit) state.SkipWithError("drawing the same menu again sends more than 64 bytes");
}
BENCHMARK(BM_TerminalRedrawOfSameMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
