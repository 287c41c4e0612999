/*
 * Shows the declension menu and hands over to the chosen part, starting again with a cleared
 * screen whenever that part returns.
 */
#include "declension/declension_menu.h"

#include "declension/adjective_menu.h"
#include "declension/noun_menus.h"
#include "declension/own_nouns.h"
#include "declension/pronoun_menus.h"
#include "ui/kit.h"
#include "ui/menu_page.h"

using namespace platform::literals;

namespace declension {

namespace {

constexpr ui::MenuItem declensionItems[] = {
    {'1', 3, " Deklination von Nomen       "},     {'2', 5, " Deklination von Adjektiven  "},
    {'3', 7, " Deklination von Pronomen    "},     {'4', 9, " eigene Nomen hinzufügen     "_cp},
    {'e', 11, " Üben beenden                "_cp},
};

}  // namespace

void declensionMenu() {
  const ui::MenuPage page{.title = "Deklinieren üben"_cp,
                          .titleColumn = 33,
                          .itemColumn = 24,
                          .items = declensionItems,
                          .promptColumn = 27,
                          .promptRow = 13,
                          .helpTopic = "deklwahl.hlp"};
  for (;;) {
    ui::clearScreen();
    // The break statements leave only the switch, so the loop draws the menu again after a submenu
    // or the entry of a noun.
    switch (ui::chooseMenuItem(page)) {
      case '1': nounClassMenu(); break;
      case '2': adjectiveMenu(); break;
      case '3': pronounMenu(); break;
      case '4': addOwnNoun(); break;
      // Takes the remaining item, 'e'. A new item needs its own case above, or its key would end
      // the menu.
      default: ui::flushKeyboard(); return;
    }
  }
}

}  // namespace declension
