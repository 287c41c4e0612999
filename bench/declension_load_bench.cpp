// Loading a record near the end of a nomen.lat to which 10,000 own nouns
// have been added (110,000 lines more than the delivered file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "declension/noun_record.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"
#include "ui/search_key.h"

namespace {

namespace fs = std::filesystem;

constexpr int ownNouns = 10000;

std::string ownNounKey(int n) { return "eigen" + std::to_string(n); }

fs::path prepareFolder() {
  fs::path dir = fs::temp_directory_path() / "linguatrix-bench-declension";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Read in binary so that the line ends of the delivered file pass unchanged into the copy.
  std::ifstream delivered(fs::path(LINGUATRIX_DATA_DIR) / "nomen.lat", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(delivered)), std::istreambuf_iterator<char>());
  for (int n = 0; n < ownNouns; ++n) {
    const std::string key = ownNounKey(n);
    text += key + "\r\n";
    // With the key above and the empty line below, these nine forms make eleven lines: eigen7,
    // eigen7-1 to eigen7-9, then the blank. 10,000 nouns give 110,000 lines.
    for (int form = 1; form < 10; ++form) text += key + "-" + std::to_string(form) + "\r\n";
    text += "\r\n";
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // caller loads from it.
  std::ofstream(dir / "nomen.lat", std::ios::binary) << text;
  return dir;
}

void BM_LoadNounRecordNearTheEnd(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  // The current folder belongs to the whole process; the old one is put back at the end for the
  // benchmarks that run afterwards.
  fs::current_path(prepareFolder());
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  platform::machine().reset();
  // The key is eigen9998, the last record but one.
  ui::searchKey = ownNounKey(ownNouns - 2);
  for (auto _ : state) {
    declension::loadNounRecord();
    benchmark::DoNotOptimize(declension::nounRecord.lines[1].data());
  }
  if (declension::nounRecord.lines[0] != ui::searchKey) state.SkipWithError("the record was not found");
  fs::current_path(previous);
}
BENCHMARK(BM_LoadNounRecordNearTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
