#include "conjugation/stem_forms.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "formats/scramble_key.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/timing.h"
#include "stats/practice_stats.h"
#include "ui/drill.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace conjugation {

namespace {

constexpr std::size_t verbLine = 0;
constexpr std::size_t translationLine = 4;

void readStemFormEntry(platform::TextFile& file, StemFormEntry& entry) {
  for (std::string& line : entry) ui::readScrambledLine(file, formats::scrambleKey, line);
}

StemFormEntry readStemFormEntry(platform::TextFile& file) {
  StemFormEntry entry;
  readStemFormEntry(file, entry);
  return entry;
}

// Pre: upperSearch has been through upperGerman.
bool matchesUpper(const StemFormEntry& entry, std::string_view upperSearch) {
  return !upperSearch.empty() && (ui::containsUpperGerman(entry[verbLine], upperSearch) ||
                                  ui::containsUpperGerman(entry[translationLine], upperSearch));
}

// ---- the quiz ----

struct StemToAsk {
  int row;
  std::string_view label;  // 15 characters
  std::size_t line;        // of the entry, the expected stem
};
constexpr StemToAsk stemsToAsk[] = {
    {10, " Präsensstamm: "_cp, 1},
    {12, " Perfektstamm: ", 2},
    {14, " Supinstamm:   ", 3},
};

// Reads the next entry and tells whether it matches. An entry that stands
// whole in the file's buffer is looked at there: only its verb and its
// translation are unscrambled, and only a matching entry is copied whole.
bool nextEntryMatches(platform::TextFile& file, std::string_view upperSearch, StemFormEntry& entry) {
  std::array<std::string_view, std::tuple_size_v<StemFormEntry>> lines;
  if (!file.takeBufferedLines(lines)) {
    readStemFormEntry(file, entry);
    return matchesUpper(entry, upperSearch);
  }
  const auto take = [&](std::size_t i) {
    entry[i] = lines[i];
    ui::unscramble(entry[i], formats::scrambleKey);
  };
  take(verbLine);
  take(translationLine);
  if (!matchesUpper(entry, upperSearch)) return false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != verbLine && i != translationLine) take(i);
  }
  return true;
}

bool hasStemToAsk(const StemFormEntry& entry) {
  return std::ranges::any_of(stemsToAsk, [&entry](const StemToAsk& stem) { return entry[stem.line] != "-"; });
}

// The number of entries, and whether one of them has a stem to ask at all:
// a file without one would make the quiz draw verbs for ever.
struct StemFormCount {
  int entries = 0;
  bool anyStemToAsk = false;
};

StemFormCount countStemForms() {
  platform::TextFile file;
  file.openRead(stemFormFileName);
  StemFormCount count;
  int lines = 0;
  bool stemInEntry = false;
  while (!file.eof()) {
    const std::string line = ui::readScrambledLine(file, formats::scrambleKey);
    const int lineOfEntry = lines % 6;
    if (lineOfEntry >= 1 && lineOfEntry <= 3 && line != "-") stemInEntry = true;
    if (lineOfEntry == 5) {
      count.anyStemToAsk = count.anyStemToAsk || stemInEntry;
      stemInEntry = false;
    }
    ++lines;
  }
  file.close();
  count.entries = lines / 6;
  return count;
}

void drawQuizHead(int entries) {
  ui::writeQuizHead("Stammformen abhören"_cp,
                    ui::joined({"Im Stammformenarchiv befinden sich ", ui::rightAligned(entries, 5), " Einträge."_cp}));
}

void clearRestInBlack() {
  ui::useBlackBackground();
  platform::clearToLineEnd();
}

