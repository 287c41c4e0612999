// The menus of the declension trainer: drawing, accepted and refused keys,
// help, and where each choice leads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "declension/adjective_menu.h"
#include "declension/declension_fixture.h"
#include "declension/declension_menu.h"
#include "declension/gender_choice.h"
#include "declension/noun_menus.h"
#include "declension/pronoun_menus.h"
#include "stats/practice_stats.h"
#include "ui/search_key.h"

namespace {

using namespace declension_testing;
using declension::NounClass;
using testing_support::expectScreen;
using testing_support::roleLegend;

// One line of a menu as it should appear. The text has its leading and trailing blanks, because
// they are drawn in the item's colour too; the "(1)" in front is built from the label.
struct Item {
  char label;
  int row;
  std::string text;
};

// What the tests expect of one menu. The specs below are filled by position, so a member added or
// moved here shifts the values of each initializer. Columns and rows count from 1, and the title
// stands on row 1.
struct MenuSpec {
  std::string name;
  // Opens the menu. Some entries are plain functions and others lambdas that first supply an
  // argument or a search key, and std::function takes both.
  std::function<void()> enter;
  int titleColumn;
  // The second line is empty for a menu with a one-line title; expectMenuShown then checks nothing
  // on row 2.
  std::string title, titleSecondLine;
  // Column of the blank before the parenthesis, not of the text. The label takes five cells, as in
  // " (1) ", so with itemColumn 24 the item text starts at column 29.
  int itemColumn;
  // The exit item, where there is one, comes last and is included, so the number of digit keys is
  // one less than the size.
  std::vector<Item> items;
  int promptColumn, promptRow;
  std::string prompt;
  std::string helpTopic;
  // Decides which side of the tests a menu is on: with an exit, e and E must leave it; without
  // one, both must be refused like any other key without an item.
  bool hasExit;
};

// The two prompts differ by the blank before the parenthesis, 28 cells against 27. The sample noun
// menus and the gender choice use the compact one.
const std::string standardPrompt = "Bitte wählen! (Hilfe mit F1)";
const std::string compactPrompt = "Bitte wählen!(Hilfe mit F1)";

// Gives the texts the digits from 1 upwards and every other row from firstRow. With firstRow 3 the
// third text gets label 3 and row 7. The label is a single character, so this works for at most
// nine texts.
std::vector<Item> numbered(int firstRow, std::vector<std::string> texts) {
  std::vector<Item> items;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    items.push_back({static_cast<char>('1' + i), firstRow + 2 * static_cast<int>(i), texts[i]});
  }
  return items;
}

// Adds the exit two rows below the last item, so the list must not be empty, since back() needs an
// element. Four items from row 3 end on row 9 and put the exit on row 11.
std::vector<Item> withExit(std::vector<Item> items, std::string text) {
  items.push_back({'e', items.back().row + 2, std::move(text)});
  return items;
}

// The sample noun menus share title, prompt, help topic and exit, and differ in their class, item
// column and nouns. This builds the common part and works out the rows from the number of nouns.
MenuSpec sampleMenu(std::string name, NounClass nounClass, int column, std::vector<std::string> texts) {
  std::string back = " ZURÜCK";
  // Pads the exit text to the width of the nouns. resize counts bytes, hence the one extra: the
  // twelve cells of " villa      " need thirteen bytes here. It has to come before the next line,
  // which moves texts away.
  back.resize(texts.front().size() + 1, ' ');  // Ü is two bytes in UTF-8
  auto items = withExit(numbered(4, std::move(texts)), back);
  // Taken before items is moved into the result. Five nouns from row 4 end on row 12, which puts
  // the exit on row 14 and the prompt on row 16; three nouns put the prompt on row 12.
  const int promptRow = items.back().row + 2;
  // The lambda keeps its own copy of nounClass, because the tests call it long after this function
  // has returned.
  return {std::move(name),
          [nounClass] { declension::sampleNounMenu(nounClass); },
          25,
          "Bitte wählen Sie das Nomen aus,",
          " das Sie deklinieren möchten ! ",
          column,
          std::move(items),
          27,
          promptRow,
          compactPrompt,
          "deklnom2.hlp",
          true};
}

