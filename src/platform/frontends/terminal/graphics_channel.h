// How the terminal shows a graphics screen: a channel beside the text
// presenter that the terminal's display hands the graphics screens to (a
// picture through libchafa, half blocks as text cells, ...).
#pragma once

#include <cstdint>

#include "internal/machine.h"
#include "internal/screen_damage.h"

namespace platform::terminal {

class GraphicsChannel {
 public:
  virtual ~GraphicsChannel() = default;

  // Shows the graphics screen; fresh: the terminal showed something else
  // before (text, the notice, nothing known). Returns false when the picture
  // is held back (the terminal is still busy with the last one).
  virtual bool present(const Machine& state, const ScreenDamage& damage, bool fresh) = 0;

  // The screen goes to something else (text, the notice): whatever the
  // channel left on the terminal outside ncurses is taken away.
  virtual void release() {}

  // Milliseconds from nowMs until a held-back picture falls due; -1: none.
  virtual std::int64_t msUntilDue(std::int64_t /*nowMs*/) const { return -1; }
};

}  // namespace platform::terminal
