// The tense, mode and voice chosen for practice or for an own verb: three
// digit characters that live for the whole run, and the names that the
// records of verben.lat carry for them.
#pragma once

#include <string_view>

namespace conjugation {

// '1' to '6': Präsens, Imperfekt, Perfekt, Plusquamperfekt, Futur 1, Futur 2.
extern char tenseChoice;
// '1' Indikativ, '2' Konjunktiv.
extern char modeChoice;
// '1' Aktiv, '2' Passiv.
extern char voiceChoice;

// The names of lines 2 to 4 of a record (code page 437); empty for a value
// that no screen accepts.
std::string_view tenseName(char choice);
std::string_view modeName(char choice);
std::string_view voiceName(char choice);

}  // namespace conjugation
