// The system information, headless, with this computer's real facts: both
// screens from their start to the key that leaves them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_folder.h"
#include "config/config.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"
#include "sysinfo/system_info.h"

namespace {

namespace fs = std::filesystem;

void BM_SystemInfoScreens(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  fs::current_path(bench_support::quietWorkFolder("linguatrix-bench-sysinfo"));
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  platform::headless::HeadlessFrontend& frontend = *owned;
  platform::installFrontend(std::move(owned));
  platform::machine().reset();
  if (!config::loadConfig()) state.SkipWithError("config.dat is missing");
  for (auto _ : state) {
    frontend.addKey({'x', 0x2D});
    frontend.addKey({'x', 0x2D});
    sysinfo::systemInfoScreens();
  }
  fs::current_path(previous);
}
BENCHMARK(BM_SystemInfoScreens)->Unit(benchmark::kMillisecond);

}  // namespace
