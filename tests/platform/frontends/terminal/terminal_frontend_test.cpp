/*
 * Drives the real terminal frontend over a pseudo-terminal: the tests change the cells of a
 * machine, present it and search the bytes that arrive on the other side, or type bytes there and
 * look at the keys the machine receives. The fixture owns the pseudo-terminal, the frontend and
 * the machine, and its open must run before any helper that uses them. The last two tests use a
 * pseudo-terminal of their own, because they compare the terminal modes from before the frontend
 * was opened with those afterwards.
 */
#include "platform/frontends/terminal/terminal_frontend.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <memory>
#include <string>

#include "internal/machine.h"
#include "platform/frontends/terminal/pty_pair.h"

namespace platform::terminal {
namespace {

using testing_support::PtyPair;

// Terminal output with ESC made readable, for failure messages.
std::string readable(const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += c == '\033' ? std::string("\\e") : std::string(1, c);
  return out;
}

class TerminalOnPty : public ::testing::Test {
 protected:
  // Starts from a screen of blanks in attribute 0x07, so the output of a test comes from its own
  // writes. The size is that of the terminal, not of the machine's screen, which lets a test open
  // a window that is too small.
  void open(int rows = 25, int columns = 80) {
    pty_ = std::make_unique<PtyPair>(rows, columns);
    ASSERT_TRUE(pty_->ok());
    TerminalOptions options;
    options.inputFd = pty_->terminalFd();
    options.outputFd = pty_->terminalFd();
    options.terminalType = "xterm-256color";
    options.ownProcess = false;
    std::string error;
    frontend_ = openTerminalFrontend(options, error);
    ASSERT_TRUE(frontend_) << error;
    for (auto& cell : machine_.cells) cell = Cell{' ', 0x07};
  }
  void TearDown() override {
    if (frontend_) frontend_->shutdown();
  }
  // Puts text straight into the screen cells; nothing is sent until the next present. The bytes
  // are code page 437, one per cell, and there is no clipping: text longer than the row would run
  // on into the next one.
  void write(int column, int row, std::string_view cp437Text, std::uint8_t attr) {
    for (char c : cp437Text) {
      machine_.cells[static_cast<std::size_t>(row * screenColumns + column++)] =
          Cell{static_cast<std::uint8_t>(c), attr};
    }
  }
  // Waits up to 200 ms for the first byte and returns what has arrived since the last take, so
  // output left over from an earlier step would show up here too.
  std::string presentAndTake() {
    frontend_->present(machine_);
    return pty_->takeOutput(200);
  }
  static long elapsedMs(std::chrono::steady_clock::time_point since) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count());
  }

  // Declared before the frontend and therefore destroyed after it, so the descriptors stay open as
  // long as the frontend exists.
  std::unique_ptr<PtyPair> pty_;
  std::unique_ptr<Console> frontend_;
  Machine machine_;
};

TEST_F(TerminalOnPty, SendsOnlyWhatChanged) {
  open();
  write(10, 2, "HAUPTAUSWAHL", 0x1E);
  const std::string first = presentAndTake();
  EXPECT_NE(first.find("HAUPTAUSWAHL"), std::string::npos);
  frontend_->present(machine_);
  EXPECT_EQ(pty_->takeOutput(100), "") << "an unchanged screen is sent again";
  // One changed cell inside the word: column 11 is the second letter. The output must hold the
  // UTF-8 form of the new character but not the letters around it.
  write(11, 2, "\x84", 0x1E);  // ä in code page 437
  const std::string change = presentAndTake();
  EXPECT_NE(change.find("\xC3\xA4"), std::string::npos);
  EXPECT_EQ(change.find("HAUPT"), std::string::npos) << "the unchanged text is sent again";
  // Leaves room for cursor movement and colour sequences around the two-byte character, but not
  // for a redrawn screen.
  EXPECT_LT(change.size(), 64u) << readable(change);
}

TEST_F(TerminalOnPty, GlyphsColoursAndCursor) {
  open();
  write(0, 0, "\x02\xC9\xCD\x01", 0x0A);
  write(0, 1, "Gelb auf Blau", 0x1E);
  // 0x9E is 0x1E, yellow on blue, with the top bit 0x80 set, which asks for blinking.
  write(0, 2, "blinkt", 0x9E);
  // A start line of 32 switches the cursor off; the shape 6 to 7 further down brings it back.
  machine_.cursorShape = CursorShape{32, 0};
  const std::string out = presentAndTake();
  EXPECT_NE(out.find("\u263B\u2554\u2550\u263A"), std::string::npos) << "code page 437 glyphs";
  EXPECT_NE(out.find("\033[93m"), std::string::npos) << "bright yellow text";
  EXPECT_NE(out.find("\033[44m"), std::string::npos) << "blue background";
  EXPECT_TRUE(out.find("\033[5m") != std::string::npos || out.find(";5m") != std::string::npos)
      << "blink: " << readable(out);
  EXPECT_NE(out.find("\033[?25l"), std::string::npos) << "cursor hidden";
  machine_.cursorShape = CursorShape{6, 7};
  EXPECT_NE(presentAndTake().find("\033[?25h"), std::string::npos) << "cursor shown again";
}

