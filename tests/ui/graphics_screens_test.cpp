/*
 * Checks the graphics-mode screens in two ways. Lists of texts are measured as boxes, without
 * showing a screen, to prove that they fit 640x480 and keep clear of each other. Whole screens are
 * run with scripted keys and judged afterwards by what the run left behind: the display log, the
 * snapshots taken at each wait for a key, and the machine's video state. Keys and actions must
 * therefore be queued before run, and the log read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "internal/machine.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/video.h"
#include "screens/credits_screens.h"
#include "screens/startup_screens.h"
#include "support/program_fixture.h"
#include "ui/rolling_screen.h"

using namespace platform::literals;

namespace {

using namespace platform;
using testing_support::cp;
using ui::GraphicsText;

constexpr auto H = TextDirection::horizontal;
constexpr auto V = TextDirection::vertical;
constexpr auto L = HorizontalJustify::left;
constexpr auto C = HorizontalJustify::centre;
constexpr auto B = VerticalJustify::bottom;
constexpr auto M = VerticalJustify::centre;

class GraphicsScreensTest : public testing_support::ProgramTest {
 protected:
  // textBox takes only the position and the text, so justification, font, direction and size must
  // be set first; a box measured before that would carry the settings of the previous text.
  static TextBox boxOf(const GraphicsText& t) {
    setTextJustify(t.horizontal, t.vertical);
    setTextStyle(t.font, t.direction, t.size);
    // The value userCharSize is a marker and no factor itself, so the factors are given apart, all
    // of them 1.
    if (t.size == userCharSize) setUserCharSize(1, 1, 1, 1);
    return textBox(t.x, t.y, t.text);
  }

  // Every text inside the 640x480 screen, and no two boxes overlapping.
  static void expectLaidOut(const std::vector<GraphicsText>& texts) {
    initGraph();
    std::vector<TextBox> boxes;
    for (const GraphicsText& t : texts) {
      const TextBox b = boxOf(t);
      SCOPED_TRACE(cp437::toUtf8(t.text, cp437::ControlMode::asControl));
      EXPECT_GE(b.left, 0);
      EXPECT_GE(b.top, 0);
      EXPECT_LE(b.right, 639);
      EXPECT_LE(b.bottom, 479);
      boxes.push_back(b);
    }
    // Starting j at i + 1 compares each pair once: 7 texts give 21 comparisons.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // Box edges belong to the box, so the comparison is strict: a box ending at column 100 is
        // apart from one starting at 101, but overlaps one starting at 100.
        const bool apart = boxes[i].right < boxes[j].left || boxes[j].right < boxes[i].left ||
                           boxes[i].bottom < boxes[j].top || boxes[j].bottom < boxes[i].top;
        EXPECT_TRUE(apart) << cp437::toUtf8(texts[i].text, cp437::ControlMode::asControl) << " / "
                           << cp437::toUtf8(texts[j].text, cp437::ControlMode::asControl);
      }
    }
  }

  // The display starts logged while in graphics mode, in scan lines.
  std::vector<int> rolledLines() {
    std::vector<int> lines;
    for (const auto& shown : script().displayLog()) {
      if (shown.mode == VideoMode::graphics && shown.screenEnabled) lines.push_back(shown.displayStart / 80);
    }
    // unique drops only neighbouring repeats, so a roll that went back to an earlier line would
    // still show up in the result.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
  }
};

TEST_F(GraphicsScreensTest, TheTextsOfTheStartAndCreditsScreensFitAndDoNotOverlap) {
  // Each screen is laid out by itself; texts of different screens are not compared with each
  // other.
  for (auto texts : {screens::presentationTexts(), screens::creditsTexts(), screens::thanksTexts()}) {
    expectLaidOut({texts.begin(), texts.end()});
  }
}

// When the roll-in stops and the pupil reads the credits, the screen starts
// at scan line 270: nothing may be drawn above it. The vertical line of the
// credits, moved down for it, starts right at that line (no further down
// than needed); the thanks, unmoved, begin one line below it.
TEST_F(GraphicsScreensTest, TheCreditsAndThanksAreWholeOnTheScreenWhileTheyWaitForTheKey) {
  constexpr int firstLine = ui::rollInLastStep * ui::rollStepLines;
  const std::pair<void (*)(), int> shown[] = {{screens::showCredits, firstLine}, {screens::showThanks, 271}};
  for (const auto& [screen, topLine] : shown) {
    restart();
    int topLit = -1;
    std::uint16_t startAtKey = 0;
    // The action is queued ahead of the key, so it looks at the video state while the screen
    // waits. After run it would be too late, since the screen has by then rolled on past this
    // position.
    script().addAction([&] {
      const auto& video = machine().video;
      startAtKey = video.displayStart;
      // The search starts at row 0 of the video memory, above the visible part, and goes down to
      // the last visible row. That way a text drawn too high is found as well. If nothing is lit,
      // topLit stays -1 and the comparison below fails.
      for (int row = 0; row < firstLine + VideoMemory::height && topLit < 0; ++row) {
        for (int x = 0; x < VideoMemory::width && topLit < 0; ++x) {
          if (video.pixel(x, row) != 0) topLit = row;
        }
      }
    });
    key("x");
    run(screen);
    EXPECT_EQ(startAtKey, firstLine * VideoMemory::bytesPerRow);
    EXPECT_EQ(topLit, topLine);
  }
}

TEST_F(GraphicsScreensTest, TheFontSizesLetTheTablesChartsAndMessagesFit) {
  // The texts of the form tables, the missing-dictionary message and the
  // charts, with the longest cells of lernen.lat in the tightest columns.
  const std::string gewaehr = cp("Ohne Gewähr!");
  // After the font come size, direction, horizontal and vertical justification, then x and y. The
  // two "dominorum" cells start 213 pixels apart (183 and 396), so a wider word would run into its
  // neighbour.
  const std::vector<GraphicsText> declension = {
      {" gem.Deklination ", 11, Font::sansSerif, 3, H, C, M, 319, 15},
      {"Singular", 4, Font::sansSerif, 3, H, C, M, 213, 55},
      {"Plural", 4, Font::sansSerif, 3, H, C, M, 426, 55},
      {"Akkussativ", 2, Font::small, 7, H, L, B, 10, 355},
      {"dominorum", 14, Font::small, 7, H, L, B, 183, 355},
      {"dominorum", 14, Font::small, 7, H, L, B, 396, 355},
      {gewaehr, 3, Font::gothic, 4, V, C, M, 579, 276},
  };
  expectLaidOut(declension);
  // The four columns start at 182, 288, 384 and 490. The narrowest, between 288 and 384, leaves
  // only 96 pixels for "laudati eramus".
  const std::vector<GraphicsText> conjugation = {
      {" Plusquamperfekt ", 11, Font::sansSerif, 3, H, L, M, 0, 15},
      {"Indikativ", 5, Font::sansSerif, 3, H, C, M, 287, 40},
      {"Konjunktiv", 5, Font::sansSerif, 3, H, C, M, 488, 40},
      {"Singular", 4, Font::sansSerif, 3, H, C, M, 232, 65},
      {"Plural", 4, Font::sansSerif, 3, H, C, M, 328, 65},
      {"Singular", 4, Font::sansSerif, 3, H, C, M, 434, 65},
      {"Plural", 4, Font::sansSerif, 3, H, C, M, 530, 65},
      {"1.Person Passiv", 2, Font::small, 7, H, L, B, 0, 330},
      {"laudati essemus", 14, Font::small, 6, H, L, B, 182, 330},
      {"laudati eramus", 14, Font::small, 6, H, L, B, 288, 330},
      {"laudati essemus", 14, Font::small, 6, H, L, B, 384, 330},
      {"laudatus essetis", 14, Font::small, 6, H, L, B, 490, 398},
      {"laudabantur", 14, Font::small, 6, H, L, B, 288, 252},
      {gewaehr, 3, Font::gothic, 4, V, C, M, 619, 276},
  };
  expectLaidOut(conjugation);
  // These lines start at column 0 and are set in size 4, so the limit they come up against is the
  // right edge, 639.
  const std::vector<GraphicsText> message = {
      {" Ich könnte das Wörterbuch nicht finden,"_cp, 14, Font::sansSerif, 4, H, L, M, 0, 100},
      {" Sie haben wahrscheinlich einen falschen", 14, Font::sansSerif, 4, H, L, M, 0, 200},
      {" Namen eingebenen oder Daten gelöscht!"_cp, 14, Font::sansSerif, 4, H, L, M, 0, 300},
  };
  expectLaidOut(message);
  // All four texts are checked as one picture, so the titles at rows 30 and 400 must also clear
  // the two large lines at 100 and 200.
  const std::vector<GraphicsText> chart = {
      {"Statistik für Vokabellernen"_cp, 2, Font::triplex, 2, H, C, M, 319, 30},
      {"Legende: Fehler in der 1.Pers.Sg.: 1.Spalte usw.", 2, Font::triplex, 2, H, C, M, 319, 400},
      {"    Sie haben noch gar nicht geübt,"_cp, 14, Font::triplex, 4, H, L, M, 0, 100},
      {"ergo sind auch KEINE DATEN vorhanden!", 14, Font::triplex, 4, H, L, M, 0, 200},
  };
  expectLaidOut(chart);
}

TEST_F(GraphicsScreensTest, ThePresentationRollsInThreeLinesAStepAndOutAfterTheKey) {
  key("Enter");
  run(screens::showPresentation);
  std::vector<int> expected;
  for (int i = 0; i <= 110; ++i) expected.push_back(3 * i);
  EXPECT_EQ(rolledLines(), expected);
  // The key was awaited once the roll-in had reached 270 lines.
  ASSERT_EQ(script().snapshots().size(), 1u);
  EXPECT_EQ(snapshot(0).mode, VideoMode::graphics);
  const auto& log = script().displayLog();
  // Finds the first display change later than the snapshot. The entry before it is the position
  // that stood on the screen during the wait.
  const auto atKey = std::find_if(log.begin(), log.end(), [&](const auto& s) { return s.timeMs > snapshot(0).timeMs; });
  ASSERT_NE(atKey, log.end());
  EXPECT_EQ((atKey - 1)->displayStart, 270 * 80);
  EXPECT_EQ(machine().mode, VideoMode::text);
  EXPECT_TRUE(script().pendingScriptItems() == 0);
}

TEST_F(GraphicsScreensTest, TheTextsAreDrawnWhileTheScreenIsDark) {
  key("x");
  run(screens::showCredits);
  const auto& log = script().displayLog();
  // Guards the two index accesses below and asks for at least one further entry, from the roll.
  ASSERT_GE(log.size(), 3u);
  EXPECT_FALSE(log[0].screenEnabled);
  EXPECT_TRUE(log[1].screenEnabled);
  EXPECT_EQ(log[1].displayStart, 0);
  EXPECT_EQ(log[0].timeMs, log[1].timeMs);  // nothing else happened while dark
}

TEST_F(GraphicsScreensTest, AKeyDuringTheRollInDoesNotEndTheScreen) {
  // The 'a' arrives during a timed wait of the roll-in, the 'b' at the real wait. If the 'a' ended
  // the screen, the 'b' would be left in the script.
  script().addKeysDuringWait({{'a', 0}});
  key("b");
  run(screens::showThanks);
  // Both keys used up; the screen waited for a key after the roll-in.
  EXPECT_EQ(script().pendingScriptItems(), 0u);
  ASSERT_EQ(script().snapshots().size(), 1u);
  std::vector<int> expected;
  for (int i = 0; i <= 110; ++i) expected.push_back(3 * i);
  EXPECT_EQ(rolledLines(), expected);
  // A key left in the buffer would answer the wait of whatever screen comes next.
  EXPECT_TRUE(machine().keys.empty());
}

TEST_F(GraphicsScreensTest, AKeyDuringTheRollInAloneLeavesTheScreenWaiting) {
  script().addKeysDuringWait({{'a', 0}});
  // With no key left for the real wait, the script runs out there, and the last logged position is
  // still 270 because the roll-out never began.
  const auto end = run(screens::showPresentation);
  EXPECT_TRUE(end.inputExhausted);  // still waiting after the roll-in
  EXPECT_EQ(rolledLines().back(), 270);
}

TEST_F(GraphicsScreensTest, TheTitlePictureShowsTheDeliveredPictureUntilAKey) {
  bool darkWhileDrawn = false;
  key("Esc");
  script().onScreenRequest = nullptr;
  run(screens::showTitlePicture);
  const auto& log = script().displayLog();
  ASSERT_GE(log.size(), 2u);
  darkWhileDrawn = !log[0].screenEnabled && log[1].screenEnabled;
  EXPECT_TRUE(darkWhileDrawn);
  ASSERT_EQ(script().snapshots().size(), 1u);
  EXPECT_EQ(snapshot(0).mode, VideoMode::graphics);
  EXPECT_EQ(machine().mode, VideoMode::text);
  // The picture's own palette was loaded (its first colour is black, its
  // last white).
  const auto& v = machine().video;
  // The colour registers hold six bits for each of red, green and blue, so 63 is full intensity.
  const std::array<std::uint8_t, 3> white{63, 63, 63};
  // Both levels are checked: colour 15 points at register 15, and that register holds the white.
  // The values are read after the return to text mode.
  EXPECT_EQ(v.palette[15], 15);
  EXPECT_EQ(v.colourRegisters[15], white);
}

TEST_F(GraphicsScreensTest, TheStartShowsBothScreensWhenTheConfigurationAsksForThem) {
  // The presentation's roll takes virtual time; the title picture follows.
  keys({"x", "y", "e", "j"});
  // The first two keys end the two graphics screens; the other two are for the text-mode prompts
  // that follow.
  const auto end = runWholeProgram();
  EXPECT_EQ(end.exitCode, 0);
  std::size_t graphicsWaits = 0;
  // The comparison adds 0 or 1, so this counts the waits that took place in graphics mode.
  for (const auto& s : script().snapshots()) graphicsWaits += s.mode == VideoMode::graphics;
  // The delivered config.dat asks for both screens.
  EXPECT_EQ(graphicsWaits, 2u);
}

}  // namespace