// The list that most tests here loop over, so a menu added to it is checked for drawing, refused
// keys, help and exit at once. Its name must also be a key of wholeScreens, which has to hold as
// many entries. The list is built anew on each call.
std::vector<MenuSpec> allMenus() {
  std::vector<MenuSpec> menus;
  // The prompt row is written out here and in the other entries that do not use sampleMenu, and
  // must follow the item count: four items from row 3, the exit on row 11, the prompt on row 13.
  menus.push_back({"declension menu", declension::declensionMenu, 33, "Deklinieren üben", "", 24,
                   withExit(numbered(3, {" Deklination von Nomen       ", " Deklination von Adjektiven  ",
                                         " Deklination von Pronomen    ", " eigene Nomen hinzufügen     "}),
                            " Üben beenden                "),
                   27, 13, standardPrompt, "deklwahl.hlp", true});
  // The longest menu: eight items from row 3 to row 17, the exit on row 19 and the prompt on row
  // 21. Because of it, 9 is the lowest digit that no menu accepts.
  menus.push_back({"noun class menu", declension::nounClassMenu, 31, " Auswahl der Nomen: ", "", 24,
                   withExit(numbered(3, {" o-Deklination               ", " a-Deklination               ",
                                         " konsonantische Deklination  ", " i-Deklination               ",
                                         " gemischte Deklination       ", " u-Deklination               ",
                                         " e-Deklination               ", " eigene Nomen                "}),
                            " Deklinieren beenden         "),
                   27, 21, standardPrompt, "deklnom.hlp", true});
  menus.push_back(sampleMenu(
      "o-declension", NounClass::o, 22,
      {" dominus   (Maskulina auf -us)  ", " servus    (Maskulina auf -us)  ", " ager      (Maskulina auf -er)  ",
       " exemplum  (Neutra    auf -um)  ", " signum    (Neutra    auf -um)  "}));
  menus.push_back(sampleMenu("a-declension", NounClass::a, 32,
                             {" villa      ", " epistula   ", " silva      ", " memoria    ", " natura     "}));
  menus.push_back(sampleMenu("consonant declension", NounClass::consonant, 20,
                             {" tempus   (Neutra ohne Endung)      ", " opus     (Neutra ohne Endung)      ",
                              " lex      (Feminina mit Endung -s)  ", " pater    (Maskulina ohne Endung)   ",
                              " labor    (Maskulina ohne Endung)   "}));
  menus.push_back(sampleMenu("i-declension", NounClass::i, 27,
                             {" calcar   (Neutra)    ", " animal   (Neutra)    ", " mare     (Neutra)    ",
                              " turris   (Feminina)  ", " securis  (Feminina)  "}));
  // Three nouns, like the e-declension, where the other classes have five; the digits from 4
  // upwards must be refused here.
  menus.push_back(sampleMenu("mixed declension", NounClass::mixed, 10,
                             {" classis  (gleiche Silbenzahl in Nom. + Gen. Singular)  ",
                              " clades   (gleiche Silbenzahl in Nom. + Gen. Singular)  ",
                              " urbs     (mehr als ein Konsonant im Stammauslaut)      "}));
  menus.push_back(sampleMenu("u-declension", NounClass::u, 27,
                             {" cursus   (Maskulina) ", " casus    (Maskulina) ", " manus    (Feminina)  ",
                              " domus    (Feminina)  ", " cornu    (Neutra)    "}));
  menus.push_back(sampleMenu("e-declension", NounClass::e, 27,
                             {" dies    (Maskulina)  ", " spes    (Feminina)   ", " res     (Feminina)   "}));
  // The item column 14 and the prompt column 28 are particular to this menu; the other entries
  // have their prompt at column 27. Its help topic is dekladj2.hlp, while dekladj.hlp belongs to
  // the gender choice that follows it.
  menus.push_back({"adjective menu", declension::adjectiveMenu, 31, "Auswahl der Adjektive", "", 14,
                   withExit(numbered(3, {" Adjektive auf -us,-a,-um (o- und a-Deklination)  ",
                                         " Adjektive auf -er,-a,-um (o- und a-Deklination)  ",
                                         " Adjektive mit einer Endung (i-Deklination)       ",
                                         " Adjektive mit zwei Endungen (i-Deklination)      ",
                                         " Adjektive mit drei Endungen (i-Deklination)      "}),
                            " Deklinieren beenden                              "),
                   28, 15, standardPrompt, "dekladj2.hlp", true});
  menus.push_back({"pronoun menu", declension::pronounMenu, 31, "Auswahl der Pronomen", "", 24,
                   withExit(numbered(3, {" Personalpronomen             ", " Relativpronomen              ",
                                         " Interrogativpronomen         ", " Demonstrativpronomen         ",
                                         " Indefinitpronomen            "}),
                            " Deklinieren beenden          "),
                   27, 15, standardPrompt, "pronom.hlp", true});
  // No withExit here, because this menu cannot be left without a choice. Without the exit row the
  // prompt follows two rows below the second person, on row 7.
  menus.push_back({"person menu", declension::personMenu, 21, "Auswahl der Person des Personalpronomens", "", 33,
                   numbered(3, {" 1.Person  ", " 2.Person  "}), 27, 7, standardPrompt, "pronom3.hlp", false});
  // Also without an exit: five kinds from row 3 to row 11, then the prompt on row 13, where the
  // pronoun menu with its five items and an exit has it on row 15.
  menus.push_back({"interrogative menu", declension::interrogativeMenu, 21, "Auswahl der Art des Interrogativpronomens",
                   "", 26,
                   numbered(3, {" substantivisch (Person) ", " substantivisch (Sache)  ", " adjektivisch   (mask.)  ",
                                " adjektivisch   (fem.)   ", " adjektivisch   (neutr.) "}),
                   27, 13, standardPrompt, "pronom4.hlp", false});
  // The lambda calls the menu and drops whatever it gives back, since these tests look at the
  // screen and at whether input ran out.
  menus.push_back({"demonstrative menu", [] { declension::demonstrativeMenu(); }, 24,
                   "Auswahl des Demonstrativpronomens:", "", 24,
                   withExit(numbered(3, {" is,ea,id                    ", " ille,illa,illud             ",
                                         " hic,haec,hoc                ", " iste,ista,istud             ",
                                         " ipse,ipsa,ipsum             ", " idem,eadem,idem             "}),
                            " Deklinieren beenden         "),
                   27, 17, standardPrompt, "pronom2.hlp", true});
  // Like the sample noun menus it has a two-line title, so its items start on row 4 instead of row
  // 3. It has no exit, and three genders put the prompt on row 10.
  menus.push_back({"gender choice",
                   [] {
                     // chooseGender works on the word in ui::searchKey and replaces it when a
                     // gender is chosen, so the word is set on each entry and does not depend on
                     // what ran before.
                     ui::searchKey = "bonus";
                     declension::chooseGender();
                   },
                   25, "Bitte wählen Sie das Genus aus,", "in dem Sie deklinieren möchten!", 31,
                   numbered(4, {" Maskulinum   ", " Femininum    ", " Neutra       "}), 27, 10, compactPrompt,
                   "dekladj.hlp", false});
  return menus;
}

