// Every graphics screen as a terminal without pixel graphics shows it: the
// graphics drawn as text from what the graphics operations recorded, read
// from the cells at their rows and columns.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "formtables/form_tables.h"
#include "formtables/form_tables_menu.h"
#include "internal/graphics_as_text.h"
#include "platform/cp437.h"
#include "screens/credits_screens.h"
#include "screens/startup_screens.h"
#include "stats/practice_stats.h"
#include "stats/statistics_menu.h"
#include "support/screen_grid.h"
#include "support/trainer_fixture.h"
#include "vocabulary/dictionary_choice.h"

namespace {

using namespace testing_support;

constexpr int green = 2, red = 4, cyan = 3, lightCyan = 11, yellow = 14, lightRed = 12;

// The colours of a form table drawn as text, each on black; the cells
// without text are grey blanks.
const AttributeLegend tableLegend = {{' ', attr(7, 0)},     {'h', attr(lightCyan, 0)}, {'n', attr(red, 0)},
                                     {'g', attr(green, 0)}, {'f', attr(yellow, 0)},    {'c', attr(cyan, 0)}};

class GraphicsScreensAsTextTest : public TrainerTest {
 protected:
  // The graphics screen as text at the next wait for a key.
  std::size_t keepText() {
    const std::size_t index = shown_.size();
    shown_.emplace_back();
    script().addAction([this, index] {
      const platform::Machine& m = platform::machine();
      EXPECT_EQ(m.mode, platform::VideoMode::graphics);
      shown_[index] = platform::graphicsAsTextCells(m);
    });
    return index;
  }

