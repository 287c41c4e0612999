#include "ui/menu_page.h"

#include <algorithm>

#include "platform/console.h"
#include "ui/help_viewer.h"

namespace ui {

namespace {

void drawMenuPage(const MenuPage& page) {
  ui::useYellowText();
  ui::useTitleBackground();
  if (page.nounHeading) {
    ui::writeNounMenuHeading();
  } else {
    platform::gotoXY(page.titleColumn, 1);
    platform::writeLine(page.title);
    if (!page.titleSecondLine.empty()) {
      platform::gotoXY(page.titleColumn, 2);
      platform::writeLine(page.titleSecondLine);
    }
  }
  for (const MenuItem& item : page.items) ui::writeMenuItem(page.itemColumn, item.row, item.label, item.text);
  ui::menuPrompt(page.promptColumn, page.promptRow, page.prompt);
}

bool namesItem(const MenuPage& page, ui::KeyCode key) {
  return std::ranges::any_of(page.items, [key](const MenuItem& item) { return ui::upperAscii(item.label) == key; });
}

}  // namespace

ui::KeyCode chooseMenuItem(const MenuPage& page) {
  for (;;) {
    ui::flushKeyboard();
    drawMenuPage(page);
    ui::flushKeyboard();
    const ui::KeyCode key = ui::upperAscii(ui::readKey());
    if (key == ui::keyF1) {
      ui::clearScreen();
      ui::showHelp(page.helpTopic);
      ui::clearScreen();
    } else if (namesItem(page, key)) {
      return key;
    }
  }
}

}  // namespace ui
