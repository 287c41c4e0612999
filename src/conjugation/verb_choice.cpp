#include "conjugation/verb_choice.h"

#include <array>

#include "platform/cp437.h"
#include "ui/program_state.h"

using namespace platform::literals;

namespace conjugation {

char tenseChoice = '1';
char modeChoice = '1';
char voiceChoice = '1';
const ui::ProgramStateReset resetVerbChoices{[] {
  tenseChoice = '1';
  modeChoice = '1';
  voiceChoice = '1';
}};

namespace {

template <std::size_t N>
std::string_view nameOf(char choice, const std::array<std::string_view, N>& names) {
  const int index = choice - '1';
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : std::string_view{};
}

}  // namespace

std::string_view tenseName(char choice) {
  static constexpr std::array<std::string_view, 6> names = {"Präsens"_cp,      "Imperfekt", "Perfekt",
                                                            "Plusquamperfekt", "Futur 1",   "Futur 2"};
  return nameOf(choice, names);
}

std::string_view modeName(char choice) {
  static constexpr std::array<std::string_view, 2> names = {"Indikativ", "Konjunktiv"};
  return nameOf(choice, names);
}

std::string_view voiceName(char choice) {
  static constexpr std::array<std::string_view, 2> names = {"Aktiv", "Passiv"};
  return nameOf(choice, names);
}

}  // namespace conjugation
