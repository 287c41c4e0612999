#include "declension/noun_menus.h"

#include <span>
#include <string>
#include <vector>

#include "declension/declension_exercise.h"
#include "declension/own_nouns.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

using namespace platform::literals;

namespace declension {

namespace {

struct SampleNoun {
  std::string_view itemText;
  std::string_view key;
};

struct SampleNounPage {
  int column;
  std::span<const SampleNoun> nouns;  // item k at row 2 + 2k, the exit item two rows below the last
};

constexpr SampleNoun oNouns[] = {
    {" dominus   (Maskulina auf -us)  ", "dominus"}, {" servus    (Maskulina auf -us)  ", "servus"},
    {" ager      (Maskulina auf -er)  ", "ager"},    {" exemplum  (Neutra    auf -um)  ", "exemplum"},
    {" signum    (Neutra    auf -um)  ", "signum"},
};
constexpr SampleNoun aNouns[] = {
    {" villa      ", "villa"},   {" epistula   ", "epistula"}, {" silva      ", "silva"},
    {" memoria    ", "memoria"}, {" natura     ", "natura"},
};
constexpr SampleNoun consonantNouns[] = {
    {" tempus   (Neutra ohne Endung)      ", "tempus"}, {" opus     (Neutra ohne Endung)      ", "opus"},
    {" lex      (Feminina mit Endung -s)  ", "lex"},    {" pater    (Maskulina ohne Endung)   ", "pater"},
    {" labor    (Maskulina ohne Endung)   ", "labor"},
};
constexpr SampleNoun iNouns[] = {
    {" calcar   (Neutra)    ", "calcar"}, {" animal   (Neutra)    ", "animal"},  {" mare     (Neutra)    ", "mare"},
    {" turris   (Feminina)  ", "turris"}, {" securis  (Feminina)  ", "securis"},
};
constexpr SampleNoun mixedNouns[] = {
    {" classis  (gleiche Silbenzahl in Nom. + Gen. Singular)  ", "classis"},
    {" clades   (gleiche Silbenzahl in Nom. + Gen. Singular)  ", "clades"},
    {" urbs     (mehr als ein Konsonant im Stammauslaut)      ", "urbs"},
};
constexpr SampleNoun uNouns[] = {
    {" cursus   (Maskulina) ", "cursus"}, {" casus    (Maskulina) ", "casus"}, {" manus    (Feminina)  ", "manus"},
    {" domus    (Feminina)  ", "domus"},  {" cornu    (Neutra)    ", "cornu"},
};
constexpr SampleNoun eNouns[] = {
    {" dies    (Maskulina)  ", "dies"},
    {" spes    (Feminina)   ", "spes"},
    {" res     (Feminina)   ", "res"},
};

constexpr SampleNounPage sampleNounPages[] = {
    {22, oNouns}, {32, aNouns}, {20, consonantNouns}, {27, iNouns}, {10, mixedNouns}, {27, uNouns}, {27, eNouns},
};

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
  const SampleNounPage& nouns = sampleNounPages[static_cast<int>(nounClass)];
  // " ZURÜCK" padded to the width of the other items.
  std::string exitText(backItemText);
  exitText.resize(nouns.nouns.front().itemText.size(), ' ');
  std::vector<ui::MenuItem> items;
  for (std::size_t k = 1; k <= nouns.nouns.size(); ++k) {
    items.push_back({static_cast<char>('0' + k), 2 + 2 * static_cast<int>(k), nouns.nouns[k - 1].itemText});
  }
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
  if (key == 'E') return;
  ui::searchKey = nouns.nouns[static_cast<std::size_t>(key - '1')].key;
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
      sampleNounMenu(static_cast<NounClass>(key - '1'));
    }
    ui::useWhiteText();
    ui::useBlackBackground();
    ui::flushKeyboard();
  }
}

}  // namespace declension
