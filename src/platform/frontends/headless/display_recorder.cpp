/*
 * Logs what each present call shows, stamped with virtual time, but only when it differs from the
 * last entry.
 */
#include "platform/frontends/headless/display_recorder.h"

namespace platform::headless {

bool DisplayRecorder::present(const Machine& state, const ScreenDamage& /*damage*/) {
  const DisplayState shown{clock_.nowMs(), state.mode, state.video.displayStart, state.video.screenEnabled};
  auto same = [](const DisplayState& a, const DisplayState& b) {
    return a.mode == b.mode && a.displayStart == b.displayStart && a.screenEnabled == b.screenEnabled;
  };
  // The time is left out of the comparison; with it, a repeat at a later moment would add an
  // entry.
  if (log_.empty() || !same(log_.back(), shown)) log_.push_back(shown);
  return true;
}

}  // namespace platform::headless
