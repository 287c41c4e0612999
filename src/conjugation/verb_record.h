// verben.lat: records of ten plain lines, one verb in one tense, mode and
// voice each, and the loader that finds the record to practise.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace conjugation {

inline constexpr std::string_view verbFileName = "verben.lat";
inline constexpr int verbRecordLines = 10;

struct VerbRecord {
  std::string verb;   // line 1: the present active infinitive, the key
  std::string tense;  // line 2: "Präsens" ... "Futur 2"
  std::string mode;   // line 3: "Indikativ" or "Konjunktiv"
  std::string voice;  // line 4: "Aktiv" or "Passiv"
  // Lines 5 to 10: first person singular to third person plural.
  std::array<std::string, 6> forms;
};

// The record loaded last; only loadVerbRecord overwrites it.
extern VerbRecord verbRecord;

// Reads verben.lat from its start up to the first record of ui::searchKey in
// the chosen tense, mode and voice (exact comparison, case and blanks
// included). When none matches, the file's last record is what remains in
// verbRecord.
void loadVerbRecord();

}  // namespace conjugation
