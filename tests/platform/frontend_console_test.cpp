// The frontend's console: the damage it tracks between the machine and the
// display, and how its waits drive the parts (present before blocking, again
// when the picture changes by itself, the same changes offered again after a
// display held them back).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "internal/frontend.h"
#include "platform/frontends/headless/virtual_clock.h"

namespace {

using platform::Machine;
using platform::ScreenDamage;
using platform::VideoMode;

// Turns damage into text so that tests can compare whole strings. Each listed part ends with a
// space, which expected strings must repeat; "everything" hides the finer parts.
std::string describe(const ScreenDamage& damage) {
  if (damage.everything) return "everything";
  std::string text;
  for (std::size_t i = 0; i < damage.cells.size(); ++i) {
    if (damage.cells.test(i)) text += "cell " + std::to_string(i) + " ";
  }
  if (damage.cursor) text += "cursor ";
  if (damage.picture) text += "picture ";
  return text.empty() ? "none" : text;
}

TEST(DamageTracker, NamesWhatChangedSinceTheDisplayLastShowedIt) {
  struct Case {
    const char* what;
    void (*change)(Machine&);
    std::string expected;
  };
  const Case cases[] = {
      {"nothing", [](Machine&) {}, "none"},
      {"a menu drawn again with the same cells", [](Machine& m) { ++m.displayGeneration; }, "none"},
      {"two cells",
       [](Machine& m) {
         m.cells[0].ch = 'A';
         m.cells[81].attr = 0x1E;
       },
       "cell 0 cell 81 "},
      {"the cursor moved", [](Machine& m) { m.cursorColumn = 5; }, "cursor "},
      {"the cursor's shape",
       [](Machine& m) {
         m.cursorShape = {0, 7};
       },
       "cursor "},
      {"another video mode", [](Machine& m) { m.mode = VideoMode::graphics; }, "everything"},
  };
  Machine base;
  for (const Case& c : cases) {
    platform::DamageTracker tracker;
    // since() only compares and accept() records, so a fresh tracker must report everything until
    // its first accept().
    EXPECT_EQ(describe(tracker.since(base)), "everything") << "before the first picture";
    tracker.accept(base);
    // The change goes into a copy, so base stays the same starting point for the next case.
    Machine next = base;
    c.change(next);
    EXPECT_EQ(describe(tracker.since(next)), c.expected) << c.what;
    tracker.accept(next);
    EXPECT_EQ(describe(tracker.since(next)), "none") << c.what << ", once shown";
  }
}

TEST(DamageTracker, AGraphicsPictureChangesWithItsGeneration) {
  Machine state;
  state.mode = VideoMode::graphics;
  platform::DamageTracker tracker;
  tracker.accept(state);
  state.cells[3].ch = 'x';  // text cells are not shown in graphics mode
  EXPECT_EQ(describe(tracker.since(state)), "none");
  // In graphics mode the generation alone marks a new picture, while the text-mode case above
  // raises it and still expects "none".
  ++state.displayGeneration;
  EXPECT_EQ(describe(tracker.since(state)), "picture ");
  // After forget() the accepted state no longer counts, so the answer grows from "picture " to
  // "everything".
  tracker.forget();
  EXPECT_EQ(describe(tracker.since(state)), "everything");
}

// Parts that log what the console asks of them.
struct Log {
  // Display and input append to this one list, so it also keeps the order of calls between them.
  // Both hold a reference, so the Log must outlive the console.
  std::vector<std::string> calls;
  int heldBack = 0;              // presents still to refuse
  std::int64_t redrawAtMs = -1;  // when the picture changes by itself
};

class LoggingDisplay final : public platform::Display {
 public:
  explicit LoggingDisplay(Log& log) : log_(log) {}
  // The call is logged before it is refused, so held-back presents appear in the list too.
  // Returning false means the damage was not shown and must be offered again.
  bool present(const Machine&, const ScreenDamage& damage) override {
    log_.calls.push_back("present " + describe(damage));
    if (log_.heldBack > 0) {
      --log_.heldBack;
      return false;
    }
    return true;
  }
  // -1 means that no redraw is due. With redrawAtMs 270 the answer is 270 at time 0 and -1 from
  // 270 on, so the picture changes by itself only once.
  std::int64_t msUntilRedraw(const Machine&, std::int64_t nowMs) override {
    if (log_.redrawAtMs < 0 || nowMs >= log_.redrawAtMs) return -1;
    return log_.redrawAtMs - nowMs;
  }

