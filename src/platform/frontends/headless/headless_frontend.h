// The frontend of tests and scripted runs, assembled from small recorders: a
// virtual clock, a script of keys that arrive only while the program waits
// (scripted_input.h), a snapshot of the screen at every wait for a key, a
// log of what the display showed and a log of the tones. This class holds
// them together and lets a test script the run and read what it recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/frontend.h"
#include "platform/frontends/headless/display_recorder.h"
#include "platform/frontends/headless/scripted_input.h"
#include "platform/frontends/headless/snapshot_recorder.h"
#include "platform/frontends/headless/tone_recorder.h"
#include "platform/frontends/headless/virtual_clock.h"

namespace platform::headless {

class HeadlessFrontend final : public Console {
 public:
  HeadlessFrontend();

  // Script: keys of one wait, a typed line (its characters and Enter), or a
  // request for the screen.
  void addKey(KeyStroke key) { input_.addKey(key); }
  void addKeys(const std::vector<KeyStroke>& keys) { input_.addKeys(keys); }
  void addLine(std::string_view cp437Text) { input_.addLine(cp437Text); }
  // Keys that arrive while the program is busy: during its next delay or
  // timed wait (or, if there is none before it, at the next wait for a key).
  void addKeysDuringWait(const std::vector<KeyStroke>& keys) { input_.addKeysDuringWait(keys); }
  void addScreenRequest(bool withAttributes) { input_.addScreenRequest(withAttributes); }
  // Something that happens while the program waits (a file deleted, ...).
  void addAction(std::function<void()> action) { input_.addAction(std::move(action)); }
  std::size_t pendingScriptItems() const { return input_.pendingItems(); }

  // Called for each screen request, when the program next waits for a key.
  std::function<void(const Machine&, bool withAttributes)>& onScreenRequest;

  const std::vector<Snapshot>& snapshots() const { return snapshots_.snapshots(); }
  const std::vector<Tone>& tones() const { return speaker_.tones(); }
  // Every change of what the display shows, as the program presented it.
  const std::vector<DisplayState>& displayLog() const { return display_.log(); }
  std::int64_t virtualTimeMs() const { return clock_.nowMs(); }
  void setWallClockStartMs(std::int64_t ms) { clock_.setWallClockStartMs(ms); }

 private:
  struct Recorders;
  explicit HeadlessFrontend(Recorders recorders);

  VirtualClock& clock_;
  SnapshotRecorder& snapshots_;
  ScriptedInput& input_;
  DisplayRecorder& display_;
  ToneRecorder& speaker_;
  std::unique_ptr<SnapshotRecorder> ownSnapshots_;
};

// Parses a key name of the script language ("F1", "Esc", "Alt+X", "ä", ...);
// false when the name is unknown.
bool parseKeyName(std::string_view utf8Name, KeyStroke& key);

// Reads a whole script (see the README): false with a message on a bad line.
bool parseScript(std::string_view utf8Script, HeadlessFrontend& frontend, std::string& error);

// The screen as 25 lines of UTF-8 text, trailing blanks removed; with
// attributes, each row is followed by its 80 attribute bytes in hex.
std::string screenText(const TextCells& cells, bool withAttributes = false);

}  // namespace platform::headless
