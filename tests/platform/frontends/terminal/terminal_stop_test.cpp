// The terminal given back when the program is stopped and taken again when it
// goes on, and given back before a fault signal ends the program, checked on
// a pseudo-terminal with a child process that waits for a key.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "internal/frontend.h"
#include "platform/frontends/terminal/pty_pair.h"
#include "platform/frontends/terminal/terminal_frontend.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace platform::terminal {
namespace {

using testing_support::PtyPair;

constexpr std::string_view alternateScreenOn = "\033[?1049h";
constexpr std::string_view alternateScreenOff = "\033[?1049l";

// A child that shows a screen and waits for one key; exit code 0 when it got
// the key. Returns once the child is waiting for the key: it says so through
// a pipe, with its terminal and its signal handlers taken and its first
// screen sent, so that all it sends before the key is on its way by then.
pid_t startChild(PtyPair& pty) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child != 0) {
    ::close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    if (::poll(&wait, 1, 60'000) == 1) (void)::read(ready[0], &byte, 1);
    ::close(ready[0]);
    return child;
  }
  ::close(ready[0]);
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) ::dup2(null, STDERR_FILENO);
  // A process group of its own under the test's: not orphaned, so SIGTSTP
  // stops it as job control would.
  ::setpgid(0, 0);
  TerminalOptions options;
  options.inputFd = pty.terminalFd();
  options.outputFd = pty.terminalFd();
  options.terminalType = "xterm-256color";
  options.environment = TerminalEnvironment{};
  options.replyWaitMs = 0;
  std::string error;
  auto frontend = openTerminalFrontend(options, error);
  if (!frontend) ::_exit(90);
  installFrontend(std::move(frontend));
  machine().reset();
  const int code = runProgram([&] {
    platform::frontend().present(machine());
    (void)::write(ready[1], "r", 1);
    ::close(ready[1]);
    const int key = readKeyDirect();
    if (key != 'x') endProgram(3);
  });
  ::_exit(code);
}

// Reads what a running program sends until text appears; the limit only
// ends a test whose program never sends it.
std::string outputUntil(PtyPair& pty, std::string_view text) {
  std::string out;
  const auto start = std::chrono::steady_clock::now();
  while (out.find(text) == std::string::npos && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    out += pty.takeOutput(50);
  }
  return out;
}

// waitpid with a limit, so that a program that does not stop or end fails
// the test instead of holding it up; 0 when the time ran out.
pid_t waitAtMost(pid_t child, int& status, int flags, int seconds = 20) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    const pid_t done = ::waitpid(child, &status, flags | WNOHANG);
    if (done != 0 || std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds)) return done;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool lineMode(const PtyPair& pty) {
  termios modes{};
  ::tcgetattr(pty.terminalFd(), &modes);
  return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
}

// Whether the program takes the terminal out of line mode within the time:
// the modes are set just after the screen has been sent again.
bool lineModeLeftWithin(const PtyPair& pty, std::chrono::seconds limit) {
  const auto start = std::chrono::steady_clock::now();
  while (lineMode(pty)) {
    if (std::chrono::steady_clock::now() - start > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(TerminalStop, StoppedTheShellGetsItsTerminalAndContinuedTheScreenComesBack) {
  for (int stopSignal : {SIGTSTP, SIGSTOP}) {
    SCOPED_TRACE(stopSignal == SIGTSTP ? "SIGTSTP" : "SIGSTOP");
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const pid_t child = startChild(pty);
    // The first screen, sent before the child's word that it waits: taken
    // whole, so that none of it is read as the screen sent again after
    // going on.
    ASSERT_NE(pty.takeAllOutput().find(alternateScreenOn), std::string::npos)
        << "the program did not take the terminal";
    ASSERT_FALSE(lineMode(pty)) << "the program did not take the terminal";

    ::kill(child, stopSignal);
    int status = 0;
    if (waitAtMost(child, status, WUNTRACED) != child || !WIFSTOPPED(status)) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "the program did not stop";
    }
    if (stopSignal == SIGTSTP) {
      // Stopped, the program has sent all it sends before it stops.
      const std::string given = pty.takeAllOutput();
      EXPECT_NE(given.find(alternateScreenOff), std::string::npos) << "the alternate screen was not left";
      EXPECT_NE(given.find("\033[?25h"), std::string::npos)
          << "the cursor was not shown again: " << ::testing::PrintToString(given);
      EXPECT_TRUE(lineMode(pty)) << "the shell got the terminal without line mode and echo";
    } else {
      // SIGSTOP cannot be caught; the shell sets its own modes meanwhile.
      termios cooked{};
      ::tcgetattr(pty.terminalFd(), &cooked);
      cooked.c_lflag |= ICANON | ECHO;
      ::tcsetattr(pty.terminalFd(), TCSANOW, &cooked);
    }

    ::kill(child, SIGCONT);
    const std::string taken = outputUntil(pty, "\033[H");
    EXPECT_NE(taken.find(alternateScreenOn), std::string::npos) << "the alternate screen was not taken again";
    EXPECT_TRUE(lineModeLeftWithin(pty, std::chrono::seconds(20)))
        << "after going on, the terminal is still in line mode";
    pty.type("x");
    if (waitAtMost(child, status, 0) != child) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "the program did not take the key after going on";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a key after going on did not arrive at once";
  }
}

TEST(TerminalStop, AFaultSignalFromOutsideRestoresTheTerminalAndEndsTheProgram) {
  for (int faultSignal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    SCOPED_TRACE(faultSignal);
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const pid_t child = startChild(pty);
    EXPECT_NE(pty.takeAllOutput().find(alternateScreenOn), std::string::npos);
    ::kill(child, faultSignal);
    int status = 0;
    if (waitAtMost(child, status, 0) == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "the program went on running after the signal";
    }
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's handler reports the signal and ends the process itself.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
#else
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == faultSignal) << status;
#endif
    // Ended, the program has sent all it sends.
    const std::string output = pty.takeAllOutput();
    EXPECT_NE(output.find(alternateScreenOff), std::string::npos) << "the terminal was not given back";
    EXPECT_TRUE(lineMode(pty));
  }
}

TEST(TerminalStop, HangUpAndTerminateEndTheProgramWithTheTerminalGivenBack) {
  for (int endSignal : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(endSignal);
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const pid_t child = startChild(pty);
    std::string output = pty.takeAllOutput();
    EXPECT_NE(output.find(alternateScreenOn), std::string::npos);
    ::kill(child, endSignal);
    int status = 0;
    if (waitAtMost(child, status, 0) == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "the program went on running after the signal";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + endSignal) << status;
    output += pty.takeAllOutput();
    EXPECT_NE(output.find(alternateScreenOff), std::string::npos) << "the terminal was not given back";
    const auto hidden = output.rfind("\033[?25l");
    EXPECT_TRUE(hidden == std::string::npos || output.rfind("\033[?25h") > hidden) << "the cursor stays hidden";
    EXPECT_TRUE(lineMode(pty));
  }
}

}  // namespace
}  // namespace platform::terminal