// Asks one stem until it is right, failed three times or answered dada;
// returns whether the answer was dada.
bool askStem(const StemToAsk& stem, const std::string& expected) {
  const auto ask = [&] {
    for (int row = stem.row + 1; row <= stem.row + 6; ++row) {
      platform::gotoXY(1, row);
      clearRestInBlack();
    }
    platform::gotoXY(1, stem.row);
    ui::useWhiteText();
    ui::useGreenBackground();
    platform::write(stem.label);
    clearRestInBlack();
    ui::useYellowText();
    ui::useRedBackground();
    return platform::readLine();
  };
  const auto showAnswer = [&] {
    platform::gotoXY(16, stem.row);
    clearRestInBlack();
    ui::useYellowText();
    ui::useGreenBackground();
    platform::writeLine(expected);
  };
  ui::Attempts attempts;
  return ui::askDrillItem(
             {.ask = ask,
              .isRight =
                  [&](const std::string& answer) { return ui::upperGerman(answer) == ui::upperGerman(expected); },
              .writeCorrect = [&] { ui::writeCorrectAnswer(expected); },
              .showAnswer = showAnswer,
              .answerOnDada = true,
              .recordRight = stats::recordVocabularyRight,
              .recordWrong = stats::recordVocabularyError},
             attempts) == ui::ItemEnd::dada;
}

// Asks the stems of one verb; returns whether the pupil typed dada.
bool askVerb(const StemFormEntry& entry) {
  ui::useYellowText();
  ui::useGreenBackground();
  platform::gotoXY(1, 8);
  platform::writeLine(ui::joined(
      {"Bitte geben Sie nun die Stammformen des Verbs ", entry[verbLine], " (=", entry[translationLine], ") ein: "}));
  bool dada = false;
  for (const StemToAsk& stem : stemsToAsk) {
    if (entry[stem.line] == "-") continue;
    if (!dada) dada = askStem(stem, entry[stem.line]);
    ui::flushKeyboard();
  }
  return dada;
}

void leaveQuiz() {
  ui::useWhiteText();
  ui::useBlackBackground();
  ui::clearScreen();
  ui::flushKeyboard();
}

// ---- the lookup ----

constexpr std::string_view lookupTitle = "Stammformen eines Verbes anzeigen";
constexpr std::string_view lookupPrompt = "Bitte geben Sie das Verb (in Deutsch oder in Latein) ein: ";
constexpr int fieldColumns[] = {2, 18, 34, 50, 66};
constexpr std::string_view columnHeadings[] = {"Verb          ", "Präsensstamm  "_cp, "Perfektstamm  ",
                                               "Supinstamm    ", "Übersetzung   "_cp};
constexpr std::size_t fieldWidth = 14;

void drawLookupHead(const std::string& searchText) {
  ui::writeSearchTitle(lookupTitle);
  platform::writeLine(ui::joined({lookupPrompt, searchText}));
  for (std::size_t i = 0; i < 5; ++i) ui::writeAt(fieldColumns[i], 5, columnHeadings[i]);
}

// The bottom line until a key other than D; D switches the printout. At a
// page break the keys typed ahead are thrown away.
void bottomLine(bool& printAtEnd, bool pageBreak) {
  ui::useWhiteText();
  ui::pagePrompt({.gap = pageBreak ? "        " : "         ",
                  .rightText = pageBreak ? "Gefundene Formen am Ende drucken (mit D): "
                                         : "Gefundene Worte am Ende drucken (mit D): ",
                  .printSwitch = &printAtEnd,
                  .flushBeforeFirstKey = pageBreak,
                  .flushBeforeLaterKeys = pageBreak});
}

void leaveLookup() {
  ui::useBlackBackground();
  ui::useBlackText();
  ui::clearScreen();
  ui::flushKeyboard();
}

