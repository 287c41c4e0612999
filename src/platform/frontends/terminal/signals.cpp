#include "platform/frontends/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace platform::terminal::signals {

namespace {

int pipeFds[2] = {-1, -1};
volatile std::sig_atomic_t pendingEnd = 0;
volatile std::sig_atomic_t pendingResize = 0;

// The emergency restore, filled in before it is armed.
char resetBytes[512];
std::size_t resetLength = 0;
int resetOutputFd = -1;
int resetTtyFd = -1;
termios resetModes{};
volatile std::sig_atomic_t restoreArmed = 0;
// What taking the terminal again after a stop needs.
char takeBytes[256];
std::size_t takeLength = 0;
termios programModes{};
volatile std::sig_atomic_t takeArmed = 0;

constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousCrashActions[sizeof(crashSignals) / sizeof(crashSignals[0])];

void wake() {
  if (pipeFds[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);  // a full pipe already wakes
  }
}

// Async-signal-safe: write(2), tcflush(3) and tcsetattr(3) only. Input
// left unread (a late answer of the terminal) is discarded.
void emergencyRestore() {
  if (!restoreArmed) return;
  restoreArmed = 0;
  std::size_t done = 0;
  while (done < resetLength) {
    const ssize_t n = ::write(resetOutputFd, resetBytes + done, resetLength - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (resetTtyFd >= 0) {
    ::tcflush(resetTtyFd, TCIFLUSH);
    ::tcsetattr(resetTtyFd, TCSANOW, &resetModes);
  }
}

void writeBytes(int fd, const char* bytes, std::size_t length) {
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = ::write(fd, bytes + done, length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

void setHandler(int signalNumber, void (*handler)(int), struct sigaction* previous = nullptr);
void takeTerminalAgain();

// SIGTSTP: the terminal is given back as at the end, then the process stops
// as it would have without the handler.
void onStop(int) {
  const int savedErrno = errno;
  if (restoreArmed) {
    writeBytes(resetOutputFd, resetBytes, resetLength);
    if (resetTtyFd >= 0) ::tcsetattr(resetTtyFd, TCSADRAIN, &resetModes);
  }
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);
  // Continued (or not stopped at all, as in an orphaned process group):
  // the terminal is the program's again.
  takeTerminalAgain();
  setHandler(SIGTSTP, onStop);
  errno = savedErrno;
}

// After SIGTSTP or SIGSTOP the shell had the terminal in the meantime, so
// the program's modes and the alternate screen are set again and the next
// wait draws the whole screen anew.
void takeTerminalAgain() {
  if (!takeArmed || !restoreArmed) return;
  if (resetTtyFd >= 0) ::tcsetattr(resetTtyFd, TCSADRAIN, &programModes);
  writeBytes(resetOutputFd, takeBytes, takeLength);
  pendingResize = 1;
  wake();
}

void onContinue(int) {
  const int savedErrno = errno;
  takeTerminalAgain();
  errno = savedErrno;
}

void onEndSignal(int signalNumber) {
  const int savedErrno = errno;
  if (pendingEnd != 0) {
    // The first one was not taken up by a wait: end here and now.
    emergencyRestore();
    ::_exit(128 + pendingEnd);
  }
  pendingEnd = signalNumber;
  wake();
  errno = savedErrno;
}

void onResize(int) {
  const int savedErrno = errno;
  pendingResize = 1;
  wake();
  errno = savedErrno;
}

void onCrash(int signalNumber) {
  emergencyRestore();
  // Hand the signal on to whoever had it before (the default action, or a
  // sanitizer's report): a fault repeats when the handler returns, and
  // abort() raises again.
  for (std::size_t i = 0; i < sizeof(crashSignals) / sizeof(crashSignals[0]); ++i) {
    if (crashSignals[i] == signalNumber) ::sigaction(signalNumber, &previousCrashActions[i], nullptr);
  }
  // A signal sent with kill does not come again by itself: raised once more,
  // it takes its previous action as soon as this handler returns.
  ::raise(signalNumber);
}

void setHandler(int signalNumber, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signalNumber, &action, previous);
}

void makePipe() {
  if (::pipe(pipeFds) != 0) {
    pipeFds[0] = pipeFds[1] = -1;
    return;
  }
  for (int fd : pipeFds) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
}

}  // namespace

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  makePipe();
  setHandler(SIGINT, SIG_IGN);
  setHandler(SIGQUIT, SIG_IGN);
  installStopHandlers();
  setHandler(SIGTERM, onEndSignal);
  setHandler(SIGHUP, onEndSignal);
  setHandler(SIGWINCH, onResize);
  for (std::size_t i = 0; i < sizeof(crashSignals) / sizeof(crashSignals[0]); ++i) {
    setHandler(crashSignals[i], onCrash, &previousCrashActions[i]);
  }
}

void installStopHandlers() {
  setHandler(SIGTSTP, onStop);
  setHandler(SIGCONT, onContinue);
}

int wakeFd() { return pipeFds[0]; }

void drainWakeFd() {
  if (pipeFds[0] < 0) return;
  char buffer[64];
  while (::read(pipeFds[0], buffer, sizeof buffer) > 0) {
  }
}

int endSignal() { return pendingEnd; }

bool takeResize() {
  if (!pendingResize) return false;
  pendingResize = 0;
  return true;
}

void prepareEmergencyRestore(const std::string& bytes, int outputFd, int ttyFd, const termios& modes) {
  restoreArmed = 0;
  resetLength = std::min(bytes.size(), sizeof resetBytes);
  std::memcpy(resetBytes, bytes.data(), resetLength);
  resetOutputFd = outputFd;
  resetTtyFd = ttyFd;
  resetModes = modes;
  restoreArmed = 1;
}

void prepareContinue(const std::string& bytes, const termios& modes) {
  takeArmed = 0;
  takeLength = std::min(bytes.size(), sizeof takeBytes);
  std::memcpy(takeBytes, bytes.data(), takeLength);
  programModes = modes;
  takeArmed = 1;
}

void clearEmergencyRestore() {
  restoreArmed = 0;
  takeArmed = 0;
}

}  // namespace platform::terminal::signals
