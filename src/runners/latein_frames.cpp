// latein-frames: runs the whole program headless in the current folder on a
// script read from standard input (the language of latein-script) and writes,
// for every screen request, the picture a 640x480 window shows at that moment:
// <folder>/frame-NN-on.ppm and frame-NN-off.ppm (blinking text shown and
// hidden), and one line "NN text" or "NN graphics" in <folder>/frames.txt.
// Usage: latein-frames <folder> < script
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "internal/services.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/frontends/window/picture.h"
#include "platform/program.h"

namespace {

constexpr int windowWidth = 640;
constexpr int windowHeight = 480;

bool writePpm(const std::string& path, const std::vector<std::uint32_t>& rgb) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << windowWidth << ' ' << windowHeight << "\n255\n";
  for (std::uint32_t pixel : rgb) {
    const char bytes[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
    out.write(bytes, 3);
  }
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: latein-frames <folder> < script\n";
    return 2;
  }
  const std::string folder = argv[1];
  const std::string script((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  std::string error;
  if (!platform::headless::parseScript(script, *owned, error)) {
    std::cerr << "latein-frames: " << error << "\n";
    return 2;
  }
  std::ofstream list(folder + "/frames.txt");
  int frame = 0;
  bool written = true;
  owned->onScreenRequest = [&](const platform::Machine& state, bool) {
    ++frame;
    const std::string stem = folder + "/frame-" + (frame < 10 ? "0" : "") + std::to_string(frame);
    for (bool blinkOn : {true, false}) {
      std::vector<std::uint32_t> picture;
      std::vector<std::uint32_t> window;
      const auto size = platform::window::renderPicture(state, blinkOn, picture);
      platform::window::composeWindow(picture, size, windowWidth, windowHeight, window);
      written = writePpm(stem + (blinkOn ? "-on.ppm" : "-off.ppm"), window) && written;
    }
    list << (frame < 10 ? "0" : "") << frame
         << (state.mode == platform::VideoMode::graphics ? " graphics\n" : " text\n");
    list.flush();
  };
  platform::installHostServices();
  platform::installPrinter(platform::filePrinter());
  platform::installFrontend(std::move(owned));
  platform::machine().reset();
  const int exitCode = platform::runProgram([] { app::runLinguatrix(); });
  if (!written || !list) {
    std::cerr << "latein-frames: cannot write into " << folder << "\n";
    return 2;
  }
  return exitCode;
}
