/*
 * Draws a menu from its table and turns key presses into one chosen key. chooseMenuItem loops over
 * flushing, drawing and reading: a key that names an item or an answer key ends the loop, F1 shows
 * the help, and other keys lead to a new drawing. runChosenItem builds on that loop and calls the
 * action of the item found. No state is kept here between calls, so what differs from menu to menu
 * comes from the page.
 */
#include "ui/menu_page.h"

#include <algorithm>

#include "platform/console.h"
#include "ui/help_viewer.h"

namespace ui {

namespace {

void writeLines(std::span<const MenuText> lines) {
  for (const MenuText& line : lines) {
    platform::gotoXY(line.column, line.row);
    platform::writeLine(line.text);
  }
}

// The variants differ in where the cursor stands when it is hidden. The beforePrompt case leaves
// everything to menuPrompt; the lines below end in the same colours, the white role on black.
void drawPrompt(const MenuPage& page) {
  if (page.prompt.empty()) return;
  if (page.cursorHiding == CursorHiding::beforePrompt) {
    ui::menuPrompt(page.promptColumn, page.promptRow, page.prompt);
    return;
  }
  platform::gotoXY(page.promptColumn, page.promptRow);
  ui::useBlueBackground();
  ui::useBlinkingYellowText();
  if (page.cursorHiding == CursorHiding::atPrompt) ui::hideCursor();
  platform::write(page.prompt);
  if (page.cursorHiding == CursorHiding::afterPrompt) ui::hideCursor();
  ui::useWhiteText();
  ui::useBlackBackground();
}

void drawMenuPage(const MenuPage& page) {
  ui::useYellowText();
  ui::useTitleBackground();
  if (page.heading == Heading::nounChoice) {
    ui::writeNounMenuHeading();
  } else if (page.heading == Heading::verbChoice) {
    ui::writeVerbMenuHeading();
  } else {
    if (!page.title.empty()) {
      platform::gotoXY(page.titleColumn, 1);
      platform::writeLine(page.title);
    }
    if (!page.titleSecondLine.empty()) {
      platform::gotoXY(page.titleColumn, 2);
      platform::writeLine(page.titleSecondLine);
    }
  }
  writeLines(page.headingLines);
  for (const MenuItem& item : page.items) ui::writeMenuItem(page.itemColumn, item.row, item.label, item.text);
  if (!page.itemLines.empty()) {
    ui::useWhiteText();
    ui::useGreenBackground();
    writeLines(page.itemLines);
  }
  // No colours are set before this call, so the draw function starts with whichever the items or
  // item lines left.
  if (page.drawContents.draw != nullptr) page.drawContents.draw(page.drawContents.values);
  drawPrompt(page);
}

// 0 stands for an unknown extended key and so matches no list.
bool listed(std::string_view keys, ui::KeyCode key) {
  return key != 0 && keys.find(static_cast<char>(key)) != std::string_view::npos;
}

bool choosesSomething(const MenuPage& page, ui::KeyCode key) {
  return chosenItem(page, key) != nullptr || listed(page.answerKeys, key);
}

}  // namespace

// Labels are upper-cased here but the key is not: 'E' finds the item labelled 'e', while 'e' finds
// nothing. The result points into the table behind page.items.
const MenuItem* chosenItem(const MenuPage& page, KeyCode key) {
  const auto found =
      std::ranges::find_if(page.items, [key](const MenuItem& item) { return ui::upperAscii(item.label) == key; });
  return found == page.items.end() ? nullptr : &*found;
}

KeyCode runChosenItem(const MenuPage& page) {
  const KeyCode key = chooseMenuItem(page);
  const MenuItem* item = chosenItem(page, key);
  // An answer key gives no item and the exit item has no action; in both cases the key alone tells
  // the caller what was chosen.
  if (item != nullptr && item->action != nullptr) item->action();
  return key;
}

ui::KeyCode chooseMenuItem(const MenuPage& page) {
  for (;;) {
    ui::flushKeyboard();
    drawMenuPage(page);
    // Drops keys typed while the page was being drawn, so that they choose nothing.
    ui::flushKeyboard();
    const ui::KeyCode key = ui::upperAscii(ui::readKey());
    if (key == ui::keyF1) {
      if (page.helpClearing == HelpClearing::black) {
        ui::showHelpOnBlack(page.helpTopic);
      } else {
        ui::clearScreen();
        ui::showHelp(page.helpTopic);
        ui::clearScreen();
      }
    } else if (choosesSomething(page, key)) {
      return key;
    } else if (page.otherKeys == OtherKeys::clearAndDraw || listed(page.clearingKeys, key)) {
      // Without this clearing the next drawing goes over the old picture.
      ui::clearScreen();
    }
  }
}

}  // namespace ui
