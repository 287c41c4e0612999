// The form tables menu, its two lists and the declension and conjugation
// tables, read from the text cells and the video planes.
#include "formtables/form_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/scramble_key.h"
#include "formtables/form_tables_menu.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "support/graphics_fixture.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace {

using namespace testing_support;
using namespace testing_support::roles;
using platform::Font;
using platform::VideoMode;
// Short names for the tables of expected texts. C and M both mean centred, but C belongs to the
// horizontal and M to the vertical justification, and the two are different types.
constexpr auto H = platform::TextDirection::horizontal;
constexpr auto V = platform::TextDirection::vertical;
constexpr auto L = platform::HorizontalJustify::left;
constexpr auto C = platform::HorizontalJustify::centre;
constexpr auto B = platform::VerticalJustify::bottom;
constexpr auto M = platform::VerticalJustify::centre;

// Among the texts expected here, yellow belongs to the cells alone and light red to the message
// about a missing table. That is why counting the pixels of one colour can prove that no cell or
// no message was drawn.
constexpr int lightCyan = 11, red = 4, green = 2, yellow = 14, magenta = 5, cyan = 3, lightRed = 12;

// Reaches each table through the menu, as a user would, and reads the drawn picture afterwards.
// The helpers cell and remarkAt fill in what is the same for such texts in both kinds of table.
class FormTablesTest : public GraphicsTest {
 protected:
  // A table from the menu: list key, choice key, the picture at its wait, a
  // key to close it, and E to leave the menu.
  Picture table(std::string_view listKey, std::string_view choiceKey) {
    keys({listKey, choiceKey});
    const std::size_t shot = keepPicture();
    // The x closes the table and the e then leaves the menu; without the e the run would wait for
    // more input than the script has.
    keys({"x", "e"});
    const auto end = run(formtables::formTablesMenu);
    EXPECT_FALSE(end.inputExhausted);
    return picture(shot);
  }

  // The size is 7 in the declension tables and 6 in the conjugation tables. The point x, y is the
  // left bottom corner, so a cell shares its y with the label of its row.
  static DrawnText cell(std::string_view text, int size, int x, int y) {
    return {cp(text), yellow, Font::small, size, H, L, B, x, y};
  }
  // The remark runs vertically at the right edge. Its x is the middle of the text and depends on
  // the table, 579 for declensions and 619 for conjugations.
  static DrawnText remarkAt(int x) { return {cp("Ohne Gewähr!"), cyan, Font::gothic, 4, V, C, M, x, 276}; }

  // A lernen.lat of the given records (each its key and 25 cells "<key> n").
  void writeLearningFile(std::initializer_list<std::string_view> keys) {
    std::string bytes;
    for (std::string_view key : keys) {
      bytes += scrambled(cp(key)) + "\r\n";
      // A cell is the first byte of the key and its number, so "Präsens" gives P1 to P25. A key
      // must therefore begin with an ASCII character, as half of a two-byte character could not be
      // converted.
      for (int n = 1; n <= 25; ++n) bytes += scrambled(cp(std::string(key.substr(0, 1)) + std::to_string(n))) + "\r\n";
    }
    writeFile("lernen.lat", bytes);
  }
};

// Compares the complete text screens. The menu is drawn with '.' as its filler and both lists with
// ':', so the blank cells of a list carry another attribute than those of the menu.
TEST_F(FormTablesTest, TheMenuAndBothListsStandWhereTheyBelong) {
  const struct {
    // Empty for the menu itself; the list cases need the one digit that opens them.
    std::vector<std::string_view> keysBefore;  // to reach the screen
    std::string_view text, attributes;
  } cases[] = {
      {{},
       R"(
                              Formenbildung lernen

                           (1)  Deklinationen lernen

                           (2)  Konjugationen lernen

                           (e)  Lernen beenden

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
..............................tttttttttttttttttttt.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
.
.
.
.
.
.
.
.
.
.
.
.
.
.
.
.
)"},
      {{"1"},
       R"(
                     Welche Deklination wollen Sie lernen ?

                        (1)  o-Deklination

                        (2)  a-Deklination

                        (3)  konsonantische Deklination

                        (4)  i-Deklination

                        (5)  gemischte Deklination

                        (6)  u-Deklination

                        (7)  e-Deklination

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
:::::::::::::::::::::tttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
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
)"},
      {{"2"},
       R"(
                     Welche Verbformen wollen Sie lernen ?

                        (1)  Präsens

                        (2)  Imperfekt

                        (3)  Perfekt

                        (4)  Plusquamperfekt

                        (5)  Futur 1

                        (6)  Futur 2

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
:::::::::::::::::::::ttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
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
)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keysBefore.empty() ? "menu" : c.keysBefore[0]);
    for (auto k : c.keysBefore) key(k);
    const std::size_t shot = keepScreen();
    // A list cannot be left with E, so a table has to be chosen and closed first. That leads back
    // to the menu, not to the list, and the e below ends it.
    if (!c.keysBefore.empty()) keys({"1", "x"});
    key("e");
    run(formtables::formTablesMenu);
    expectScreen(keptScreen(shot), c.text, c.attributes, roleLegend());
  }
}