// Every menu as the whole screen it is entered on: nothing stands anywhere
// but the menu, and every cell has its role.
struct WholeScreen {
  // The characters in UTF-8. Trailing blanks are not written, so the padding of an item can be
  // seen only in the attributes.
  const char* text;
  // One letter for each cell: t for the title, k for the label, w for the item text, p for the
  // blinking prompt and a dot for cells outside the menu. An item text of twelve cells gives
  // twelve w, even where its word is shorter.
  const char* attributes;
};

// The pictures by MenuSpec name. The map is built on the first call and then shared, so the
// reference stays valid for the rest of the program.
const std::map<std::string, WholeScreen>& wholeScreens() {
  // The line break right after the opening parenthesis of a picture is not a screen row: the line
  // that follows it is row 1. The pictures are written out by hand and not derived from allMenus,
  // so a wrong row or column in one of the two shows up as a difference.
  static const std::map<std::string, WholeScreen> screens = {
      {"declension menu",
       {R"(
                                Deklinieren üben

                        (1)  Deklination von Nomen

                        (2)  Deklination von Adjektiven

                        (3)  Deklination von Pronomen

                        (4)  eigene Nomen hinzufügen

                        (e)  Üben beenden

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
................................tttttttttttttttt.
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
)"}},
      {"noun class menu",
       {R"(
                               Auswahl der Nomen:

                        (1)  o-Deklination

                        (2)  a-Deklination

                        (3)  konsonantische Deklination

                        (4)  i-Deklination

                        (5)  gemischte Deklination

                        (6)  u-Deklination

                        (7)  e-Deklination

                        (8)  eigene Nomen

                        (e)  Deklinieren beenden

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
..............................tttttttttttttttttttt.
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
)"}},
      {"o-declension",
       {R"(
                        Bitte wählen Sie das Nomen aus,
                         das Sie deklinieren möchten !

                      (1)  dominus   (Maskulina auf -us)

                      (2)  servus    (Maskulina auf -us)

                      (3)  ager      (Maskulina auf -er)

                      (4)  exemplum  (Neutra    auf -um)

                      (5)  signum    (Neutra    auf -um)

                      (e)  ZURÜCK

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
.....................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.....................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.....................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.....................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.....................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.....................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
      {"a-declension",
       {R"(
                        Bitte wählen Sie das Nomen aus,
                         das Sie deklinieren möchten !

                                (1)  villa

                                (2)  epistula

                                (3)  silva

                                (4)  memoria

                                (5)  natura

                                (e)  ZURÜCK

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
...............................kkkkkwwwwwwwwwwww.
.
...............................kkkkkwwwwwwwwwwww.
.
...............................kkkkkwwwwwwwwwwww.
.
...............................kkkkkwwwwwwwwwwww.
.
...............................kkkkkwwwwwwwwwwww.
.
...............................kkkkkwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
      {"consonant declension",
       {R"(
                        Bitte wählen Sie das Nomen aus,
                         das Sie deklinieren möchten !

                    (1)  tempus   (Neutra ohne Endung)

                    (2)  opus     (Neutra ohne Endung)

                    (3)  lex      (Feminina mit Endung -s)

                    (4)  pater    (Maskulina ohne Endung)

                    (5)  labor    (Maskulina ohne Endung)

                    (e)  ZURÜCK

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
...................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
...................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
...................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
...................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
...................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
...................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
      {"i-declension",
       {R"(
                        Bitte wählen Sie das Nomen aus,
                         das Sie deklinieren möchten !

                           (1)  calcar   (Neutra)

                           (2)  animal   (Neutra)

                           (3)  mare     (Neutra)

                           (4)  turris   (Feminina)

                           (5)  securis  (Feminina)

                           (e)  ZURÜCK

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
      {"mixed declension",
       {R"(
                        Bitte wählen Sie das Nomen aus,
                         das Sie deklinieren möchten !

          (1)  classis  (gleiche Silbenzahl in Nom. + Gen. Singular)

          (2)  clades   (gleiche Silbenzahl in Nom. + Gen. Singular)

          (3)  urbs     (mehr als ein Konsonant im Stammauslaut)

          (e)  ZURÜCK

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
.........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
      {"u-declension",
       {R"(
                        Bitte wählen Sie das Nomen aus,
                         das Sie deklinieren möchten !

                           (1)  cursus   (Maskulina)

                           (2)  casus    (Maskulina)

                           (3)  manus    (Feminina)

                           (4)  domus    (Feminina)

                           (5)  cornu    (Neutra)

                           (e)  ZURÜCK

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
      {"e-declension",
       {R"(
                        Bitte wählen Sie das Nomen aus,
                         das Sie deklinieren möchten !

                           (1)  dies    (Maskulina)

                           (2)  spes    (Feminina)

                           (3)  res     (Feminina)

                           (e)  ZURÜCK

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
      {"adjective menu",
       {R"(
                              Auswahl der Adjektive

              (1)  Adjektive auf -us,-a,-um (o- und a-Deklination)

              (2)  Adjektive auf -er,-a,-um (o- und a-Deklination)

              (3)  Adjektive mit einer Endung (i-Deklination)

              (4)  Adjektive mit zwei Endungen (i-Deklination)

              (5)  Adjektive mit drei Endungen (i-Deklination)

              (e)  Deklinieren beenden

                           Bitte wählen! (Hilfe mit F1)
)",
        R"(
..............................ttttttttttttttttttttt.
.
.............kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.............kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.............kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.............kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.............kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.............kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
...........................pppppppppppppppppppppppppppp.
)"}},
      {"pronoun menu",
       {R"(
                              Auswahl der Pronomen

                        (1)  Personalpronomen

                        (2)  Relativpronomen

                        (3)  Interrogativpronomen

                        (4)  Demonstrativpronomen

                        (5)  Indefinitpronomen

                        (e)  Deklinieren beenden

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
..............................tttttttttttttttttttt.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"}},
      {"person menu",
       {R"(
                    Auswahl der Person des Personalpronomens

                                 (1)  1.Person

                                 (2)  2.Person

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
....................tttttttttttttttttttttttttttttttttttttttt.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"}},
      {"interrogative menu",
       {R"(
                    Auswahl der Art des Interrogativpronomens

                          (1)  substantivisch (Person)

                          (2)  substantivisch (Sache)

                          (3)  adjektivisch   (mask.)

                          (4)  adjektivisch   (fem.)

                          (5)  adjektivisch   (neutr.)

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
....................ttttttttttttttttttttttttttttttttttttttttt.
.
.........................kkkkkwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........................kkkkkwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........................kkkkkwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........................kkkkkwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........................kkkkkwwwwwwwwwwwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"}},
      {"demonstrative menu",
       {R"(
                       Auswahl des Demonstrativpronomens:

                        (1)  is,ea,id

                        (2)  ille,illa,illud

                        (3)  hic,haec,hoc

                        (4)  iste,ista,istud

                        (5)  ipse,ipsa,ipsum

                        (6)  idem,eadem,idem

                        (e)  Deklinieren beenden

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
.......................tttttttttttttttttttttttttttttttttt.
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
)"}},
      {"gender choice",
       {R"(
                        Bitte wählen Sie das Genus aus,
                        in dem Sie deklinieren möchten!

                               (1)  Maskulinum

                               (2)  Femininum

                               (3)  Neutra

                          Bitte wählen!(Hilfe mit F1)
)",
        R"(
........................ttttttttttttttttttttttttttttttt.
........................ttttttttttttttttttttttttttttttt.
.
..............................kkkkkwwwwwwwwwwwwww.
.
..............................kkkkkwwwwwwwwwwwwww.
.
..............................kkkkkwwwwwwwwwwwwww.
.
..........................ppppppppppppppppppppppppppp.
)"}},
  };
  return screens;
}

// Adds a check of one menu on a kept screen. It tests the places a menu draws and not the whole
// screen, so it can also be used while the mark stands on row 25, where a comparison with the full
// picture would fail.
class DeclensionMenusTest : public DeclensionTest {
 protected:
  // Compares a kept screen with the spec: the texts in full, the colours at the edges of each
  // field. Each difference is reported and the check goes on, so a single run shows all that is
  // wrong with a menu.
  void expectMenuShown(const MenuSpec& m, std::size_t shot) {
    // The width is the size in code page 437, where one byte is one cell. The UTF-8 size would
    // count ü and ö twice and read past the end of the title.
    EXPECT_EQ(keptText(shot, m.titleColumn, 1, static_cast<int>(cp(m.title).size())), m.title);
    EXPECT_EQ(keptAttr(shot, m.titleColumn, 1), yellowOnTitle);
    if (!m.titleSecondLine.empty()) {
      EXPECT_EQ(keptText(shot, m.titleColumn, 2, static_cast<int>(cp(m.titleSecondLine).size())), m.titleSecondLine);
      EXPECT_EQ(keptAttr(shot, m.titleColumn, 2), yellowOnTitle);
    }
    for (const Item& item : m.items) {
      SCOPED_TRACE(item.text);
      // Cells, not bytes, for the same reason as with the title: " ZURÜCK" takes seven cells but
      // eight bytes.
      const int width = static_cast<int>(cp(item.text).size());
      EXPECT_EQ(keptText(shot, m.itemColumn, item.row, 5), std::string(" (") + item.label + ") ");
      EXPECT_EQ(keptText(shot, m.itemColumn + 5, item.row, width), item.text);
      // The first and last of the five label cells. For an item column of 32 these are columns 32
      // and 36, and the text starts at 37.
      EXPECT_EQ(keptAttr(shot, m.itemColumn, item.row), yellowOnRed);
      EXPECT_EQ(keptAttr(shot, m.itemColumn + 4, item.row), yellowOnRed);
      EXPECT_EQ(keptAttr(shot, m.itemColumn + 5, item.row), whiteOnGreen);
      // The last cell of the text, then the one behind it, which must have another colour. With
      // column 32 and twelve cells of text, 48 is still green and 49 no longer is, so text that is
      // padded too far or too little is noticed.
      EXPECT_EQ(keptAttr(shot, m.itemColumn + 4 + width, item.row), whiteOnGreen);
      EXPECT_NE(keptAttr(shot, m.itemColumn + 5 + width, item.row), whiteOnGreen);
    }
    const int promptWidth = static_cast<int>(cp(m.prompt).size());
    EXPECT_EQ(keptText(shot, m.promptColumn, m.promptRow, promptWidth), m.prompt);
    EXPECT_EQ(keptAttr(shot, m.promptColumn, m.promptRow), blinkingPrompt);
    // The last cell of the prompt: 28 cells from column 27 end at column 54.
    EXPECT_EQ(keptAttr(shot, m.promptColumn + promptWidth - 1, m.promptRow), blinkingPrompt);
  }
  // Gives the tests of this fixture the short name cp, for which this file has no
  // using-declaration. The call inside must stay qualified, or the function would call itself.
  static std::string cp(const std::string& utf8) { return testing_support::cp(utf8); }
};

// The one test that compares whole screens, so it also finds stray output outside the menu, which
// expectMenuShown cannot see.
TEST_F(DeclensionMenusTest, EveryMenuDrawsTitleItemsAndPromptInTheirRolesWithTheCursorHidden) {
  // With equal numbers, and each name looked up below, no picture can be left over without its
  // menu. ASSERT stops here, because a missing picture would make at() throw in the loop.
  ASSERT_EQ(wholeScreens().size(), allMenus().size());
  for (const MenuSpec& m : allMenus()) {
    SCOPED_TRACE(m.name);
    restart();
    // No key is queued, so the screen is kept when the menu first waits. Then the script is empty
    // and the run ends with inputExhausted, which shows that the menu was waiting and had not
    // returned.
    const std::size_t shot = keepScreen();
    const auto end = run(m.enter);
    EXPECT_TRUE(end.inputExhausted);
    const WholeScreen& screen = wholeScreens().at(m.name);
    expectScreen(keptScreen(shot), screen.text, screen.attributes, roleLegend());
    // Looks at the last snapshot of the run, taken with the menu still on the screen: the cursor
    // has to be hidden while the menu waits for a key.
    EXPECT_FALSE(script().snapshots().back().cursorShape.visible());
  }
}

// A refused key must leave the menu open and draw it again over the old screen. The mark on row
// 25, outside any menu, tells the two ways of drawing apart: it survives a redraw and is lost when
// the screen is cleared.
TEST_F(DeclensionMenusTest, KeysWithoutAnItemRedrawTheMenuWithoutClearing) {
  for (const MenuSpec& m : allMenus()) {
    SCOPED_TRACE(m.name);
    // Keys that have no item in any menu. Alt+E is among them because only a plain e or E may
    // leave a menu, and the digit 9 because the longest menu ends at 8.
    std::vector<std::string> refused = {"0", "9", "x", "Esc", "Enter", "F2", "Space", "ä", "Alt+E"};
    const int itemCount = static_cast<int>(m.items.size()) - (m.hasExit ? 1 : 0);
    // Adds the digits behind the last item. The mixed declension with three nouns refuses 4 to 8;
    // the noun class menu with eight items adds none.
    for (int digit = itemCount + 1; digit <= 8; ++digit) refused.push_back(std::to_string(digit));
    if (!m.hasExit) refused.insert(refused.end(), {"e", "E"});
    restart();
    std::vector<std::size_t> shots;
    for (const std::string& k : refused) {
      // The mark is set again before each key, so each shot judges the redraw after its own key
      // and not an earlier one. All keys go through one run, and shots[i] belongs to refused[i].
      markScreen();
      key(k);
      shots.push_back(keepScreen());
    }
    const auto end = run(m.enter);
    EXPECT_TRUE(end.inputExhausted);  // still waiting in the same menu
    for (std::size_t i = 0; i < refused.size(); ++i) {
      SCOPED_TRACE(refused[i]);
      EXPECT_TRUE(keptMark(shots[i]));
      // The surviving mark alone would also fit a menu that ignored the key and drew nothing
      // wrong; this checks that title, items and prompt still stand in their places and colours.
      expectMenuShown(m, shots[i]);
    }
  }
}

// Help takes over the whole screen, so unlike a refused key it has to be followed by a cleared
// screen; otherwise parts of the help text would stay around the menu.
TEST_F(DeclensionMenusTest, F1ShowsTheMenusTopicAndThenTheSameMenuOnAClearedScreen) {
  for (const MenuSpec& m : allMenus()) {
    SCOPED_TRACE(m.name);
    restart();
    // Provides a section for each topic the menus can ask for, so that the check below can tell by
    // the text shown which topic was opened.
    writeTopicHelp();
    // The queue order is the test: the mark goes onto the menu, F1 opens the help, the first shot
    // keeps it, Enter leaves it and the second shot keeps the menu that comes back.
    markScreen();
    key("F1");
    const std::size_t help = keepScreen();
    key("Enter");
    const std::size_t after = keepScreen();
    const auto end = run(m.enter);
    EXPECT_TRUE(end.inputExhausted);
    EXPECT_EQ(helpTopicShown(help), m.helpTopic);
    // The mark was set before the help, so it must be gone from the menu drawn afterwards.
    EXPECT_FALSE(keptMark(after));
    expectMenuShown(m, after);
  }
}

TEST_F(DeclensionMenusTest, LowerAndUpperCaseELeaveEveryMenuThatHasAnExit) {
  for (const MenuSpec& m : allMenus()) {
    // The person, interrogative and gender menus have no exit; that they refuse e and E is checked
    // with the refused keys above.
    if (!m.hasExit) continue;
    for (const char* exitKey : {"e", "E"}) {
      SCOPED_TRACE(m.name + " " + exitKey);
      restart();
      key(exitKey);
      const auto end = run(m.enter);
      // False means that the menu returned by itself after the key. Had it refused e or E, it
      // would have gone on waiting and the run would have ended for lack of input.
      EXPECT_FALSE(end.inputExhausted);
      // Leaving a menu must not start an exercise on the way out, so neither counter may have
      // moved.
      EXPECT_TRUE(stats::practiceStats.declRight == 0 && stats::practiceStats.declWrong == 0);
    }
  }
}

// Goes through the sample nouns of all seven classes and checks that the position in the menu, the
// search key and the record practised belong together. The order of each list has to be that of
// the items in allMenus.
TEST_F(DeclensionMenusTest, EverySampleNounStartsTheExerciseOnItsRecord) {
  const std::pair<NounClass, std::vector<std::string>> classes[] = {
      {NounClass::o, {"dominus", "servus", "ager", "exemplum", "signum"}},
      {NounClass::a, {"villa", "epistula", "silva", "memoria", "natura"}},
      {NounClass::consonant, {"tempus", "opus", "lex", "pater", "labor"}},
      {NounClass::i, {"calcar", "animal", "mare", "turris", "securis"}},
      {NounClass::mixed, {"classis", "clades", "urbs"}},
      {NounClass::u, {"cursus", "casus", "manus", "domus", "cornu"}},
      {NounClass::e, {"dies", "spes", "res"}},
  };
  for (const auto& [nounClass, nouns] : classes) {
    for (std::size_t k = 0; k < nouns.size(); ++k) {
      SCOPED_TRACE(nouns[k]);
      restart();
      // The list counts from 0 and the menu from 1, so the first noun is chosen with the key 1.
      key(std::to_string(k + 1));
      // With one line typed the exercise stops at its second question for lack of input. Its
      // heading is then still on the screen, and the right nominative has been counted once.
      line(nouns[k]);  // the nominative, right
      // Copies the structured binding into a variable of the lambda; before C++20 a binding cannot
      // be captured by its own name.
      run([nc = nounClass] { declension::sampleNounMenu(nc); });
      // The menu hands the chosen noun to the exercise through this variable, which still holds it
      // after the run.
      EXPECT_EQ(ui::searchKey, nouns[k]);
      EXPECT_EQ(trimmedRow(4), "Formen von " + nouns[k] + " ein.");
      EXPECT_EQ(stats::practiceStats.declRight, 1);
    }
  }
}

// Answers a complete exercise to see what happens after it: a sample menu does not come back but
// returns to its caller.
TEST_F(DeclensionMenusTest, SampleNounMenuReturnsAfterTheExerciseAndENeedsNoExercise) {
  key("3");
  // The ten forms of ager, singular then plural, in the order the exercise asks for them. Repeated
  // forms such as agro have to be typed once for each case.
  for (const char* form : {"ager", "agri", "agro", "agrum", "agro", "agri", "agrorum", "agris", "agros", "agris"}) {
    line(form);
  }
  const auto end = run([] { declension::sampleNounMenu(NounClass::o); });
  // No key is left after the tenth form, so a menu that waited again would have made this true.
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(stats::practiceStats.declRight, 10);
  EXPECT_EQ(stats::practiceStats.declWrong, 0);
}

// Where each item of the declension, noun class, adjective and pronoun menus
// leads: the title of the screen that follows.
TEST_F(DeclensionMenusTest, ItemsLeadToTheirScreens) {
  struct Case {
    std::string name;
    std::function<void()> menu;
    std::string keyName;
    // Where the expected text starts. The sample menus have the same title, so the rows for the
    // noun classes look at the first noun on row 4 instead. Its column is the item column plus
    // six: 22 gives 28 for dominus, 32 gives 38 for villa.
    int column, row;
    std::string text;
  };
  // Three items lead to the gender choice and look the same here: adjective 1, pronoun 2 and
  // pronoun 5. Which word each of them carries there is checked by the menu paths in the gender
  // and pronoun tests.
  const Case cases[] = {
      {"declension 1", declension::declensionMenu, "1", 31, 1, " Auswahl der Nomen: "},
      {"declension 2", declension::declensionMenu, "2", 31, 1, "Auswahl der Adjektive"},
      {"declension 3", declension::declensionMenu, "3", 31, 1, "Auswahl der Pronomen"},
      {"declension 4", declension::declensionMenu, "4", 1, 1, "Eigene Nomen eingeben"},
      {"noun class 1", declension::nounClassMenu, "1", 28, 4, "dominus"},
      {"noun class 2", declension::nounClassMenu, "2", 38, 4, "villa"},
      {"noun class 3", declension::nounClassMenu, "3", 26, 4, "tempus"},
      {"noun class 4", declension::nounClassMenu, "4", 33, 4, "calcar"},
      {"noun class 5", declension::nounClassMenu, "5", 16, 4, "classis"},
      {"noun class 6", declension::nounClassMenu, "6", 33, 4, "cursus"},
      {"noun class 7", declension::nounClassMenu, "7", 33, 4, "dies"},
      {"noun class 8", declension::nounClassMenu, "8", 1, 1, "eigene-Nomen-Auswahl"},
      {"adjective 1", declension::adjectiveMenu, "1", 25, 1, "Bitte wählen Sie das Genus aus,"},
      {"pronoun 1", declension::pronounMenu, "1", 21, 1, "Auswahl der Person des Personalpronomens"},
      {"pronoun 2", declension::pronounMenu, "2", 25, 1, "Bitte wählen Sie das Genus aus,"},
      {"pronoun 3", declension::pronounMenu, "3", 21, 1, "Auswahl der Art des Interrogativpronomens"},
      {"pronoun 4", declension::pronounMenu, "4", 24, 1, "Auswahl des Demonstrativpronomens:"},
      {"pronoun 5", declension::pronounMenu, "5", 25, 1, "Bitte wählen Sie das Genus aus,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    // A single key is queued, so the run ends as soon as the next screen waits for input, and
    // textAt then reads that screen.
    key(c.keyName);
    run(c.menu);
    EXPECT_EQ(textAt(c.column, c.row, static_cast<int>(cp(c.text).size())), c.text);
  }
}

// After a chosen screen returns, the menu starts again on a cleared screen.
TEST_F(DeclensionMenusTest, MenusComeBackClearedWhenTheirSubScreenReturns) {
  struct Case {
    std::string name;
    std::function<void()> menu;
    // The last key is the one that leaves the sub-screen; those before it lead there. Both e and E
    // occur, since either must bring the menu back.
    std::vector<std::string> keysToSubScreenAndBack;
    std::string title;
    int titleColumn;
  };
  const Case cases[] = {
      {"declension menu after nouns", declension::declensionMenu, {"1", "e"}, "Deklinieren üben", 33},
      {"declension menu after adjectives", declension::declensionMenu, {"2", "E"}, "Deklinieren üben", 33},
      {"declension menu after pronouns", declension::declensionMenu, {"3", "e"}, "Deklinieren üben", 33},
      {"noun class menu after a sample menu", declension::nounClassMenu, {"7", "e"}, " Auswahl der Nomen: ", 31},
      {"pronoun menu after the demonstrative menu", declension::pronounMenu, {"4", "e"}, "Auswahl der Pronomen", 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    for (std::size_t i = 0; i < c.keysToSubScreenAndBack.size(); ++i) {
      // Sets the mark just before the last key, when the sub-screen is already open. With the keys
      // 1 and e the order is 1, mark, e. Set any earlier, the mark could be lost on the way in and
      // would prove nothing about the way back.
      if (i + 1 == c.keysToSubScreenAndBack.size()) markScreen();
      key(c.keysToSubScreenAndBack[i]);
    }
    const std::size_t shot = keepScreen();
    const auto end = run(c.menu);
    // True because the outer menu is waiting again after the last key; had leaving the sub-screen
    // also ended the outer menu, the run would have returned with input to spare or none needed.
    EXPECT_TRUE(end.inputExhausted);
    EXPECT_FALSE(keptMark(shot));
    // The title tells which menu is waiting, so a sub-screen that refused the key and stayed open
    // would fail here even though input ran out as expected.
    EXPECT_EQ(keptText(shot, c.titleColumn, 1, static_cast<int>(cp(c.title).size())), c.title);
    EXPECT_EQ(stats::practiceStats.declWrong, 0);
  }
}

}  // namespace
