/*
 * Repeats the sequence of adjective group, gender and exercise until the pupil leaves with E. The
 * steps pass the word on through ui::searchKey, which is set here, adapted by chooseGender and
 * then read when the record is loaded.
 */
#include "declension/adjective_menu.h"

#include "declension/declension_exercise.h"
#include "declension/gender_choice.h"
#include "formats/noun_keys.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

namespace declension {

namespace {

constexpr ui::MenuItem adjectiveItems[] = {
    {'1', 3, " Adjektive auf -us,-a,-um (o- und a-Deklination)  "},
    {'2', 5, " Adjektive auf -er,-a,-um (o- und a-Deklination)  "},
    {'3', 7, " Adjektive mit einer Endung (i-Deklination)       "},
    {'4', 9, " Adjektive mit zwei Endungen (i-Deklination)      "},
    {'5', 11, " Adjektive mit drei Endungen (i-Deklination)      "},
    {'e', 13, " Deklinieren beenden                              "},
};

}  // namespace

void adjectiveMenu() {
  const ui::MenuPage page{.title = "Auswahl der Adjektive",
                          .titleColumn = 31,
                          .itemColumn = 14,
                          .items = adjectiveItems,
                          .promptColumn = 28,
                          .promptRow = 15,
                          .helpTopic = "dekladj2.hlp"};
  for (;;) {
    ui::clearScreen();
    const ui::KeyCode key = ui::chooseMenuItem(page);
    // The item is declared with 'e', but the choice is compared as a capital.
    if (key == 'E') {
      ui::flushKeyboard();
      return;
    }
    // '1' selects entry 0 and '5' entry 4, so the keys must follow the order of the items.
    ui::searchKey = formats::adjectiveKeys[static_cast<std::size_t>(key - '1')];
    ui::useWhiteText();
    ui::useBlackBackground();
    // Must stand between the assignment and the exercise, because it replaces the key with that of
    // the chosen gender.
    chooseGender();
    runDeclensionExercise();
  }
}

}  // namespace declension