TEST_F(FormTablesTest, TheListsAcceptOnlyTheirDigitsAndShowTheirHelp) {
  writeTopicHelp({"formlern.hlp", "lerndekl.hlp", "lernverb.hlp"});
  key("F1");
  const std::size_t menuHelp = keepScreen();
  keys({"Esc", "Esc", "1"});
  // The mark is set while the declension list is on the screen. It survives only if the refused
  // keys redraw the list without clearing.
  markScreen(24);
  // 8 and 0 lie just outside the digits 1 to 7 of this list. If one of these keys were taken, the
  // following ones would go to another screen and the help topic checked below would differ.
  keys({"e", "8", "0", "Esc"});
  const std::size_t stillDeclensionList = keepScreen();
  key("F1");
  const std::size_t declensionHelp = keepScreen();
  // After the help is closed, 1 and x show and close a table and 2 opens the verb list. There 7
  // must be refused, although the declension list accepts it, because this list ends at 6.
  keys({"Esc", "Esc", "1", "x", "2", "e", "7"});
  const std::size_t stillVerbList = keepScreen();
  key("F1");
  const std::size_t verbHelp = keepScreen();
  keys({"Esc", "Esc", "1", "x", "e"});
  const auto end = run(formtables::formTablesMenu);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(helpTopicShown(menuHelp), "formlern.hlp");
  EXPECT_EQ(helpTopicShown(declensionHelp), "lerndekl.hlp");
  EXPECT_EQ(helpTopicShown(verbHelp), "lernverb.hlp");
  // E and other keys only draw the list again, over the screen as it was.
  EXPECT_EQ(keptText(stillDeclensionList, 22, 1, 38), "Welche Deklination wollen Sie lernen ?");
  EXPECT_EQ(keptText(stillDeclensionList, 1, 24, 5), "MARKE");
  EXPECT_EQ(keptText(stillVerbList, 22, 1, 37), "Welche Verbformen wollen Sie lernen ?");
  // The tables switched to graphics in between, and the menu has to end back in text mode.
  EXPECT_EQ(platform::machine().mode, VideoMode::text);
}

// The rows are 79 pixels apart, from 118 to 434, and the singular and plural cells begin at 183
// and 396. Label and cell of a case share the same y.
TEST_F(FormTablesTest, TheODeclensionTableShowsEveryTextAtItsPlace) {
  const Picture p = table("1", "1");
  EXPECT_EQ(p.mode, VideoMode::graphics);
  EXPECT_TRUE(p.shown);
  const std::vector<DrawnText> texts = {
      {"  o-Deklination  ", lightCyan, Font::sansSerif, 3, H, C, M, 319, 15},
      {"Singular", red, Font::sansSerif, 3, H, C, M, 213, 55},
      {"Plural", red, Font::sansSerif, 3, H, C, M, 426, 55},
      {"Nominativ", green, Font::small, 7, H, L, B, 10, 118},
      {"Genitiv", green, Font::small, 7, H, L, B, 10, 197},
      {"Dativ", green, Font::small, 7, H, L, B, 10, 276},
      {"Akkussativ", green, Font::small, 7, H, L, B, 10, 355},
      {"Ablativ", green, Font::small, 7, H, L, B, 10, 434},
      cell("dominus", 7, 183, 118),
      cell("domini", 7, 183, 197),
      cell("domino", 7, 183, 276),
      cell("dominum", 7, 183, 355),
      cell("domino", 7, 183, 434),
      cell("domini", 7, 396, 118),
      cell("dominorum", 7, 396, 197),
      cell("dominis", 7, 396, 276),
      cell("dominos", 7, 396, 355),
      cell("dominis", 7, 396, 434),
      remarkAt(579),
  };
  for (const DrawnText& t : texts) {
    SCOPED_TRACE(t.text);
    EXPECT_EQ(textMismatches(p, t), 0);
  }
}

