// The one polymorphic part of the program: what presents the machine state
// and feeds input into it (headless for tests, terminal, window).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "internal/machine.h"

namespace platform {

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Brings what is shown up to date with the machine state.
  virtual void present(const Machine& state) = 0;

  // Blocks until a key is in state.keys or timeoutMs has passed (negative:
  // no limit). Presents the state before it blocks. Returns true when a key is
  // waiting. Uses no CPU while it waits.
  virtual bool waitForKey(Machine& state, int timeoutMs) = 0;

  // Moves input that has already arrived into state.keys without blocking.
  virtual void pollInput(Machine& state) = 0;

  // Speaker: a square wave of frequencyHz until silence().
  virtual void tone(int frequencyHz) = 0;
  virtual void silence() = 0;

  // Waits delayMs while keeping the display and input alive.
  virtual void delay(Machine& state, int delayMs) = 0;

  // Milliseconds on a monotonic clock, and the wall-clock time as
  // milliseconds since the Unix epoch (UTC; the clock calls turn it into
  // local time).
  virtual std::int64_t monotonicMs() = 0;
  virtual std::int64_t wallClockMs() = 0;

  // Gives the terminal or window back; called once on every way out.
  virtual void shutdown() = 0;

  // Before shutdown, when the program ends with a message or a run-time
  // error report (report, UTF-8, may be empty): a frontend whose picture
  // goes with the program shows it until a key is pressed. A terminal keeps
  // the last screen anyway.
  virtual void holdAtEnd(Machine& /*state*/, std::string_view /*report*/) {}

  // The display as the video BIOS names it (its display combination code):
  // 8 is a VGA with an analog colour monitor, 7 one with a monochrome one.
  virtual int displayCombinationCode() const { return 8; }
};

// Installs the frontend the platform calls talk to; the platform owns it.
void installFrontend(std::unique_ptr<Frontend> frontend);
Frontend& frontend();
bool hasFrontend();

// The frontend for a real run: the window when a display is reachable and the
// program was built with it, the terminal otherwise. "--terminal" on the
// command line takes the terminal at once, "--window" asks for the window as
// by default; any other argument is refused with a message and nullptr.
std::unique_ptr<Frontend> createFrontend(int argc, const char* const* argv);

}  // namespace platform
