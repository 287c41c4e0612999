// The card box's choice of the next word in a dictionary of 13,107 entries,
// the most the program reads, with a card for every word: the rule alone,
// and the quiz's whole step (today's date, the choice, the tie's draw) on
// the card box read from its file. Each must stay under 1 ms (counter
// limitMs; a run over it fails).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "formats/card_box_file.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/run_options.h"
#include "platform/timing.h"
#include "vocabulary/card_box.h"
#include "vocabulary/card_box_rules.h"
#include "vocabulary/dictionary.h"

namespace {

namespace fs = std::filesystem;

constexpr int entries = 13'107;
constexpr double limitMs = 1.0;
const formats::DayNumber today = formats::dayNumber(2026, 9, 14);

// A card box as a term of practice leaves it: words in every box, due on
// days around today, a good part of them due.
vocabulary::CardState cardOf(int n) { return {n % 5 + 1, today + (n * 7919) % 29 - 14}; }

void checkLimit(benchmark::State& state, double seconds) {
  state.counters["limitMs"] = limitMs;
  if (seconds * 1000 / static_cast<double>(state.iterations()) > limitMs) {
    state.SkipWithError("choosing the next word takes more than 1 ms");
  }
}

void BM_CardBoxChoiceAmongAllWords(benchmark::State& state) {
  std::vector<vocabulary::CardState> cards;
  for (int n = 0; n < entries; ++n) cards.push_back(cardOf(n));
  int last = -1;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    last = vocabulary::chooseDueCard(cards, today, last, [](int range) {
      static std::uint32_t seed = 1;
      seed = seed * 134775813u + 1u;
      return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(range)) >> 32);
    });
    benchmark::DoNotOptimize(last);
  }
  checkLimit(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_CardBoxChoiceAmongAllWords)->Unit(benchmark::kMicrosecond);

void BM_CardBoxNextWordOfTheQuiz(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "linguatrix-bench-card-box";
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    std::ofstream vok(dir / "gross.vok", std::ios::binary);
    std::vector<formats::CardRecord> records;
    for (int n = 0; n < entries; ++n) {
      vok << "verbum" << n << "\r\nWort " << n << "\r\n-\r\nn.\r\n" << n % 40 + 1 << "\r\n";
      const vocabulary::CardState card = cardOf(n);
      records.push_back({"verbum" + std::to_string(n), "Wort " + std::to_string(n), card.box, card.due});
    }
    std::ofstream(dir / "gross.kar", std::ios::binary) << formats::cardBoxBytes(records);
  }
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  platform::runOptions().cardBox = true;
  vocabulary::currentDictionary = "gross";
  vocabulary::CardBox box = vocabulary::CardBox::open(entries);
  const auto start = std::chrono::steady_clock::now();
  int entry = 0;
  for (auto _ : state) {
    entry = box.nextDueEntry();
    benchmark::DoNotOptimize(entry);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  platform::runOptions() = {};
  fs::current_path(previous);
  fs::remove_all(dir);
  if (entry <= 0) state.SkipWithError("no due word was chosen");
  checkLimit(state, seconds);
}
BENCHMARK(BM_CardBoxNextWordOfTheQuiz)->Unit(benchmark::kMicrosecond);

}  // namespace