  // Row 1 to 25 of a kept screen, UTF-8, trailing blanks removed.
  std::string row(std::size_t shot, int row) const {
    std::string bytes;
    for (int c = 0; c < platform::screenColumns; ++c) {
      bytes += static_cast<char>(shown_.at(shot)[static_cast<std::size_t>((row - 1) * platform::screenColumns + c)].ch);
    }
    std::string text = platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  std::string screenOf(std::size_t shot) const {
    std::string all;
    for (int r = 1; r <= platform::screenRows; ++r) all += row(shot, r) + "\n";
    return all;
  }
  const platform::Cell& cellAt(std::size_t shot, int column, int row) const {
    return shown_.at(shot)[static_cast<std::size_t>((row - 1) * platform::screenColumns + column - 1)];
  }
  // The 1-based column where a text starts in a row, 0 when it is not there.
  int columnOf(std::size_t shot, int r, std::string_view utf8) const {
    const std::string line = row(shot, r);
    const auto at = line.find(utf8);
    if (at == std::string::npos) return 0;
    // Columns count characters, not bytes.
    return static_cast<int>(
               platform::cp437::fromUtf8(line.substr(0, at), platform::cp437::ControlMode::asGlyph)->size()) +
           1;
  }
  // The rows (1-based) that hold a text.
  std::vector<int> rowsWith(std::size_t shot, std::string_view utf8) const {
    std::vector<int> rows;
    for (int r = 1; r <= platform::screenRows; ++r) {
      if (row(shot, r).find(utf8) != std::string::npos) rows.push_back(r);
    }
    return rows;
  }
  // Half cells of a colour in a cell: a full block is two, a half block
  // (in front or behind) one.
  static int halvesOf(const platform::Cell& c, int colour) {
    const int front = c.attr & 15, back = (c.attr >> 4) & 7;
    if (c.ch == 0xDB) return front == colour ? 2 : 0;
    if (c.ch == 0xDF || c.ch == 0xDC) return (front == colour) + (back == colour && colour < 8);
    return 0;
  }
  int halves(std::size_t shot, int colour) const {
    int n = 0;
    for (const platform::Cell& c : shown_.at(shot)) n += halvesOf(c, colour);
    return n;
  }
  // The height of a bar in half cells: its colour in one column.
  int barHeight(std::size_t shot, int column, int colour) const {
    int n = 0;
    for (int r = 1; r <= platform::screenRows; ++r) n += halvesOf(cellAt(shot, column, r), colour);
    return n;
  }
  // The characters of a column from a row down, UTF-8.
  std::string down(std::size_t shot, int column, int fromRow, int length) const {
    std::string bytes;
    for (int r = fromRow; r < fromRow + length && r <= platform::screenRows; ++r) {
      bytes += static_cast<char>(cellAt(shot, column, r).ch);
    }
    return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
  }

  // A text that must stand in a row at a column, in a colour.
  struct Placed {
    std::string_view text;  // UTF-8
    int row;
    int column;
    int colour;
  };
  void expectPlaced(std::size_t shot, const std::vector<Placed>& texts) const {
    for (const Placed& p : texts) {
      SCOPED_TRACE(std::string(p.text));
      EXPECT_EQ(columnOf(shot, p.row, p.text), p.column) << "row " << p.row << ": " << row(shot, p.row);
      // Blanks draw nothing: the colour is that of the first letter.
      const std::size_t blanks = p.text.find_first_not_of(' ');
      EXPECT_EQ(cellAt(shot, p.column + static_cast<int>(blanks), p.row).attr & 15, p.colour);
    }
  }

  std::vector<platform::TextCells> shown_;
};

// The declension table: the heading, the column heads, each case with its
// two forms in one row, the forms in two columns, the remark down the right.
TEST_F(GraphicsScreensAsTextTest, TheDeclensionTableReadsAsTextRowByRow) {
  keys({"1", "1"});
  const std::size_t shot = keepText();
  keys({"x", "e"});
  run(formtables::formTablesMenu);
  platform::headless::Snapshot screen;
  screen.cells = shown_.at(shot);
  expectScreen(screen, R"(
                                  o-Deklination

                       Singular                   Plural


 Nominativ             dominus                    domini


                                                                        O
 Genitiv               domini                     dominorum             h
                                                                        n
                                                                        e

 Dativ                 domino                     dominis               G
                                                                        e
                                                                        w
                                                                        ä
 Akkussativ            dominum                    dominos               h
                                                                        r
                                                                        !


 Ablativ               domino                     dominis
)",
               R"(
                                  hhhhhhhhhhhhh 
 
                       nnnnnnnn                   nnnnnn 
 
 
 ggggggggg             fffffff                    ffffff 
 
 
                                                                        c 
 ggggggg               ffffff                     fffffffff             c 
                                                                        c 
                                                                        c 
 
 ggggg                 ffffff                     fffffff               c 
                                                                        c 
                                                                        c 
                                                                        c 
 gggggggggg            fffffff                    fffffff               c 
                                                                        c 
                                                                        c 
 
 
 ggggggg               ffffff                     fffffff 
 
 
)",
               tableLegend);
}

