// One reset for a whole run: the same script run twice, with a restart of
// the fixture between, gives the same screens, pictures, printout and files,
// though the first run leaves everything behind that a run can (drills with
// their counters and choices, a store, a printout, a graphics screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "internal/frame.h"
#include "internal/machine.h"
#include "support/fake_services.h"
#include "support/program_fixture.h"

namespace {

using testing_support::cp;

struct Screen {
  platform::TextCells cells{};
  int cursorColumn = 0;
  int cursorRow = 0;
  platform::VideoMode mode = platform::VideoMode::text;
  std::int64_t timeMs = 0;
  friend bool operator==(const Screen&, const Screen&) = default;
};

struct RunRecord {
  platform::ProgramEnd end;
  std::vector<Screen> screens;
  std::vector<std::uint32_t> chart;  // the picture of the chart, as shown
  std::string printout;
  std::map<std::string, std::string> files;  // the working folder afterwards
};

class ReplayTest : public testing_support::ProgramTest {
 protected:
  RunRecord runScript() {
    RunRecord run;
    writeFile("config.dat", testing_support::quietConfig());
    writeFile("latein7.vok", cp("via\r\nWeg\r\nStraße\r\nf.\r\n3\r\n"));
    // The vocabulary trainer: an own dictionary, a drill failed three times.
    keys({"4", "1", "2"});
    line("latein7");
    key("3");
    for (const char* wrong : {"Pfad", "Gasse", "Strasse"}) {
      line(wrong);
      key("Space");
    }
    line("dada");
    // A word looked up and printed.
    key("4");
    line("via");
    keys({"D", "Enter"});
    // The dictionary extended by an entry: a store.
    key("2");
    for (const char* field : {"porta", "Tor", "Pforte", "f.", "2"}) line(field);
    key("J");
    for (int i = 0; i < 5; ++i) line("");
    key("e");
    // A conjugation drill in the imperfect: the tense chosen stays for the
    // next drill of the run, and the tense screen shows it.
    keys({"2", "1", "1", "2", "1", "1", "J"});
    for (const char* form : {"laudabam", "laudabas", "laudabat", "laudabamus", "laudabatis", "laudabant"}) line(form);
    key("e");
    // The chart of the drill: a graphics screen.
    keys({"9", "1"});
    script().addAction([&run] { platform::renderGraphicsFrame(platform::machine(), run.chart); });
    keys({"Enter", "e"});
    keys({"e", "J"});
    run.end = runWholeProgram();
    for (const auto& shot : script().snapshots()) {
      run.screens.push_back({shot.cells, shot.cursorColumn, shot.cursorRow, shot.mode, shot.timeMs});
    }
    run.printout = testing_support::recordedPrintout();
    for (const auto& entry : std::filesystem::directory_iterator(workDir())) {
      if (entry.is_regular_file())
        run.files[entry.path().filename().string()] = readFile(entry.path().filename().string());
    }
    return run;
  }
};

TEST_F(ReplayTest, TheSameScriptAfterARestartGivesTheSameScreensAndFiles) {
  const RunRecord first = runScript();
  // The first run did all it was meant to do.
  EXPECT_EQ(first.end.exitCode, 0);
  EXPECT_FALSE(first.end.inputExhausted);
  EXPECT_NE(first.printout.find("Vokabel      : via"), std::string::npos);
  EXPECT_NE(first.files.at("latein7.vok").find("porta"), std::string::npos);
  ASSERT_EQ(first.chart.size(), 640u * 480u);
  EXPECT_TRUE(std::any_of(first.chart.begin(), first.chart.end(), [](std::uint32_t rgb) { return rgb != 0; }));
  EXPECT_TRUE(std::any_of(first.screens.begin(), first.screens.end(),
                          [](const Screen& s) { return s.mode == platform::VideoMode::graphics; }));

  restart();
  const RunRecord second = runScript();
  EXPECT_EQ(second.end.exitCode, first.end.exitCode);
  ASSERT_EQ(second.screens.size(), first.screens.size());
  for (std::size_t i = 0; i < first.screens.size(); ++i) {
    EXPECT_TRUE(second.screens[i] == first.screens[i])
        << "screen " << i << " differs:\n"
        << platform::headless::screenText(second.screens[i].cells) << "\nwas:\n"
        << platform::headless::screenText(first.screens[i].cells);
  }
  EXPECT_TRUE(second.chart == first.chart) << "the chart's picture differs";
  EXPECT_EQ(second.printout, first.printout);
  EXPECT_EQ(second.files, first.files);
}

}  // namespace
