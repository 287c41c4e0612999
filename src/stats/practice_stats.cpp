/*
 * Counts right and wrong answers for vocabulary, declension and conjugation in the one shared
 * practiceStats, which is replaced by a fresh value on either kind of reset. Declension and
 * conjugation errors also sound a tone and are split by number and by form or person, while a
 * vocabulary error is only counted. The practised queries read the same counters.
 */
#include "stats/practice_stats.h"

#include "platform/timing.h"
#include "ui/kit.h"
#include "ui/program_state.h"

namespace stats {

PracticeStats practiceStats;
const ui::ProgramStateReset resetStats{[] { practiceStats = PracticeStats{}; }};

namespace {

// Counting past 32767 wraps, as 16-bit counters do; the charts only ever
// see a single run's practice.
void addOne(std::int16_t& counter) { counter = static_cast<std::int16_t>(static_cast<std::uint16_t>(counter) + 1u); }

// Holds the program for 300 ms; the callers flush the keyboard again afterwards, so keys typed
// during the tone are dropped too.
void errorTone() {
  ui::flushKeyboard();
  platform::noSound();
  platform::sound(100);
  platform::delayMs(300);
  platform::noSound();
}

// Values outside the range share the last counter: with six counters, -1 and 6 both give 5.
std::size_t slot(int value, std::size_t size) {
  // An out-of-range slot must not write outside the counters.
  return value >= 0 && static_cast<std::size_t>(value) < size ? static_cast<std::size_t>(value) : size - 1;
}

}  // namespace

void resetPracticeStats() { practiceStats = PracticeStats{}; }

void recordVocabularyRight() { addOne(practiceStats.vocabRight); }
void recordDeclensionRight() { addOne(practiceStats.declRight); }
void recordConjugationRight() { addOne(practiceStats.conjRight); }
void recordVocabularyError() { addOne(practiceStats.vocabWrong); }

void recordDeclensionError(int formSlot, bool plural) {
  errorTone();
  auto& s = practiceStats;
  addOne(plural ? s.declWrongPlural : s.declWrongSingular);
  addOne(s.declWrongByForm[slot(formSlot, s.declWrongByForm.size())]);
  addOne(s.declWrong);
  ui::flushKeyboard();
}

void recordConjugationError(int personSlot, bool plural) {
  errorTone();
  auto& s = practiceStats;
  addOne(s.conjWrong);
  addOne(plural ? s.conjWrongPlural : s.conjWrongSingular);
  addOne(s.conjWrongByPerson[slot(personSlot, s.conjWrongByPerson.size())]);
  ui::flushKeyboard();
}

// Compares with 0 instead of asking for more, since a counter that wrapped to a negative number
// still means practice.
bool vocabularyPractised() { return practiceStats.vocabRight != 0 || practiceStats.vocabWrong != 0; }
bool declensionPractised() { return practiceStats.declRight != 0 || practiceStats.declWrong != 0; }
bool conjugationPractised() { return practiceStats.conjRight != 0 || practiceStats.conjWrong != 0; }

}  // namespace stats
