// The built program as a whole process on a pseudo-terminal of its own: for
// tests and benchmarks that measure what a user's terminal gets (bytes, the
// libraries loaded, memory, start-up time).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline long long monotonicMicroseconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

class ProgramOnPty {
 public:
  // Starts program with its arguments in workDir, on an 80x25 terminal of
  // type term, without a graphical display.
  ProgramOnPty(const std::string& program, const std::vector<std::string>& arguments, const std::string& workDir,
               const std::string& term) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int terminal = -1;
    if (::openpty(&master_, &terminal, nullptr, nullptr, &size) != 0) return;
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    startUs_ = monotonicMicroseconds();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      ::ioctl(terminal, TIOCSCTTY, 0);
      ::dup2(terminal, STDIN_FILENO);
      ::dup2(terminal, STDOUT_FILENO);
      ::dup2(terminal, STDERR_FILENO);
      if (terminal > STDERR_FILENO) ::close(terminal);
      if (::chdir(workDir.c_str()) != 0) ::_exit(126);
      ::setenv("TERM", term.c_str(), 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::unsetenv("LC_ALL");
      ::unsetenv("DISPLAY");
      ::unsetenv("WAYLAND_DISPLAY");
      std::vector<char*> args;
      for (std::string& a : argv) args.push_back(a.data());
      args.push_back(nullptr);
      ::execv(program.c_str(), args.data());
      ::_exit(127);
    }
    ::close(terminal);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~ProgramOnPty() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGTERM);
      if (waitForExit(2000) < 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
      }
    }
    if (master_ >= 0) ::close(master_);
  }
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  pid_t pid() const { return pid_; }
  // When the process was started, on the monotonic clock.
  long long startMicroseconds() const { return startUs_; }

  // Reads what the program sends until text has arrived since the last
  // clearOutput (true) or timeoutMs has passed (false).
  bool readUntil(std::string_view text, int timeoutMs) {
    const long long deadline = monotonicMicroseconds() + timeoutMs * 1000LL;
    while (output_.find(text) == std::string::npos) {
      const long long left = deadline - monotonicMicroseconds();
      if (left <= 0 || !readSome(static_cast<int>(left / 1000) + 1)) return output_.find(text) != std::string::npos;
    }
    return true;
  }
  // Reads until the program has sent nothing for quietMs (or timeoutMs).
  void readUntilQuiet(int quietMs, int timeoutMs) {
    const long long deadline = monotonicMicroseconds() + timeoutMs * 1000LL;
    while (monotonicMicroseconds() < deadline && readSome(quietMs)) {
    }
  }
  const std::string& output() const { return output_; }
  void clearOutput() { output_.clear(); }

  // Types bytes as the terminal would send them.
  void type(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // A file of the process under /proc, such as "maps" or "status".
  std::string procFile(const char* name) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Resident memory in KB, -1 when unknown.
  long residentKB() const {
    std::istringstream status(procFile("status"));
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
  }

  // The exit code (128 + signal for a signal), -1 when it has not ended
  // within timeoutMs. The output keeps being read meanwhile.
  int waitForExit(int timeoutMs) {
    const long long deadline = monotonicMicroseconds() + timeoutMs * 1000LL;
    for (;;) {
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (monotonicMicroseconds() >= deadline) return -1;
      readSome(10);
    }
  }

 private:
  // Waits up to waitMs for output and appends it; false when none came.
  bool readSome(int waitMs) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, waitMs) <= 0) return false;
    char buffer[4096];
    bool got = false;
    for (;;) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      output_.append(buffer, static_cast<std::size_t>(n));
      got = true;
    }
    return got;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  long long startUs_ = 0;
  std::string output_;
};

}  // namespace testing_support