 private:
  Log& log_;
};

// Time passes only in the waits; keys come at keyAtMs.
class TimedInput final : public platform::InputSource {
 public:
  TimedInput(Log& log, platform::headless::VirtualClock& clock, std::int64_t keyAtMs)
      : log_(log), clock_(clock), keyAtMs_(keyAtMs) {}
  void takeKeys(Machine& state) override {
    if (keyAtMs_ >= 0 && clock_.nowMs() >= keyAtMs_) {
      state.keys.push_back({'x', 45});
      // Clearing the time makes the key arrive once; later calls add nothing.
      keyAtMs_ = -1;
    }
  }
  void await(Machine&, int timeoutMs, platform::WaitPurpose) override {
    log_.calls.push_back("await " + std::to_string(timeoutMs));
    // A negative timeout waits until the key, and a pending key also shortens a longer timed wait.
    // With the key at 400, a timeout of 270 moves the clock from 0 to 270, then -1 adds the
    // remaining 130. Without a pending key an unlimited wait moves the clock by 0, so tests that
    // wait without limit need a key time.
    std::int64_t wait = timeoutMs < 0 ? keyAtMs_ - clock_.nowMs() : timeoutMs;
    if (keyAtMs_ >= 0) wait = std::min(wait, keyAtMs_ - clock_.nowMs());
    clock_.advance(std::max<std::int64_t>(wait, 0));
  }

 private:
  Log& log_;
  platform::headless::VirtualClock& clock_;
  std::int64_t keyAtMs_;
};

class QuietSpeaker final : public platform::Speaker {
 public:
  void tone(int) override {}
  void silence() override {}
};

std::unique_ptr<platform::Console> console(Log& log, std::int64_t keyAtMs) {
  auto clock = std::make_unique<platform::headless::VirtualClock>();
  platform::FrontendParts parts;
  parts.display = std::make_unique<LoggingDisplay>(log);
  parts.input = std::make_unique<TimedInput>(log, *clock, keyAtMs);
  parts.speaker = std::make_unique<QuietSpeaker>();
  // Moving the pointer hands over ownership but leaves the clock object where it is, so the
  // reference held by TimedInput stays valid. The input must therefore be built before this line
  // empties the local pointer.
  parts.clock = std::move(clock);
  return std::make_unique<platform::Console>(std::move(parts));
}

TEST(FrontendConsole, AWaitPresentsBeforeItBlocksAndWhenThePictureChangesByItself) {
  Log log;
  log.redrawAtMs = 270;  // a blink phase
  auto frontend = console(log, 400);
  Machine state;
  ASSERT_TRUE(frontend->waitForKey(state, -1));
  // The first wait is cut to 270 for the redraw. That redraw is offered although no damage is
  // left, and with no further one due the second wait has no limit. One more present follows the
  // key's arrival at 400.
  const std::vector<std::string> expected = {"present everything", "await 270", "present none", "await -1",
                                             "present none"};
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(frontend->monotonicMs(), 400);
}

TEST(FrontendConsole, ChangesHeldBackByTheDisplayAreOfferedAgain) {
  Log log;
  auto frontend = console(log, -1);
  Machine state;
  frontend->present(state);
  log.heldBack = 1;
  state.cells[1].ch = 'A';
  frontend->present(state);  // held back
  state.cells[2].ch = 'B';
  frontend->present(state);
  frontend->present(state);
  // The refused cell 1 stays pending and is joined by cell 2 in the next offer. Once that one is
  // taken, nothing is left.
  const std::vector<std::string> expected = {"present everything", "present cell 1 ", "present cell 1 cell 2 ",
                                             "present none"};
  EXPECT_EQ(log.calls, expected);
}

TEST(FrontendConsole, ADelayWaitsItsTimeAtLeastOnceAndATimedWaitEndsWithoutAKey) {
  Log log;
  auto frontend = console(log, -1);
  Machine state;
  frontend->delay(state, 0);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"present everything", "await 0", "present none"}));
  log.calls.clear();
  EXPECT_FALSE(frontend->waitForKey(state, 50));
  // The display already took the whole picture during the delay, so this wait starts with "none".
  // The delay of 0 left the clock at 0, hence 50 at the end.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"present none", "await 50", "present none"}));
  EXPECT_EQ(frontend->monotonicMs(), 50);
}

}  // namespace
