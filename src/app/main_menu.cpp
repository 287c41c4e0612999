/*
 * Carries a run from start-up to the farewell. A constant table ties each key to a row, a label
 * and a handler; ui::runChosenItem works on the page built from it and hands back the chosen key.
 * The loop around it is left only through a confirmed E, after which the text screen is restored
 * and commonEnding ends the program.
 */
#include "app/main_menu.h"

#include "app/startup.h"
#include "config/config_menu.h"
#include "conjugation/conjugation_menu.h"
#include "declension/declension_menu.h"
#include "extras/extras_menu.h"
#include "formtables/form_tables_menu.h"
#include "platform/console.h"
#include "screens/manual.h"
#include "stats/statistics_menu.h"
#include "sysinfo/system_info.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/prompts.h"
#include "vocabulary/vocabulary_menu.h"

using namespace platform::literals;

namespace app {

namespace {

constexpr int itemColumn = 27;

// The digits skip 6, so a row does not follow from its key: 5 stands on row 11 and 7 on row 13.
// The last item has no handler, because mainMenu acts on its key itself.
constexpr ui::MenuItem items[] = {
    {'1', 3, " Deklinationen üben    "_cp, declension::declensionMenu},
    {'2', 5, " Konjugationen üben    "_cp, conjugation::conjugationMenu},
    {'3', 7, " Formenbildung lernen  "_cp, formtables::formTablesMenu},
    {'4', 9, " Vokabeln lernen       "_cp, vocabulary::vocabularyMenu},
    {'5', 11, " Anleitung             "_cp, screens::manualMenu},
    {'7', 13, " Extras                "_cp, extras::extrasMenu},
    {'8', 15, " Systeminfo            "_cp, sysinfo::systemInfoScreens},
    {'9', 17, " Statistik             "_cp, stats::statisticsMenu},
    {'0', 19, " Konfigurieren         "_cp, config::configMenu},
    {'e', 21, " Ende                  "_cp},
};

// S draws the menu anew on a cleared screen.
constexpr ui::MenuPage mainMenuPage{.title = " HAUPTAUSWAHL ",
                                    .titleColumn = 34,
                                    .itemColumn = itemColumn,
                                    .items = items,
                                    .promptColumn = itemColumn,
                                    .promptRow = 25,
                                    .helpTopic = "haupt.hlp",
                                    .clearingKeys = "S"};

// The question whether to end, over the prompt; true on J.
bool confirmExit() {
  platform::gotoXY(itemColumn, 25);
  ui::useRedBackground();
  ui::useWhiteText();
  platform::write("Wirklich beenden (");
  ui::useYellowText();
  platform::write("J");
  ui::useWhiteText();
  platform::write("a/");
  ui::useYellowText();
  platform::write("N");
  ui::useWhiteText();
  platform::write("ein) ?");
  return ui::askYesNo({.answers = ui::Answers::jIsYes, .flushFirst = false});
}

}  // namespace

void mainMenu() {
  bool keepScreen = false;
  for (;;) {
    // Only a declined exit leaves the screen standing, with the question still on it; after every
    // other choice the menu starts on a cleared screen.
    if (!keepScreen) ui::clearScreen();
    // Holds for one round only, or the screens of the next chosen item would stay under the menu.
    keepScreen = false;
    if (ui::runChosenItem(mainMenuPage) == 'E') {
      if (confirmExit()) return;
      keepScreen = true;
    }
  }
}

void endAfterExit() {
  ui::restoreCursor();
  platform::restoreTextMode();
  ui::restoreCursor();
  ui::clearScreen();
  ui::useBlinkingYellowText();
  ui::useBlackBackground();
  platform::writeLine("Carpe diem!");
  ui::useWhiteText();
  ui::useBlackBackground();
  platform::writeLine();
  commonEnding(0);
}

// A missing data file ends the program inside startUp, so the menu is never reached without the
// files.
void runLinguatrix() {
  startUp();
  mainMenu();
  endAfterExit();
}

}  // namespace app
