// The statistics menu and its charts, read from the text cells and the video
// planes.
#include "stats/statistics_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/cp437.h"
#include "stats/charts.h"
#include "stats/practice_stats.h"
#include "support/graphics_fixture.h"

using namespace platform::literals;

namespace {

using namespace testing_support;
using namespace testing_support::roles;
using platform::Font;
using platform::VideoMode;
constexpr auto H = platform::TextDirection::horizontal;
constexpr auto L = platform::HorizontalJustify::left;
constexpr auto C = platform::HorizontalJustify::centre;
constexpr auto R = platform::HorizontalJustify::right;
constexpr auto M = platform::VerticalJustify::centre;

// Palette numbers as the picture's pixels hold them. Black is also the background, so a black
// probe means nothing was drawn there, except inside the third bar of a chart, which is filled
// with black.
constexpr int black = 0, green = 2, red = 4, yellow = 14, white = 15;

// Runs the menu on input queued beforehand: a test first queues its keys and, between them, the
// requests to keep a screen or picture, then starts the menu, and looks at what was kept after it
// has returned. The order in the queue decides what a picture shows.
class StatisticsTest : public GraphicsTest {
 protected:
  // A chart from the menu: its key, the picture at its wait, a key to close
  // it and E to leave the menu.
  Picture chart(std::string_view itemKey) {
    // The picture is asked for between the item key and the closing key, so it is taken while the
    // chart waits. Without the x the e would only close the chart and the menu would run out of
    // keys, which the check on inputExhausted would report.
    key(itemKey);
    const std::size_t shot = keepPicture();
    keys({"x", "e"});
    const auto end = run(stats::statisticsMenu);
    EXPECT_FALSE(end.inputExhausted);
    return picture(shot);
  }

  // The colour at a point of the pie at an angle (degrees, counter-clockwise
  // from 3 o'clock) and a distance from its centre.
  static int pieAt(const Picture& p, double degrees, double radius) {
    // The pie's centre is (320, 220). Rows count downwards, so the sine is subtracted: 90 degrees
    // at radius 100 is the point (320, 120), above the centre.
    const double r = degrees * std::numbers::pi / 180.0;
    return p.at(static_cast<int>(std::lround(320 + radius * std::cos(r))),
                static_cast<int>(std::lround(220 - radius * std::sin(r))));
  }

  // The small texts of a chart: percentages and scale numbers. They are centred vertically on y,
  // so the label of a tick at row 260 is expected at y 260 itself.
  static DrawnText label(std::string_view text, int colour, platform::HorizontalJustify h, int x, int y) {
    return {std::string(text), colour, Font::bitmap, 1, H, h, M, x, y};
  }
  // The title (y 30) and the legend (y 400), both centred on column 319. The text must already be
  // in code page 437: callers with umlauts convert it with _cp, while plain ASCII can be passed as
  // it is.
  static DrawnText chartText(std::string_view cp437Text, int y) {
    return {std::string(cp437Text), green, Font::triplex, 2, H, C, M, 319, y};
  }
};

TEST_F(StatisticsTest, TheMenuShowsTenChartItemsTheExitItemAndThePrompt) {
  const std::size_t shot = keepScreen();
  key("e");
  run(stats::statisticsMenu);
  // The prompt ends without a line end: nothing scrolled.
  expectScreen(keptScreen(shot), R"(
                               STATISTIK-AUSWAHL

           (1)  Richtig und falsch beim VOKABELLERNEN  (Prozentual)

           (2)  Richtig und falsch beim VOKABELLERNEN  (Absolut)

           (3)  Richtig und falsch beim DEKLINIEREN    (Prozentual)

           (4)  Richtig und falsch beim DEKLINIEREN    (Absolut)

           (5)  Fehler in den Zeiten beim DEKLINIEREN  (Absolut)

           (6)  Fehler in den Fällen beim DEKLINIEREN  (Absolut)

           (7)  Richtig und falsch beim KONJUGIEREN    (Prozentual)

           (8)  Richtig und falsch beim KONJUGIEREN    (Absolut)

           (9)  Fehler in den Zeiten beim KONJUGIEREN  (Absolut)

           (0)  Fehler in den Fällen beim KONJUGIEREN  (Absolut)

           (e)  Statistik beenden

                          Bitte wählen! (Hilfe mit F1)
)",
               R"(
...............................ttttttttttttttttt.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)",
               roleLegend());
}

