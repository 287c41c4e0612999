// The program's own state of one run, apart from the machine: the search
// key, the verb choices, the records loaded last, the configuration, the
// practice counters, the headings of charts and form tables, and the
// vocabulary trainer's dictionary and quiz word.
#pragma once

namespace app {

// Puts all of it back as it is when the program starts. Each subsystem
// that keeps state between screens adds it here.
void resetRunState();

}  // namespace app
