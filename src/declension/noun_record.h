// nomen.lat: records of eleven plain lines (the ten case forms and an empty
// separator), and the loader that finds the record to practise.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace declension {

inline constexpr std::string_view nounFileName = "nomen.lat";
inline constexpr std::size_t nounRecordLines = 11;
inline constexpr std::size_t formCount = 10;

struct NounRecord {
  // Nominative, genitive, dative, accusative, ablative singular, the same in
  // the plural, and the separator. Line 1 is the key.
  std::array<std::string, nounRecordLines> lines;
};

// The record loaded last; only loadNounRecord overwrites it.
extern NounRecord nounRecord;

// Reads nomen.lat from its start up to the first record whose first line is
// ui::searchKey (exact comparison, case and blanks included). When none
// matches, the file's last record is what remains in nounRecord. The marker
// letter of a gender's marked key (formats::genderMarkedKeys: audaxn, idemm,
// idemn) is removed from the loaded key.
void loadNounRecord();

// Removes the marker letter of the interrogative pronoun's keys
// (formats::interrogativePronounKeys: quisf, quidf, quif, quaef, quodf) from
// the first line of nounRecord, as the exercises show it.
void removeInterrogativeMarker();

}  // namespace declension