TEST_F(StatisticsTest, OtherLettersAreIgnoredAndEReturnsToTheMainMenu) {
  writeFile("config.dat", quietConfig());
  key("9");
  // The mark on row 24 shows whether the menu clears the screen when it draws itself again: after
  // the three ignored keys it must still be there.
  markScreen(24);
  keys({"x", "q", "Esc"});
  const std::size_t afterOthers = keepScreen();
  key("e");
  const std::size_t mainMenu = keepScreen();
  // These keys belong to the main menu: the statistics menu has already been left by the e before
  // the second kept screen. They end the program with exit code 0.
  keys({"e", "J"});
  const auto end = runWholeProgram();
  EXPECT_EQ(end.exitCode, 0);
  // Other keys draw the menu again over the screen as it is.
  EXPECT_EQ(keptText(afterOthers, 32, 1, 17), "STATISTIK-AUSWAHL");
  EXPECT_EQ(keptText(afterOthers, 1, 24, 5), "MARKE");
  // None of x, q and Esc may have opened a chart, so no snapshot is in graphics mode.
  for (const auto& s : script().snapshots()) EXPECT_EQ(s.mode, VideoMode::text);
  EXPECT_EQ(keptText(mainMenu, 34, 1, 14), " HAUPTAUSWAHL ");
}

TEST_F(StatisticsTest, F1ShowsTheStatisticsHelp) {
  writeTopicHelp({"statwahl.hlp"});
  key("F1");
  const std::size_t help = keepScreen();
  keys({"Esc", "Esc", "e"});
  run(stats::statisticsMenu);
  EXPECT_EQ(helpTopicShown(help), "statwahl.hlp");
}

TEST_F(StatisticsTest, RightAfterStartEveryItemShowsTheNoDataScreen) {
  const DrawnText firstLine{cp("    Sie haben noch gar nicht geübt,"), yellow, Font::triplex, 4, H, L, M, 0, 100};
  const DrawnText secondLine{"ergo sind auch KEINE DATEN vorhanden!", yellow, Font::triplex, 4, H, L, M, 0, 200};
  std::vector<std::size_t> shots;
  for (const char* item : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) {
    // All ten items run in one call of the menu. Each Enter must close its screen and lead back to
    // the menu, or the item keys that follow would be taken by the wrong wait.
    key(item);
    shots.push_back(keepPicture());
    key("Enter");
  }
  key("e");
  run(stats::statisticsMenu);
  EXPECT_EQ(platform::machine().mode, VideoMode::text);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    const Picture& p = picture(shots[i]);
    EXPECT_EQ(p.mode, VideoMode::graphics);
    EXPECT_TRUE(p.shown);
    EXPECT_EQ(textMismatches(p, firstLine), 0);
    EXPECT_EQ(textMismatches(p, secondLine), 0);
    // Counts yellow pixels only: those of the whole 640 by 480 picture must all lie in rows 60 to
    // 240, the band around the two lines at 100 and 200.
    EXPECT_EQ(p.count(yellow, 0, 0, 639, 479), p.count(yellow, 0, 60, 639, 240));  // nothing else drawn
  }
}

TEST_F(StatisticsTest, AChartIsShownOnlyWhenCompleteAndItsKeyDoesNotReachTheMenu) {
  stats::practiceStats.vocabRight = 2;
  key("2");
  // This e only closes the chart. Had it reached the menu as well, the menu would have ended
  // before the screen below was kept; the second e is the one that leaves it.
  key("e");
  const std::size_t afterChart = keepScreen();
  key("e");
  const auto end = run(stats::statisticsMenu);
  EXPECT_FALSE(end.inputExhausted);
  // The display was dark from the start of the drawing until it was done,
  // and came on once, right before the wait for the key.
  const auto& log = script().displayLog();
  // Text mode states before and after the chart are left out, so exactly two remain: dark when
  // graphics mode starts and lit when the chart is complete.
  std::vector<platform::headless::DisplayState> graphics;
  for (const auto& shown : log) {
    if (shown.mode == VideoMode::graphics) graphics.push_back(shown);
  }
  ASSERT_EQ(graphics.size(), 2u);
  EXPECT_FALSE(graphics[0].screenEnabled);
  EXPECT_TRUE(graphics[1].screenEnabled);
  // Equal times mean that no time passed on the script's clock between going dark and coming on.
  EXPECT_EQ(graphics[0].timeMs, graphics[1].timeMs);
  // The key that closed the chart (e) did not leave the menu.
  EXPECT_EQ(keptText(afterChart, 32, 1, 17), "STATISTIK-AUSWAHL");
}

