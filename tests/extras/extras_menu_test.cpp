/*
 * Runs the extras menu with queued keys and checks how it is drawn, which screen each key opens
 * and when the screen is cleared. The fixture supplies a help topic and one entry in each of the
 * two lexicons, enough for the four proverb searches and the two curse word searches to find
 * something. A mark put on row 24, which the menu leaves empty, tells clearing from drawing over:
 * it is gone after a return from an item and still there after a key that has no item. In each
 * test e or E must come last, since it is what ends the menu.
 */
#include "extras/extras_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "internal/machine.h"
#include "support/trainer_fixture.h"

namespace {

using namespace testing_support::roles;
using testing_support::scrambled;

class ExtrasMenuTest : public testing_support::TrainerTest {
 protected:
  void SetUp() override {
    TrainerTest::SetUp();
    writeTopicHelp({"extras.hlp"});
    // One proverb takes five lines: the Latin text, two translations, the author and the source.
    // The searches 7, 8, 9 and 0 below each find their word in this single record.
    writeFile("sprichwo.rte", scrambled("Carpe diem.") + "\r\n" + scrambled("Nutze den Tag!") + "\r\n" +
                                  scrambled(testing_support::cp("Pflücke den Tag!")) + "\r\n" + scrambled("Horaz") +
                                  "\r\n" + scrambled("Carmina 1,11,8") + "\r\n");
    writeFile("schimpf.lat",
              scrambled("furcifer") + "\r\n" + scrambled("Galgenstrick") + "\r\n" + scrambled("Schurke") + "\r\n");
  }
};

// The eleven items stand on every second row from 3 to 23 (3 + 2 * 10 = 23), between the title on
// row 1 and the prompt.
TEST_F(ExtrasMenuTest, DrawsTitleElevenItemsAndThePromptOnRow25) {
  const std::size_t shot = keepScreen();
  key("e");
  const auto end = run(extras::extrasMenu);
  EXPECT_FALSE(end.inputExhausted);
  testing_support::expectScreen(keptScreen(shot), R"(
                                     Extras

                        (1)  Programmierer

                        (2)  Danksagungen

                        (3)  Römische Zahl umwandeln

                        (4)  Dezimalzahl umwandeln

                        (5)  Lat. Schimpfwort suchen

                        (6)  Deutsch. Schimpfwort suchen

                        (7)  Lat. Sprichwort suchen

                        (8)  Deutsch. Sprichwort suchen

                        (9)  Sprichw.eines Autors suchen

                        (0)  Sprichw.einer Quelle suchen

                        (e)  Extras beenden

                          Bitte wählen! (Hilfe mit F1)
)",
                                R"(
.....................................tttttt.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)",
                                testing_support::roleLegend());
  // Looked at after the run: the cursor is still hidden once the menu has been left.
  EXPECT_FALSE(platform::machine().cursorShape.visible());
}

TEST_F(ExtrasMenuTest, EachKeyOpensItsScreenAndTheMenuIsClearedAfterwards) {
  // One menu key with the input that takes the program into its screen and out again. The lines
  // come before the keys, because the searches and conversions first ask for a text.
  struct Case {
    const char* key;
    std::vector<const char*> lines;  // typed on the screen
    std::vector<const char*> keys;   // pressed after the lines
    std::string row1;                // row 1 of the screen, empty for graphics
  };
  // How a screen is left differs: 1 and 2 are left with a plain key, 3 and 4 with an n after the
  // conversion, the searches and the help with Return.
  const Case cases[] = {
      {"1", {}, {"x"}, ""},
      {"2", {}, {"x"}, ""},
      {"3", {"XIX"}, {"n"}, "Römische Zahlen in Dezimalzahlen umwandeln"},
      {"4", {"19"}, {"n"}, "Dezimalzahlen in Römische Zahlen umwandeln"},
      {"5", {"furc"}, {"Enter"}, "Lateinisches Schimpfwort im Lexikon suchen"},
      {"6", {"schurke"}, {"Enter"}, "Deutsches Schimpfwort im Lexikon suchen"},
      {"7", {"diem"}, {"Enter"}, "Lateinisches Sprichwort im Lexikon suchen"},
      {"8", {"tag"}, {"Enter"}, "Deutsches Sprichwort im Lexikon suchen"},
      {"9", {"horaz"}, {"Enter"}, "Alle Sprichworte eines Autors suchen"},
      {"0", {"carmina"}, {"Enter"}, "Alle Sprichworte einer Quelle suchen"},
      {"F1", {}, {"Enter"}, "                            Linguatrix 1.0 Helpline"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    restart();
    key(c.key);
    for (const char* typed : c.lines) line(typed);
    std::size_t shot = 0;
    for (const char* k : c.keys) {
      shot = keepScreen();
      // Queued after the shot and before the key that leaves the screen, so the mark is not in the
      // shot but would still be on row 24 if the menu were drawn without clearing.
      markScreen(24);  // on the screen of the item, before its last key
      key(k);
    }
    const std::size_t menu = keepScreen();
    key("e");
    const auto end = run(extras::extrasMenu);
    // An ASSERT, because a pass that ran out of keys may lack the shots that are read next.
    ASSERT_FALSE(end.inputExhausted);
    // A graphics screen has no text row to compare, so an empty row1 selects the check of the
    // video mode instead.
    if (c.row1.empty()) {
      EXPECT_EQ(script().snapshots().at(1).mode, platform::VideoMode::graphics);
    } else {
      EXPECT_EQ(keptRow(shot, 1), c.row1);
    }
    EXPECT_EQ(keptRow(menu, 24), "");  // cleared before the menu was drawn again
    EXPECT_EQ(keptText(menu, 38, 1, 6), "Extras");
  }
}

TEST_F(ExtrasMenuTest, F1ShowsTheExtrasHelp) {
  key("F1");
  const std::size_t help = keepScreen();
  // Return leaves the help, and the e after it leaves the menu.
  key("Enter");
  key("e");
  run(extras::extrasMenu);
  EXPECT_EQ(helpTopicShown(help), "extras.hlp");
}

TEST_F(ExtrasMenuTest, AKeyWithoutAnItemDrawsTheMenuAgainWithoutClearing) {
  // The mark is queued ahead of the keys and so is written while the menu waits for the first of
  // them. It has to outlast three redraws, one for each key without an item.
  markScreen(24);
  keys({"x", "Esc", "F2"});
  const std::size_t shot = keepScreen();
  // The capital letter ends the menu just as the small one does in the tests above.
  key("E");
  const auto end = run(extras::extrasMenu);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptRow(shot, 24), "MARKE");
  EXPECT_EQ(keptText(shot, 27, 25, 28), "Bitte wählen! (Hilfe mit F1)");
}

}  // namespace
