#include "conjugation/refusals.h"

#include "formats/verb_keys.h"

namespace conjugation {

namespace {

// The position of a choice key in formats' tables: '1' is 0.
int positionOf(char key) { return key - '1'; }

}  // namespace

bool tenseRefused(std::string_view verb, char tenseKey) { return formats::tenseRefused(verb, positionOf(tenseKey)); }

bool modeRefused(char tense, char modeKey) { return formats::modeRefused(positionOf(tense), positionOf(modeKey)); }

bool voiceRefused(std::string_view verb, char tense, char voiceKey) {
  return formats::voiceRefused(verb, positionOf(tense), positionOf(voiceKey));
}

}  // namespace conjugation
