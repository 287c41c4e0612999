// Drawing a form table, from the choice to the complete picture on the
// display: the conjugation table of the Futur 2, the last record of the
// delivered lernen.lat, so the whole file is read. Each run waits once for
// the key that closes the table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_folder.h"
#include "formtables/form_tables.h"
#include "platform/frontends/headless/headless_frontend.h"

namespace {

void BM_ConjugationTableOfTheLastRecord(benchmark::State& state) {
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::filesystem::path dir = bench_support::quietWorkFolder("linguatrix-bench-form-table");
  std::filesystem::current_path(dir);
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  auto& frontend = *owned;
  platform::installFrontend(std::move(owned));
  platform::machine().reset();
  formtables::tableHeading = "     Futur 2     ";
  for (auto _ : state) {
    frontend.addKey({'x', 0x2D});
    formtables::showConjugationTable();
  }
  if (!formtables::loadLearningRecord("Futur 2").found) state.SkipWithError("no Futur 2 in lernen.lat");
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ConjugationTableOfTheLastRecord)->Unit(benchmark::kMillisecond);

}  // namespace
