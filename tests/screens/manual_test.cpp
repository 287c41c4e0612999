// The manual menu: paging latein.doc on the screen and printing it.
#include "screens/manual.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/config.h"
#include "platform/printer.h"
#include "support/fake_services.h"
#include "support/program_fixture.h"
#include "support/screen_grid.h"

namespace {

using testing_support::attr;

// Lines shorter than width are filled with x, so numberedLines(1, 120) gives "Zeile 1" and 113
// times x. With the default width of 0 nothing is added.
std::string numberedLines(int count, std::size_t width = 0) {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    std::string line = "Zeile " + std::to_string(n);
    if (line.size() < width) line += std::string(width - line.size(), 'x');
    text += line + "\r\n";
  }
  return text;
}

// The delivered colours: yellow 14, green 2, red 4, white 15, blue 1, the
// backgrounds black and blue.
const testing_support::AttributeLegend legend = {{'t', attr(14, 1)},       {'k', attr(14, 4)}, {'w', attr(15, 2)},
                                                 {'p', attr(14 + 128, 1)}, {' ', attr(15, 0)}, {':', attr(7, 0)}};

// Exactly 80 characters, 28 + 36 + 16, because it is compared with a whole screen row.
const std::string promptRow = "  Fortsetzung mit Return... " + std::string(36, ' ') + " Abbruch mit e  ";

class ManualTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The file has to be there before loadConfig reads it; the base class set-up comes first.
    writeFile("config.dat", testing_support::quietConfig());
    ASSERT_TRUE(config::loadConfig());
  }
  // Index of the first snapshot that shows the manual menu after index from.
  std::size_t menuAfter(std::size_t from) {
    // The search includes index from itself. Title and first key label are both compared, so a
    // page that merely contains the word does not count. Without a match the number of snapshots
    // is returned, which is no valid index.
    for (std::size_t i = from; i < script().snapshots().size(); ++i) {
      if (snapshotText(i, 36, 1, 9) == "Anleitung" && snapshotText(i, 27, 3, 5) == " (1) ") return i;
    }
    return script().snapshots().size();
  }
};

TEST_F(ManualTest, TheMenu) {
  key("e");
  run(screens::manualMenu);
  // The first picture holds the characters, the second one letter of the legend for the colours of
  // each cell.
  testing_support::expectScreen(snapshot(0), R"(
                                   Anleitung

                           (1)  Anleitung ausdrucken

                           (2)  Anleitung anzeigen

                           (e)  Zum Hauptmenü

                          Bitte wählen! (Hilfe mit F1)
)",
                                R"(
:::::::::::::::::::::::::::::::::::ttttttttt:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::pppppppppppppppppppppppppppp:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
)",
                                legend);
  EXPECT_FALSE(snapshot(0).cursorShape.visible());
}

// A page and the last page of a manual of 30 lines, as the pupil reads them.
TEST_F(ManualTest, TheTwoPagesOfThirtyLines) {
  writeFile("latein.doc", numberedLines(30));
  // 2 opens the manual, each Return answers the prompt of one page, and e leaves the menu that
  // follows. With one snapshot at each wait that makes four: menu, two pages, menu.
  keys({"2", "Return", "Return", "e"});
  run(screens::manualMenu);
  ASSERT_EQ(script().snapshots().size(), 4u);
  testing_support::expectScreen(snapshot(1), R"(
Zeile 1
Zeile 2
Zeile 3
Zeile 4
Zeile 5
Zeile 6
Zeile 7
Zeile 8
Zeile 9
Zeile 10
Zeile 11
Zeile 12
Zeile 13
Zeile 14
Zeile 15
Zeile 16
Zeile 17
Zeile 18
Zeile 19
Zeile 20
Zeile 21
Zeile 22
Zeile 23

  Fortsetzung mit Return...                                      Abbruch mit e
)",
                                R"(
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 wwwwwwwwwwwwwwwwwwwwwwwwwww                                    kkkkkkkkkkkkkkk 
)",
                                legend);
  testing_support::expectScreen(snapshot(2), R"(
Zeile 24
Zeile 25
Zeile 26
Zeile 27
Zeile 28
Zeile 29
Zeile 30

















  Fortsetzung mit Return...                                      Abbruch mit e
)",
                                R"(
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 wwwwwwwwwwwwwwwwwwwwwwwwwww                                    kkkkkkkkkkkkkkk 
)",
                                legend);
}

