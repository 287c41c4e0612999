// Start-up to the main menu's first wait for a key, headless, every data file
// present and the start-up screens switched off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/main_menu.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;

fs::path prepareFolder() {
  const fs::path dir = fs::temp_directory_path() / "linguatrix-bench-startup";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(LINGUATRIX_DATA_DIR)) {
    fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  const unsigned char quiet[40] = {0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 14, 0, 2, 0, 4, 0, 15, 0, 1, 0};
  std::ofstream(dir / "config.dat", std::ios::binary).write(reinterpret_cast<const char*>(quiet), sizeof quiet);
  return dir;
}

void BM_StartUpToMainMenu(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  fs::current_path(prepareFolder());
  for (auto _ : state) {
    platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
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
