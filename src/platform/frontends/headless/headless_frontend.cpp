/*
 * Builds the recorders before the Console base, because Console takes the parts over while the
 * frontend still needs references to them. The default constructor's lambda makes each part, notes
 * its address in Recorders and moves the owners into FrontendParts. The private constructor then
 * passes the parts to Console and binds its own references through the noted addresses.
 */
#include "platform/frontends/headless/headless_frontend.h"

#include <memory>
#include <utility>

namespace platform::headless {

// The recorders made before the console that holds them; the snapshots are
// the frontend's own, the other parts the console's.
struct HeadlessFrontend::Recorders {
  FrontendParts parts;
  VirtualClock* clock = nullptr;
  std::unique_ptr<SnapshotRecorder> snapshots;
  ScriptedInput* input = nullptr;
  DisplayRecorder* display = nullptr;
  ToneRecorder* speaker = nullptr;
};

namespace {

template <typename Part, typename... Arguments>
Part* make(std::unique_ptr<Part>& owner, Arguments&&... arguments) {
  owner = std::make_unique<Part>(std::forward<Arguments>(arguments)...);
  return owner.get();
}

}  // namespace

HeadlessFrontend::HeadlessFrontend()
    : HeadlessFrontend([] {
        Recorders r;
        std::unique_ptr<VirtualClock> clock;
        std::unique_ptr<ScriptedInput> input;
        std::unique_ptr<DisplayRecorder> display;
        std::unique_ptr<ToneRecorder> speaker;
        r.clock = make(clock);
        r.snapshots = std::make_unique<SnapshotRecorder>();
        // The clock and the snapshots must exist by now: the input keeps references to both.
        r.input = make(input, *r.clock, *r.snapshots);
        r.display = make(display, *r.clock);
        r.speaker = make(speaker, *r.clock);
        r.parts = {std::move(clock), std::move(speaker), std::move(input), std::move(display)};
        return r;
      }()) {}

// Moving a unique_ptr leaves its object in place, so the noted addresses stay valid after the
// parts have gone to Console. Members are set in the order of their declaration, so snapshots_ is
// bound before ownSnapshots_ empties the pointer it is bound from.
HeadlessFrontend::HeadlessFrontend(Recorders recorders)
    : Console(std::move(recorders.parts)),
      onScreenRequest(recorders.input->onScreenRequest),
      clock_(*recorders.clock),
      snapshots_(*recorders.snapshots),
      input_(*recorders.input),
      display_(*recorders.display),
      speaker_(*recorders.speaker),
      ownSnapshots_(std::move(recorders.snapshots)) {}

}  // namespace platform::headless
