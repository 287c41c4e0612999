// The input part of a frontend: where the keys come from (the terminal's
// bytes, the window's events, the page's keyboard, a test's script), and the
// one blocking wait of the frontend, for input or for time.
#pragma once

#include "internal/machine.h"

namespace platform {

// Why the program waits: for a key (where it stands still for the pupil) or
// for a time to pass (a delay, a tone).
enum class WaitPurpose { key, time };

class InputSource {
 public:
  virtual ~InputSource() = default;

  // Moves the keys that have arrived into state.keys without blocking. May
  // end the program (ProgramEnd) when the input says so: the window closed,
  // the terminal's process told to end.
  virtual void takeKeys(Machine& state) = 0;

  // The program asks whether a key is there (a key check, a flush of the
  // keyboard) without waiting. A browser page gives the browser its turn now
  // and then here, so that its keys and picture get through.
  virtual void poll(Machine& state) { takeKeys(state); }

  // A wait for a key begins, after the screen was presented (timeoutMs
  // negative: no limit). A browser page is told, for its tests.
  virtual void keyWaitBegins(const Machine& /*state*/, int /*timeoutMs*/) {}

  // Blocks until input may have arrived or timeoutMs has passed (negative:
  // no limit; 0: not at all); takeKeys then collects what came. Uses no CPU
  // while it waits.
  virtual void await(Machine& state, int timeoutMs, WaitPurpose purpose) = 0;

  // Forgets what arrived and was not taken yet (a request to close the
  // window), before the last screen is held until a key.
  virtual void discardPending() {}

  virtual void shutdown() {}
};

}  // namespace platform
