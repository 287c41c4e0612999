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
};

extern PracticeStats practiceStats;

// Zeroes every counter; once, at start-up.
void resetPracticeStats();

// A right answer of each kind.
void recordVocabularyRight();
void recordDeclensionRight();
void recordConjugationRight();
// A wrong attempt at a vocabulary or stem-form drill.
void recordVocabularyError();
// A wrong declension attempt at a form slot (0 to 9): the error tone, then
// the counters by number and by form.
void recordDeclensionError(int formSlot, bool plural);
// A wrong conjugation attempt at a person (0 to 5), likewise.
void recordConjugationError(int personSlot, bool plural);

// Whether a group has been practised: its right or its wrong counter is not 0.
bool vocabularyPractised();
bool declensionPractised();
bool conjugationPractised();

}  // namespace stats
