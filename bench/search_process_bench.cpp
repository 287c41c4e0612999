// Every search of the program as a pupil runs it, as whole processes: the
// headless program (latein-script) starts, goes from the main menu to the
// search, reads the typed text and shows the one match, the last record of a
// file of 65,535 lines (the largest a dictionary may have; the stem forms,
// six lines to an entry, 65,532). Beside it in the same run, turn by turn,
// grep -c for the same text in the same file (counter timesGrep: the
// search's median over grep's). The same at a quarter of the size shows that
// the time grows with the file, not faster.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "formats/scramble_key.h"
#include "platform/cp437.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int largestFileLines = 65'535;

// One line of a record: record number, whether it is the last record.
using RecordLines = std::function<std::vector<std::string>(int, bool)>;

struct LargeFile {
  const char* name;
  int linesPerRecord;
  bool scrambled;
  RecordLines lines;  // UTF-8
};

const std::vector<LargeFile>& largeFiles() {
  static const std::vector<LargeFile> files = {
      {"verba.vok", 5, false,
       [](int i, bool last) -> std::vector<std::string> {
         const std::string n = std::to_string(i);
         return {last ? "verbumultimum" : "verbum" + n, last ? "Schlusswort" : "Wort Nummer " + n,
                 i % 3 ? "-" : "zweite Bedeutung", last ? "Letzthinweis" : "n., Gen. verbi" + n,
                 last ? "99" : std::to_string(i % 40 + 1)};
       }},
      {"stammfor.men", 6, true,
       [](int i, bool last) -> std::vector<std::string> {
         const std::string n = std::to_string(i);
         return {last ? "ultimare" : "verbare" + n,   last ? "ultim" : "verb" + n,
                 last ? "ultimav" : "verbav" + n,     last ? "ultimat" : "verbat" + n,
                 last ? "beenden" : "Tätigkeit " + n, ""};
       }},
      {"sprichwo.rte", 5, true,
       [](int i, bool last) -> std::vector<std::string> {
         const std::string n = std::to_string(i);
         return {last ? "Finis coronat opus" : "Sententia numero " + n,
                 last ? "Das Ende krönt das Werk" : "Spruch Nummer " + n, "-", last ? "Ovidius" : "Auctor " + n,
                 last ? "Heroides" : "Liber " + n};
       }},
      {"schimpf.lat", 3, true,
       [](int i, bool last) -> std::vector<std::string> {
         return {last ? "stultissime" : "maledictum" + std::to_string(i),
                 last ? "du Allerdümmster" : "Schimpfwort " + std::to_string(i), "-"};
       }},
  };
  return files;
}

std::string stored(const LargeFile& file, std::string_view utf8) {
  std::string bytes = platform::cp437::fromUtf8(utf8).value_or(std::string());
  if (file.scrambled) {
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ formats::scrambleKey);
  }
  return bytes;
}

const LargeFile& largeFile(std::string_view name) {
  for (const LargeFile& file : largeFiles()) {
    if (file.name == name) return file;
  }
  return largeFiles().front();
}

// A working folder whose four searched files have as many whole records as
// fit in the given number of lines.
fs::path folderWithLargeFiles(int lines) {
  const fs::path dir = bench_support::quietWorkFolder("linguatrix-bench-search-" + std::to_string(lines));
  for (const LargeFile& file : largeFiles()) {
    std::ofstream out(dir / file.name, std::ios::binary | std::ios::trunc);
    const int records = lines / file.linesPerRecord;
    for (int i = 0; i < records; ++i) {
      for (const std::string& line : file.lines(i, i == records - 1)) out << stored(file, line) << "\r\n";
    }
  }
  return dir;
}

struct SearchCase {
  const char* keys;      // from the main menu to the search
  const char* text;      // typed (UTF-8)
  const char* file;      // searched
  const char* expected;  // on the result screen (UTF-8)
};