TEST_F(TerminalOnPty, TooSmallShowsANoticeAndTakesNoKeys) {
  open(20, 70);
  write(0, 0, "HAUPTAUSWAHL", 0x07);
  const std::string out = presentAndTake();
  EXPECT_NE(out.find("Das Fenster ist zu klein"), std::string::npos);
  EXPECT_EQ(out.find("HAUPTAUSWAHL"), std::string::npos);
  pty_->type("e");
  EXPECT_FALSE(frontend_->waitForKey(machine_, 100));
}

// A lone ESC byte may also be the start of a longer key sequence, so it becomes the Esc key only
// after no more bytes have followed for a while. The lower bound proves that the frontend did
// wait.
TEST_F(TerminalOnPty, EscAloneIsDecidedAfterAShortWait) {
  open();
  pty_->type("\033");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(frontend_->waitForKey(machine_, 2000));
  EXPECT_GE(elapsedMs(start), 40);
  ASSERT_EQ(machine_.keys.size(), 1u);
  EXPECT_EQ(machine_.keys.front(), (KeyStroke{27, 1}));
}

TEST_F(TerminalOnPty, KeysAndSequencesSplitOverReads) {
  open();
  // Alt+X is complete, but F5 is cut after ESC [ 1, and its end comes with the next bytes. The two
  // UTF-8 bytes of ß are split the same way and must join to the single code page 437 character
  // 225.
  pty_->type("\033x\033[1");
  ASSERT_TRUE(frontend_->waitForKey(machine_, 1000));
  frontend_->pollInput(machine_);
  pty_->type("5~\xC3");
  frontend_->pollInput(machine_);
  pty_->type("\x9F\x03\r");
  // Keys are already queued while the last ones are still on their way, so the short delay gives
  // the frontend time to read on.
  while (machine_.keys.size() < 5 && frontend_->waitForKey(machine_, 1000)) {
    if (machine_.keys.size() < 5) frontend_->delay(machine_, 10);
  }
  const std::deque<KeyStroke> expected = {{0, 45}, {0, 63}, {225, 0}, {3, 46}, {13, 28}};
  EXPECT_EQ(machine_.keys, expected);
}

TEST_F(TerminalOnPty, WaitsWithATimeLimitAndDelayKeepsInput) {
  open();
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(frontend_->waitForKey(machine_, 120));
  // The bound is a little below the requested 120 ms, since elapsedMs cuts off fractions and
  // timers are not exact.
  EXPECT_GE(elapsedMs(start), 110);
  pty_->type("ab");
  start = std::chrono::steady_clock::now();
  frontend_->delay(machine_, 80);
  EXPECT_GE(elapsedMs(start), 75);
  EXPECT_EQ(machine_.keys.size(), 2u);
}

TEST_F(TerminalOnPty, GivesTheTerminalModesBack) {
  PtyPair pty;
  ASSERT_TRUE(pty.ok());
  termios before{};
  ASSERT_EQ(tcgetattr(pty.terminalFd(), &before), 0);
  // Makes sure there is something to restore: the terminal starts in line mode, which the frontend
  // must switch off.
  ASSERT_TRUE(before.c_lflag & ICANON);
  TerminalOptions options;
  options.inputFd = options.outputFd = pty.terminalFd();
  options.terminalType = "xterm-256color";
  options.ownProcess = false;
  std::string error;
  auto frontend = openTerminalFrontend(options, error);
  ASSERT_TRUE(frontend) << error;
  termios during{};
  ASSERT_EQ(tcgetattr(pty.terminalFd(), &during), 0);
  // With ISIG off, Ctrl+C arrives as byte 3 instead of raising a signal; with ICRNL off, Enter
  // stays 13 instead of turning into 10.
  EXPECT_FALSE(during.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_FALSE(during.c_iflag & (IXON | ICRNL));
  frontend->shutdown();
  pty.takeOutput(100);
  termios after{};
  ASSERT_EQ(tcgetattr(pty.terminalFd(), &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
}

// Opening must fail by returning null and naming the rejected type in the error text, and the line
// modes must be as they were before the attempt.
TEST(TerminalFrontendOpen, UnusableTerminalTypesAreAClearError) {
  // Unknown to terminfo, and known but without cursor addressing.
  for (const std::string type : {"no-such-terminal-xyz", "dumb"}) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    termios before{};
    ASSERT_EQ(tcgetattr(pty.terminalFd(), &before), 0);
    TerminalOptions options;
    options.inputFd = options.outputFd = pty.terminalFd();
    options.terminalType = type;
    options.ownProcess = false;
    std::string error;
    EXPECT_EQ(openTerminalFrontend(options, error), nullptr) << type;
    EXPECT_NE(error.find(type), std::string::npos) << error;
    termios after{};
    ASSERT_EQ(tcgetattr(pty.terminalFd(), &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << type << ": modes left changed";
  }
}

}  // namespace
}  // namespace platform::terminal
