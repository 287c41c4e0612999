// The browser frontend's speaker and clock: the square wave through the
// page's Web Audio, the page's monotonic clock and the system's wall clock.
#pragma once

#include <cstdint>

#include "internal/clock.h"
#include "internal/speaker.h"
#include "platform/frontends/web/page_bridge.h"

namespace platform::web {

class WebAudio final : public Speaker {
 public:
  void tone(int frequencyHz) override { page::tone(frequencyHz); }
  void silence() override { page::silence(); }
};

class PageClock final : public Clock {
 public:
  std::int64_t monotonicMs() override { return static_cast<std::int64_t>(page::nowMs()); }
  std::int64_t wallClockMs() override { return SystemClock().wallClockMs(); }
};

}  // namespace platform::web
