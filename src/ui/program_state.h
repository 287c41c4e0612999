// The program's own state between screens, apart from the machine: the
// search key, the verb choices, the records loaded last, the configuration,
// the practice counters, the headings of charts and form tables, the
// vocabulary trainer's dictionary and quiz word. Each subsystem registers,
// beside its state, how that state starts (a ProgramStateReset at namespace
// scope); resetProgramState puts all of it back as at the start of a run.
#pragma once

namespace ui {

class ProgramStateReset {
 public:
  // Pre: reset only assigns the subsystem's own state its starting value.
  explicit ProgramStateReset(void (*reset)());
};

// Runs every registered reset.
void resetProgramState();

}  // namespace ui
