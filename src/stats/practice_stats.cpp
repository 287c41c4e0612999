#include "stats/practice_stats.h"

#include "platform/timing.h"
#include "ui/kit.h"

namespace stats {

PracticeStats practiceStats;

namespace {

// Counting past 32767 wraps, as 16-bit counters do; the charts only ever
// see a single run's practice.
void addOne(std::int16_t& counter) { counter = static_cast<std::int16_t>(static_cast<std::uint16_t>(counter) + 1u); }

void errorTone() {
  ui::flushKeyboard();
  platform::noSound();
  platform::sound(100);
  platform::delayMs(300);
  platform::noSound();
}

std::size_t slot(std::int16_t value, std::size_t size) {
  // Indicators are set by the exercises; an out-of-range one must not write
  // outside the counters.
  return value >= 0 && static_cast<std::size_t>(value) < size ? static_cast<std::size_t>(value) : size - 1;
}

}  // namespace

void resetPracticeStats() { practiceStats = PracticeStats{}; }

void recordDeclensionError() {
  errorTone();
  auto& s = practiceStats;
  addOne(s.declIsPlural == 1 ? s.declWrongPlural : s.declWrongSingular);
  addOne(s.declWrongByForm[slot(s.declFormSlot, s.declWrongByForm.size())]);
  addOne(s.declWrong);
  ui::flushKeyboard();
}

void recordConjugationError() {
  errorTone();
  auto& s = practiceStats;
  addOne(s.conjWrong);
  addOne(s.conjIsPlural == 1 ? s.conjWrongPlural : s.conjWrongSingular);
  addOne(s.conjWrongByPerson[slot(s.conjPersonSlot, s.conjWrongByPerson.size())]);
  ui::flushKeyboard();
}

bool vocabularyPractised() { return practiceStats.vocabRight != 0 || practiceStats.vocabWrong != 0; }
bool declensionPractised() { return practiceStats.declRight != 0 || practiceStats.declWrong != 0; }
bool conjugationPractised() { return practiceStats.conjRight != 0 || practiceStats.conjWrong != 0; }

}  // namespace stats