// Every found entry with its labels and an empty line, then a form feed; a
// line the printer refuses ends the printout.
void printStemForms(const std::string& searchText) {
  constexpr std::string_view labels[] = {"Verb         : ", "Präsensstamm : "_cp,
                                         "Perfektstamm : ", "Supinstamm   : ", "Übersetzung  : "_cp};
  const std::string upperSearch = ui::upperGerman(searchText);
  platform::TextFile file;
  file.openRead(stemFormFileName);
  StemFormEntry entry;
  while (!file.eof()) {
    if (!nextEntryMatches(file, upperSearch, entry)) continue;
    for (std::size_t i = 0; i < 5; ++i) {
      if (!platform::writePrinterLine(ui::joined({labels[i], entry[i]}))) return;
    }
    if (!platform::writePrinterLine("")) return;
  }
  if (platform::writeFormFeed()) platform::writePrinterLine("");
}

}  // namespace

bool stemFormMatches(const StemFormEntry& entry, std::string_view searchText) {
  return matchesUpper(entry, ui::upperGerman(searchText));
}

void runStemFormQuiz() {
  ui::flushKeyboard();
  const StemFormCount count = countStemForms();
  if (!count.anyStemToAsk) {
    // Nothing to ask: say so once instead of drawing verbs for ever.
    drawQuizHead(count.entries);
    ui::useYellowText();
    ui::useRedBackground();
    ui::writeAt(1, 8, "Im Stammformenarchiv steht kein Verb, dessen Stammformen man abfragen kann.");
    ui::useWhiteText();
    ui::useGreenBackground();
    ui::writeAt(1, 10, "Weiter mit einer beliebigen Taste ...");
    ui::useBlackBackground();
    ui::waitForAnyKey();
    leaveQuiz();
    return;
  }
  for (;;) {
    platform::TextFile file;
    StemFormEntry entry;
    platform::randomize();
    // A verb without a stem to ask is passed over by drawing on from the
    // same seed: a clock that has not moved on would give it again and again.
    do {
      const int r = platform::random(count.entries) + 1;
      file.openRead(stemFormFileName);
      for (int i = 0; i < r; ++i) entry = readStemFormEntry(file);
      if (!hasStemToAsk(entry)) file.close();
    } while (!file.isOpen());
    drawQuizHead(count.entries);
    const bool dada = askVerb(entry);
    file.close();
    ui::flushKeyboard();
    if (dada) break;
  }
  leaveQuiz();
}

void showStemForms() {
  ui::flushKeyboard();
  ui::clearScreen();
  ui::writeSearchTitle(lookupTitle);
  platform::write(lookupPrompt);
  const std::string searchText = platform::readLine();

  const std::string upperSearch = ui::upperGerman(searchText);
  platform::TextFile file;
  file.openRead(stemFormFileName);
  int rowCounter = 3;
  bool found = false;
  bool printAtEnd = false;
  StemFormEntry entry;
  // The head is drawn again before each entry is judged; drawn over itself,
  // with nothing written since, it changes no cell, colour or cursor, so it
  // is drawn only when something was written after it.
  bool headStands = false;
  while (!file.eof()) {
    const bool matches = nextEntryMatches(file, upperSearch, entry);
    if (!headStands) drawLookupHead(searchText);
    headStands = true;
    if (!matches) continue;
    headStands = false;
    if (rowCounter >= 21) {
      bottomLine(printAtEnd, true);
      ui::clearScreen();
      drawLookupHead(searchText);
      rowCounter = 3;
    }
    found = true;
    rowCounter += 2;
    ui::useYellowText();
    ui::useRedBackground();
    for (std::size_t i = 0; i < 5; ++i)
      ui::writeAt(fieldColumns[i], rowCounter + 2, ui::rightAligned(entry[i], fieldWidth));
  }
  if (found) {
    bottomLine(printAtEnd, false);
    ui::useBlackBackground();
  } else {
    ui::useYellowText();
    ui::useRedBackground();
    platform::gotoXY(1, 7);
    platform::writeLine(ui::joined({"Verb ", searchText, " wurde nicht gefunden"}));
    ui::waitForAnyKey();
  }
  file.close();
  if (printAtEnd) printStemForms(searchText);
  leaveLookup();
}

}  // namespace conjugation
