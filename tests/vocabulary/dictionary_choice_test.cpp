// The vocabulary menu, the dictionary choice and the message of a missing
// dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/graphics.h"
#include "vocabulary/dictionary.h"
#include "vocabulary/vocabulary_fixture.h"

namespace {

using namespace testing_support::roles;
using platform::VideoMode;
using testing_support::expectScreen;
using testing_support::roleLegend;
using vocabulary_testing::runVocabularyMenu;

// Walks through the vocabulary menu, its dictionary sub-menu, the entry of an own dictionary name
// and the message for a missing one. Each case first queues keys, typed lines and screens to keep,
// in the order in which the program will meet them, then starts the menu with run and checks the
// kept screens afterwards. The number keepScreen returns is therefore of use after run. The
// current dictionary is shared state that the menu shows in row 3, and most checks follow it
// there.
class DictionaryChoiceTest : public vocabulary_testing::VocabularyTest {
 protected:
  // Tells the menu by its title and the dictionary line. Row 3 is compared whole, so remains of a
  // longer name fail: verba.vok drawn over Eigen_2.vok without clearing would leave two letters
  // behind.
  void expectVocabularyMenu(std::size_t shot, std::string_view dictionaryFile) {
    EXPECT_EQ(keptText(shot, 33, 1, 16), "Vokabeln-Auswahl");
    EXPECT_EQ(keptAttr(shot, 33, 1), yellowOnTitle);
    EXPECT_EQ(keptRow(shot, 3), std::string(25, ' ') + "aktuelles Wörterbuch: " + std::string(dictionaryFile));
    EXPECT_EQ(keptAttr(shot, 26, 3), yellowOnTitle);
  }
};

TEST_F(DictionaryChoiceTest, TheVocabularyMenuWithItsItemsAndPrompt) {
  // No key is queued, so the run ends at the menu's first read, when the script has nothing left.
  const std::size_t menu = keepScreen();
  run(runVocabularyMenu);
  // The second text holds one letter for each cell of the first, and roleLegend gives the letters
  // their colours. The blanks around (1) belong to the key label, hence five k, and the item bars
  // are equally wide whatever their text.
  expectScreen(keptScreen(menu), R"(
                                Vokabeln-Auswahl

                         aktuelles Wörterbuch: verba.vok

                           (1)  Wörterbuch wählen

                           (2)  Wörterbuch erweitern

                           (3)  Vokabeln abhören

                           (4)  lat. Wort übersetzen

                           (5)  dt. Wort übersetzen

                           (6)  Lektion anzeigen

                           (7)  Ergänzungen suchen

                           (8)  Neues Wörterbuch

                           (e)  Vokabellernen beenden

                           Bitte wählen!(Hilfe mit F1)
)",
               R"(
................................tttttttttttttttt.
.
.........................ttttttttttttttttttttttttttttttt.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppppp.
)",
               roleLegend());
}

// The sub-menu, the screen that asks for an own dictionary and the menu
// that then names it, each as a whole screen.
TEST_F(DictionaryChoiceTest, TheSubMenuAndTheOwnDictionaryScreen) {
  // Written before the run, because the typed name has to match a file in the folder to become the
  // current dictionary.
  writeDictionary("Eigen", {{"via", "Weg", "Straße", "f.", "3"}});
  key("1");
  const std::size_t subMenu = keepScreen();
  key("2");
  const std::size_t own = keepScreen();
  line("Eigen");
  const std::size_t menu = keepScreen();
  key("e");
  const auto end = run(runVocabularyMenu);
  EXPECT_FALSE(end.inputExhausted);
  expectScreen(keptScreen(subMenu), R"(
                          Wörterbuchselektion-Auswahl

                (1)  Standardwörterbuch wählen (voreingestellt)

                (2)  eigenes Wörterbuch wählen

                (e)  Wörterbuch auswählen beenden

                          Bitte wählen!(Hilfe mit F1)
)",
               R"(
::::::::::::::::::::::::::ttttttttttttttttttttttttttt:
:
:::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::ppppppppppppppppppppppppppp:
)",
               roleLegend());
  // Kept before the name is typed, so the last row ends after the 16 cells of its label, whose
  // trailing blank is coloured too.
  expectScreen(keptScreen(own), R"(
                          Wörterbuch-Selektion

Bitte geben Sie den Namen Ihres Wörterbuchs an,
das Sie benutzen wollen.(Dabei darf der Name
wie unter DOS üblich nur acht Zeichen lang sein.
Die Endung ".vok" wird automatisch angefügt.)
Wörterbuchname:
)",
               R"(
