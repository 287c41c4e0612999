// Dictionary files: plain text files name.vok of the current folder, five
// lines an entry (Latin, two translations, remark, lesson; the layout is in
// formats/dictionary_layout.h), and the dictionary the vocabulary trainer
// works on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/dictionary_layout.h"
#include "platform/files.h"

namespace vocabulary {

// One entry, a field for each line of formats::DictionaryLine.
struct VocabEntry {
  std::string latin;
  std::string translation1;
  std::string translation2;  // formats::noSecondTranslation when there is none
  std::string remark;
  std::string lesson;
};

inline constexpr std::string_view standardDictionary = "verba";

// The dictionary name without extension (code page 437); "verba" whenever
// the vocabulary menu is entered.
extern std::string currentDictionary;

// name + ".vok".
std::string dictionaryFileName(std::string_view name);
std::string currentDictionaryFile();

// Whether a typed name can name a dictionary: letters (umlauts and ß
// included), digits, "-" and "_" only, so that it names a .vok file of the
// current folder and nothing else.
bool isDictionaryName(std::string_view name);

// The entries of the current dictionary: its lines div 5 (at most
// formats::maxDictionaryLines are counted, as the format allows). Empty when
// the dictionary cannot be opened.
struct EntryCount {
  bool opened = false;
  std::uint16_t entries = 0;
};
EntryCount countEntries();

// The next entry (five lines) of an open dictionary; at the end of the file
// the missing fields are empty.
VocabEntry readEntry(platform::TextFile& file);
// The same into an entry whose storage is kept, for a search through the
// whole dictionary.
void readEntry(platform::TextFile& file, VocabEntry& entry);
// Reads entries 1 to k of an open dictionary from where it stands; the last
// is entry k (k from 1).
VocabEntry readEntryAt(platform::TextFile& file, int k);

// An orderly message that a dictionary cannot be read or written (deleted,
// made unreadable, disk full): two lines, the second may be empty, shown
// until a key is pressed; the screen is left cleared.
void reportDictionaryProblem(std::string_view firstLine, std::string_view secondLine = {});
// "Das Wörterbuch name.vok lässt sich nicht öffnen ..." for the current one.
void reportDictionaryUnreadable();

}  // namespace vocabulary
