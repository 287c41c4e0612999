// The speaker part of a frontend: a square wave of a frequency until silence
// (a sound device, the terminal's bell, Web Audio, a recorder in tests).
#pragma once

#include <cstdint>

namespace platform {

class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void tone(int frequencyHz) = 0;
  virtual void silence() = 0;

  // Called while the program waits: a silent speaker may give its device
  // back. Returns the milliseconds from nowMs until it wants to be called
  // again; -1: not before the next wait.
  virtual std::int64_t whileWaiting(std::int64_t /*nowMs*/) { return -1; }

  virtual void shutdown() { silence(); }
};

}  // namespace platform
