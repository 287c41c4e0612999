// Presenting one frame in the window: the picture of the text screen or of
// the graphics screen that the window hands to SDL, which scales it.
#include <benchmark/benchmark.h>

#ifdef LINGUATRIX_HAVE_WINDOW
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/frontends/headless/headless_frontend.h"
#include "platform/frontends/window/picture.h"
#include "platform/graphics.h"
#include "platform/title_picture.h"

namespace {

// Sets up one screen, text or graphics, then renders that unchanged state in every iteration, so
// only renderPicture is timed and not the drawing of the screen.
void presentFrame(benchmark::State& state, bool graphics) {
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  platform::machine().reset();
  auto& m = platform::machine();
  if (graphics) {
    platform::initGraph();
    std::ifstream in(std::string(LINGUATRIX_DATA_DIR) + "/titel.vga", std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    platform::decodeTitlePicture(file);
  } else {
    // Character codes run through all 256 values and start over, so cell 300 gets code 44;
    // attribute 0x1E is yellow on blue.
    for (std::size_t i = 0; i < m.cells.size(); ++i) m.cells[i] = {static_cast<std::uint8_t>(i % 256), 0x1E};
  }
  // Declared outside the loop so that iterations can reuse its storage.
  std::vector<std::uint32_t> picture;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::window::renderPicture(m, true, picture));
    benchmark::DoNotOptimize(picture.data());
  }
}

// BENCHMARK registers functions that take only the state, so these wrappers fix the flag.
void presentTextFrame(benchmark::State& state) { presentFrame(state, false); }
void presentGraphicsFrame(benchmark::State& state) { presentFrame(state, true); }
BENCHMARK(presentTextFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(presentGraphicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
