// The vocabulary trainer on a dictionary of 65,535 lines, the largest the
// format allows: counting its entries, the quiz's draw of an entry near its
// end and one search through all of it, each beside grep -c on the same file
// (counter timesGrep: the operation's time over grep's).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"
#include "vocabulary/dictionary.h"
#include "vocabulary/lookup.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int dictionaryLines = 65'535;
constexpr int dictionaryEntries = dictionaryLines / 5;

fs::path benchFolder() { return fs::temp_directory_path() / "linguatrix-bench-vocabulary"; }

void writeLargestDictionary() {
  const fs::path dir = benchFolder();
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream out(dir / "gross.vok", std::ios::binary);
  for (int line = 0; line < dictionaryLines; ++line) {
    const int n = line / 5;
    switch (line % 5) {
      case 0: out << "verbum" << n << "\r\n"; break;
      case 1: out << "Wort Nummer " << n << "\r\n"; break;
      case 2: out << (n % 3 ? "-" : "zweite Bedeutung") << "\r\n"; break;
      case 3: out << "n., Gen. verbi" << n << "\r\n"; break;
      default: out << n % 40 + 1 << "\r\n"; break;
    }
  }
}

// One run of grep -c over the dictionary, in seconds.
double grepCountSeconds() {
  const std::string file = (benchFolder() / "gross.vok").string();
  char grep[] = "grep";
  char count[] = "-c";
  char pattern[] = "";
  char* argv[] = {grep, count, pattern, const_cast<char*>(file.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  double seconds = -1;
  if (posix_spawnp(&pid, "grep", &actions, nullptr, argv, environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return seconds;
}

// grep's best of a few runs, measured in the same run as the operation.
double grepBaseline() {
  double best = 1e9;
  for (int i = 0; i < 20; ++i) {
    const double s = grepCountSeconds();
    if (s >= 0 && s < best) best = s;
  }
  return best;
}

// Runs an operation in the benchmark folder with the large dictionary as the
// current one, and sets timesGrep from the fastest iteration.
template <typename Operation>
void measureBesideGrep(benchmark::State& state, Operation operation) {
  const fs::path previous = fs::current_path();
  writeLargestDictionary();
  fs::current_path(benchFolder());
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  platform::machine().reset();
  vocabulary::currentDictionary = "gross";
  const double grep = grepBaseline();
  double best = 1e9;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!operation()) state.SkipWithError("the operation did not do its work");
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (grep >= 1e9) {
    state.SkipWithError("grep -c could not be run");
  } else {
    state.counters["grepMs"] = grep * 1000;
    state.counters["timesGrep"] = best / grep;
  }
  fs::current_path(previous);
  fs::remove_all(benchFolder());
}

void BM_GrepCountOfTheLargestDictionary(benchmark::State& state) {
  measureBesideGrep(state, [] { return grepCountSeconds() >= 0; });
}
BENCHMARK(BM_GrepCountOfTheLargestDictionary)->Unit(benchmark::kMillisecond);

void BM_CountEntriesOfTheLargestDictionary(benchmark::State& state) {
  measureBesideGrep(state, [] {
    const vocabulary::EntryCount count = vocabulary::countEntries();
    benchmark::DoNotOptimize(count);
    return count.opened && count.entries == dictionaryEntries;
  });
}
BENCHMARK(BM_CountEntriesOfTheLargestDictionary)->Unit(benchmark::kMillisecond);

void BM_QuizDrawOfTheLastEntry(benchmark::State& state) {
  measureBesideGrep(state, [] {
    platform::TextFile dictionary;
    if (!dictionary.tryOpenRead(vocabulary::currentDictionaryFile())) return false;
    const vocabulary::VocabEntry entry = vocabulary::readEntryAt(dictionary, dictionaryEntries);
    dictionary.close();
    return entry.latin == "verbum" + std::to_string(dictionaryEntries - 1);
  });
}
BENCHMARK(BM_QuizDrawOfTheLastEntry)->Unit(benchmark::kMillisecond);

// A German search that finds nothing reads every entry; the script types the
// text and the key that leaves the message.
void BM_SearchThroughTheLargestDictionary(benchmark::State& state) {
  measureBesideGrep(state, [] {
    auto& frontend = dynamic_cast<platform::headless::HeadlessFrontend&>(platform::frontend());
    frontend.addLine("Haus");
    frontend.addKey({' ', 57});
    try {
      vocabulary::lookupDictionary(vocabulary::LookupMode::germanWord);
    } catch (const platform::ProgramEnd&) {
      return false;
    }
    return frontend.pendingScriptItems() == 0;
  });
}
BENCHMARK(BM_SearchThroughTheLargestDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