// The headings are shortened compared with the list, which says "konsonantische" and "gemischte".
// The cells at opposite ends of the table show that the matching record is still the one found.
TEST_F(FormTablesTest, ChoicesThreeAndFiveShowTheirHeadingsWithTheirRecords) {
  const Picture consonant = table("1", "3");
  EXPECT_EQ(textMismatches(consonant, {"kons. Deklination", lightCyan, Font::sansSerif, 3, H, C, M, 319, 15}), 0);
  EXPECT_EQ(textMismatches(consonant, cell("labor", 7, 183, 118)), 0);
  EXPECT_EQ(textMismatches(consonant, cell("laboribus", 7, 396, 434)), 0);
  const Picture mixed = table("1", "5");
  EXPECT_EQ(textMismatches(mixed, {" gem.Deklination ", lightCyan, Font::sansSerif, 3, H, C, M, 319, 15}), 0);
  EXPECT_EQ(textMismatches(mixed, cell("urbs", 7, 183, 118)), 0);
  EXPECT_EQ(textMismatches(mixed, cell("urbium", 7, 396, 197)), 0);
}

// Cells begin at 182 and 288 for the indicative and at 384 and 490 for the subjunctive. Active
// rows are 68 pixels apart, and the passive block starts 78 below the last of them, at 330. The
// heading is anchored at the left edge, so its leading blanks are what moves it to the right.
TEST_F(FormTablesTest, TheFutureTableShowsItsFormsAndDashesForTheMissingSubjunctive) {
  const Picture p = table("2", "5");
  const std::vector<DrawnText> texts = {
      {"     Futur 1     ", lightCyan, Font::sansSerif, 3, H, L, M, 0, 15},
      {"Indikativ", magenta, Font::sansSerif, 3, H, C, M, 287, 40},
      {"Konjunktiv", magenta, Font::sansSerif, 3, H, C, M, 488, 40},
      {"Singular", red, Font::sansSerif, 3, H, C, M, 232, 65},
      {"Plural", red, Font::sansSerif, 3, H, C, M, 328, 65},
      {"Singular", red, Font::sansSerif, 3, H, C, M, 434, 65},
      {"Plural", red, Font::sansSerif, 3, H, C, M, 530, 65},
      {"1.Person Aktiv", green, Font::small, 7, H, L, B, 0, 116},
      {"2.Person Aktiv", green, Font::small, 7, H, L, B, 0, 184},
      {"3.Person Aktiv", green, Font::small, 7, H, L, B, 0, 252},
      {"1.Person Passiv", green, Font::small, 7, H, L, B, 0, 330},
      {"2.Person Passiv", green, Font::small, 7, H, L, B, 0, 398},
      {"3.Person Passiv", green, Font::small, 7, H, L, B, 0, 466},
      cell("laudabo", 6, 182, 116),
      cell("laudabis", 6, 182, 184),
      cell("laudabit", 6, 182, 252),
      cell("laudabimus", 6, 288, 116),
      cell("laudabunt", 6, 288, 252),
      cell("laudabor", 6, 182, 330),
      cell("laudabitur", 6, 182, 466),
      cell("laudabimur", 6, 288, 330),
      cell("laudabuntur", 6, 288, 466),
      remarkAt(619),
  };
  for (const DrawnText& t : texts) {
    SCOPED_TRACE(t.text);
    EXPECT_EQ(textMismatches(p, t), 0);
  }
  // The future has no subjunctive, so all twelve cells of its two columns, two by six rows, hold a
  // dash and are not left empty.
  for (const int x : {384, 490}) {
    for (const int y : {116, 184, 252, 330, 398, 466}) {
      // Puts both coordinates into one number for the failure message: 384 and 116 become 384116.
      SCOPED_TRACE(x * 1000 + y);
      EXPECT_EQ(textMismatches(p, cell("-", 6, x, y)), 0);
    }
  }
}

// Takes one cell from each of the four columns. The passive forms consist of two words, so the
// blank between them must not split a cell into two.
TEST_F(FormTablesTest, APerfectCellOfTwoWordsStandsInItsColumn) {
  const Picture p = table("2", "3");
  EXPECT_EQ(textMismatches(p, cell("laudatus sum", 6, 182, 330)), 0);
  EXPECT_EQ(textMismatches(p, cell("laudati sunt", 6, 288, 466)), 0);
  EXPECT_EQ(textMismatches(p, cell("laudaverim", 6, 384, 116)), 0);
  EXPECT_EQ(textMismatches(p, cell("laudati sint", 6, 490, 466)), 0);
}

