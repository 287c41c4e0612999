/*
 * Shows the conjugation menu and carries out the chosen item until the pupil leaves. The menu page
 * supplies a key, the actions table translates it into an action and, for the verb groups, a
 * group, and the loop in conjugationMenu calls the matching screens. Practising takes two calls,
 * first the choice of a verb and then the practice itself.
 */
#include "conjugation/conjugation_menu.h"

#include <algorithm>
#include <string_view>

#include "conjugation/own_verbs.h"
#include "conjugation/stem_forms.h"
#include "conjugation/tense_mode_voice.h"
#include "conjugation/verb_menus.h"
#include "platform/console.h"
#include "ui/kit.h"
#include "ui/menu_page.h"

using namespace platform::literals;

namespace conjugation {

namespace {

constexpr int labelColumn = 23;

enum class Action { practiseGroup, practiseOwnVerb, addOwnVerb, stemFormQuiz, stemFormLookup, leave };

struct ItemAction {
  ui::KeyCode key;  // upper case as compared
  Action action;
  VerbGroup group;  // for practiseGroup
};

// Item texts are 31 characters.
constexpr ui::MenuItem items[] = {
    {'1', 3, " a-Konjugation                 "},     {'2', 5, " e-Konjugation                 "},
    {'3', 7, " i-Konjugation (langvokalisch) "},     {'4', 9, " i-Konjugation (kurzvokalisch) "},
    {'5', 12, " konsontische Konjugation      "},    {'6', 14, " eigene Verben üben            "_cp},
    {'7', 16, " eigene Verben eingeben        "},    {'8', 18, " Verben mit besonderer Konjug. "},
    {'9', 20, " Stammformen üben              "_cp}, {'0', 22, " Stammformen anzeigen          "},
    {'e', 24, " Konjugieren beenden           "},
};

// Each key of the items table needs an entry here, because chooseItem uses the search result
// without testing for a miss. The leave key is 'E' here although the item is written with 'e'. The
// empty groups are placeholders; the group is read only for practiseGroup.
constexpr ItemAction actions[] = {
    {'1', Action::practiseGroup, VerbGroup::aConjugation},
    {'2', Action::practiseGroup, VerbGroup::eConjugation},
    {'3', Action::practiseGroup, VerbGroup::longIConjugation},
    {'4', Action::practiseGroup, VerbGroup::shortIConjugation},
    {'5', Action::practiseGroup, VerbGroup::consonantConjugation},
    {'6', Action::practiseOwnVerb, {}},
    {'7', Action::addOwnVerb, {}},
    {'8', Action::practiseGroup, VerbGroup::irregular},
    {'9', Action::stemFormQuiz, {}},
    {'0', Action::stemFormLookup, {}},
    {'E', Action::leave, {}},
};

// Item 4 has a second line on row 10, which is why item 5 follows on row 12 and not on row 11. The
// offset of 5 skips the key label, so the text lines up with the item above.
constexpr ui::MenuText secondLineOfItem4[] = {{labelColumn + 5, 10, " (auch gemischte Konjugation)  "}};

constexpr ui::MenuPage conjugationMenuPage{.title = "Konjugations-Auswahl",
                                           .titleColumn = 31,
                                           .itemColumn = labelColumn,
                                           .items = items,
                                           .promptColumn = 27,
                                           .promptRow = 25,
                                           .helpTopic = "konju1.hlp",
                                           .itemLines = secondLineOfItem4,
                                           .helpClearing = ui::HelpClearing::black};

// Reads keys until one of the menu's items is chosen; F1 shows the help.
const ItemAction& chooseItem() {
  const ui::KeyCode key = ui::chooseMenuItem(conjugationMenuPage);
  // The reference points into the constant actions table, so it stays valid after the return.
  return *std::ranges::find(actions, key, &ItemAction::key);
}

}  // namespace

void conjugationMenu() {
  for (;;) {
    ui::clearScreen();
    // The stem-form screens come back to a menu drawn again without a new
    // clearing: they leave the screen cleared themselves.
    bool redrawOnly = true;
    while (redrawOnly) {
      const ItemAction& item = chooseItem();
      // Reset for each choice, so that only the two stem-form cases below keep the inner loop
      // going. After any other action the inner loop ends and the outer one clears the screen
      // before the menu is drawn.
      redrawOnly = false;
      switch (item.action) {
        case Action::practiseGroup:
          verbMenu(item.group);
          practiseVerb();
          break;
        case Action::practiseOwnVerb:
          // Leaves the typed infinitive in ui::searchKey, so it has to run before the practice.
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
        // The only way out of both loops; a break would merely leave the switch and bring the menu
        // back.
        case Action::leave: ui::flushKeyboard(); return;
      }
    }
  }
}

}  // namespace conjugation
