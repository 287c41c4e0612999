// PracticeStats: right answers and wrong attempts since the program started.
#pragma once

#include <array>
#include <cstdint>

namespace stats {

struct PracticeStats {
  std::int16_t vocabRight = 0;
  std::int16_t vocabWrong = 0;

  std::int16_t declRight = 0;
  std::int16_t declWrong = 0;
  std::int16_t declWrongSingular = 0;
  std::int16_t declWrongPlural = 0;
  std::array<std::int16_t, 10> declWrongByForm{};

  std::int16_t conjRight = 0;
  std::int16_t conjWrong = 0;
  std::int16_t conjWrongSingular = 0;
  std::int16_t conjWrongPlural = 0;
  std::array<std::int16_t, 6> conjWrongByPerson{};

  // What the answer being judged is; set by the exercises before judging.
  std::int16_t declFormSlot = 0;    // 0 to 9
  std::int16_t declIsPlural = 0;    // 0 or 1
  std::int16_t conjPersonSlot = 0;  // 0 to 5
  std::int16_t conjIsPlural = 0;    // 0 or 1
};

extern PracticeStats practiceStats;

// Zeroes every counter and indicator; once, at start-up.
void resetPracticeStats();

// A wrong declension attempt: the error tone, then the counters by number
// and by form of the current indicators.
void recordDeclensionError();
// A wrong conjugation attempt, likewise by number and by person.
void recordConjugationError();

// Whether a group has been practised: its right or its wrong counter is not 0.
bool vocabularyPractised();
bool declensionPractised();
bool conjugationPractised();

}  // namespace stats