::::::::::::::::::::::::::tttttttttttttttttttt:
:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
wwwwwwwwwwwwwwww:
)",
               roleLegend());
  expectScreen(keptScreen(menu), R"(
                                Vokabeln-Auswahl

                         aktuelles Wörterbuch: Eigen.vok

                           (1)  Wörterbuch wählen

                           (2)  Wörterbuch erweitern

                           (3)  Vokabeln abhören

                           (4)  lat. Wort übersetzen

                           (5)  dt. Wort übersetzen

                           (6)  Lektion anzeigen

                           (7)  Ergänzungen suchen

                           (8)  Neues Wörterbuch

                           (e)  Vokabellernen beenden

                           Bitte wählen!(Hilfe mit F1)
)",
               R"(
::::::::::::::::::::::::::::::::tttttttttttttttt:
:
:::::::::::::::::::::::::ttttttttttttttttttttttttttttttt:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::ppppppppppppppppppppppppppppp:
)",
               roleLegend());
}

TEST_F(DictionaryChoiceTest, AKeyWithoutAnItemClearsAndDrawsTheMenuAgainAndEReturns) {
  // The mark shows whether the screen was cleared: it survives as long as nothing wipes the screen
  // and is gone once the menu is drawn anew.
  markScreen();
  key("x");
  const std::size_t after = keepScreen();
  key("e");
  const auto end = run(runVocabularyMenu);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_FALSE(keptMark(after));
  expectVocabularyMenu(after, "verba.vok");
}

TEST_F(DictionaryChoiceTest, F1ShowsTheTopicsOfTheMenuAndOfTheSubMenu) {
  key("F1");
  const std::size_t menuHelp = keepScreen();
  key("Enter");
  const std::size_t menuAgain = keepScreen();
  key("1");
  const std::size_t subMenu = keepScreen();
  key("F1");
  const std::size_t subMenuHelp = keepScreen();
  key("Enter");
  const std::size_t subMenuAgain = keepScreen();
  // The script ends inside the sub-menu, so this run stops for want of input and its end is not
  // checked.
  run(runVocabularyMenu);
  EXPECT_EQ(helpTopicShown(menuHelp), "vokabel.hlp");
  expectVocabularyMenu(menuAgain, "verba.vok");
  EXPECT_EQ(helpTopicShown(subMenuHelp), "vokabel2.hlp");
  // The screens before and after the help must pass the same checks, so leaving the help has to
  // bring the sub-menu back complete. The texts are 49 cells wide with their trailing blanks,
  // which checks the padding of the bars as well.
  for (std::size_t shot : {subMenu, subMenuAgain}) {
    EXPECT_EQ(keptText(shot, 27, 1, 27), "Wörterbuchselektion-Auswahl");
    EXPECT_EQ(keptText(shot, 16, 3, 49), " (1)  Standardwörterbuch wählen (voreingestellt) ");
    EXPECT_EQ(keptText(shot, 16, 5, 49), " (2)  eigenes Wörterbuch wählen                  ");
    EXPECT_EQ(keptText(shot, 16, 7, 49), " (e)  Wörterbuch auswählen beenden               ");
    EXPECT_EQ(keptText(shot, 27, 9, 27), "Bitte wählen!(Hilfe mit F1)");
    EXPECT_EQ(keptAttr(shot, 27, 9), blinkingPrompt);
  }
}