TEST_F(StatisticsTest, OneWrongTwoRightGivesSlicesTo118And359Labelled33And67) {
  // 1 of 3 is 33 percent, and 33 * 3.6 = 118.8 is cut to 118 degrees. The other 67 percent give
  // 241.2, cut to 241, and 118 + 241 = 359. The two cuts together leave the last degree empty.
  stats::practiceStats.vocabWrong = 1;
  stats::practiceStats.vocabRight = 2;
  const Picture p = chart("1");
  EXPECT_TRUE(p.shown);
  // Red from 0 to 118 degrees, green from 118 to 359, the last degree empty.
  for (const double r : {40.0, 100.0, 140.0}) {
    SCOPED_TRACE(r);
    // The angles probed stay one degree or more away from the slice borders at 0, 118 and 359, so
    // that the rounding to whole pixels does not pick up the neighbouring slice.
    EXPECT_EQ(pieAt(p, 3, r), red);
    EXPECT_EQ(pieAt(p, 59, r), red);
    EXPECT_EQ(pieAt(p, 116, r), red);
    EXPECT_EQ(pieAt(p, 120, r), green);
    EXPECT_EQ(pieAt(p, 238, r), green);
    EXPECT_EQ(pieAt(p, 357.5, r), green);
  }
  // Probed far out, because the gap is one degree wide: about 2.4 pixels at radius 140, but less
  // than one near the centre.
  EXPECT_EQ(pieAt(p, 359.5, 140), black);
  EXPECT_EQ(pieAt(p, 200, 160), black);  // outside the disc
  // The labels at 170 pixels in the middle direction: 59 degrees left
  // justified, 238 degrees right justified.
  EXPECT_EQ(textMismatches(p, label(" 33%", red, L, 408, 74)), 0);
  // The middle of the green slice is 238 degrees: 320 + 170 * cos(238) = 229.9 and 220 - 170 *
  // sin(238) = 364.2, which round to (230, 364).
  EXPECT_EQ(textMismatches(p, label(" 67%", green, R, 230, 364)), 0);
  EXPECT_EQ(textMismatches(p, chartText("Statistik für Vokabellernen"_cp, 30)), 0);
  EXPECT_EQ(textMismatches(p, chartText("Legende: falsch=rot, richtig=grün"_cp, 400)), 0);
}

TEST_F(StatisticsTest, AllRightGivesAFullGreenDiscLabelledZeroAndHundred) {
  stats::practiceStats.declRight = 7;
  const Picture p = chart("3");
  // Goes round the whole circle in steps of 7.5 degrees: 100 percent is 360 degrees, so unlike the
  // chart with two slices this one has no gap.
  for (double a = 0; a < 360; a += 7.5) {
    SCOPED_TRACE(a);
    EXPECT_EQ(pieAt(p, a, 145), green);
    EXPECT_EQ(pieAt(p, a, 60), green);
  }
  EXPECT_EQ(p.at(320, 220), green);
  // The box reaches 150 pixels from the centre on each side. It must not be wider: the label of
  // the empty slice is red too and starts at x 490.
  EXPECT_EQ(p.count(red, 170, 70, 470, 370), 0);
  // "  0%" at 0 degrees, left justified; "100%" at 180 degrees, right.
  EXPECT_EQ(textMismatches(p, label("  0%", red, L, 490, 220)), 0);
  EXPECT_EQ(textMismatches(p, label("100%", green, R, 150, 220)), 0);
  EXPECT_EQ(textMismatches(p, chartText("Statistik für Deklinieren"_cp, 30)), 0);
}

