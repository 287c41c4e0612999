// Which choices of tense, mode and voice the selection screens refuse with
// "Diese Zeit gibt es nicht !", by the keys pressed ('1' is the first
// choice); the verbs and tenses are those of formats/verb_keys.h. Verbs are
// compared exactly (Posse is not posse).
#pragma once

#include <string_view>

namespace conjugation {

// Perfekt, Plusquamperfekt and Futur 2 ('3', '4', '6') of posse, velle,
// nolle and malle.
bool tenseRefused(std::string_view verb, char tenseKey);
// Konjunktiv ('2') in Futur 1 or Futur 2.
bool modeRefused(char tense, char modeKey);
// Passiv ('2') of esse, posse, ire, velle, nolle, malle and venire; in
// Perfekt, Plusquamperfekt and Futur 2 (tense '3', '4', '6') also of metuere.
bool voiceRefused(std::string_view verb, char tense, char voiceKey);

}  // namespace conjugation
