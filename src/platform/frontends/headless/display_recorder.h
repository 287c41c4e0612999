// The headless frontend's display: a log of what the display showed from
// which moment on (the video mode, the display start, the refresh switch),
// as the program presented it.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/display.h"
#include "platform/frontends/headless/virtual_clock.h"

namespace platform::headless {

struct DisplayState {
  std::int64_t timeMs = 0;
  VideoMode mode = VideoMode::text;
  std::uint16_t displayStart = 0;
  bool screenEnabled = true;
  friend bool operator==(const DisplayState&, const DisplayState&) = default;
};

class DisplayRecorder final : public Display {
 public:
  explicit DisplayRecorder(const VirtualClock& clock) : clock_(clock) {}

  // Logs a change of what is shown; the cells are read from snapshots.
  bool present(const Machine& state, const ScreenDamage& damage) override;

  const std::vector<DisplayState>& log() const { return log_; }

 private:
  const VirtualClock& clock_;
  std::vector<DisplayState> log_;
};

}  // namespace platform::headless