// The conjugation table with the longest forms: every form whole, the four
// columns aligned and apart, each person in its row.
TEST_F(GraphicsScreensAsTextTest, TheConjugationTableKeepsEveryFormWholeAndItsColumnsApart) {
  keys({"2", "4"});
  const std::size_t shot = keepText();
  keys({"x", "e"});
  run(formtables::formTablesMenu);
  SCOPED_TRACE(screenOf(shot));
  expectPlaced(shot, {{" Plusquamperfekt", 1, 1, lightCyan}});
  EXPECT_EQ(rowsWith(shot, "Indikativ"), rowsWith(shot, "Konjunktiv"));
  ASSERT_EQ(rowsWith(shot, "Indikativ").size(), 1u);
  EXPECT_LT(rowsWith(shot, "Indikativ")[0], rowsWith(shot, "Singular")[0]);
  const struct {
    std::string_view person;
    std::string_view forms[4];  // indicative singular and plural, subjunctive singular and plural
  } persons[] = {
      {"1.Person Aktiv", {"laudaveram", "laudaveramus", "laudavissem", "laudavissemus"}},
      {"2.Person Aktiv", {"laudaveras", "laudaveratis", "laudavisses", "laudavissetis"}},
      {"3.Person Aktiv", {"laudaverat", "laudaverant", "laudavisset", "laudavissent"}},
      {"1.Person Passiv", {"laudatus eram", "laudati eramus", "laudatus essem", "laudati essemus"}},
      {"2.Person Passiv", {"laudatus eras", "laudati eratis", "laudatus esses", "laudati essetis"}},
      {"3.Person Passiv", {"laudatus erat", "laudati erant", "laudatus esset", "laudati essent"}},
  };
  std::vector<int> columns;
  int previousRow = rowsWith(shot, "Singular").at(0);
  for (const auto& p : persons) {
    SCOPED_TRACE(std::string(p.person));
    const std::vector<int> rows = rowsWith(shot, p.person);
    ASSERT_EQ(rows.size(), 1u);
    const int r = rows[0];
    EXPECT_GT(r, previousRow);
    previousRow = r;
    EXPECT_EQ(columnOf(shot, r, p.person), 1);
    std::vector<int> at;
    int end = static_cast<int>(p.person.size());
    for (std::string_view form : p.forms) {
      const int c = columnOf(shot, r, std::string(" ") + std::string(form));
      ASSERT_GT(c, 0) << form << " after a blank: " << row(shot, r);
      const int after = c + 1 + static_cast<int>(form.size());
      if (after <= platform::screenColumns) {
        EXPECT_EQ(cellAt(shot, after, r).ch, ' ') << form << " whole";
      }
      EXPECT_GT(c + 1, end + 1) << form << " after the text before it";
      EXPECT_EQ(cellAt(shot, c + 1, r).attr & 15, yellow);
      end = c + static_cast<int>(form.size());
      at.push_back(c + 1);
    }
    if (columns.empty()) columns = at;
    EXPECT_EQ(at, columns) << "the columns of every row start in the same cells";
  }
}

// The charts: the pie's slices in their colours and proportions with their
// labels, the bars' heights in proportion on their axis with its numbers, the
// errors by form as ten bars, and the titles and legends, all as text.
TEST_F(GraphicsScreensAsTextTest, TheChartsShowTheirNumbersAsTextAndTheirProportionsInBlocks) {
  stats::practiceStats.vocabWrong = 7;
  stats::practiceStats.vocabRight = 13;
  stats::practiceStats.declWrong = 9;
  stats::practiceStats.declRight = 30;
  stats::practiceStats.declWrongByForm = {3, 1, 0, 2, 5, 0, 4, 1, 1, 2};
  key("1");
  const std::size_t pie = keepText();
  keys({"x", "2"});
  const std::size_t bars = keepText();
  keys({"x", "6"});
  const std::size_t errors = keepText();
  keys({"x", "e"});
  run(stats::statisticsMenu);

  {
    SCOPED_TRACE(screenOf(pie));
    expectPlaced(pie,
                 {{"Statistik für Vokabellernen", 2, 28, green}, {"Legende: falsch=rot, richtig=grün", 21, 25, green}});
    // 7 of 20 wrong: 35 % red, 65 % green, each label in its slice's colour.
    ASSERT_EQ(rowsWith(pie, " 35%").size(), 1u);
    ASSERT_EQ(rowsWith(pie, " 65%").size(), 1u);
    const int r35 = rowsWith(pie, " 35%")[0], r65 = rowsWith(pie, " 65%")[0];
    EXPECT_EQ(cellAt(pie, columnOf(pie, r35, "35%"), r35).attr & 15, red);
    EXPECT_EQ(cellAt(pie, columnOf(pie, r65, "65%"), r65).attr & 15, green);
    EXPECT_LT(r35, r65) << "the red slice's middle is above the centre, the green's below";
    const double redShare = static_cast<double>(halves(pie, red)) / (halves(pie, red) + halves(pie, green));
    EXPECT_NEAR(redShare, 0.35, 0.04);
    EXPECT_GT(halves(pie, red) + halves(pie, green), 600) << "a disc of about 38 by 16 cells";
  }
  {
    SCOPED_TRACE(screenOf(bars));
    // The scale: 0 at the axis, the total at its top, right before the axis.
    expectPlaced(bars, {{"20", 6, 10, 15}, {"0", 14, 11, 15}});
    EXPECT_TRUE(row(bars, 14).starts_with("          0─┴─────")) << "the axis and its tick in box characters";
    const int wrong = barHeight(bars, 20, red), right = barHeight(bars, 60, green);
    EXPECT_EQ(wrong, 5) << "7 of 20 of 15.6 half rows";
    EXPECT_EQ(right, 10) << "13 of 20";
    expectPlaced(bars, {{"Legende: falsch=rot, richtig=grün", 21, 25, green}});
  }
  {
    SCOPED_TRACE(screenOf(errors));
    expectPlaced(errors, {{"19", 6, 10, 15}, {"Legende: Fehler im Nom.Sg.: 1.Spalte usw.", 21, 21, green}});
    // Ten bars of 50 pixels from x 100, in the colours of their places.
    const int counts[] = {3, 1, 0, 2, 5, 0, 4, 1, 1, 2};
    const int colours[] = {4, 2, 0, 14, 11, 13, 10, 12, 9, 7};
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(i + 1);
      const int column = 1 + (100 + 50 * i + 25) / 8;
      if (colours[i] == 0) continue;  // a black bar: only its outline shows
      const int expected =
          counts[i] == 0 ? 0 : std::max(1, static_cast<int>(std::lround(counts[i] * 150.0 / 19 / 9.6)));
      EXPECT_NEAR(barHeight(errors, column, colours[i]), expected, 1);
    }
  }
}

