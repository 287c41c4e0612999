#include "conjugation/refusals.h"

#include <algorithm>
#include <array>

namespace conjugation {

namespace {

constexpr std::array<std::string_view, 4> verbsWithoutPerfectTenses = {"posse", "velle", "nolle", "malle"};
constexpr std::array<std::string_view, 7> verbsWithoutPassive = {"esse",  "posse", "ire",   "velle",
                                                                 "nolle", "malle", "venire"};
constexpr std::array<std::string_view, 1> verbsWithoutPerfectPassive = {"metuere"};

bool isPerfectTense(char tense) { return tense == '3' || tense == '4' || tense == '6'; }

template <std::size_t N>
bool among(std::string_view verb, const std::array<std::string_view, N>& verbs) {
  return std::find(verbs.begin(), verbs.end(), verb) != verbs.end();
}

}  // namespace

bool tenseRefused(std::string_view verb, char tenseKey) {
  return isPerfectTense(tenseKey) && among(verb, verbsWithoutPerfectTenses);
}

bool modeRefused(char tense, char modeKey) { return modeKey == '2' && (tense == '5' || tense == '6'); }

bool voiceRefused(std::string_view verb, char tense, char voiceKey) {
  if (voiceKey != '2') return false;
  return among(verb, verbsWithoutPassive) || (isPerfectTense(tense) && among(verb, verbsWithoutPerfectPassive));
}

}  // namespace conjugation
