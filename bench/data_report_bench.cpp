// The data report, headless, from its start to the drawn report, with a
// school dictionary of 20,000 words (100,000 lines) in verba.vok.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench_folder.h"
#include "config/config.h"
#include "config/config_menu.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;

constexpr int words = 20000;

void BM_DataReportWithABigDictionary(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  const fs::path dir = bench_support::quietWorkFolder("linguatrix-bench-data-report");
  {
    std::ofstream vocabulary(dir / "verba.vok", std::ios::binary);
    for (int n = 0; n < words; ++n) {
      vocabulary << "verbum" << n << "\r\nWort " << n << "\r\nBedeutung\r\nverbi, n.\r\n" << n % 60 + 1 << "\r\n";
    }
  }
  fs::current_path(dir);
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  platform::headless::HeadlessFrontend& frontend = *owned;
  platform::installFrontend(std::move(owned));
  platform::machine().reset();
  if (!config::loadConfig()) state.SkipWithError("config.dat is missing");
  for (auto _ : state) {
    frontend.addKey({'x', 0x2D});  // the key after the report
    config::dataReport();
  }
  fs::current_path(previous);
}
BENCHMARK(BM_DataReportWithABigDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
