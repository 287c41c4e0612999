// The subsystems reach the machine only through the platform layer: no
// frontend library, no C stdio, clock, random or POSIX header outside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PlatformBoundary, SubsystemsIncludeNoMachineHeaders) {
  const std::regex forbidden(
      R"(^\s*#\s*include\s*[<"](ncurses|curses|SDL|SDL2/|cups/|chafa|png\.h|cstdio|stdio\.h|ctime|time\.h|random|unistd\.h|fcntl\.h|sys/|signal\.h|csignal|termios\.h|platform/frontends/))");
  const char* subsystems[] = {"app",        "ui",         "config", "declension", "conjugation",
                              "formtables", "vocabulary", "stats",  "extras",     "sysinfo"};
  int filesScanned = 0;
  for (const char* folder : subsystems) {
    const fs::path dir = fs::path(LINGUATRIX_SOURCE_DIR) / "src" / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        EXPECT_FALSE(std::regex_search(line, forbidden)) << entry.path() << ":" << number << ": " << line;
      }
      ++filesScanned;
    }
  }
  EXPECT_GT(filesScanned, 10);
}

}  // namespace
