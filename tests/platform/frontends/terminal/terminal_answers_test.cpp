// The terminal's answers to the program's questions never reach the shell:
// on each way out (normal end, run-time error, SIGTERM) a program on a
// pseudo-terminal that answers late leaves no answer unread and none echoed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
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

constexpr std::string_view deviceAttributesQuestion = "\033[c";
constexpr std::string_view lateAnswer = "\033[?62;4;22c";

enum class WayOut { normalEnd, runtimeError, sigterm };

struct WayOutCase {
  const char* name;
  WayOut way;
  int exitCode;
};

// What reached the shell side after the program ended: input left unread
// on the terminal, and what the terminal echoed once it was given back.
struct Leftovers {
  std::string unread;
  std::string echoedAfterEnd;
  int exitCode = -1;
};

void runChild(PtyPair& pty, WayOut way) {
  // The run-time error's report is not this test's business.
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) ::dup2(null, STDERR_FILENO);
  TerminalOptions options;
  options.inputFd = pty.terminalFd();
  options.outputFd = pty.terminalFd();
  options.terminalType = "xterm-256color";
  options.environment = TerminalEnvironment{};
  options.replyWaitMs = 1000;  // the end waits this long at most; the answer comes sooner
  std::string error;
  auto frontend = openTerminalFrontend(options, error);
  if (!frontend) ::_exit(90);
  installFrontend(std::move(frontend));
  machine().reset();
  const int code = runProgram([way] {
    if (way == WayOut::runtimeError) runtimeError(2, "nomen.lat");
    if (way == WayOut::sigterm) readKeyDirect();  // ended by the signal while it waits
  });
  ::_exit(code);
}

Leftovers runAndAnswerLate(WayOut way) {
  PtyPair pty;
  Leftovers result;
  if (!pty.ok()) return result;
  const pid_t child = ::fork();
  if (child == 0) runChild(pty, way);
  // The question comes at the start; the answer only after the way out.
  std::string sent;
  const auto start = std::chrono::steady_clock::now();
  while (sent.find(deviceAttributesQuestion) == std::string::npos &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    sent += pty.takeOutput(50);
  }
  if (way == WayOut::sigterm) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(child, SIGTERM);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  pty.type(lateAnswer);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Everything the terminal sent up to the end; an echo would come last.
  const std::string output = pty.takeOutput(0);
  const std::size_t reset = output.rfind("\033[?1049l");
  result.echoedAfterEnd = reset == std::string::npos ? output : output.substr(reset);
  // Raw mode makes a half line of the line discipline readable.
  termios modes{};
  ::tcgetattr(pty.terminalFd(), &modes);
  ::cfmakeraw(&modes);
  modes.c_cc[VMIN] = 0;
  modes.c_cc[VTIME] = 0;
  ::tcsetattr(pty.terminalFd(), TCSANOW, &modes);
  pollfd fd{pty.terminalFd(), POLLIN, 0};
  if (::poll(&fd, 1, 50) > 0) {
    char buffer[256];
    const ssize_t n = ::read(pty.terminalFd(), buffer, sizeof buffer);
    if (n > 0) result.unread.assign(buffer, static_cast<std::size_t>(n));
  }
  return result;
}

class TerminalAnswers : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(TerminalAnswers, NoAnswerIsLeftForTheShell) {
  if (!picturesWithChafa()) GTEST_SKIP() << "built without libchafa: the terminal is asked nothing";
  const WayOutCase& c = GetParam();
  const Leftovers left = runAndAnswerLate(c.way);
  EXPECT_EQ(left.exitCode, c.exitCode);
  EXPECT_EQ(left.unread, "");
  EXPECT_EQ(left.echoedAfterEnd.find("[?62"), std::string::npos);
  EXPECT_EQ(left.echoedAfterEnd.find("^["), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, TerminalAnswers,
                         ::testing::Values(WayOutCase{"normalEnd", WayOut::normalEnd, 0},
                                           WayOutCase{"runtimeError", WayOut::runtimeError, 2},
                                           WayOutCase{"sigterm", WayOut::sigterm, 128 + SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::terminal