// Runs a program in dir with standard input from a file and standard output
// into another (or /dev/null); the seconds it took, or -1 when it failed.
double runSeconds(const std::vector<std::string>& command, const fs::path& dir, const fs::path& input,
                  const fs::path& output, bool cLocale) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<std::string> argv = command;
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  char cLocaleSetting[] = "LC_ALL=C";
  char* cEnvironment[] = {cLocaleSetting, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int failed =
      posix_spawnp(&pid, argv.front().c_str(), &actions, nullptr, args.data(), cLocale ? cEnvironment : environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // grep -c ends with 1 when it counts nothing: that would be no match.
  return WEXITSTATUS(status) == 0 ? seconds : -1;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void BM_SearchBesideGrep(benchmark::State& state, const SearchCase& search) {
  const int lines = static_cast<int>(state.range(0));
  const fs::path dir = folderWithLargeFiles(lines);
  const LargeFile& file = largeFile(search.file);
  const fs::path script = dir / "script.txt";
  std::ofstream(script) << "key " << search.keys << "\nline " << search.text << "\n";
  const fs::path pattern = dir / "pattern.txt";
  std::ofstream(pattern, std::ios::binary) << stored(file, search.text) << "\n";
  const std::vector<std::string> program = {LINGUATRIX_BINARY_DIR "/latein-script"};
  const std::vector<std::string> grep = {"grep", "-c", "-F", "-f", pattern.string(), search.file};

  // Once with its screen kept: the search has to find the last record.
  const fs::path screen = dir / "screen.txt";
  if (runSeconds(program, dir, script, screen, false) < 0) state.SkipWithError("latein-script failed");
  std::stringstream shown;
  shown << std::ifstream(screen).rdbuf();
  if (shown.str().find(search.expected) == std::string::npos) state.SkipWithError("the search did not find it");
  if (runSeconds(grep, dir, "/dev/null", "/dev/null", true) < 0) state.SkipWithError("grep -c did not find it");

  std::vector<double> searchSeconds;
  std::vector<double> grepSeconds;
  for (auto _ : state) {
    const double s = runSeconds(program, dir, script, "/dev/null", false);
    const double g = runSeconds(grep, dir, "/dev/null", "/dev/null", true);
    if (s < 0 || g < 0) {
      state.SkipWithError("a run failed");
      break;
    }
    state.SetIterationTime(s);
    searchSeconds.push_back(s);
    grepSeconds.push_back(g);
  }
  state.counters["lines"] = lines;
  state.counters["grepMs"] = median(grepSeconds) * 1000;
  state.counters["timesGrep"] = median(searchSeconds) / std::max(median(grepSeconds), 1e-9);
  fs::remove_all(dir);
}

const SearchCase dictionaryLatin{"4 4", "verbumultimum", "verba.vok", "Letzthinweis"};
const SearchCase dictionaryGerman{"4 5", "Schlusswort", "verba.vok", "verbumultimum"};
const SearchCase dictionaryLesson{"4 6", "99", "verba.vok", "verbumultimum"};
const SearchCase dictionaryRemark{"4 7", "Letzthinweis", "verba.vok", "verbumultimum"};
const SearchCase stemForms{"2 0", "ultimare", "stammfor.men", "ultimav"};
const SearchCase proverbLatin{"7 7", "Finis coronat", "sprichwo.rte", "Heroides"};
const SearchCase proverbGerman{"7 8", "krönt das Werk", "sprichwo.rte", "Finis coronat opus"};
const SearchCase proverbAuthor{"7 9", "Ovidius", "sprichwo.rte", "Finis coronat opus"};
const SearchCase proverbSource{"7 0", "Heroides", "sprichwo.rte", "Finis coronat opus"};
const SearchCase curseLatin{"7 5", "stultissime", "schimpf.lat", "du Allerdümmster"};
const SearchCase curseGerman{"7 6", "Allerdümmster", "schimpf.lat", "stultissime"};

#define LINGUATRIX_SEARCH_BENCHMARK(search)              \
  BENCHMARK_CAPTURE(BM_SearchBesideGrep, search, search) \
      ->Arg(largestFileLines / 4)                        \
      ->Arg(largestFileLines)                            \
      ->UseManualTime()                                  \
      ->Unit(benchmark::kMillisecond)

LINGUATRIX_SEARCH_BENCHMARK(dictionaryLatin);
LINGUATRIX_SEARCH_BENCHMARK(dictionaryGerman);
LINGUATRIX_SEARCH_BENCHMARK(dictionaryLesson);
LINGUATRIX_SEARCH_BENCHMARK(dictionaryRemark);
LINGUATRIX_SEARCH_BENCHMARK(stemForms);
LINGUATRIX_SEARCH_BENCHMARK(proverbLatin);
LINGUATRIX_SEARCH_BENCHMARK(proverbGerman);
LINGUATRIX_SEARCH_BENCHMARK(proverbAuthor);
LINGUATRIX_SEARCH_BENCHMARK(proverbSource);
LINGUATRIX_SEARCH_BENCHMARK(curseLatin);
LINGUATRIX_SEARCH_BENCHMARK(curseGerman);

}  // namespace
