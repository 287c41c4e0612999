/*
 * Runs the display, input, speaker and clock of a frontend as one console. Waiting for a key and
 * plain delays share one loop: take the keys, present the state, then sleep in the input part
 * until the deadline or until the display or speaker needs a turn. Deadlines come from the
 * monotonic clock, and a negative one means none.
 */
#include "internal/frontend.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/program.h"

namespace platform {

namespace {
// The longest single wait, so that a wait without a deadline still fits an int.
constexpr std::int64_t longestWaitMs = 1'000'000;
}  // namespace

std::int64_t SystemClock::monotonicMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t SystemClock::wallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Console::Console(FrontendParts parts) : parts_(std::move(parts)) {
  if (!parts_.display || !parts_.input || !parts_.speaker || !parts_.clock) {
    throw std::logic_error("a frontend lacks one of its parts");
  }
}

Console::~Console() = default;

void Console::present(const Machine& state) {
  // The state counts as shown only when the display's present returns true.
  if (parts_.display->present(state, damage_.since(state))) damage_.accept(state);
}

int Console::waitMs(const Machine& state, std::int64_t deadlineMs) {
  const std::int64_t now = monotonicMs();
  std::int64_t wait = deadlineMs < 0 ? -1 : std::max<std::int64_t>(0, deadlineMs - now);
  // A negative time asks for nothing. With no deadline (-1) a request for 40 ms gives 40; with 100
  // ms left it also gives 40.
  const auto sooner = [&wait](std::int64_t ms) {
    if (ms >= 0) wait = wait < 0 ? ms : std::min(wait, ms);
  };
  sooner(parts_.display->msUntilRedraw(state, now));
  sooner(parts_.speaker->whileWaiting(now));
  // Without any limit the wait stays -1, which the cap leaves alone.
  return static_cast<int>(std::min(wait, longestWaitMs));
}

bool Console::waitForKey(Machine& state, int timeoutMs) {
  const std::int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
  for (bool begun = false;; begun = true) {
    parts_.input->takeKeys(state);
    present(state);
    if (!begun) parts_.input->keyWaitBegins(state, timeoutMs);
    // Keys are tested before the deadline, so a timeout of 0 still finds a key that has already
    // arrived.
    if (!state.keys.empty()) return true;
    if (deadline >= 0 && monotonicMs() >= deadline) return false;
    parts_.input->await(state, waitMs(state, deadline), WaitPurpose::key);
  }
}

void Console::pollInput(Machine& state) {
  if (parts_.display->presentsWhilePolling()) present(state);
  parts_.input->poll(state);
}

void Console::delay(Machine& state, int delayMs) {
  const std::int64_t deadline = monotonicMs() + std::max(delayMs, 0);
  parts_.input->takeKeys(state);
  present(state);
  // The input part gets its turn at least once, even for a delay of 0.
  do {
    parts_.input->await(state, waitMs(state, deadline), WaitPurpose::time);
    parts_.input->takeKeys(state);
    present(state);
  } while (monotonicMs() < deadline);
}

void Console::holdAtEnd(Machine& state, std::string_view report) {
  if (!parts_.display->holdAtEnd(report)) return;
  // Keys typed before the end must not dismiss the report unread.
  state.keys.clear();
  parts_.input->discardPending();
  try {
    while (!waitForKey(state, -1)) {
    }
  } catch (const ProgramEnd&) {
    // the window closed with its button
  }
}

void Console::shutdown() {
  parts_.speaker->shutdown();
  parts_.input->shutdown();
  parts_.display->shutdown();
}

}  // namespace platform
