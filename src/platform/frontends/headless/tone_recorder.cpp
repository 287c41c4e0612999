/*
 * Logs each tone as open, with a duration of -1, and closes it when silence or another tone
 * follows.
 */
#include "platform/frontends/headless/tone_recorder.h"

namespace platform::headless {

void ToneRecorder::tone(int frequencyHz) {
  silence();
  tones_.push_back(Tone{frequencyHz, clock_.nowMs(), -1});
}

void ToneRecorder::silence() {
  // A second silence finds the duration already set and changes nothing.
  if (!tones_.empty() && tones_.back().durationMs < 0)
    tones_.back().durationMs = clock_.nowMs() - tones_.back().startMs;
}

}  // namespace platform::headless
