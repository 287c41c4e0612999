// The clock part of a frontend: the system's clocks, or a test's virtual time
// that only the waits move on.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds on a monotonic clock.
  virtual std::int64_t monotonicMs() = 0;
  // The wall-clock time as milliseconds since the Unix epoch (UTC; the clock
  // calls turn it into local time).
  virtual std::int64_t wallClockMs() = 0;
};

// The system's clocks, for the frontends of real runs.
class SystemClock final : public Clock {
 public:
  std::int64_t monotonicMs() override;
  std::int64_t wallClockMs() override;
};

}  // namespace platform
