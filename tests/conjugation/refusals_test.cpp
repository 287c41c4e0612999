/*
 * Checks the rules that forbid a tense, a mode or a voice for a verb, by trying the menu keys
 * against a table of verbs. The expected answer is worked out anew in each test from a short list
 * of verbs and keys, and no fixture is needed because the functions depend on their arguments
 * alone.
 */
#include "conjugation/refusals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using conjugation::modeRefused;
using conjugation::tenseRefused;
using conjugation::voiceRefused;

// Every verb of the menus, and keys that only look like them.
const char* const allVerbs[] = {"laudare", "dubitare", "videre", "monere", "audire", "venire", "capere", "mittere",
                                "metuere", "esse",     "posse",  "velle",  "nolle",  "malle",  "ire",    "Posse",
                                "POSSE",   "posse ",   " esse",  "Ire",    "",       "amare",  "Venire", "metuere "};

// Compares whole strings, so "Posse", "posse " and the empty string belong to no group, as the
// rules demand.
bool isOneOf(const std::string& verb, std::initializer_list<const char*> verbs) {
  for (const char* v : verbs) {
    if (verb == v) return true;
  }
  return false;
}

// Keys 3, 4 and 6 are the perfect tenses; the modal verbs are refused them, while esse and ire are
// not.
TEST(Refusals, TenseKeysThreeFourAndSixOnlyForTheFourModalVerbs) {
  for (const char* verb : allVerbs) {
    const bool modal = isOneOf(verb, {"posse", "velle", "nolle", "malle"});
    for (char key = '1'; key <= '6'; ++key) {
      const bool expected = modal && (key == '3' || key == '4' || key == '6');
      EXPECT_EQ(tenseRefused(verb, key), expected) << "verb \"" << verb << "\" key " << key;
    }
  }
}

TEST(Refusals, KonjunktivOnlyInTheTwoFutures) {
  for (char tense = '1'; tense <= '6'; ++tense) {
    EXPECT_FALSE(modeRefused(tense, '1')) << tense;
    EXPECT_EQ(modeRefused(tense, '2'), tense == '5' || tense == '6') << tense;
  }
}

// Aktiv is never refused here. Passiv fails for metuere with tense 3, 4 or 6 but passes with 1, 2
// and 5.
TEST(Refusals, PassivForTheSixIrregularVerbsAndVenireInEveryTenseForMetuereInThePerfectTenses) {
  for (const char* verb : allVerbs) {
    const bool noPassive = isOneOf(verb, {"esse", "posse", "ire", "velle", "nolle", "malle", "venire"});
    for (char tense = '1'; tense <= '6'; ++tense) {
      const bool perfect = tense == '3' || tense == '4' || tense == '6';
      const bool expected = noPassive || (perfect && std::string(verb) == "metuere");
      EXPECT_FALSE(voiceRefused(verb, tense, '1')) << verb << " " << tense;
      EXPECT_EQ(voiceRefused(verb, tense, '2'), expected) << "verb \"" << verb << "\" tense " << tense;
    }
  }
}

}  // namespace
