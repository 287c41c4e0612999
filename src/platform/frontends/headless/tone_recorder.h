// The headless frontend's speaker: every tone with its start and length in
// virtual time.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/speaker.h"
#include "platform/frontends/headless/virtual_clock.h"

namespace platform::headless {

struct Tone {
  int frequencyHz = 0;
  std::int64_t startMs = 0;
  std::int64_t durationMs = -1;  // -1 while it sounds
};

class ToneRecorder final : public Speaker {
 public:
  explicit ToneRecorder(const VirtualClock& clock) : clock_(clock) {}

  void tone(int frequencyHz) override;
  void silence() override;

  const std::vector<Tone>& tones() const { return tones_; }

 private:
  const VirtualClock& clock_;
  std::vector<Tone> tones_;
};

}  // namespace platform::headless
