// The page prompt and the one-key question of the kit.
#include "ui/prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "platform/console.h"
#include "support/program_fixture.h"

namespace {

using testing_support::attr;

// Drives ui::pagePrompt and ui::askYesNo with scripted keys and checks the value they return and
// the screens they showed. Keys are queued first, then run executes the prompt, then the snapshots
// are read. One snapshot is kept for each key read, showing the screen before that key takes
// effect, so snapshot 0 is the untouched prompt and the number of snapshots is the number of keys
// read.
class PromptsTest : public testing_support::ProgramTest {
 protected:
  // The file has to exist before loadConfig reads it. A failed ASSERT in SetUp keeps the test body
  // from running, so no case runs on a configuration that did not load.
  void SetUp() override {
    ProgramTest::SetUp();
    writeFile("config.dat", testing_support::quietConfig());
    ASSERT_TRUE(config::loadConfig());
  }
};

// The prompt flips the caller's bool through this pointer, so the bool must outlive the pagePrompt
// call.
ui::PagePrompt switchPrompt(bool* printSwitch) {
  return {.gap = "   ", .rightText = "Drucken (mit D): ", .printSwitch = printSwitch};
}

TEST_F(PromptsTest, TheBarInItsColoursWithTheSwitchShownAsAusOrEin) {
  bool printAtEnd = false;
  keys({"d", "D", "d", "Enter"});
  ui::KeyCode left = 0;
  run([&] {
    platform::setTextColor(14);
    left = ui::pagePrompt(switchPrompt(&printAtEnd));
  });
  EXPECT_EQ(left, ui::keyEnter);
  EXPECT_TRUE(printAtEnd);  // three flips
  const char* shown[] = {"AUS", "EIN", "AUS", "EIN"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The bar fills 49 columns: continue text with its lead blank 1 to 26, gap 27 to 29, right
    // text 30 to 46, AUS or EIN 47 to 49. The columns checked below fall into these parts, and the
    // gap is the black one.
    EXPECT_EQ(snapshotText(i, 1, 25, 49), std::string(" Fortsetzung mit Return...   Drucken (mit D): ") + shown[i]);
    EXPECT_EQ(snapshotAttr(i, 2, 25), attr(15, 2));
    EXPECT_EQ(snapshotAttr(i, 27, 25), attr(15, 0));
    EXPECT_EQ(snapshotAttr(i, 30, 25), attr(15, 2));
    EXPECT_EQ(snapshotAttr(i, 48, 25), attr(15, 2));
  }
  // The lead blank keeps the text colour the screen had; after a D it is
  // the white the bar left.
  EXPECT_EQ(snapshotAttr(0, 1, 25), attr(14, 0));
  EXPECT_EQ(snapshotAttr(1, 1, 25), attr(15, 0));
  // Column 50 is the first one after the bar; the mask drops the foreground, so this checks that
  // the green does not run on.
  EXPECT_EQ(attrAt(50, 25) & 0xF0, 0);
}

TEST_F(PromptsTest, AnAbortKeyGivesTheRightTextTheYellowOnRedAndIsReturned) {
  keys({"e"});
  ui::KeyCode left = 0;
  // The abort text with its own blanks stands in columns 29 to 43, after 26 columns of continue
  // text and a gap of two.
  run([&] { left = ui::pagePrompt({.gap = "  ", .rightText = " Abbruch mit e ", .abortKey = 'E'}); });
  EXPECT_EQ(left, 'E');
  EXPECT_EQ(snapshotText(0, 1, 25, 43), " Fortsetzung mit Return...   Abbruch mit e ");
  EXPECT_EQ(snapshotAttr(0, 29, 25), attr(14, 4));
  EXPECT_EQ(snapshotAttr(0, 43, 25), attr(14, 4));
}

TEST_F(PromptsTest, PrintNowRunsAtOnceAndIgnoredKeysAreReadOver) {
  keys({"D", "0", "d", "x"});
  int printed = 0;
  ui::KeyCode left = 0;
  run([&] {
    // D and d run printNow and 0 is skipped, all inside the same prompt; x ends it and comes back
    // as a capital.
    left = ui::pagePrompt({.rightText = "Drucken mit D", .printNow = [&] { ++printed; }, .ignoredKeys = "0"});
  });
  EXPECT_EQ(left, 'X');
  EXPECT_EQ(printed, 2);
  EXPECT_EQ(script().snapshots().size(), 4u);
}

TEST_F(PromptsTest, TheHelpKeyShowsTheTopicAndDrawsThePageAnew) {
  int drawings = 0;
  keys({"F1", "Enter", "a"});
  ui::KeyCode left = 0;
  run([&] {
    // The prompt calls drawPage itself, once before the first key and once after the help, which
    // makes the two drawings expected below.
    left = ui::pagePrompt({.column = 24,
                           .look = ui::PromptLook::menuPrompt,
                           .continueText = "Weiter mit Taste! (Hilfe mit F1)",
                           .helpTopic = "sysinfo.hlp",
                           .drawPage =
                               [&] {
                                 ui::clearScreen();
                                 ui::writeAt(1, 1, "Seite " + std::to_string(++drawings));
                               },
                           .flushAfterKey = true});
  });
  EXPECT_EQ(left, 'A');
  EXPECT_EQ(drawings, 2);
  EXPECT_EQ(snapshotText(0, 1, 1, 7), "Seite 1");
  EXPECT_EQ(snapshotText(0, 24, 25, 32), "Weiter mit Taste! (Hilfe mit F1)");
  EXPECT_EQ(snapshotAttr(0, 24, 25), attr(14 + 128, 1));
  EXPECT_NE(snapshotRow(1, 1).find("Helpline"), std::string::npos);
  // Counted from the end, so the check does not depend on how many keys the help reads.
  const std::size_t last = script().snapshots().size() - 1;
  EXPECT_EQ(snapshotText(last, 1, 1, 7), "Seite 2");
  EXPECT_EQ(snapshotText(last, 24, 25, 32), "Weiter mit Taste! (Hilfe mit F1)");
}

TEST_F(PromptsTest, CurrentColoursWriteEveryTextInTheCallersColours) {
  bool printAtEnd = false;
  keys({"D", "Enter"});
  run([&] {
    ui::useYellowText();
    ui::useBlueBackground();
    ui::pagePrompt({.look = ui::PromptLook::currentColours,
                    .lead = {},
                    .continueText = " Weiter mit Return... drucken (mit D): ",
                    .trail = " ",
                    .printSwitch = &printAtEnd});
  });
  EXPECT_EQ(snapshotText(1, 1, 25, 43), " Weiter mit Return... drucken (mit D): EIN ");
  // One column from each part: the leading blank, the continue text, the first letter of EIN and
  // the trailing blank.
  for (int column : {1, 20, 40, 43}) EXPECT_EQ(snapshotAttr(1, column, 25), attr(14, 1)) << column;
}

TEST_F(PromptsTest, QuestionsReadTheirAnswers) {
  struct Case {
    ui::Answers answers;
    std::vector<std::string_view> keys;
    bool yes;
    std::size_t keysRead;
  };
  // With jIsYes whatever is not j means no, with nIsNo whatever is not n means yes, even Esc. With
  // onlyJOrN other keys are read over, so x, F1, n takes three reads.
  const Case cases[] = {
      {ui::Answers::jIsYes, {"j"}, true, 1},
      {ui::Answers::jIsYes, {"J"}, true, 1},
      {ui::Answers::jIsYes, {"n"}, false, 1},
      {ui::Answers::jIsYes, {"Enter"}, false, 1},
      {ui::Answers::jIsYes, {"F1"}, false, 1},
      {ui::Answers::nIsNo, {"n"}, false, 1},
      {ui::Answers::nIsNo, {"x"}, true, 1},
      {ui::Answers::nIsNo, {"Esc"}, true, 1},
      {ui::Answers::onlyJOrN, {"x", "F1", "n"}, false, 3},
      {ui::Answers::onlyJOrN, {"Enter", "j"}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back());
    restart();
    for (std::string_view k : c.keys) key(k);
    key("z");  // left in the script when the answer came in time
    // Starts as the wrong answer, so a run that ends without setting it fails.
    bool yes = !c.yes;
    run([&] { yes = ui::askYesNo({.answers = c.answers}); });
    EXPECT_EQ(yes, c.yes);
    // A question that read on past its answer would take the z too and show one snapshot more.
    EXPECT_EQ(script().snapshots().size(), c.keysRead);
  }
}

}  // namespace
