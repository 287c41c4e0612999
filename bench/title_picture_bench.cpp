// Decoding the delivered titel.vga into the video planes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/frontends/headless/headless_frontend.h"
#include "platform/graphics.h"
#include "platform/title_picture.h"

namespace {

void decodeTitlePicture(benchmark::State& state) {
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  platform::machine().reset();
  platform::initGraph();
  std::ifstream in(std::string(LINGUATRIX_DATA_DIR) + "/titel.vga", std::ios::binary);
  // The file is read once, before the loop, so disk time stays out of the measurement. A stream
  // that failed to open yields an empty vector, which the next check catches.
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  if (file.empty()) {
    state.SkipWithError("titel.vga not found");
    return;
  }
  for (auto _ : state) {
    // The platform:: prefix matters: unqualified, the name would find this benchmark function
    // instead.
    benchmark::DoNotOptimize(platform::decodeTitlePicture(file));
    benchmark::ClobberMemory();
  }
  // The rate counts bytes of the file read, not pixels produced.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(decodeTitlePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