// The file holds two records only, and the e-declension asked for is not among them. Heading,
// labels and remark are drawn all the same; only the cells give way to the message.
TEST_F(FormTablesTest, ARecordMissingFromTheFileGivesAnEmptyTableWithAMessage) {
  writeLearningFile({"o-Deklination", "Präsens"});
  const Picture missing = table("1", "7");
  EXPECT_EQ(textMismatches(missing, {"  e-Deklination  ", lightCyan, Font::sansSerif, 3, H, C, M, 319, 15}), 0);
  EXPECT_EQ(textMismatches(missing, {"Ablativ", green, Font::small, 7, H, L, B, 10, 434}), 0);
  EXPECT_EQ(
      textMismatches(missing, {"Diese Tabelle fehlt in lernen.lat.", lightRed, Font::triplex, 2, H, C, M, 319, 239}),
      0);
  // The remark keeps its place even when there is nothing in the table for it to refer to.
  EXPECT_EQ(textMismatches(missing, remarkAt(579)), 0);
  // No cells: not those of the file's last record either.
  EXPECT_EQ(missing.count(yellow, 0, 0, 639, 479), 0);
  // A record that is there is still shown.
  const Picture present = table("2", "1");
  // The first cell of the second record, found although another record comes before it in the
  // file.
  EXPECT_EQ(textMismatches(present, cell("P1", 6, 182, 116)), 0);
  EXPECT_EQ(present.count(lightRed, 0, 0, 639, 479), 0);
}

// With no record at all the outcome must be the same as for a single missing one: the message and
// not one yellow pixel.
TEST_F(FormTablesTest, AnEmptyLearningFileGivesEmptyTables) {
  writeFile("lernen.lat", "");
  const Picture p = table("2", "6");
  EXPECT_EQ(p.count(yellow, 0, 0, 639, 479), 0);
  EXPECT_EQ(textMismatches(p, {"Diese Tabelle fehlt in lernen.lat.", lightRed, Font::triplex, 2, H, C, M, 319, 239}),
            0);
}

// The closing keys are ones the text screens react to: F1 opens the help and e leaves the menu. If
// such a key were passed on, the menu would not be found waiting as expected.
TEST_F(FormTablesTest, ATableIsShownWhenCompleteAndAnyKeyClosesItWithoutReachingTheMenu) {
  for (const char* closing : {"F1", "Esc", "e"}) {
    SCOPED_TRACE(closing);
    keys({"2", "1", closing});
    const std::size_t menu = keepScreen();
    key("e");
    const auto end = run(formtables::formTablesMenu);
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(keptText(menu, 31, 1, 20), "Formenbildung lernen");
  }
  // The three runs above share one display log, so it is examined once after the loop. Entries in
  // text mode come from the menus and are left out.
  std::vector<platform::headless::DisplayState> graphics;
  for (const auto& shown : script().displayLog()) {
    if (shown.mode == VideoMode::graphics) graphics.push_back(shown);
  }
  ASSERT_EQ(graphics.size(), 6u);  // three tables, each dark, then on at once
  for (std::size_t i = 0; i < graphics.size(); i += 2) {
    EXPECT_FALSE(graphics[i].screenEnabled);
    EXPECT_TRUE(graphics[i + 1].screenEnabled);
    // Equal times mean that nothing waits between the two states: the table is drawn while the
    // screen is dark and becomes visible in one step.
    EXPECT_EQ(graphics[i].timeMs, graphics[i + 1].timeMs);
  }
}

