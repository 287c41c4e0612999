// The headless frontend's input: a script of keys that arrive only while the
// program waits for a key (so a flush never swallows a scripted key), keys
// that arrive during a timed wait, requests for the screen and actions run
// at a wait. Each wait for a key leaves a snapshot of the screen.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "internal/input_source.h"
#include "platform/frontends/headless/snapshot_recorder.h"
#include "platform/frontends/headless/virtual_clock.h"

namespace platform::headless {

struct ScriptItem {
  enum class Kind { keys, screen, action } kind = Kind::keys;
  std::vector<KeyStroke> keys;   // what arrives at one wait
  bool withAttributes = false;   // for screen
  std::function<void()> action;  // for action: run at the wait, before the next keys
  bool duringTimedWait = false;  // keys: arrive during the next delay or timed wait
};

class ScriptedInput final : public InputSource {
 public:
  ScriptedInput(VirtualClock& clock, SnapshotRecorder& snapshots) : clock_(clock), snapshots_(snapshots) {}

  void addKey(KeyStroke key);
  void addKeys(const std::vector<KeyStroke>& keys);
  void addLine(std::string_view cp437Text);
  void addKeysDuringWait(const std::vector<KeyStroke>& keys);
  void addScreenRequest(bool withAttributes);
  void addAction(std::function<void()> action);
  std::size_t pendingItems() const { return script_.size(); }

  // Called for each screen request, when the program next waits for a key.
  std::function<void(const Machine&, bool withAttributes)> onScreenRequest;

  // Nothing arrives between waits.
  void takeKeys(Machine& /*state*/) override {}
  // A wait for a key takes the snapshot, runs the screen requests and
  // actions before the next keys, then gives those keys; at the end of the
  // script the run ends (ProgramEnd with inputExhausted). A timed wait lets
  // its time pass unless keys are to come during it.
  void await(Machine& state, int timeoutMs, WaitPurpose purpose) override;

 private:
  bool deliverKeysDuringWait(Machine& state);

  VirtualClock& clock_;
  SnapshotRecorder& snapshots_;
  std::deque<ScriptItem> script_;
};

// A typed character as the keyboard gives it (Enter, Esc, Backspace and Tab
// with their scan codes).
KeyStroke characterKey(std::uint8_t ch);

}  // namespace platform::headless
