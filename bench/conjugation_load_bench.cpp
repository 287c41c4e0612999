// Loading a verb record near the end of a verben.lat that holds 10,000 own
// verb records (100,000 lines) after the delivered ones.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "conjugation/verb_choice.h"
#include "conjugation/verb_record.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "ui/search_key.h"

namespace {

namespace fs = std::filesystem;

constexpr int ownRecords = 10'000;

std::string ownKey(int n) { return "proprium" + std::to_string(n); }

fs::path prepareFolder() {
  fs::path dir = fs::temp_directory_path() / "linguatrix-bench-conjugation";
  // Emptied first, because copy_file below throws when its target already exists, as it would
  // after a run that was cut short.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(LINGUATRIX_DATA_DIR) / "verben.lat", dir / "verben.lat");
  // Append mode keeps the delivered records and puts the own ones after them.
  std::ofstream out(dir / "verben.lat", std::ios::binary | std::ios::app);
  for (int n = 0; n < ownRecords; ++n) {
    const std::string stem = "propri" + std::to_string(n);
    // Ten lines make a record: key, tense, mood, voice and six forms. Record 12 has the key
    // proprium12 and the forms propri12o to propri12ant; \x84 is ä in code page 437.
    out << ownKey(n) << "\r\nPr\x84sens\r\nIndikativ\r\nAktiv\r\n";
    for (const char* ending : {"o", "as", "at", "amus", "atis", "ant"}) out << stem << ending << "\r\n";
  }
  return dir;
}

void BM_LoadVerbRecordNearTheEnd(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  const fs::path dir = prepareFolder();
  fs::current_path(dir);
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  platform::machine().reset();
  // The key is proprium9990, so nine more own records follow it.
  ui::searchKey = ownKey(ownRecords - 10);
  conjugation::tenseChoice = conjugation::modeChoice = conjugation::voiceChoice = '1';
  for (auto _ : state) {
    conjugation::loadVerbRecord();
    benchmark::DoNotOptimize(conjugation::verbRecord.forms[5].data());
  }
  // Compared after the loop, outside the timing. The whole key must match, so a stop at the
  // earlier proprium999 would count as not found.
  if (conjugation::verbRecord.verb != ui::searchKey) state.SkipWithError("the record was not found");
  state.counters["lines"] = static_cast<double>(2'200 + 10 * ownRecords);
  fs::current_path(previous);
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadVerbRecordNearTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
