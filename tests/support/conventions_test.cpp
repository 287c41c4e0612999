// The tests' own conventions: a table of cases starts each case afresh
// through the fixture (restart), which puts back the working folder, the
// machine and the program's run state in one place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(TestConventions, CasesRestartThroughTheFixtureNotByTearDownAndSetUp) {
  const std::regex byHand(R"(\bTearDown\(\);\s*SetUp\(\);)");
  int filesScanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(LINGUATRIX_SOURCE_DIR) / "tests")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    if (entry.path().filename() == "program_fixture.cpp") continue;  // restart itself
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(std::regex_search(text.str(), byHand)) << entry.path().string() << ": use restart()";
    ++filesScanned;
  }
  EXPECT_GT(filesScanned, 20);
}

}  // namespace