TEST_F(StatisticsTest, LargeCountsGiveTheirPercentagesWithoutOverflow) {
  // 328 * 100 = 32800 is just above 32767, the largest signed 16-bit number, so a percentage
  // worked out in 16 bits would go wrong here.
  stats::practiceStats.conjWrong = 328;
  stats::practiceStats.conjRight = 672;
  const Picture p = chart("7");
  // 32 percent end at 115 degrees, 68 more at 359.
  EXPECT_EQ(pieAt(p, 113, 100), red);
  EXPECT_EQ(pieAt(p, 117, 100), green);
  // The middles of the slices in whole degrees: 115 / 2 = 57, and 115 plus half of the 244 degrees
  // that 68 percent give.
  const int m1 = 57, m2 = 115 + 122;
  EXPECT_EQ(textMismatches(p, label(" 32%", red, L,
                                    static_cast<int>(std::lround(320 + 170 * std::cos(m1 * std::numbers::pi / 180))),
                                    static_cast<int>(std::lround(220 - 170 * std::sin(m1 * std::numbers::pi / 180))))),
            0);
  // 672 of 1000 is 67.2 percent, yet 68 is expected: the second share is the rest to 100 after
  // 32.8 was cut to 32, so the two labels add up to 100.
  EXPECT_EQ(textMismatches(p, label(" 68%", green, R,
                                    static_cast<int>(std::lround(320 + 170 * std::cos(m2 * std::numbers::pi / 180))),
                                    static_cast<int>(std::lround(220 - 170 * std::sin(m2 * std::numbers::pi / 180))))),
            0);
  EXPECT_EQ(textMismatches(p, chartText("Statistik für Konjugieren"_cp, 30)), 0);
}

TEST_F(StatisticsTest, TwoBarsOfHeights50And100OnAScaleOf0And3) {
  // The top of the scale is the total, 3, and stands 150 pixels above the axis at 260. One answer
  // is thus 50 pixels high and two are 100.
  stats::practiceStats.vocabWrong = 1;
  stats::practiceStats.vocabRight = 2;
  const Picture p = chart("2");
  // Axes, and the ticks of the scale at 260 and 110.
  EXPECT_EQ(p.at(100, 180), white);
  EXPECT_EQ(p.at(599, 260), white);
  EXPECT_EQ(p.at(95, 110), white);
  EXPECT_EQ(textMismatches(p, label("0", white, R, 90, 260)), 0);
  EXPECT_EQ(textMismatches(p, label("3", white, R, 90, 110)), 0);
  // Bar 1: x 100 to 350, top at 210; bar 2: 350 to 600, top at 160.
  EXPECT_EQ(p.at(200, 211), red);
  // The outline lies on the top row itself: the fill starts one row below it and the background
  // one row above.
  EXPECT_EQ(p.at(200, 210), white);
  EXPECT_EQ(p.at(200, 209), black);
  EXPECT_EQ(p.at(500, 161), green);
  EXPECT_EQ(p.at(500, 160), white);
  EXPECT_EQ(p.at(500, 159), black);
  EXPECT_EQ(p.at(350, 200), white);  // the edge between them
  // The depth: 10 pixels to the right, 7 up.
  EXPECT_EQ(p.at(610, 200), white);
  // The back edge of the second bar's top: row 160 less the 7 of the depth is 153.
  EXPECT_EQ(p.at(605, 153), white);
  EXPECT_EQ(textMismatches(p, chartText("Statistik für Vokabellernen"_cp, 30)), 0);
  EXPECT_EQ(textMismatches(p, chartText("Legende: falsch=rot, richtig=grün"_cp, 400)), 0);
}

TEST_F(StatisticsTest, TenBarsByFormAre50PixelsWideInDistinctColours) {
  auto& s = stats::practiceStats;
  // The total sets the scale and has to match the ten forms: each bar is 1 * 150 / 10 = 15 pixels
  // high. The width is 500 / 10 = 50.
  s.declWrong = 10;
  s.declWrongByForm = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const Picture p = chart("6");
  const int expected[10] = {red, green, black, 14, 11, 13, 10, 12, 9, 7};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const int left = 100 + 50 * i;
    EXPECT_EQ(p.at(left, 250), white);       // left edge
    EXPECT_EQ(p.at(left + 50, 250), white);  // right edge
    EXPECT_EQ(p.at(left + 20, 246), expected[i]);
    EXPECT_EQ(p.at(left + 20, 245), white);  // the top at 260 - 15
    // The back edge of the top lies 7 rows above 245, at 238, so 237 is the first row free of the
    // bar.
    EXPECT_EQ(p.at(left + 20, 237), black);
    EXPECT_EQ(p.at(left + 25, 264), white);  // the tick under the centre
  }
  EXPECT_EQ(textMismatches(p, label("10", white, R, 90, 110)), 0);
  EXPECT_EQ(textMismatches(p, chartText("Legende: Fehler im Nom.Sg.: 1.Spalte usw.", 400)), 0);
}

