// The manual menu: paging latein.doc on the screen and printing it.
#include "screens/manual.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/config.h"
#include "platform/printer.h"
#include "support/fake_services.h"
#include "support/program_fixture.h"

namespace {

using testing_support::attr;

std::string numberedLines(int count, std::size_t width = 0) {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    std::string line = "Zeile " + std::to_string(n);
    if (line.size() < width) line += std::string(width - line.size(), 'x');
    text += line + "\r\n";
  }
  return text;
}

const std::string promptRow = "  Fortsetzung mit Return... " + std::string(36, ' ') + " Abbruch mit e  ";

class ManualTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    writeFile("config.dat", testing_support::quietConfig());
    ASSERT_TRUE(config::loadConfig());
  }
  // Index of the first snapshot that shows the manual menu after index from.
  std::size_t menuAfter(std::size_t from) {
    for (std::size_t i = from; i < script().snapshots().size(); ++i) {
      if (snapshotText(i, 36, 1, 9) == "Anleitung" && snapshotText(i, 27, 3, 5) == " (1) ") return i;
    }
    return script().snapshots().size();
  }
};

TEST_F(ManualTest, TheMenu) {
  key("e");
  run(screens::manualMenu);
  EXPECT_EQ(snapshotText(0, 36, 1, 9), "Anleitung");
  EXPECT_EQ(snapshotAttr(0, 36, 1), attr(14, 1));
  EXPECT_EQ(snapshotText(0, 27, 3, 28), " (1)  Anleitung ausdrucken  ");
  EXPECT_EQ(snapshotText(0, 27, 5, 28), " (2)  Anleitung anzeigen    ");
  EXPECT_EQ(snapshotText(0, 27, 7, 28), " (e)  Zum Hauptmenü         ");
  EXPECT_EQ(snapshotAttr(0, 27, 7), attr(14, 4));
  EXPECT_EQ(snapshotAttr(0, 32, 7), attr(15, 2));
  EXPECT_EQ(snapshotText(0, 27, 9, 28), "Bitte wählen! (Hilfe mit F1)");
  EXPECT_EQ(snapshotAttr(0, 27, 9), attr(14 + 128, 1));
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
    const std::size_t first = script().snapshots().size();
    key("2");
    for (const auto& k : c.keys) key(k);
    key("e");
    const auto end = run(screens::manualMenu);
    EXPECT_TRUE(end.report.empty());
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      const std::size_t s = first + 1 + p;
      SCOPED_TRACE(p);
      const auto [from, to] = c.pages[p];
      for (int n = from; n <= to; ++n) {
        const std::string line = "Zeile " + std::to_string(n);
        EXPECT_EQ(snapshotText(s, 1, n - from + 1, static_cast<int>(line.size()) + 1), line + " ");
      }
      EXPECT_EQ(snapshotText(s, 1, to - from + 2, 10), std::string(10, ' '));
      EXPECT_EQ(snapshotRow(s, 25), promptRow);
      EXPECT_EQ(snapshotAttr(s, 1, 25), attr(15, 0));
      EXPECT_EQ(snapshotAttr(s, 2, 25), attr(15, 2));
      EXPECT_EQ(snapshotAttr(s, 30, 25), attr(15, 0));
      EXPECT_EQ(snapshotAttr(s, 65, 25), attr(14, 4));
      EXPECT_EQ(snapshotAttr(s, 1, 1), attr(15, 0));
    }
    EXPECT_EQ(menuAfter(first + 1), first + 1 + c.pages.size()) << "the menu follows the last page";
    EXPECT_EQ(script().snapshots().size(), first + 2 + c.pages.size());
  }
}

TEST_F(ManualTest, LongLinesAreCutToEightyCharacters) {
  writeFile("latein.doc", numberedLines(1, 120) + "danach\r\n");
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
  for (const std::size_t width : {80u, 120u}) {
    SCOPED_TRACE(width);
    writeFile("latein.doc", numberedLines(30, width));
    const std::size_t first = script().snapshots().size();
    keys({"2", "Return", "Return", "e"});
    run(screens::manualMenu);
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

  testing_support::installRecordingPrinter();
  testing_support::refusePrinterLinesFrom(3);
  keys({"1", "e"});
  const auto end = run(screens::manualMenu);
  EXPECT_TRUE(end.report.empty());
  EXPECT_EQ(testing_support::recordedPrintout(), numberedLines(2));
  EXPECT_EQ(snapshotRow(3, 25), std::string(80, ' ')) << "no message";
  EXPECT_EQ(snapshotText(3, 27, 9, 13), "Bitte wählen!");
}

TEST_F(ManualTest, AMissingManualDoesNothing) {
  removeFile("latein.doc");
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
  std::ifstream in(std::string(LINGUATRIX_DATA_DIR) + "/latein.doc", std::ios::binary);
  ASSERT_TRUE(in);
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    ++lines;
    ASSERT_FALSE(line.empty() || line.back() != '\r') << "line " << lines << " ends in CR LF";
    line.pop_back();
    EXPECT_LE(line.size(), 79u) << "line " << lines;
  }
  EXPECT_GE(lines, 400);
}

}  // namespace
