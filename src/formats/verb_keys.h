// A fact of verben.lat shared by the conjugation trainer's menus, choice
// screens and record loader, the data builder (tools/databuild) and the
// tests: the verbs that the verb menus offer, the names of tense, mode and
// voice that lines 2 to 4 of a record carry, and the combinations that the
// choice screens refuse. The builder requires a record for every combination
// that can be chosen and refuses a record of one that cannot.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/cp437.h"

namespace formats {

using platform::literals::operator""_cp;

// The verbs of each verb menu, items 1, 2, ...
inline constexpr std::array<std::string_view, 2> aConjugationVerbs = {"laudare", "dubitare"};
inline constexpr std::array<std::string_view, 2> eConjugationVerbs = {"videre", "monere"};
inline constexpr std::array<std::string_view, 2> longIConjugationVerbs = {"audire", "venire"};
inline constexpr std::array<std::string_view, 1> shortIConjugationVerbs = {"capere"};
inline constexpr std::array<std::string_view, 2> consonantConjugationVerbs = {"mittere", "metuere"};
inline constexpr std::array<std::string_view, 6> irregularVerbs = {"esse", "posse", "velle", "nolle", "malle", "ire"};

// A verb menu and the key of the conjugation menu that opens it.
struct VerbMenu {
  char conjugationKey;
  std::span<const std::string_view> infinitives;
};

inline constexpr std::array<VerbMenu, 6> verbMenus = {{
    {'1', aConjugationVerbs},
    {'2', eConjugationVerbs},
    {'3', longIConjugationVerbs},
    {'4', shortIConjugationVerbs},
    {'5', consonantConjugationVerbs},
    {'8', irregularVerbs},
}};

// The names in lines 2 to 4 of a record (code page 437), by the position of
// the choice: key '1' is position 0.
inline constexpr std::array<std::string_view, 6> tenseNames = {"Präsens"_cp,      "Imperfekt", "Perfekt",
                                                               "Plusquamperfekt", "Futur 1",   "Futur 2"};
inline constexpr std::array<std::string_view, 2> modeNames = {"Indikativ", "Konjunktiv"};
inline constexpr std::array<std::string_view, 2> voiceNames = {"Aktiv", "Passiv"};

// The refusals of the choice screens. Verbs are compared exactly.
// posse, velle, nolle and malle have no perfect tenses; venire has only the
// impersonal passive (venitur, ventum est), metuere no perfect passive
// participle (metuo, metui, -).
inline constexpr std::array<std::string_view, 4> verbsWithoutPerfectTenses = {"posse", "velle", "nolle", "malle"};
inline constexpr std::array<std::string_view, 7> verbsWithoutPassive = {"esse",  "posse", "ire",   "velle",
                                                                        "nolle", "malle", "venire"};
inline constexpr std::array<std::string_view, 1> verbsWithoutPerfectPassive = {"metuere"};

inline constexpr int konjunktiv = 1;
inline constexpr int passiv = 1;

// Perfekt, Plusquamperfekt and Futur 2.
constexpr bool isPerfectTense(int tense) { return tense == 2 || tense == 3 || tense == 5; }

constexpr bool isAmong(std::string_view verb, std::span<const std::string_view> verbs) {
  return std::ranges::find(verbs, verb) != verbs.end();
}

constexpr bool tenseRefused(std::string_view verb, int tense) {
  return isPerfectTense(tense) && isAmong(verb, verbsWithoutPerfectTenses);
}

// Konjunktiv in Futur 1 and Futur 2.
constexpr bool modeRefused(int tense, int mode) { return mode == konjunktiv && (tense == 4 || tense == 5); }

constexpr bool voiceRefused(std::string_view verb, int tense, int voice) {
  if (voice != passiv) return false;
  return isAmong(verb, verbsWithoutPassive) || (isPerfectTense(tense) && isAmong(verb, verbsWithoutPerfectPassive));
}

// Whether the three choice screens let the combination through.
constexpr bool canBeChosen(std::string_view verb, int tense, int mode, int voice) {
  return !tenseRefused(verb, tense) && !modeRefused(tense, mode) && !voiceRefused(verb, tense, voice);
}

}  // namespace formats
