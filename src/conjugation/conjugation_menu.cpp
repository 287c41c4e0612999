#include "conjugation/conjugation_menu.h"

#include <string_view>

#include "conjugation/help_on_black.h"
#include "conjugation/own_verbs.h"
#include "conjugation/stem_forms.h"
#include "conjugation/tense_mode_voice.h"
#include "conjugation/verb_menus.h"
#include "platform/console.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace conjugation {

namespace {

constexpr int labelColumn = 23;

enum class Action { practiseGroup, practiseOwnVerb, addOwnVerb, stemFormQuiz, stemFormLookup, leave };

struct ConjugationMenuItem {
  ui::KeyCode key;  // upper case as compared
  char label;       // as shown
  int row;
  std::string_view text;  // 31 characters
  Action action;
  VerbGroup group;  // for practiseGroup
};

constexpr ConjugationMenuItem items[] = {
    {'1', '1', 3, " a-Konjugation                 ", Action::practiseGroup, VerbGroup::aConjugation},
    {'2', '2', 5, " e-Konjugation                 ", Action::practiseGroup, VerbGroup::eConjugation},
    {'3', '3', 7, " i-Konjugation (langvokalisch) ", Action::practiseGroup, VerbGroup::longIConjugation},
    {'4', '4', 9, " i-Konjugation (kurzvokalisch) ", Action::practiseGroup, VerbGroup::shortIConjugation},
    {'5', '5', 12, " konsontische Konjugation      ", Action::practiseGroup, VerbGroup::consonantConjugation},
    {'6', '6', 14, " eigene Verben üben            "_cp, Action::practiseOwnVerb, {}},
    {'7', '7', 16, " eigene Verben eingeben        ", Action::addOwnVerb, {}},
    {'8', '8', 18, " Verben mit besonderer Konjug. ", Action::practiseGroup, VerbGroup::irregular},
    {'9', '9', 20, " Stammformen üben              "_cp, Action::stemFormQuiz, {}},
    {'0', '0', 22, " Stammformen anzeigen          ", Action::stemFormLookup, {}},
    {'E', 'e', 24, " Konjugieren beenden           ", Action::leave, {}},
};

void drawConjugationMenu() {
  ui::writeMenuTitle(31, "Konjugations-Auswahl");
  for (const ConjugationMenuItem& item : items) {
    ui::writeMenuItem(labelColumn, item.row, item.label, item.text);
    if (item.key == '4') {
      platform::gotoXY(labelColumn + 5, 10);
      platform::writeLine(" (auch gemischte Konjugation)  ");
    }
  }
  ui::menuPrompt(27, 25);
}

// Reads keys until one of the menu's items is chosen; F1 shows the help.
const ConjugationMenuItem& chooseItem() {
  for (;;) {
    ui::flushKeyboard();
    drawConjugationMenu();
    ui::flushKeyboard();
    const ui::KeyCode key = ui::upperAscii(ui::readKey());
    if (key == ui::keyF1) showHelpOnBlack("konju1.hlp");
    for (const ConjugationMenuItem& item : items) {
      if (item.key == key) return item;
    }
  }
}

}  // namespace

void conjugationMenu() {
  for (;;) {
    ui::clearScreen();
    // The stem-form screens come back to a menu drawn again without a new
    // clearing: they leave the screen cleared themselves.
    bool redrawOnly = true;
    while (redrawOnly) {
      const ConjugationMenuItem& item = chooseItem();
      redrawOnly = false;
      switch (item.action) {
        case Action::practiseGroup:
          verbMenu(item.group);
          practiseVerb();
          break;
        case Action::practiseOwnVerb:
          chooseOwnVerb();
          practiseVerb();
          break;
        case Action::addOwnVerb: addOwnVerb(); break;
        case Action::stemFormQuiz:
          runStemFormQuiz();
          redrawOnly = true;
          break;
        case Action::stemFormLookup:
          showStemForms();
          redrawOnly = true;
          break;
        case Action::leave: ui::flushKeyboard(); return;
      }
    }
  }
}

}  // namespace conjugation
