// The frontend of tests and scripted runs: input comes from a script and
// arrives only while the program waits for a key, time is virtual, and every
// wait leaves a snapshot of the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "internal/frontend.h"

namespace platform::headless {

struct ScriptItem {
  enum class Kind { keys, screen, action } kind = Kind::keys;
  std::vector<KeyStroke> keys;   // what arrives at one wait
  bool withAttributes = false;   // for screen
  std::function<void()> action;  // for action: run at the wait, before the next keys
  bool duringTimedWait = false;  // keys: arrive during the next delay or timed wait
};

struct Snapshot {
  TextCells cells{};
  int cursorColumn = 0;  // 1-based
  int cursorRow = 0;
  CursorShape cursorShape{};
  VideoMode mode = VideoMode::text;
  std::int64_t timeMs = 0;
};

// What the display showed from a moment on (logged when it changes).
struct DisplayState {
  std::int64_t timeMs = 0;
  VideoMode mode = VideoMode::text;
  std::uint16_t displayStart = 0;
  bool screenEnabled = true;
  friend bool operator==(const DisplayState&, const DisplayState&) = default;
};

struct Tone {
  int frequencyHz = 0;
  std::int64_t startMs = 0;
  std::int64_t durationMs = -1;  // -1 while it sounds
};

class HeadlessFrontend final : public Frontend {
 public:
  HeadlessFrontend();

  // Script: keys of one wait, a typed line (its characters and Enter), or a
  // request for the screen.
  void addKey(KeyStroke key);
  void addKeys(const std::vector<KeyStroke>& keys);
  void addLine(std::string_view cp437Text);
  // Keys that arrive while the program is busy: during its next delay or
  // timed wait (or, if there is none before it, at the next wait for a key).
  void addKeysDuringWait(const std::vector<KeyStroke>& keys);
  void addScreenRequest(bool withAttributes);
  // Something that happens while the program waits (a file deleted, ...).
  void addAction(std::function<void()> action);
  std::size_t pendingScriptItems() const { return script_.size(); }

  // Called for each screen request, when the program next waits for a key.
  std::function<void(const Machine&, bool withAttributes)> onScreenRequest;

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  const std::vector<Tone>& tones() const { return tones_; }
  // Every change of what the display shows, as the program presented it.
  const std::vector<DisplayState>& displayLog() const { return displayLog_; }
  std::int64_t virtualTimeMs() const { return nowMs_; }
  void setWallClockStartMs(std::int64_t ms) { wallStartMs_ = ms; }

  void present(const Machine& state) override;
  bool waitForKey(Machine& state, int timeoutMs) override;
  void pollInput(Machine& state) override;
  void tone(int frequencyHz) override;
  void silence() override;
  void delay(Machine& state, int delayMs) override;
  std::int64_t monotonicMs() override { return nowMs_; }
  std::int64_t wallClockMs() override { return wallStartMs_ + nowMs_; }
  void shutdown() override;

 private:
  void takeSnapshot(const Machine& state);
  bool deliverKeysDuringWait(Machine& state);

  std::deque<ScriptItem> script_;
  std::vector<Snapshot> snapshots_;
  std::vector<Tone> tones_;
  std::vector<DisplayState> displayLog_;
  std::int64_t nowMs_ = 0;
  std::int64_t wallStartMs_;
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
