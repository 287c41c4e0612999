// The curse-word search: the matching words listed nine to a page, printed
// at the end when the pupil has switched the printout on.
#include <array>
#include <string>

#include "extras/lexicons.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace extras {

namespace {

// Three columns of 24 characters with gaps of two: 3 to 26, 29 to 52 and 55 to 78.
constexpr int columnWidth = 24;
constexpr std::array<int, 3> columns = {3, 29, 55};
constexpr int firstListRow = 7;
constexpr int wordsPerPage = 9;  // rows 7, 9, ..., 23

struct CurseWordSearchTexts {
  std::string_view title;
  std::string_view prompt;
  std::string_view notFound;  // before the search text
};

// The entries must stand in the order of the CurseWordSearch values, which serve as the index. The
// table is static, so the returned reference stays valid after the call.
const CurseWordSearchTexts& textsOf(CurseWordSearch kind) {
  static constexpr std::array<CurseWordSearchTexts, 2> texts = {{
      {"Lateinisches Schimpfwort im Lexikon suchen",
       "Bitte geben Sie das lateinische Wort ein: ", "Lateinisches Schimpfwort "},
      {"Deutsches Schimpfwort im Lexikon suchen", "Bitte geben Sie das deutsche Wort ein: ", "Deutsches Schimpfwort "},
  }};
  return texts[static_cast<std::size_t>(kind)];
}

// What one search carries from page to page. printAtEnd is passed to each page prompt by address,
// so a choice made on one page still holds on the next; wordsOnPage runs from 0 to wordsPerPage.
struct CurseWordSearchState {
  CurseWordSearch kind = CurseWordSearch::latin;
  std::string searchText;
  std::string upperSearch;
  bool printAtEnd = false;
  bool found = false;
  int wordsOnPage = 0;
};

void writeTitle(CurseWordSearch kind) {
  platform::gotoXY(1, 1);
  ui::useYellowText();
  ui::useTitleBackground();
  platform::writeLine(textsOf(kind).title);
}

// Ends without a line break, so the pupil's input, and later the repeated search text, follows
// directly behind the prompt.
void writePrompt(CurseWordSearch kind) {
  platform::gotoXY(1, 3);
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::write(textsOf(kind).prompt);
}

// A text right-aligned in 24 columns from the given column; a longer text
// is written whole.
void writeColumn(int column, int row, std::string_view text) {
  platform::gotoXY(column, row);
  platform::write(ui::rightAligned(text, columnWidth));
}

void writeHeader(const CurseWordSearchState& search) {
  writeTitle(search.kind);
  writePrompt(search.kind);
  platform::writeLine(search.searchText);
  ui::useWhiteText();
  ui::useGreenBackground();
  writeColumn(columns[0], 5, "Lateinisches Schimpfwort");
  writeColumn(columns[1], 5, "Übersetzung"_cp);
  writeColumn(columns[2], 5, "Übersetzung 2"_cp);
}

// The page prompt until a key other than D; each D flips the switch.
void pagePrompt(CurseWordSearchState& search, bool flushFirst) {
  ui::pagePrompt({.gap = "         ",
                  .rightText = "Gefundene Worte am Ende drucken (mit D): ",
                  .printSwitch = &search.printAtEnd,
                  .flushBeforeFirstKey = flushFirst});
}

void listWord(CurseWordSearchState& search, const CurseWordRecord& record) {
  // The page is turned when a further word arrives, not when the ninth is written. Exactly nine
  // matches therefore produce one page and no empty second one; the tenth match opens a new page
  // in row 7.
  if (search.wordsOnPage == wordsPerPage) {
    pagePrompt(search, true);
    ui::clearScreen();
    writeHeader(search);
    search.wordsOnPage = 0;
  }
  search.found = true;
  // With three words already on the page the next goes to row 7 + 2 * 3 = 13.
  const int row = firstListRow + 2 * search.wordsOnPage;
  ui::useYellowText();
  ui::useRedBackground();
  writeColumn(columns[0], row, record.latin);
  writeColumn(columns[1], row, record.firstTranslation);
  writeColumn(columns[2], row, record.secondTranslation);
  ++search.wordsOnPage;
}

// Every matching record on the printer, then a form feed; the first refused
// line ends the printout at once.
void printFoundWords(const CurseWordSearchState& search) {
  platform::TextFile file;
  file.openRead(curseWordFileName);
  CurseWordRecord record;
  // Runs through the lexicon a second time, because the search keeps no list of its matches.
  do {
    // In a do-while loop continue jumps to the eof test, so a record without a match cannot carry
    // the loop past the end of the file.
    if (!nextCurseWordMatches(file, search.kind, search.upperSearch, record)) continue;
    const std::array<std::string, 4> lines = {
        "Lateinisches Schimpfwort: " + record.latin,
        std::string("1. deutsche Übersetzung : "_cp) + record.firstTranslation,
        std::string("2. deutsche Übersetzung : "_cp) + record.secondTranslation,
        std::string(),
    };
    for (const std::string& line : lines) {
      if (!platform::writePrinterLine(line)) return;
    }
  } while (!file.eof());
  file.close();
  // The closing empty line is sent only when the form feed was accepted.
  if (platform::writeFormFeed()) platform::writePrinterLine({});
}

}  // namespace

void searchCurseWords(CurseWordSearch kind) {
  ui::flushKeyboard();
  ui::clearScreen();
  writeTitle(kind);
  writePrompt(kind);
  CurseWordSearchState search;
  search.kind = kind;
  search.searchText = platform::readLine();
  // Converted once here, because the match functions expect the search text in upper case already.
  search.upperSearch = ui::upperGerman(search.searchText);

  platform::TextFile file;
  file.openRead(curseWordFileName);
  // Redraws title and prompt in their old places and adds the column headings, using the same
  // function that starts each later page.
  writeHeader(search);
  CurseWordRecord record;
  do {
    // An empty search text matches no record, so it leads to the message that nothing was found.
    if (nextCurseWordMatches(file, kind, search.upperSearch, record)) listWord(search, record);
  } while (!file.eof());

  if (search.found) {
    // The last page gets its own prompt, which gives the pupil a final chance to switch the
    // printout on or off before it is decided below.
    pagePrompt(search, false);
  } else {
    platform::gotoXY(1, 7);
    ui::useYellowText();
    ui::useRedBackground();
    platform::writeLine(std::string(textsOf(kind).notFound) + search.searchText + " wurde nicht gefunden");
    ui::waitForAnyKey();
  }
  ui::flushKeyboard();
  // Closed before the printout, which opens the same lexicon again from its start.
  file.close();
  // Without a match no page prompt was shown, so the switch is still false and nothing is printed.
  if (search.printAtEnd) printFoundWords(search);
  ui::useBlackBackground();
  ui::useBlackText();
  ui::flushKeyboard();
}

}  // namespace extras
