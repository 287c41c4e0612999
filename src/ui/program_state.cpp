#include "ui/program_state.h"

#include <vector>

namespace ui {

namespace {
// Filled while the program's static objects are built, so it is built on
// its first use rather than in an order of its own.
std::vector<void (*)()>& resets() {
  static std::vector<void (*)()> registered;
  return registered;
}
}  // namespace

ProgramStateReset::ProgramStateReset(void (*reset)()) { resets().push_back(reset); }

void resetProgramState() {
  for (void (*reset)() : resets()) reset();
}

}  // namespace ui