// Unlike the main menu, the sub-menu does not redraw after a key it does not know, so the mark
// must still be there. The second visit in the same run shows that nothing from the first changes
// this.
TEST_F(DictionaryChoiceTest, OtherKeysLeaveTheSubMenuOnScreenOnEveryVisit) {
  std::vector<std::size_t> shots;
  for (int visit = 0; visit < 2; ++visit) {
    key("1");
    for (const char* refused : {"x", "3", "F2", "Enter"}) {
      markScreen();
      key(refused);
      shots.push_back(keepScreen());
    }
    // Leaves the sub-menu, after which the main menu clears the screen; that is why the mark is
    // gone in the last kept screen.
    key("e");
  }
  const std::size_t menu = keepScreen();
  run(runVocabularyMenu);
  for (std::size_t shot : shots) {
    SCOPED_TRACE(shot);
    EXPECT_TRUE(keptMark(shot));
    EXPECT_EQ(keptText(shot, 27, 1, 27), "Wörterbuchselektion-Auswahl");
  }
  EXPECT_FALSE(keptMark(menu));
  expectVocabularyMenu(menu, "verba.vok");
}

TEST_F(DictionaryChoiceTest, AnOwnDictionaryIsCurrentUntilTheMenuIsLeft) {
  writeDictionary("Eigen_2", {{"via", "Weg", "Straße", "f.", "3"}});
  keys({"1", "2"});
  const std::size_t ownScreen = keepScreen();
  line("Eigen_2");
  const std::size_t chosen = keepScreen();
  keys({"1", "1"});
  const std::size_t standard = keepScreen();
  // The own dictionary is chosen once more before the menu is left. Otherwise verba would already
  // be current, and the second visit would prove nothing.
  keys({"1", "2"});
  line("Eigen_2");
  key("e");
  // Both visits happen in one run, so no restart of the fixture can be what brings verba back.
  run([] {
    runVocabularyMenu();
    runVocabularyMenu();
  });
  EXPECT_EQ(keptText(ownScreen, 27, 1, 20), "Wörterbuch-Selektion");
  EXPECT_EQ(keptRow(ownScreen, 3), "Bitte geben Sie den Namen Ihres Wörterbuchs an,");
  EXPECT_EQ(keptText(ownScreen, 1, 4, 48), "das Sie benutzen wollen.(Dabei darf der Name    ");
  EXPECT_EQ(keptText(ownScreen, 1, 5, 48), "wie unter DOS üblich nur acht Zeichen lang sein.");
  EXPECT_EQ(keptText(ownScreen, 1, 6, 48), "Die Endung \".vok\" wird automatisch angefügt.)   ");
  EXPECT_EQ(keptAttr(ownScreen, 48, 6), whiteOnGreen);
  EXPECT_EQ(keptText(ownScreen, 1, 7, 16), "Wörterbuchname: ");
  expectVocabularyMenu(chosen, "Eigen_2.vok");
  expectVocabularyMenu(standard, "verba.vok");
  // The second visit of the menu starts with verba again.
  const auto& snaps = script().snapshots();
  // The name starts in column 48, because the label before it takes 22 columns from column 26. The
  // script is used up when the second menu asks for a key, so the last snapshot shows that menu.
  EXPECT_EQ(snapshotText(snaps.size() - 1, 48, 3, 9), "verba.vok");
}

