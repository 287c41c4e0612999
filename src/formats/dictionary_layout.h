// A fact of the dictionary format (NAME.vok), shared by the program, the data
// builder, latein-vok and the dictionary checks: no header, no separators,
// each entry exactly five lines in the order of DictionaryLine. An entry
// without a second translation has exactly "-" on that line; the
// wrong-answer feedback then shows none. The checks in tools/ (through
// vocabulary.py) read the names between the braces of DictionaryLine, the
// number of linesPerEntry and the quoted text of noSecondTranslation from
// this file.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace formats {

inline constexpr std::string_view dictionaryExtension = ".vok";

// The lines of an entry, in the order of the file.
enum class DictionaryLine : std::size_t { latin, translation1, translation2, remark, lesson };
inline constexpr std::size_t linesPerEntry = 5;
static_assert(static_cast<std::size_t>(DictionaryLine::lesson) + 1 == linesPerEntry);

// Every line of an entry, in the order of the file.
inline constexpr std::array<DictionaryLine, linesPerEntry> dictionaryLines = [] {
  std::array<DictionaryLine, linesPerEntry> lines{};
  for (std::size_t i = 0; i < linesPerEntry; ++i) lines[i] = static_cast<DictionaryLine>(i);
  return lines;
}();

// Where a line of the entry that begins at line index first stands in the file.
constexpr std::size_t lineOfEntry(std::size_t first, DictionaryLine line) {
  return first + static_cast<std::size_t>(line);
}

// The second translation of an entry that has none.
inline constexpr std::string_view noSecondTranslation = "-";

// The program counts a dictionary's lines in 16 bits: it reads at most this
// many lines, and so this many whole entries.
inline constexpr std::size_t maxDictionaryLines = 65535;
inline constexpr std::size_t maxDictionaryEntries = maxDictionaryLines / linesPerEntry;

}  // namespace formats