TEST_F(StatisticsTest, SixBarsByPersonAre84PixelsWide) {
  auto& s = stats::practiceStats;
  s.conjWrong = 6;
  s.conjWrongByPerson = {1, 0, 2, 0, 0, 3};
  const Picture p = chart("0");
  // Heights are count * 150 / 6: 1 gives 25, 2 gives 50 and 3 gives 75.
  const int heights[6] = {25, 0, 50, 0, 0, 75};
  const int expected[6] = {red, green, black, 14, 11, 13};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // 500 / 6 is 83.3, taken up to 84, so the last bar ends at 100 + 6 * 84 = 604 and not at 600
    // as with two or ten bars.
    const int left = 100 + 84 * i;
    EXPECT_EQ(p.at(left, 260), white);
    EXPECT_EQ(p.at(left + 84, 260), white);
    EXPECT_EQ(p.at(left + 40, 260 - heights[i]), white);
    // A bar of height 0 is a line on the axis and has no inside to probe.
    if (heights[i] > 0) {
      EXPECT_EQ(p.at(left + 40, 259), expected[i]);
      EXPECT_EQ(p.at(left + 40, 259 - heights[i]), black);
    }
  }
  EXPECT_EQ(textMismatches(p, label("6", white, R, 90, 110)), 0);
  EXPECT_EQ(textMismatches(p, chartText("Legende: Fehler in der 1.Pers.Sg.: 1.Spalte usw.", 400)), 0);
}

TEST_F(StatisticsTest, AnErrorChartOfOnlyRightAnswersHasBarsOfHeightZeroOnAScaleOfZero) {
  // The right answers are there only to get a chart at all: with no declension practised the item
  // would show the no-data screen. The errors add up to 0, so the heights must come out as 0
  // although the scale has no range to divide by.
  stats::practiceStats.declRight = 4;
  const Picture p = chart("5");
  EXPECT_EQ(textMismatches(p, label("0", white, R, 90, 260)), 0);
  EXPECT_EQ(textMismatches(p, label("0", white, R, 90, 110)), 0);
  // Nothing filled above the axis: the bars are lines on it.
  EXPECT_EQ(p.count(red, 101, 100, 600, 259), 0);
  EXPECT_EQ(p.count(green, 101, 100, 600, 259), 0);
  EXPECT_EQ(p.at(200, 260), white);
  EXPECT_EQ(textMismatches(p, chartText("Legende: Fehler im Singular: rot, Fehler im Plural: grün"_cp, 400)), 0);
}

TEST_F(StatisticsTest, EachItemChartsItsOwnCounters) {
  // The counters are chosen so that the four charts differ in the total at the top of their scale:
  // 6, 3, 4 and 1. A chart that read another item's counters would show a wrong number.
  auto& s = stats::practiceStats;
  s.declWrong = 3;
  s.declRight = 3;
  s.declWrongSingular = 1;
  s.declWrongPlural = 2;
  s.conjWrong = 1;
  s.conjRight = 3;
  s.conjWrongSingular = 1;
  // Key, the total at the top of the scale, the first bar's top.
  const struct {
    const char* key;
    const char* total;
    int firstTop;
  } cases[] = {{"4", "6", 260 - 75}, {"5", "3", 260 - 50}, {"8", "4", 260 - 38}, {"9", "1", 260 - 150}};
  // The first bar is the wrong or the singular count over the total, times 150: 3 of 6 gives 75, 1
  // of 3 gives 50, 1 of 4 gives 37.5, expected as 38, and 1 of 1 the full 150.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const Picture p = chart(c.key);
    EXPECT_EQ(textMismatches(p, label(c.total, white, R, 90, 110)), 0);
    EXPECT_EQ(p.at(200, c.firstTop), white);
    EXPECT_EQ(p.at(200, c.firstTop + 1), red);
  }
}

TEST(BarFillColours, TheFirstThreeFollowTheFormulaAndTheRestAreDistinctBrightColours) {
  // Bars are numbered from 1. The first three colours fit 6 - 2 * i; for the fourth bar that would
  // be -2, which is no colour.
  EXPECT_EQ(stats::barFillColour(1), 4);
  EXPECT_EQ(stats::barFillColour(2), 2);
  EXPECT_EQ(stats::barFillColour(3), 0);
  // Starts with the first three colours and grows by each one checked, so every later colour is
  // compared with all those before it.
  std::vector<int> seen = {4, 2, 0};
  for (int i = 4; i <= 10; ++i) {
    const int c = stats::barFillColour(i);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), c), 0) << i;
    // Neither black, blue nor dark grey, and not the white of the outlines.
    EXPECT_TRUE(c != 0 && c != 1 && c != 8 && c != 15) << i;
    seen.push_back(c);
  }
}

}  // namespace
