// Fuzzing the readers of the data files: the line reader with its 255
// characters, line ends and Ctrl+Z, the scrambled lines, and the reader of
// config.dat, on any bytes a file may hold.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "config/config.h"
#include "internal/machine.h"
#include "platform/files.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"
#include "ui/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    char folder[] = "/tmp/latein-fuzz-XXXXXX";
    if (!::mkdtemp(folder) || ::chdir(folder) != 0) std::abort();
    platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
    platform::machine().reset();
    return true;
  }();
  (void)ready;
  {
    std::ofstream out("daten.lat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ofstream cfg("config.dat", std::ios::binary | std::ios::trunc);
    cfg.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    platform::TextFile file;
    file.openRead("daten.lat");
    std::size_t lines = 0;
    while (!file.eof()) {
      const std::string line = (lines % 2 == 0) ? file.readLine() : ui::readScrambledLine(file, 0xAA);
      if (line.size() > platform::maxLineLength) __builtin_trap();
      if (++lines > size + 1) __builtin_trap();  // every line takes at least one byte
    }
    file.close();
    (void)config::loadConfig();
  } catch (const platform::ProgramEnd&) {
    // A config.dat that ends inside an entry is a run-time error, as it should be.
  }
  return 0;
}
