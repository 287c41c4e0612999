#include "screens/manual.h"

#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace screens {

namespace {

constexpr std::string_view manualFile = "latein.doc";
constexpr int linesPerPage = 23;
constexpr std::size_t lineWidth = 80;
constexpr ui::KeyCode manualAbortKey = 'E';

constexpr ui::MenuItem manualItems[] = {
    {'1', 3, " Anleitung ausdrucken  "},
    {'2', 5, " Anleitung anzeigen    "},
    {'e', 7, " Zum Hauptmenü         "_cp},
};

// The next line of the manual, cut to the width of the screen.
std::string nextLine(platform::TextFile& file) {
  std::string line = file.readLine();
  if (line.size() > lineWidth) line.resize(lineWidth);
  return line;
}

// The prompt under a page; returns the key, upper-cased.
ui::KeyCode pagePrompt() {
  return ui::pagePrompt({.continueText = " Fortsetzung mit Return... ",
                         .gap = "                                    ",
                         .rightText = " Abbruch mit e ",
                         .abortKey = manualAbortKey});
}

}  // namespace

void showManual() {
  ui::KeyCode stopKey = 0;
  int lineCount = 0;
  ui::clearScreen();
  platform::TextFile file;
  if (!file.tryOpenRead(manualFile)) return;
  while (!file.eof() && stopKey != manualAbortKey) {
    ui::useWhiteText();
    ui::useBlackBackground();
    const std::string line = nextLine(file);
    // A line as wide as the screen fills its row and leaves the cursor at
    // the start of the next one; a line end after it would add an empty row
    // and push the top of the page off the screen.
    if (line.size() == lineWidth) {
      platform::write(line);
    } else {
      platform::writeLine(line);
    }
    if (++lineCount == linesPerPage) {
      lineCount = 0;
      platform::writeLine();
      stopKey = pagePrompt();
      ui::clearScreen();
    }
  }
  // The last page, when it is not a full one, waits for any key.
  if (lineCount > 0) {
    platform::writeLine();
    pagePrompt();
  }
  file.close();
  ui::flushKeyboard();
  ui::clearScreen();
}

void printManual() {
  platform::TextFile file;
  if (!file.tryOpenRead(manualFile)) return;
  bool printerReady = true;
  // The printer is ready as long as it takes every line.
  while (!file.eof() && printerReady) printerReady = platform::writePrinterLine(nextLine(file));
  file.close();
  ui::flushKeyboard();
  ui::clearScreen();
}

void manualMenu() {
  ui::clearScreen();
  const ui::MenuPage page{.title = "Anleitung",
                          .titleColumn = 36,
                          .itemColumn = 27,
                          .items = manualItems,
                          .promptColumn = 27,
                          .promptRow = 9,
                          .helpTopic = "anleitung.hlp"};
  for (;;) {
    switch (ui::chooseMenuItem(page)) {
      case '1': printManual(); break;
      case '2': showManual(); break;
      default: return;
    }
  }
}

}  // namespace screens
