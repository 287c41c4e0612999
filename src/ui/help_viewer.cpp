/*
 * Pages through the section of one topic in a scrambled text file and prints it on request.
 * showHelp searches for the topic line, then writes the lines after it up to ENDE, with a prompt
 * after each full page and at the end. The prompt can switch printAtEnd in the HelpViewer;
 * printSection then opens the file afresh and searches for the topic again.
 */
#include "ui/help_viewer.h"

#include <string>

#include "formats/scramble_key.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace ui {

namespace {

constexpr int linesPerPage = 21;
constexpr std::string_view sectionEnd = "ENDE";

// The state of one showHelp call. A pageCount of 0 means that a new page starts and its heading is
// due.
struct HelpViewer {
  std::string_view topic;
  std::string line;
  int pageCount = 0;
  bool printAtEnd = false;
  bool printerReady = true;
};

// Reads from the start of the open file up to the topic line. Returns false
// when the file ends first.
bool findTopic(platform::TextFile& file, std::string_view topic, std::string& line) {
  while (!file.eof()) {
    line = readScrambledLine(file, formats::scrambleKey);
    if (line == topic) return true;
  }
  // Without this a last line reading ENDE would look like a finished section, and showHelp would
  // skip even the heading.
  line.clear();
  return false;
}

// The bottom line in the colours the caller set; D switches the printout.
void pagePrompt(HelpViewer& viewer) {
  // The ui:: is needed: inside the unnamed namespace a plain pagePrompt finds this function first.
  ui::pagePrompt({.look = PromptLook::currentColours,
                  .lead = {},
                  .continueText = " Weiter mit Return...                Am Ende der Helpline drucken (mit D): "_cp,
                  .trail = " ",
                  .printSwitch = &viewer.printAtEnd,
                  .flushAfterKey = true});
}

void printSection(HelpViewer& viewer) {
  platform::TextFile file;
  file.openRead(helpFileName);
  std::string line;
  if (findTopic(file, viewer.topic, line)) {
    // Stops at ENDE, at the end of the file or at the first line the printer does not take.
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
    // Tested after the heading is drawn, so a missing topic still shows a headed page.
    if (file.eof()) break;
    viewer.line = readScrambledLine(file, formats::scrambleKey);
    useScreenBackground();
    if (viewer.line != sectionEnd) {
      platform::writeLine(viewer.line);
      ++viewer.pageCount;
    }
    // A section of exactly 21 lines gets a second page with the heading alone, because ENDE is
    // read only after this prompt.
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
  // Comes after the close above, since printSection opens the same file.
  if (viewer.printAtEnd) printSection(viewer);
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
