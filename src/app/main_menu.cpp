#include "app/main_menu.h"

#include "app/startup.h"
#include "config/config_menu.h"
#include "conjugation/conjugation_menu.h"
#include "declension/declension_menu.h"
#include "extras/extras_menu.h"
#include "formtables/form_tables_menu.h"
#include "platform/console.h"
#include "stats/statistics_menu.h"
#include "sysinfo/system_info.h"
#include "ui/kit.h"
#include "ui/manual.h"
#include "ui/menu_page.h"
#include "ui/prompts.h"
#include "vocabulary/vocabulary_menu.h"

using namespace platform::literals;

namespace app {

namespace {

constexpr int itemColumn = 27;

struct MainMenuAction {
  ui::KeyCode label;
  void (*action)();  // none for the exit item
};

constexpr ui::MenuItem items[] = {
    {'1', 3, " Deklinationen üben    "_cp},  {'2', 5, " Konjugationen üben    "_cp},
    {'3', 7, " Formenbildung lernen  "_cp},  {'4', 9, " Vokabeln lernen       "_cp},
    {'5', 11, " Anleitung             "_cp}, {'7', 13, " Extras                "_cp},
    {'8', 15, " Systeminfo            "_cp}, {'9', 17, " Statistik             "_cp},
    {'0', 19, " Konfigurieren         "_cp}, {'e', 21, " Ende                  "_cp},
};

constexpr MainMenuAction actions[] = {
    {'1', declension::declensionMenu},
    {'2', conjugation::conjugationMenu},
    {'3', formtables::formTablesMenu},
    {'4', vocabulary::vocabularyMenu},
    {'5', ui::manualMenu},
    {'7', extras::extrasMenu},
    {'8', sysinfo::systemInfoScreens},
    {'9', stats::statisticsMenu},
    {'0', config::configMenu},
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
    if (!keepScreen) ui::clearScreen();
    keepScreen = false;
    const ui::KeyCode key = ui::chooseMenuItem(mainMenuPage);
    if (key == 'E') {
      if (confirmExit()) return;
      keepScreen = true;
      continue;
    }
    for (const MainMenuAction& entry : actions) {
      if (entry.label == key) entry.action();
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

void runLinguatrix() {
  startUp();
  mainMenu();
  endAfterExit();
}

}  // namespace app
