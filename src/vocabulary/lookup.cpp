#include "vocabulary/lookup.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

struct ModeTexts {
  std::string_view title;
  std::string_view prompt;
  std::string_view notFound;  // before the search text
};

ModeTexts textsFor(LookupMode mode) {
  switch (mode) {
    case LookupMode::latinWord:
      return {"Übersetzung im Wörterbuch suchen"_cp,
              "Bitte geben Sie das lateinische Wort ein: ", "Lateinische Vokabel "};
    case LookupMode::germanWord:
      return {"Übersetzung im Wörterbuch suchen"_cp, "Bitte geben Sie das deutsche Wort ein: ", "Deutsches Wort "};
    case LookupMode::lesson:
      return {"Alle Wörter einer Lektion anzeigen"_cp, "Bitte geben Sie die Lektionsnummer ein: ", "Lektion "};
    case LookupMode::remark:
      return {"Ergänzung im Wörterbuch suchen"_cp, "Bitte geben Sie die Ergänzung ein: "_cp, "Ergänzung "_cp};
  }
  return {};
}

bool contains(std::string_view field, std::string_view upperSearch) {
  return !upperSearch.empty() && ui::containsUpperGerman(field, upperSearch);
}

// The five lines of an entry, in the order of the file.
using EntryLines = std::array<std::string_view, formats::linesPerEntry>;

std::string_view lineOf(const EntryLines& lines, formats::DictionaryLine line) {
  return lines[static_cast<std::size_t>(line)];
}

bool matchesUpper(LookupMode mode, const EntryLines& lines, std::string_view upperSearch) {
  using formats::DictionaryLine;
  switch (mode) {
    case LookupMode::latinWord: return contains(lineOf(lines, DictionaryLine::latin), upperSearch);
    case LookupMode::germanWord:
      return contains(lineOf(lines, DictionaryLine::translation1), upperSearch) ||
             contains(lineOf(lines, DictionaryLine::translation2), upperSearch);
    case LookupMode::remark: return contains(lineOf(lines, DictionaryLine::remark), upperSearch);
    case LookupMode::lesson: return ui::equalsUpperGerman(lineOf(lines, DictionaryLine::lesson), upperSearch);
  }
  return false;
}

bool matchesUpper(LookupMode mode, const VocabEntry& entry, std::string_view upperSearch) {
  return matchesUpper(mode, EntryLines{entry.latin, entry.translation1, entry.translation2, entry.remark, entry.lesson},
                      upperSearch);
}

// Reads the next entry and tells whether it matches. An entry that stands
// whole in the file's buffer is looked at there, and only a matching one is
// copied into entry: most entries of a search are passed over.
bool nextEntryMatches(platform::TextFile& file, LookupMode mode, std::string_view upperSearch, VocabEntry& entry) {
  EntryLines lines;
  if (!file.takeBufferedLines(lines)) {
    readEntry(file, entry);
    return matchesUpper(mode, entry, upperSearch);
  }
  if (!matchesUpper(mode, lines, upperSearch)) return false;
  using formats::DictionaryLine;
  entry.latin = lineOf(lines, DictionaryLine::latin);
  entry.translation1 = lineOf(lines, DictionaryLine::translation1);
  entry.translation2 = lineOf(lines, DictionaryLine::translation2);
  entry.remark = lineOf(lines, DictionaryLine::remark);
  entry.lesson = lineOf(lines, DictionaryLine::lesson);
  return true;
}

constexpr int entriesPerPage = 9;
constexpr int firstListRow = 7;

struct Search {
  LookupMode mode;
  ModeTexts texts;
  std::string text;
  std::string upperText;
  bool printAtEnd = false;
};

void drawHeader(const Search& search) {
  ui::writeSearchTitle(search.texts.title);
  platform::writeLine(std::string(search.texts.prompt) + search.text);
  ui::writeAt(2, 5, "Vokabel        ");
  ui::writeAt(19, 5, "Übersetzung    "_cp);
  ui::writeAt(36, 5, "Übersetzung 2  "_cp);
  ui::writeAt(53, 5, "ergänzende Hinweise "_cp);
  ui::writeAt(75, 5, "Unit#");
}

