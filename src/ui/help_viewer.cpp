#include "ui/help_viewer.h"

#include <string>

#include "config/config.h"
#include "formats/scramble_key.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace ui {

namespace {

constexpr int linesPerPage = 21;
constexpr std::string_view sectionEnd = "ENDE";

struct HelpViewer {
  std::string_view topic;
  std::string line;
  int pageCount = 0;
  std::string_view printChoice = "AUS";
  bool printerReady = true;
};

// Reads from the start of the open file up to the topic line. Returns false
// when the file ends first.
bool findTopic(platform::TextFile& file, std::string_view topic, std::string& line) {
  while (!file.eof()) {
    line = readScrambledLine(file, formats::scrambleKey);
    if (line == topic) return true;
  }
  line.clear();
  return false;
}

void pagePrompt(HelpViewer& viewer) {
  for (;;) {
    platform::gotoXY(1, 25);
    platform::write(" Weiter mit Return...                Am Ende der Helpline drucken (mit D): "_cp);
    platform::write(viewer.printChoice);
    platform::write(" ");
    flushKeyboard();
    const KeyCode key = upperAscii(readKey());
    flushKeyboard();
    if (key != 'D') return;
    viewer.printChoice = viewer.printChoice == "EIN" ? "AUS" : "EIN";
  }
}

void printSection(HelpViewer& viewer) {
  platform::TextFile file;
  file.openRead(helpFileName);
  std::string line;
  if (findTopic(file, viewer.topic, line)) {
    while (line != sectionEnd && !file.eof() && viewer.printerReady) {
      line = readScrambledLine(file, formats::scrambleKey);
      if (line != sectionEnd) viewer.printerReady = platform::writePrinterLine(line);
    }
  }
  file.close();
  platform::writeFormFeed();
}

}  // namespace

void showHelp(std::string_view topic) {
  flushKeyboard();
  HelpViewer viewer;
  viewer.topic = topic;
  clearScreen();

  platform::TextFile file;
  file.openRead(helpFileName);
  findTopic(file, topic, viewer.line);
  // A missing topic or a section without ENDE stops at the end of the file.
  while (viewer.line != sectionEnd) {
    if (viewer.pageCount == 0) {
      useYellowText();
      useBlueBackground();
      writeAt(1, 1, "                            Linguatrix 1.0 Helpline                             ");
      platform::writeLine();
    }
    useWhiteText();
    if (file.eof()) break;
    viewer.line = readScrambledLine(file, formats::scrambleKey);
    platform::setTextBackground(config::settings.entry(config::backgroundRoleEntry));
    if (viewer.line != sectionEnd) {
      platform::writeLine(viewer.line);
      ++viewer.pageCount;
    }
    if (viewer.pageCount == linesPerPage) {
      viewer.pageCount = 0;
      platform::writeLine();
      useYellowText();
      useBlueBackground();
      pagePrompt(viewer);
      useBlackBackground();
      clearScreen();
    }
  }
  file.close();

  useYellowText();
  useBlueBackground();
  pagePrompt(viewer);
  useBlackText();
  useBlackBackground();
  if (viewer.printChoice == "EIN") printSection(viewer);
  flushKeyboard();
}

void showHelpOnBlack(std::string_view topic) {
  useBlackBackground();
  platform::clearScreen();
  showHelp(topic);
  useBlackBackground();
  platform::clearScreen();
}

}  // namespace ui
