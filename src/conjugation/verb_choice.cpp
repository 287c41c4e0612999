/*
 * Holds the three chosen digits, sets them to '1' at the start and on a program state reset, and
 * translates them into names by table position.
 */
#include "conjugation/verb_choice.h"

#include <array>

#include "formats/verb_keys.h"
#include "ui/program_state.h"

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
  // '3' gives index 2; '0' gives -1 and, with six names, '7' gives 6, both outside the table and
  // therefore empty.
  const int index = choice - '1';
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : std::string_view{};
}

}  // namespace

std::string_view tenseName(char choice) { return nameOf(choice, formats::tenseNames); }

std::string_view modeName(char choice) { return nameOf(choice, formats::modeNames); }

std::string_view voiceName(char choice) { return nameOf(choice, formats::voiceNames); }

}  // namespace conjugation
