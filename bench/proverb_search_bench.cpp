// A search through the whole proverb lexicon, headless, from the Return key
// that ends the search text to the first result shown: the Latin text of the
// lexicon's last record, so every record is read and compared before it.
// Beside it, for comparison, grep -c for the same (scrambled) text in the
// same file, started as a process of its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "extras/lexicons.h"
#include "formats/scramble_key.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"
#include "ui/kit.h"

namespace {

namespace fs = std::filesystem;

// The scrambled Latin line of the last whole record of the lexicon.
std::string lastLatinLine(const fs::path& lexicon) {
  std::ifstream in(lexicon, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  const std::size_t records = lines.size() / 5;
  return records == 0 ? std::string() : lines[(records - 1) * 5];
}

std::string descrambled(std::string line) {
  for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) ^ formats::scrambleKey);
  return line;
}

void BM_ProverbSearchThroughTheWholeLexicon(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  const fs::path dir = bench_support::quietWorkFolder("linguatrix-bench-proverbs");
  fs::current_path(dir);
  const std::string searchText = descrambled(lastLatinLine(dir / extras::proverbFileName));
  if (searchText.empty()) state.SkipWithError("the lexicon holds no record");
  bool shown = true;
  for (auto _ : state) {
    auto frontend = std::make_unique<platform::headless::HeadlessFrontend>();
    auto* script = frontend.get();
    script->addLine(searchText);
    platform::installFrontend(std::move(frontend));
    platform::machine().reset();
    try {
      extras::searchProverbs(extras::ProverbSearch::latin);
    } catch (const platform::ProgramEnd&) {
      // The script ends at the first wait for a key: the first result.
    }
    shown = shown && script->snapshots().size() == 2;
  }
  if (!shown) state.SkipWithError("no result was shown");
  fs::current_path(previous);
}
BENCHMARK(BM_ProverbSearchThroughTheWholeLexicon)->Unit(benchmark::kMicrosecond);

void BM_GrepCountThroughTheWholeLexicon(benchmark::State& state) {
  const fs::path dir = bench_support::quietWorkFolder("linguatrix-bench-proverbs-grep");
  const std::string file = (dir / extras::proverbFileName).string();
  std::string pattern = lastLatinLine(file);
  std::vector<char*> argv = {
      const_cast<char*>("grep"), const_cast<char*>("-c"), const_cast<char*>("-a"),         const_cast<char*>("-F"),
      const_cast<char*>("-e"),   pattern.data(),          const_cast<char*>(file.c_str()), nullptr};
  // The bytes of the scrambled file compared as they are, in any locale.
  char cLocale[] = "LC_ALL=C";
  char* environment[] = {cLocale, nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, "grep", &quiet, nullptr, argv.data(), environment) != 0) {
      state.SkipWithError("grep cannot be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("grep did not find the line");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_GrepCountThroughTheWholeLexicon)->Unit(benchmark::kMicrosecond);

}  // namespace
