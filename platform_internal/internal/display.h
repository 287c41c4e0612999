// The display part of a frontend: what shows the machine's text cells and
// graphics picture (a terminal, a window, a canvas, a recorder in tests). It
// is told what changed since it last showed the screen; it keeps no copy of
// the machine to find that out.
#pragma once

#include <cstdint>
#include <string_view>

#include "internal/machine.h"
#include "internal/screen_damage.h"

namespace platform {

class Display {
 public:
  virtual ~Display() = default;

  // Brings what is shown up to date with state; damage is what changed since
  // the last present that returned true. A display that has lost what it
  // showed (a resized terminal, an exposed window) draws everything anyway.
  // Returns false when it could not show all of it now (a picture held back
  // until the terminal is ready): the next present is told these changes
  // again, together with what changes meanwhile.
  virtual bool present(const Machine& state, const ScreenDamage& damage) = 0;

  // Milliseconds from nowMs until the picture changes by itself (a blink
  // phase, a held-back picture that falls due); -1: never. The waits wake up
  // then to present again.
  virtual std::int64_t msUntilRedraw(const Machine& /*state*/, std::int64_t /*nowMs*/) { return -1; }

  // Whether what the display shows between two waits would otherwise not be
  // seen while the program only polls the keyboard (a browser page draws only
  // when the program gives it its turn): then every poll presents.
  virtual bool presentsWhilePolling() const { return false; }

  // When the program ends with a message or a run-time error report (UTF-8,
  // may be empty): a display whose picture goes with the program says why
  // (the window's title) and returns true, and the last screen is then held
  // until a key. A terminal keeps the last screen anyway.
  virtual bool holdAtEnd(std::string_view /*report*/) { return false; }

  // The display as the video BIOS names it (its display combination code):
  // 8 is a VGA with an analog colour monitor, 7 one with a monochrome one.
  virtual int displayCombinationCode() const { return 8; }

  // Gives the screen back; the last call the display gets.
  virtual void shutdown() {}
};

}  // namespace platform