// The list ends with the lesson column: a longer text runs into the next
// column, but never past column 79, where it would break onto the empty row
// below (or, from the last row of a page, scroll the page away).
constexpr int lastListColumn = 79;

void writeCell(int column, int row, const std::string& text) {
  ui::writeAt(column, row, std::string_view(text).substr(0, static_cast<std::size_t>(lastListColumn - column + 1)));
}

void showEntry(const VocabEntry& entry, int row) {
  ui::useYellowText();
  ui::useRedBackground();
  writeCell(2, row, ui::rightAligned(entry.latin, 15));
  writeCell(19, row, ui::rightAligned(entry.translation1, 15));
  writeCell(36, row, ui::rightAligned(entry.translation2, 15));
  writeCell(53, row, ui::rightAligned(entry.remark, 20));
  writeCell(75, row, ui::rightAligned(entry.lesson, 5));
}

// The prompt on row 25, with one blank less before the printout switch at
// a page break, where the keys typed ahead are thrown away.
void printPrompt(Search& search, bool pageBreak) {
  ui::useWhiteText();
  ui::pagePrompt({.lead = "  ",
                  .gap = pageBreak ? "    " : "     ",
                  .rightText = "Gefundene Vokabeln am Ende drucken (mit D): ",
                  .printSwitch = &search.printAtEnd,
                  .flushBeforeFirstKey = pageBreak,
                  .flushBeforeLaterKeys = pageBreak});
}

// Every found entry as five lines and an empty one, then a form feed; the
// first line the printer refuses ends the printout.
void printFound(const Search& search) {
  platform::TextFile dictionary;
  dictionary.openRead(currentDictionaryFile());
  VocabEntry entry;
  do {
    if (!nextEntryMatches(dictionary, search.mode, search.upperText, entry)) continue;
    const std::string lines[] = {
        std::string("Vokabel      : ") + entry.latin,           std::string("Übersetzung 1: "_cp) + entry.translation1,
        std::string("Übersetzung 2: "_cp) + entry.translation2, std::string("Ergänzung    : "_cp) + entry.remark,
        std::string("Lektion      : ") + entry.lesson,          std::string(),
    };
    for (const std::string& line : lines) {
      if (!platform::writePrinterLine(line)) return;
    }
  } while (!dictionary.eof());
  if (platform::writeFormFeed()) platform::writePrinterLine("");
}

}  // namespace

bool entryMatches(LookupMode mode, const VocabEntry& entry, std::string_view searchText) {
  return matchesUpper(mode, entry, ui::upperGerman(searchText));
}

void lookupDictionary(LookupMode mode) {
  Search search{.mode = mode, .texts = textsFor(mode), .text = {}, .upperText = {}};
  ui::flushKeyboard();
  ui::clearScreen();
  ui::writeSearchTitle(search.texts.title);
  platform::write(search.texts.prompt);
  search.text = platform::readLine();
  search.upperText = ui::upperGerman(search.text);

  platform::TextFile dictionary;
  dictionary.openRead(currentDictionaryFile());
  drawHeader(search);
  int onPage = 0;
  bool found = false;
  VocabEntry entry;
  do {
    if (!nextEntryMatches(dictionary, mode, search.upperText, entry)) continue;
    if (onPage == entriesPerPage) {
      printPrompt(search, true);
      ui::clearScreen();
      drawHeader(search);
      onPage = 0;
    }
    found = true;
    showEntry(entry, firstListRow + 2 * onPage);
    ++onPage;
  } while (!dictionary.eof());

  if (found) {
    printPrompt(search, false);
  } else {
    ui::useYellowText();
    ui::useRedBackground();
    platform::gotoXY(1, 7);
    platform::writeLine(std::string(search.texts.notFound) + search.text + " wurde nicht gefunden");
    ui::waitForAnyKey();
  }
  dictionary.close();
  if (search.printAtEnd) printFound(search);
  ui::useBlackBackground();
  ui::flushKeyboard();
}

}  // namespace vocabulary