TEST_F(ManualTest, PagesOfTwentyThreeLines) {
  struct Case {
    std::string name;
    int lines;
    std::vector<std::string> keys;           // at the prompts
    std::vector<std::pair<int, int>> pages;  // first and last line of each page shown
  };
  const Case cases[] = {
      {"23 lines: one page", 23, {"Return"}, {{1, 23}}},
      {"30 lines: a full page and seven lines", 30, {"Return", "Return"}, {{1, 23}, {24, 30}}},
      {"e at the first prompt", 100, {"e"}, {{1, 23}}},
      {"E as well", 100, {"E"}, {{1, 23}}},
      {"any other key goes on", 50, {"x", "F1", "e"}, {{1, 23}, {24, 46}, {47, 50}}},
      {"a single line", 1, {"x"}, {{1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("latein.doc", numberedLines(c.lines));
    // Snapshots pile up over the cases, so this is the index of the menu that opens the current
    // one.
    const std::size_t first = script().snapshots().size();
    key("2");
    for (const auto& k : c.keys) key(k);
    key("e");
    const auto end = run(screens::manualMenu);
    EXPECT_TRUE(end.report.empty());
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      // The menu itself is at first, and page p follows at first + 1 + p.
      const std::size_t s = first + 1 + p;
      SCOPED_TRACE(p);
      const auto [from, to] = c.pages[p];
      for (int n = from; n <= to; ++n) {
        const std::string line = "Zeile " + std::to_string(n);
        // The blank after the number is compared as well; otherwise "Zeile 1" would also match a
        // row that shows "Zeile 10".
        EXPECT_EQ(snapshotText(s, 1, n - from + 1, static_cast<int>(line.size()) + 1), line + " ");
      }
      EXPECT_EQ(snapshotText(s, 1, to - from + 2, 10), std::string(10, ' '));
      EXPECT_EQ(snapshotRow(s, 25), promptRow);
    }
    EXPECT_EQ(menuAfter(first + 1), first + 1 + c.pages.size()) << "the menu follows the last page";
    // One menu before the pages and one after them. For 50 lines that is 1 + 3 + 1 = 5 new
    // snapshots; an extra empty page after exactly 23 lines would show here.
    EXPECT_EQ(script().snapshots().size(), first + 2 + c.pages.size());
  }
}

TEST_F(ManualTest, LongLinesAreCutToEightyCharacters) {
  writeFile("latein.doc", numberedLines(1, 120) + "danach\r\n");
  // The manual is shown first and then printed in the same run, so the cut can be checked on the
  // screen and on paper.
  keys({"2", "x", "1", "e"});
  run(screens::manualMenu);
  EXPECT_EQ(snapshotRow(1, 1), "Zeile 1" + std::string(73, 'x'));
  EXPECT_EQ(snapshotText(1, 1, 2, 7), "danach ") << "the 80 characters fill the row, without an empty row after it";
  EXPECT_EQ(testing_support::recordedPrintout(), "Zeile 1" + std::string(73, 'x') + "\r\ndanach\r\n");
}

// A manual whose lines are all wider than the screen (a paragraph to a line)
// still shows 23 lines on rows 1 to 23 of each page; none scrolls away
// before it is read.
TEST_F(ManualTest, APageOfWideLinesStaysOnTheScreen) {
  // A line of 80 characters just fills the row and one of 120 has to be cut. In both cases the
  // cursor reaches the row's end, where an additional line feed would leave an empty row and push
  // the first lines off the screen.
  for (const std::size_t width : {80u, 120u}) {
    SCOPED_TRACE(width);
    writeFile("latein.doc", numberedLines(30, width));
    const std::size_t first = script().snapshots().size();
    keys({"2", "Return", "Return", "e"});
    run(screens::manualMenu);
    // Nine characters are compared, which takes in some of the filling: "Zeile 1xx" for one digit,
    // "Zeile 10x" for two.
    for (int n = 1; n <= 23; ++n)
      EXPECT_EQ(snapshotText(first + 1, 1, n, 9), "Zeile " + std::to_string(n) + (n < 10 ? "xx" : "x"));
    EXPECT_EQ(snapshotRow(first + 1, 24), std::string(80, ' '));
    EXPECT_EQ(snapshotRow(first + 1, 25), promptRow);
    for (int n = 24; n <= 30; ++n) EXPECT_EQ(snapshotText(first + 2, 1, n - 23, 8), "Zeile " + std::to_string(n));
    EXPECT_EQ(snapshotRow(first + 2, 8), std::string(80, ' '));
    EXPECT_EQ(snapshotRow(first + 2, 25), promptRow);
  }
}

TEST_F(ManualTest, PrintingSendsEveryLineUntilThePrinterRefuses) {
  writeFile("latein.doc", numberedLines(5));
  keys({"1", "e"});
  run(screens::manualMenu);
  EXPECT_EQ(testing_support::recordedPrintout(), numberedLines(5)) << "no form feed, nothing else";
  EXPECT_EQ(snapshotText(1, 36, 1, 9), "Anleitung");

  // A new recorder starts with an empty printout, so the five lines of the first run are not
  // counted again.
  testing_support::installRecordingPrinter();
  testing_support::refusePrinterLinesFrom(3);
  keys({"1", "e"});
  const auto end = run(screens::manualMenu);
  EXPECT_TRUE(end.report.empty());
  EXPECT_EQ(testing_support::recordedPrintout(), numberedLines(2));
  // The first run left snapshots 0 and 1. Number 2 is the menu before the refused printing and
  // number 3 the menu after it.
  EXPECT_EQ(snapshotRow(3, 25), std::string(80, ' ')) << "no message";
  EXPECT_EQ(snapshotText(3, 27, 9, 13), "Bitte wählen!");
}

TEST_F(ManualTest, AMissingManualDoesNothing) {
  removeFile("latein.doc");
  // Neither showing nor printing waits for a key of its own here, so each of the three keys is
  // read by the menu.
  keys({"2", "1", "e"});
  const auto end = run(screens::manualMenu);
  EXPECT_TRUE(end.report.empty());
  EXPECT_EQ(script().snapshots().size(), 3u) << "the menu each time, no page";
  EXPECT_EQ(snapshotText(1, 36, 1, 9), "Anleitung");
  EXPECT_EQ(snapshotText(2, 36, 1, 9), "Anleitung");
  EXPECT_TRUE(testing_support::recordedPrintout().empty());
}

TEST_F(ManualTest, HelpAndTheMainMenu) {
  keys({"5", "F1"});
  // The help topic of the menu.
  keys({"x", "e", "e", "J"});
  runWholeProgram();
  bool help = false;
  // Every row of every snapshot is searched, so the test does not depend on where the help text
  // stands or on how many screens come before it.
  for (std::size_t i = 0; i < script().snapshots().size(); ++i) {
    for (int row = 1; row <= 25; ++row) {
      help = help || snapshotRow(i, row).find("Die Anleitung beschreibt") != std::string::npos;
    }
  }
  EXPECT_TRUE(help);
  EXPECT_LT(menuAfter(0), script().snapshots().size());
}

// The delivered manual: every line fits on one row, and it is a whole manual.
TEST(DeliveredManual, FitsTheScreen) {
  // Binary mode keeps the CR of each line end, and getline takes away only the LF.
  std::ifstream in(std::string(LINGUATRIX_DATA_DIR) + "/latein.doc", std::ios::binary);
  ASSERT_TRUE(in);
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    ++lines;
    // This has to stop the test before pop_back, which must not be called on an empty string. An
    // empty line of the manual still holds its CR and passes.
    ASSERT_FALSE(line.empty() || line.back() != '\r') << "line " << lines << " ends in CR LF";
    line.pop_back();
    // The length is counted without the CR; 79 leaves the last column of the row free.
    EXPECT_LE(line.size(), 79u) << "line " << lines;
  }
  EXPECT_GE(lines, 400);
}

}  // namespace
