/*
 * Feeds the program from a queue that is worked off strictly from the front, so an item that
 * cannot be delivered yet holds back those behind it. await also moves the virtual clock: a delay
 * passes in full, a timed wait for a key only if no keys arrive in it.
 */
#include "platform/frontends/headless/scripted_input.h"

#include <utility>

#include "platform/keyboard.h"
#include "platform/program.h"

namespace platform::headless {

// Gives these four keys the same strokes as their names have in parseKeyName; other characters
// carry scan code 0.
KeyStroke characterKey(std::uint8_t ch) {
  switch (ch) {
    case 13: return {13, scan::enter};
    case 27: return {27, scan::esc};
    case 8: return {8, scan::backspace};
    case 9: return {9, scan::tab};
    default: return {ch, 0};
  }
}

void ScriptedInput::addKey(KeyStroke key) { script_.push_back({ScriptItem::Kind::keys, {key}, false, {}}); }

void ScriptedInput::addKeys(const std::vector<KeyStroke>& keys) {
  script_.push_back({ScriptItem::Kind::keys, keys, false, {}});
}

void ScriptedInput::addLine(std::string_view cp437Text) {
  ScriptItem item;
  for (char c : cp437Text) item.keys.push_back(characterKey(static_cast<std::uint8_t>(c)));
  item.keys.push_back(characterKey(13));
  script_.push_back(std::move(item));
}

void ScriptedInput::addKeysDuringWait(const std::vector<KeyStroke>& keys) {
  ScriptItem item{ScriptItem::Kind::keys, keys, false, {}};
  item.duringTimedWait = true;
  script_.push_back(std::move(item));
}

void ScriptedInput::addScreenRequest(bool withAttributes) {
  script_.push_back({ScriptItem::Kind::screen, {}, withAttributes, {}});
}

void ScriptedInput::addAction(std::function<void()> action) {
  ScriptItem item;
  item.kind = ScriptItem::Kind::action;
  item.action = std::move(action);
  script_.push_back(std::move(item));
}

// Delivers the front item only if it is marked for a timed wait; false leaves the queue as it was.
bool ScriptedInput::deliverKeysDuringWait(Machine& state) {
  if (script_.empty() || script_.front().kind != ScriptItem::Kind::keys || !script_.front().duringTimedWait) {
    return false;
  }
  for (const KeyStroke& key : script_.front().keys) state.keys.push_back(key);
  script_.pop_front();
  return true;
}

void ScriptedInput::await(Machine& state, int timeoutMs, WaitPurpose purpose) {
  if (purpose == WaitPurpose::time) {
    deliverKeysDuringWait(state);
    // The delay passes whether or not keys came, and a negative length must not turn the clock
    // back.
    clock_.advance(timeoutMs < 0 ? 0 : timeoutMs);
    return;
  }
  // Taken before the actions run, so that it shows the screen as the program left it; timed waits
  // for a key are recorded too.
  snapshots_.take(state, clock_.nowMs());
  while (!script_.empty() && script_.front().kind != ScriptItem::Kind::keys) {
    // Taken off the queue before it runs, so an action that throws or adds items does not disturb
    // the loop.
    ScriptItem item = std::move(script_.front());
    script_.pop_front();
    if (item.kind == ScriptItem::Kind::action) {
      item.action();
    } else if (onScreenRequest) {
      onScreenRequest(state, item.withAttributes);
    }
  }
  if (timeoutMs >= 0) {
    // Scripted keys wait for the next wait without a time limit, unless they
    // are to come during this one.
    if (!deliverKeysDuringWait(state)) clock_.advance(timeoutMs);
    return;
  }
  // Checked only now, so that requests and actions after the last keys still run before the end.
  if (script_.empty()) throw ProgramEnd{0, {}, true};
  for (const KeyStroke& key : script_.front().keys) state.keys.push_back(key);
  script_.pop_front();
}

}  // namespace platform::headless