// Measures the texts of each record in the real file, without drawing a table. It fails if a
// longer form is put into the file, or a column is moved, so that a cell would run into its
// neighbour.
TEST_F(FormTablesTest, EveryCellOfTheDeliveredFileFitsItsColumn) {
  platform::initGraph();
  platform::TextFile file;
  file.openRead("lernen.lat");
  int records = 0;
  // The end of the file is tested only between records, so the file must consist of whole records.
  // A stray line at the end would be read as one more and upset the count below.
  while (!file.eof()) {
    formtables::LearningRecord record;
    for (std::string& line : record.lines) line = ui::readScrambledLine(file, formats::scrambleKey);
    // The record is read straight from the file and not looked up by its key, so the flag is set
    // by hand before the cells are asked for.
    record.found = true;
    ++records;
    const std::string& key = record.lines[0];
    SCOPED_TRACE(platform::cp437::toUtf8(key));
    // The two kinds of table differ in labels, columns and remark, and the end of the key decides
    // which set applies.
    const bool declension = key.ends_with("-Deklination");
    const std::string heading = key;
    std::vector<ui::GraphicsText> texts =
        declension ? formtables::declensionLabels(heading) : formtables::conjugationLabels(heading);
    const auto cells = declension ? formtables::declensionCells(record) : formtables::conjugationCells(record);
    const ui::GraphicsText remark = declension ? formtables::declensionRemark() : formtables::conjugationRemark();
    // The column to the right of each cell's column begins at its x; the
    // last column ends before the remark.
    const std::vector<int> columns = declension ? std::vector<int>{183, 396} : std::vector<int>{182, 288, 384, 490};
    // The remark is centred on its x, so its left edge has to be measured; the x itself would
    // allow a cell to reach into the text.
    const int remarkLeft = [&] {
      const DrawnText r{std::string(remark.text), remark.colour,   remark.font, remark.size, remark.direction,
                        remark.horizontal,        remark.vertical, remark.x,    remark.y};
      return boxOf(r).left;
    }();
    for (const ui::GraphicsText& c : cells) {
      SCOPED_TRACE(platform::cp437::toUtf8(c.text));
      EXPECT_FALSE(c.text.empty());
      const DrawnText t{std::string(c.text), c.colour, c.font, c.size, c.direction, c.horizontal, c.vertical, c.x, c.y};
      const platform::TextBox box = boxOf(t);
      const auto column = std::find(columns.begin(), columns.end(), c.x);
      // Checked before the line below steps on from the column found; an x that belongs to no
      // column would otherwise lead past the end of the list.
      ASSERT_NE(column, columns.end());
      // A cell beginning at 183 must end before 396, and one beginning at 396 before the remark.
      const int limit = column + 1 == columns.end() ? remarkLeft : *(column + 1);
      EXPECT_LT(box.right, limit);
      EXPECT_GE(box.top, 0);
      EXPECT_LE(box.bottom, 479);
    }
    // Nothing overlaps: labels, cells and the remark.
    texts.insert(texts.end(), cells.begin(), cells.end());
    // From here on the list holds everything that stands on a finished table, so the check below
    // covers each pair of texts.
    texts.push_back(remark);
    std::vector<platform::TextBox> boxes;
    for (const ui::GraphicsText& g : texts) {
      boxes.push_back(
          boxOf({std::string(g.text), g.colour, g.font, g.size, g.direction, g.horizontal, g.vertical, g.x, g.y}));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].left, 0);
      EXPECT_LE(boxes[i].right, 639);
      // Starting at i + 1 takes each pair once and never compares a text with itself.
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // Two boxes are apart if a gap lies between them in either direction. The edges belong to
        // the boxes: a right edge of 287 and a left edge of 288 pass, but two edges at 288 do not.
        const bool apart = boxes[i].right < boxes[j].left || boxes[j].right < boxes[i].left ||
                           boxes[i].bottom < boxes[j].top || boxes[j].bottom < boxes[i].top;
        EXPECT_TRUE(apart) << platform::cp437::toUtf8(texts[i].text) << " / " << platform::cp437::toUtf8(texts[j].text);
      }
    }
  }
  // One record for each of the seven declensions and six tenses offered by the two lists.
  EXPECT_EQ(records, 13);
}

// The message takes the place of the cells, so only the labels can be in its way. One heading for
// each layout is enough, because the message has the same position in both.
TEST_F(FormTablesTest, TheMissingRecordMessageLeavesTheLabelsFree) {
  platform::initGraph();
  const ui::GraphicsText m = formtables::missingRecordMessage();
  const platform::TextBox message =
      boxOf({std::string(m.text), m.colour, m.font, m.size, m.direction, m.horizontal, m.vertical, m.x, m.y});
  for (const auto& labels :
       {formtables::declensionLabels("  o-Deklination  "), formtables::conjugationLabels(" Plusquamperfekt ")}) {
    for (const ui::GraphicsText& g : labels) {
      const platform::TextBox b =
          boxOf({std::string(g.text), g.colour, g.font, g.size, g.direction, g.horizontal, g.vertical, g.x, g.y});
      // The same strict test as for the finished tables: touching by a single pixel in both
      // directions already counts as an overlap.
      const bool apart =
          b.right < message.left || message.right < b.left || b.bottom < message.top || message.bottom < b.top;
      EXPECT_TRUE(apart) << platform::cp437::toUtf8(g.text);
    }
  }
}

}  // namespace
