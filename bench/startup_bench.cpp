// Start-up to the main menu's first wait for a key, headless, every data file
// present and the start-up screens switched off.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/main_menu.h"
#include "bench_folder.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;

void BM_StartUpToMainMenu(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  fs::current_path(bench_support::quietWorkFolder("linguatrix-bench-startup"));
  for (auto _ : state) {
    platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
    platform::machine().reset();
    try {
      app::runLinguatrix();
    } catch (const platform::ProgramEnd& end) {
      if (!end.inputExhausted) state.SkipWithError("start-up ended the program");
    }
  }
  fs::current_path(previous);
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
