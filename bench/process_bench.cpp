// The program as a user starts it: whole processes, each beside its
// reference in the same run. The headless program (latein-script, to the main
// menu) beside /bin/true; the terminal program beside a trivial ncurses
// program, each until its first screen waits for a key; their resident
// memory; and every byte the terminal gets for the first main menu and for
// the same menu shown again (tmux's terminal type and xterm-256color).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "support/program_on_pty.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string binaryDir = LINGUATRIX_BINARY_DIR;

const fs::path& workFolder() {
  static const fs::path dir = bench_support::quietWorkFolder("linguatrix-bench-process");
  return dir;
}

// Runs a program to its end in the work folder with standard input and
// output on /dev/null; false when it failed.
bool runToEnd(const std::vector<std::string>& command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, workFolder().c_str());
  std::vector<std::string> argv = command;
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv.front().c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program's peak resident memory in KB (-1 when unknown), measured
// through the small bench-peak-memory.
long peakMemoryKB(const std::string& program) {
  const fs::path report = fs::temp_directory_path() / "linguatrix-bench-peak.txt";
  if (!runToEnd({binaryDir + "/bench/bench-peak-memory", report.string(), program})) return -1;
  std::ifstream in(report);
  long kb = -1;
  in >> kb;
  return kb;
}

void BM_ProcessToItsEnd(benchmark::State& state, const std::string& program) {
  for (auto _ : state) {
    if (!runToEnd({program})) {
      state.SkipWithError(("could not run " + program).c_str());
      break;
    }
  }
  state.counters["maxRssKB"] = static_cast<double>(peakMemoryKB(program));
}
BENCHMARK_CAPTURE(BM_ProcessToItsEnd, bin_true, std::string("/bin/true"))->Unit(benchmark::kMillisecond);
// With an empty script: start-up, the data check and the main menu's first
// wait, where the script has ended.
BENCHMARK_CAPTURE(BM_ProcessToItsEnd, headless_to_main_menu, binaryDir + "/latein-script")
    ->Unit(benchmark::kMillisecond);

// From the start of the process until its first screen has arrived on the
// terminal (manual time: the ending is not counted).
void BM_TerminalStart(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& lastText) {
  long rssKB = 0;
  for (auto _ : state) {
    testing_support::ProgramOnPty process(program, arguments, workFolder(), "xterm-256color");
    if (!process.started() || !process.readUntil(lastText, 10'000)) {
      state.SkipWithError(("no first screen from " + program).c_str());
      break;
    }
    const long long elapsedUs = testing_support::monotonicMicroseconds() - process.startMicroseconds();
    state.SetIterationTime(static_cast<double>(elapsedUs) / 1e6);
    rssKB = process.residentKB();
  }
  state.counters["rssKB"] = static_cast<double>(rssKB);
}
BENCHMARK_CAPTURE(BM_TerminalStart, trivial_ncurses, binaryDir + "/bench/bench-trivial-ncurses",
                  std::vector<std::string>{}, std::string("bereit"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TerminalStart, latein_to_main_menu, binaryDir + "/latein", std::vector<std::string>{"--terminal"},
                  std::string("Hilfe mit F1"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every byte the terminal gets: from the start to the main menu's wait for a
// key, and for S, which clears the screen and draws the unchanged menu again.
void BM_TerminalBytes(benchmark::State& state, const std::string& term) {
  std::size_t firstBytes = 0;
  std::size_t againBytes = 0;
  for (auto _ : state) {
    testing_support::ProgramOnPty process(binaryDir + "/latein", {"--terminal"}, workFolder(), term);
    if (!process.started() || !process.readUntil("Hilfe mit F1", 10'000)) {
      state.SkipWithError("the main menu did not appear");
      break;
    }
    process.readUntilQuiet(300, 5000);
    firstBytes = process.output().size();
    process.clearOutput();
    process.type("S");
    process.readUntilQuiet(300, 5000);
    againBytes = process.output().size();
  }
  state.counters["firstMenuBytes"] = static_cast<double>(firstBytes);
  state.counters["sameMenuAgainBytes"] = static_cast<double>(againBytes);
}
BENCHMARK_CAPTURE(BM_TerminalBytes, tmux_256color, std::string("tmux-256color"))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TerminalBytes, xterm_256color, std::string("xterm-256color"))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
