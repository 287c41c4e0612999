/*
 * Takes the pupil from a declension class to one noun and starts the exercise on it. nounClassMenu
 * loops over the classes and hands digits 1 to 7 to sampleNounMenu and 8 to chooseOwnNoun.
 * sampleNounMenu builds its page from the tables below, stores the key of the chosen word in
 * ui::searchKey and then calls runDeclensionExercise, so the key has to be set before that call.
 * NounClass, sampleNounPages and formats::sampleNounKeys are joined by index alone and must keep
 * the same order.
 */
#include "declension/noun_menus.h"

#include <span>
#include <string>
#include <vector>

#include "declension/declension_exercise.h"
#include "declension/own_nouns.h"
#include "formats/noun_keys.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

using namespace platform::literals;

namespace declension {

namespace {

// The item texts of a menu of sample nouns; item k sets the key
// formats::sampleNounKeys[class][k - 1], the word that its text starts with.
struct SampleNounPage {
  // Screen column where the item texts start. Column plus half the text width comes to 38 on each
  // page: 12 characters start at 32, 56 characters at 10.
  int column;
  std::span<const std::string_view> itemTexts;  // item k at row 2 + 2k, the exit item two rows below the last
};

// The texts within one table have equal length, because sampleNounMenu pads the exit item to the
// length of the first one.
constexpr std::string_view oNouns[] = {
    " dominus   (Maskulina auf -us)  ", " servus    (Maskulina auf -us)  ", " ager      (Maskulina auf -er)  ",
    " exemplum  (Neutra    auf -um)  ", " signum    (Neutra    auf -um)  ",
};
constexpr std::string_view aNouns[] = {
    " villa      ", " epistula   ", " silva      ", " memoria    ", " natura     ",
};
constexpr std::string_view consonantNouns[] = {
    " tempus   (Neutra ohne Endung)      ", " opus     (Neutra ohne Endung)      ",
    " lex      (Feminina mit Endung -s)  ", " pater    (Maskulina ohne Endung)   ",
    " labor    (Maskulina ohne Endung)   ",
};
constexpr std::string_view iNouns[] = {
    " calcar   (Neutra)    ", " animal   (Neutra)    ", " mare     (Neutra)    ",
    " turris   (Feminina)  ", " securis  (Feminina)  ",
};
constexpr std::string_view mixedNouns[] = {
    " classis  (gleiche Silbenzahl in Nom. + Gen. Singular)  ",
    " clades   (gleiche Silbenzahl in Nom. + Gen. Singular)  ",
    " urbs     (mehr als ein Konsonant im Stammauslaut)      ",
};
constexpr std::string_view uNouns[] = {
    " cursus   (Maskulina) ", " casus    (Maskulina) ", " manus    (Feminina)  ",
    " domus    (Feminina)  ", " cornu    (Neutra)    ",
};
constexpr std::string_view eNouns[] = {
    " dies    (Maskulina)  ",
    " spes    (Feminina)   ",
    " res     (Feminina)   ",
};

// The position in this array is the NounClass value. The assertion below compares it with the keys
// but not with the enum, so a reordered enum would still compile and open the wrong page.
constexpr SampleNounPage sampleNounPages[] = {
    {22, oNouns}, {32, aNouns}, {20, consonantNouns}, {27, iNouns}, {10, mixedNouns}, {27, uNouns}, {27, eNouns},
};

// Each item shows the word whose key it sets: " key " starts its text.
static_assert([] {
  for (std::size_t c = 0; c < std::size(sampleNounPages); ++c) {
    const auto texts = sampleNounPages[c].itemTexts;
    const auto keys = formats::sampleNounKeys[c];
    if (texts.size() != keys.size()) return false;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const std::string_view text = texts[k];
      // The length test comes first so that the later indexes stay inside the text. For " dominus
      // ..." the key has 7 letters, so text[0] and text[8] must be blanks; the second blank
      // rejects a key that is just the beginning of the word shown.
      if (text.size() < keys[k].size() + 2 || text[0] != ' ' || text.substr(1, keys[k].size()) != keys[k] ||
          text[keys[k].size() + 1] != ' ') {
        return false;
      }
    }
  }
  // Catches a class that has keys but no page, which the loop over the pages would not visit.
  return std::size(sampleNounPages) == formats::sampleNounKeys.size();
}());

constexpr ui::MenuItem nounClassItems[] = {
    {'1', 3, " o-Deklination               "},  {'2', 5, " a-Deklination               "},
    {'3', 7, " konsonantische Deklination  "},  {'4', 9, " i-Deklination               "},
    {'5', 11, " gemischte Deklination       "}, {'6', 13, " u-Deklination               "},
    {'7', 15, " e-Deklination               "}, {'8', 17, " eigene Nomen                "},
    {'e', 19, " Deklinieren beenden         "},
};

}  // namespace

// (a namespace constant: clang 14 cannot convert the literal in a direct
// initialisation inside a function)
constexpr std::string_view backItemText = " ZURÜCK"_cp;

void sampleNounMenu(NounClass nounClass) {
  const auto classIndex = static_cast<std::size_t>(nounClass);
  const SampleNounPage& nouns = sampleNounPages[classIndex];
  // " ZURÜCK" padded to the width of the other items.
  std::string exitText(backItemText);
  exitText.resize(nouns.itemTexts.front().size(), ' ');
  std::vector<ui::MenuItem> items;
  // The hot key is a single digit, so a table may hold at most nine nouns. Item 1 stands in row 4,
  // item 5 in row 12.
  for (std::size_t k = 1; k <= nouns.itemTexts.size(); ++k) {
    items.push_back({static_cast<char>('0' + k), 2 + 2 * static_cast<int>(k), nouns.itemTexts[k - 1]});
  }
  // With three nouns the last is in row 8, the exit item in row 10 and the prompt in row 12; with
  // five they are in rows 12, 14 and 16.
  const int exitRow = items.back().row + 2;
  items.push_back({'e', exitRow, exitText});
  const ui::MenuPage page{.heading = ui::Heading::nounChoice,
                          .itemColumn = nouns.column,
                          .items = items,
                          .promptColumn = 27,
                          .promptRow = exitRow + 2,
                          .prompt = ui::compactPrompt,
                          .helpTopic = "deklnom2.hlp"};
  ui::clearScreen();
  const ui::KeyCode key = ui::chooseMenuItem(page);
  // The item is declared with 'e' but its choice arrives as 'E'. Leaving here keeps the previous
  // ui::searchKey.
  if (key == 'E') return;
  ui::searchKey = formats::sampleNounKeys[classIndex][static_cast<std::size_t>(key - '1')];
  ui::flushKeyboard();
  runDeclensionExercise();
  ui::flushKeyboard();
}

void nounClassMenu() {
  const ui::MenuPage page{.title = " Auswahl der Nomen: ",
                          .titleColumn = 31,
                          .itemColumn = 24,
                          .items = nounClassItems,
                          .promptColumn = 27,
                          .promptRow = 21,
                          .helpTopic = "deklnom.hlp"};
  for (;;) {
    ui::clearScreen();
    const ui::KeyCode key = ui::chooseMenuItem(page);
    if (key == 'E') return;
    if (key == '8') {
      chooseOwnNoun();
    } else {
      // '1' becomes NounClass::o and '7' NounClass::e; 8 and E are handled above, so the cast
      // stays within the enum.
      sampleNounMenu(static_cast<NounClass>(key - '1'));
    }
    ui::useWhiteText();
    ui::useBlackBackground();
    ui::flushKeyboard();
  }
}

}  // namespace declension
