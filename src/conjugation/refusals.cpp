#include "conjugation/refusals.h"

#include <algorithm>
#include <array>

namespace conjugation {

namespace {

constexpr std::array<std::string_view, 4> verbsWithoutPerfectTenses = {"posse", "velle", "nolle", "malle"};
constexpr std::array<std::string_view, 6> verbsWithoutPassive = {"esse", "posse", "ire", "velle", "nolle", "malle"};

template <std::size_t N>
bool among(std::string_view verb, const std::array<std::string_view, N>& verbs) {
  return std::find(verbs.begin(), verbs.end(), verb) != verbs.end();
}

}  // namespace

bool tenseRefused(std::string_view verb, char tenseKey) {
  return (tenseKey == '3' || tenseKey == '4' || tenseKey == '6') && among(verb, verbsWithoutPerfectTenses);
}

bool modeRefused(char tense, char modeKey) { return modeKey == '2' && (tense == '5' || tense == '6'); }

bool voiceRefused(std::string_view verb, char voiceKey) { return voiceKey == '2' && among(verb, verbsWithoutPassive); }

}  // namespace conjugation
