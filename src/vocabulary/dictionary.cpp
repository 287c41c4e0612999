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

std::string dictionaryFileName(std::string_view name) { return std::string(name) + std::string(dictionaryExtension); }

std::string currentDictionaryFile() { return dictionaryFileName(currentDictionary); }

namespace {

bool isNameCharacter(unsigned char ch) {
  constexpr std::string_view germanLetters = "äöüÄÖÜß"_cp;
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' ||
         germanLetters.find(static_cast<char>(ch)) != std::string_view::npos;
}

// The format counts lines in 16 bits; a longer file counts as the largest.
constexpr std::uint32_t maxDictionaryLines = 65'535;

}  // namespace

bool isDictionaryName(std::string_view name) {
  return !name.empty() &&
         std::ranges::all_of(name, [](char ch) { return isNameCharacter(static_cast<unsigned char>(ch)); });
}

EntryCount countEntries() {
  platform::TextFile file;
  if (!file.tryOpenRead(currentDictionaryFile())) return {};
  std::uint32_t lines = 0;
  while (!file.eof()) {
    file.readLine();
    ++lines;
  }
  file.close();
  return {true, static_cast<std::uint16_t>(std::min(lines, maxDictionaryLines) / 5)};
}

void readEntry(platform::TextFile& file, VocabEntry& entry) {
  // At the end of the file a line reads as empty.
  for (std::string* field : {&entry.latin, &entry.translation1, &entry.translation2, &entry.remark, &entry.lesson}) {
    file.readLine(*field);
  }
}

VocabEntry readEntry(platform::TextFile& file) {
  VocabEntry entry;
  readEntry(file, entry);
  return entry;
}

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

void reportDictionaryUnreadable() {
  reportDictionaryProblem(ui::joined({"Das Wörterbuch "_cp, currentDictionaryFile(), " lässt sich nicht öffnen."_cp}),
                          "Wurde es gelöscht oder gesperrt?"_cp);
}

}  // namespace vocabulary
