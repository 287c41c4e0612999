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
#include "ui/help_viewer.h"
#include "ui/kit.h"
#include "ui/manual.h"
#include "vocabulary/vocabulary_menu.h"

using namespace platform::literals;

namespace app {

namespace {

constexpr int itemColumn = 27;

struct MainMenuItem {
  char key;  // as typed, upper case for the exit item
  char label;
  int row;
  std::string_view text;
  void (*action)();
};

const MainMenuItem items[] = {
    {'1', '1', 3, " Deklinationen üben    "_cp, declension::declensionMenu},
    {'2', '2', 5, " Konjugationen üben    "_cp, conjugation::conjugationMenu},
    {'3', '3', 7, " Formenbildung lernen  "_cp, formtables::formTablesMenu},
    {'4', '4', 9, " Vokabeln lernen       "_cp, vocabulary::vocabularyMenu},
    {'5', '5', 11, " Anleitung             "_cp, ui::manualMenu},
    {'7', '7', 13, " Extras                "_cp, extras::extrasMenu},
    {'8', '8', 15, " Systeminfo            "_cp, sysinfo::systemInfoScreens},
    {'9', '9', 17, " Statistik             "_cp, stats::statisticsMenu},
    {'0', '0', 19, " Konfigurieren         "_cp, config::configMenu},
    {'E', 'e', 21, " Ende                  "_cp, nullptr},
};

void drawMainMenu() {
  ui::writeMenuTitle(34, " HAUPTAUSWAHL ");
  for (const MainMenuItem& item : items) ui::writeMenuItem(itemColumn, item.row, item.label, item.text);
  ui::menuPrompt(itemColumn, 25);
}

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
  return ui::upperAscii(ui::readKey()) == 'J';
}

}  // namespace

void mainMenu() {
  bool keepScreen = false;
  for (;;) {
    if (!keepScreen) ui::clearScreen();
    ui::flushKeyboard();
    keepScreen = false;
    ui::KeyCode key = 0;
    const MainMenuItem* chosen = nullptr;
    for (;;) {
      drawMainMenu();
      ui::flushKeyboard();
      key = ui::upperAscii(ui::readKey());
      if (key == ui::keyF1 || key == 'S') break;
      for (const MainMenuItem& item : items) {
        if (item.key == key) chosen = &item;
      }
      if (chosen) break;
    }
    if (key == ui::keyF1) {
      ui::showHelp("haupt.hlp");
    } else if (chosen && chosen->action) {
      chosen->action();
    } else if (chosen) {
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
  commonEnding();
}

void runLinguatrix() {
  startUp();
  mainMenu();
  endAfterExit();
}

}  // namespace app
