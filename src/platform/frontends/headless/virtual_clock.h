// The headless frontend's clock: virtual time that starts at zero and moves
// on only when the program waits, so that waits and tones cost nothing.
#pragma once

#include <cstdint>

#include "internal/clock.h"

namespace platform::headless {

class VirtualClock final : public Clock {
 public:
  // Monday, 14 September 2026, 08:00:00 UTC: a school morning.
  static constexpr std::int64_t defaultWallClockStartMs = 1'789'372'800'000;

  std::int64_t monotonicMs() override { return nowMs_; }
  std::int64_t nowMs() const { return nowMs_; }
  std::int64_t wallClockMs() override { return wallStartMs_ + nowMs_; }

  void advance(std::int64_t ms) { nowMs_ += ms; }
  void setWallClockStartMs(std::int64_t ms) { wallStartMs_ = ms; }

 private:
  std::int64_t nowMs_ = 0;
  std::int64_t wallStartMs_ = defaultWallClockStartMs;
};

}  // namespace platform::headless