// The messages of graphics screens: no data yet, a dictionary not found.
TEST_F(GraphicsScreensAsTextTest, TheGraphicsMessagesReadAsTextLines) {
  key("1");
  const std::size_t noData = keepText();
  keys({"x", "e"});
  run(stats::statisticsMenu);
  keepText();
  key("x");
  run(vocabulary::showDictionaryMissing);
  const std::size_t missing = shown_.size() - 1;
  SCOPED_TRACE(screenOf(noData) + screenOf(missing));
  expectPlaced(noData, {{"    Sie haben noch gar nicht geübt,", 6, 1, yellow},
                        {"ergo sind auch KEINE DATEN vorhanden!", 11, 1, yellow}});
  expectPlaced(missing, {{" Ich könnte das Wörterbuch nicht finden,", 6, 1, yellow},
                         {" Sie haben wahrscheinlich einen falschen", 11, 1, yellow},
                         {" Namen eingebenen oder Daten gelöscht!", 16, 1, yellow}});
}

// The credits, rolled in, while they wait for the key: every line at the
// place the roll gives it, the vertical line down its column.
TEST_F(GraphicsScreensAsTextTest, TheCreditsReadAsTextWhereTheRollLeavesThem) {
  keepText();
  key("x");
  run(screens::showCredits);
  const std::size_t shot = 0;
  SCOPED_TRACE(screenOf(shot));
  expectPlaced(shot, {{"Eine Gemeinschaftsproduktion von", 1, 25, 10},
                      {"Chefprogrammierer . .", 4, 16, 12},
                      {"Systeminfo . . . . . . .", 6, 16, 12},
                      {"Assembler . . . . . . . .", 9, 16, 12}});
  for (int r : {4, 6, 9}) EXPECT_GT(columnOf(shot, r, "Das Linguatrix-Team"), 40);
  EXPECT_EQ(down(shot, 10, 1, 25), "Orbis-Software-Developmen")
      << "the rows of the screen hold all but its last letter";
}

// Which screens are drawn as text: every one but the two pictures, the
// title picture and the presentation's lettering.
TEST_F(GraphicsScreensAsTextTest, OnlyTheTitlePictureAndThePresentationStayPictures) {
  std::vector<bool> pictures;
  auto keepKind = [&] { script().addAction([&] { pictures.push_back(platform::machine().drawing.picture); }); };
  const std::vector<std::function<void()>> shown = {screens::showTitlePicture, screens::showPresentation,
                                                    screens::showCredits, screens::showThanks,
                                                    vocabulary::showDictionaryMissing};
  for (const auto& screen : shown) {
    keepKind();
    key("x");
    run(screen);
  }
  EXPECT_EQ(pictures, (std::vector<bool>{true, true, false, false, false}));
}

}  // namespace
