// The proverb lexicon (sprichwo.rte) and the curse-word lexicon
// (schimpf.lat): scrambled text files of five-line and three-line records,
// searched by any part of a field in either case and printed on request.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace extras {

inline constexpr std::string_view proverbFileName = "sprichwo.rte";
inline constexpr std::string_view curseWordFileName = "schimpf.lat";

struct ProverbRecord {
  std::string latin;
  std::string firstTranslation;
  std::string secondTranslation;
  std::string author;
  std::string source;
};

struct CurseWordRecord {
  std::string latin;
  std::string firstTranslation;
  std::string secondTranslation;
};

enum class ProverbSearch { latin, german, author, source };
enum class CurseWordSearch { latin, german };

// The next record of an open lexicon; lines missing at the end of the file
// are empty.
ProverbRecord readProverbRecord(platform::TextFile& file);
CurseWordRecord readCurseWordRecord(platform::TextFile& file);
// The same into a record whose storage is kept, for a search through the
// whole file.
void readProverbRecord(platform::TextFile& file, ProverbRecord& record);
void readCurseWordRecord(platform::TextFile& file, CurseWordRecord& record);
// Reads the next record and tells whether it matches a search of this kind
// (upperSearch already through upperGerman); only a matching record is made
// readable whole, the others are looked at only where the search looks.
bool nextProverbMatches(platform::TextFile& file, ProverbSearch kind, std::string_view upperSearch,
                        ProverbRecord& record);
bool nextCurseWordMatches(platform::TextFile& file, CurseWordSearch kind, std::string_view upperSearch,
                          CurseWordRecord& record);

// Whether a search text occurs in a field, both compared after upperGerman.
// Pre: upperSearch has been through upperGerman. An empty search text occurs
// nowhere.
bool occursIn(std::string_view upperSearch, std::string_view field);

// Whether a record matches a search text (already through upperGerman); the
// German kinds look in either translation.
bool proverbMatches(const ProverbRecord& record, ProverbSearch kind, std::string_view upperSearch);
bool curseWordMatches(const CurseWordRecord& record, CurseWordSearch kind, std::string_view upperSearch);

// Extras items 7 to 0: reads a search text and shows every matching proverb
// on a screen of its own, each printable with D; returns to the Extras menu.
void searchProverbs(ProverbSearch kind);

// Extras items 5 and 6: reads a search text and lists the matching curse
// words nine to a page; the list can be printed at the end.
void searchCurseWords(CurseWordSearch kind);

}  // namespace extras
