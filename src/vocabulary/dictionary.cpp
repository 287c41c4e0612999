/*
 * Holds the name of the dictionary in use and reads its file in groups of five lines. A typed name
 * passes isDictionaryName before it becomes a file name; countEntries then tells how many whole
 * entries there are, and the readEntry functions take them in sequence from an open file. There is
 * no seeking, so an entry's number has meaning only when counted from the start. The report
 * functions show a failure and wait for a key.
 */
#include "vocabulary/dictionary.h"

#include <algorithm>

#include "platform/console.h"
#include "ui/kit.h"
#include "ui/program_state.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace vocabulary {

std::string currentDictionary(standardDictionary);
const ui::ProgramStateReset resetDictionary{[] { currentDictionary = std::string(standardDictionary); }};

std::string dictionaryFileName(std::string_view name) {
  return std::string(name) + std::string(formats::dictionaryExtension);
}

std::string currentDictionaryFile() { return dictionaryFileName(currentDictionary); }

namespace {

bool isNameCharacter(unsigned char ch) {
  // The letters are single bytes in the program's code page, so searching for one char finds a
  // whole letter.
  constexpr std::string_view germanLetters = "äöüÄÖÜß"_cp;
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' ||
         germanLetters.find(static_cast<char>(ch)) != std::string_view::npos;
}

// The field of an entry that holds the given line.
std::string& field(VocabEntry& entry, formats::DictionaryLine line) {
  switch (line) {
    case formats::DictionaryLine::latin: return entry.latin;
    case formats::DictionaryLine::translation1: return entry.translation1;
    case formats::DictionaryLine::translation2: return entry.translation2;
    case formats::DictionaryLine::remark: return entry.remark;
    case formats::DictionaryLine::lesson: return entry.lesson;
  }
  // The switch names the five lines; this return gives a value outside them a valid reference too.
  return entry.lesson;
}

}  // namespace

bool isDictionaryName(std::string_view name) {
  // all_of accepts an empty range, hence the separate test.
  return !name.empty() &&
         std::ranges::all_of(name, [](char ch) { return isNameCharacter(static_cast<unsigned char>(ch)); });
}

// Reads the whole file and rounds down: 12 lines make 2 entries, and the last 2 lines are not
// counted. An empty file still reports opened as true, unlike one that cannot be opened.
EntryCount countEntries() {
  platform::TextFile file;
  if (!file.tryOpenRead(currentDictionaryFile())) return {};
  std::size_t lines = 0;
  while (!file.eof()) {
    file.readLine();
    ++lines;
  }
  file.close();
  // The format counts lines in 16 bits; a longer file counts as the largest.
  return {true, static_cast<std::uint16_t>(std::min(lines, formats::maxDictionaryLines) / formats::linesPerEntry)};
}

void readEntry(platform::TextFile& file, VocabEntry& entry) {
  // At the end of the file a line reads as empty.
  for (formats::DictionaryLine line : formats::dictionaryLines) file.readLine(field(entry, line));
}

VocabEntry readEntry(platform::TextFile& file) {
  VocabEntry entry;
  readEntry(file, entry);
  return entry;
}

// Reads and discards the entries before k, so k = 3 consumes 15 lines and leaves the file at entry
// 4. With k = 0 nothing is read and the entry is empty.
VocabEntry readEntryAt(platform::TextFile& file, int k) {
  VocabEntry entry;
  for (int i = 0; i < k; ++i) entry = readEntry(file);
  return entry;
}

void reportDictionaryProblem(std::string_view firstLine, std::string_view secondLine) {
  ui::useWhiteText();
  ui::clearScreen();
  ui::useYellowText();
  ui::useRedBackground();
  ui::writeAt(1, 3, firstLine);
  if (!secondLine.empty()) ui::writeAt(1, 4, secondLine);
  ui::useWhiteText();
  ui::useGreenBackground();
  ui::writeAt(1, 6, "Weiter mit einer beliebigen Taste ...");
  ui::useBlackBackground();
  ui::waitForAnyKey();
  ui::flushKeyboard();
  ui::clearScreen();
}

// The name is taken from currentDictionary at the call, so report before switching to another
// dictionary.
void reportDictionaryUnreadable() {
  reportDictionaryProblem(ui::joined({"Das Wörterbuch "_cp, currentDictionaryFile(), " lässt sich nicht öffnen."_cp}),
                          "Wurde es gelöscht oder gesperrt?"_cp);
}

}  // namespace vocabulary