// Typed names: only a name of letters, digits, "-" and "_" names a
// dictionary, and only one of the current folder; case is kept as typed.
TEST_F(DictionaryChoiceTest, TypedNamesTable) {
  struct Case {
    const char* typed;
    bool found;
  };
  // Wörter-1_ß has ten characters and is accepted, although the screen speaks of eight. The ending
  // must not be typed, since a dot is not allowed in a name. In the entry with \x01 the escape
  // ends before the n, which is no hex digit, so the name contains a control character.
  const Case cases[] = {
      {"eigen", true},     {"Wörter-1_ß", true}, {"", false},         {"fehlt", false},      {"EIGEN", false},
      {"../eigen", false}, {"sub/eigen", false}, {".eigen", false},   {"eigen.vok", false},  {"ordner", false},
      {"eig en", false},   {"eigen ", false},    {"eig\x01n", false}, {"/tmp/eigen", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    restart();
    writeDictionary("eigen", {{"via", "Weg", "-", "f.", "3"}});
    writeDictionary("Wörter-1_ß", {{"via", "Weg", "-", "f.", "3"}});
    // A folder whose name fits the pattern: typing ordner must still count as not found.
    std::filesystem::create_directory(workDir() / "ordner.vok");
    std::filesystem::create_directory(workDir() / "sub");
    // This dictionary does exist, so sub/eigen is refused for its slash and not for want of a
    // file.
    writeDictionary("sub/eigen", {{"via", "Weg", "-", "f.", "3"}});
    keys({"1", "2"});
    line(c.typed);
    // After a name that was found there is no message to leave; the Space would reach the menu as
    // a key of its own.
    if (!c.found) key("Space");  // leaves the message
    const std::size_t menu = keepScreen();
    run(runVocabularyMenu);
    // The message is the one graphics screen on this path, so a graphics entry in the display log
    // stands for a refused name.
    bool graphicsShown = false;
    for (const auto& shown : script().displayLog()) graphicsShown |= shown.mode == VideoMode::graphics;
    EXPECT_EQ(graphicsShown, !c.found);
    // A refused name leaves the standard dictionary current and leads back to the main menu, not
    // to the sub-menu.
    expectVocabularyMenu(menu, c.found ? std::string(c.typed) + ".vok" : "verba.vok");
  }
}

TEST_F(DictionaryChoiceTest, TheMissingMessageOnTheGraphicsScreen) {
  keys({"1", "2"});
  line("fehlt");
  int yellowNearLine[3] = {};
  int yellowBetweenLines = 0;
  // Queued between the typed name and the key x, so it looks at the pixels while the message is
  // waiting for its key. It writes to the locals above by reference, and they are read after the
  // run.
  script().addAction([&] {
    for (int x = 0; x < 640; ++x) {
      for (int y = 60; y < 340; ++y) {
        if (platform::getPixel(x, y) != 14) continue;
        // Rounds to the nearest of the text lines at 100, 200 and 300. The range of y from 60 to
        // 339 keeps the result within 1 to 3 and so the index within the array. For example, y =
        // 110 gives 1 and lies 10 away, so it counts for the first line; y = 140 also gives 1 but
        // lies 40 away and counts as between the lines.
        const int nearest = (y + 50) / 100;  // 1, 2 or 3
        if (std::abs(y - 100 * nearest) < 25) {
          ++yellowNearLine[nearest - 1];
        } else {
          ++yellowBetweenLines;
        }
      }
    }
  });
  key("x");
  const std::size_t menu = keepScreen();
  run(runVocabularyMenu);
  // A lower bound instead of an exact count, so the check asks for text on each line without
  // fixing the shapes of its letters.
  for (int count : yellowNearLine) EXPECT_GT(count, 200);
  EXPECT_EQ(yellowBetweenLines, 0);
  // The display is dark while the text is drawn and on when the key is read.
  const auto& log = script().displayLog();
  auto graphics = std::ranges::find_if(log, [](const auto& s) { return s.mode == VideoMode::graphics; });
  ASSERT_NE(graphics, log.end());
  EXPECT_TRUE(std::ranges::any_of(log, [](const auto& s) { return s.mode == VideoMode::graphics && s.screenEnabled; }));
  // The graphics mode must be left again before the menu is drawn, as the menu is a text screen.
  EXPECT_EQ(script().snapshots().back().mode, VideoMode::text);
  // The key that ends the message is not taken for a menu key.
  expectVocabularyMenu(menu, "verba.vok");
  // The name, the pixel action, the key and the kept screen have all been used up.
  EXPECT_EQ(script().pendingScriptItems(), 0u);
}

}  // namespace
