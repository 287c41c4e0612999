/*
 * Checks the practice counters by recording answers through the stats functions and then reading
 * the one shared stats::practiceStats; the tones come from the fixture's script. Two helpers
 * derive the singular or plural flag of an error, and a common check ties each error total to its
 * splits. The tests compare absolute counts, so they need the counters at zero when they begin.
 */
#include "stats/practice_stats.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/program_fixture.h"

namespace {

class PracticeStatsTest : public testing_support::ProgramTest {
 protected:
  void declensionError(int slot, int plural) { stats::recordDeclensionError(slot, plural == 1); }
  // Slots 0 to 2 are the singular persons, 3 to 5 the plural ones: slot 4 counts as plural, slot 0
  // as singular.
  void conjugationError(int slot) { stats::recordConjugationError(slot, slot >= 3); }
  // An error must land once in the split by number and once in the split by form or person, so
  // both sums equal the total.
  void expectInvariants() {
    const auto& s = stats::practiceStats;
    EXPECT_EQ(s.declWrong, s.declWrongSingular + s.declWrongPlural);
    EXPECT_EQ(s.declWrong, std::accumulate(s.declWrongByForm.begin(), s.declWrongByForm.end(), 0));
    EXPECT_EQ(s.conjWrong, s.conjWrongSingular + s.conjWrongPlural);
    EXPECT_EQ(s.conjWrong, std::accumulate(s.conjWrongByPerson.begin(), s.conjWrongByPerson.end(), 0));
  }
};

TEST_F(PracticeStatsTest, ErrorsCountByNumberAndForm) {
  declensionError(6, 1);  // genitive plural
  declensionError(2, 0);  // dative of a pronoun
  const auto& s = stats::practiceStats;
  EXPECT_EQ(s.declWrongPlural, 1);
  EXPECT_EQ(s.declWrongSingular, 1);
  EXPECT_EQ(s.declWrongByForm[6], 1);
  EXPECT_EQ(s.declWrongByForm[2], 1);
  EXPECT_EQ(s.declWrong, 2);

  conjugationError(4);
  conjugationError(0);
  EXPECT_EQ(s.conjWrongPlural, 1);
  EXPECT_EQ(s.conjWrongByPerson[4], 1);
  EXPECT_EQ(s.conjWrongSingular, 1);
  EXPECT_EQ(s.conjWrongByPerson[0], 1);
  expectInvariants();
}

TEST_F(PracticeStatsTest, EveryErrorSoundsOneTone) {
  declensionError(0, 0);
  conjugationError(5);
  const auto& tones = script().tones();
  // ASSERT, because with an empty list the loop below would check nothing and pass.
  ASSERT_EQ(tones.size(), 2u);
  for (const auto& tone : tones) {
    EXPECT_EQ(tone.frequencyHz, 100);
    EXPECT_EQ(tone.durationMs, 300);
  }
}

TEST_F(PracticeStatsTest, InvariantsHoldOverAnySequence) {
  for (int i = 0; i < 200; ++i) {
    // Slots 5 to 9 are plural here; 200 passes give each of the ten forms 20 errors.
    declensionError(i % 10, i % 10 >= 5 ? 1 : 0);
    conjugationError(i % 6);
  }
  expectInvariants();
  EXPECT_EQ(stats::practiceStats.declWrong, 200);
}

TEST_F(PracticeStatsTest, RightAnswersAndVocabularyErrorsCountWithoutATone) {
  stats::recordVocabularyRight();
  stats::recordVocabularyError();
  stats::recordVocabularyError();
  stats::recordDeclensionRight();
  stats::recordConjugationRight();
  stats::recordConjugationRight();
  // A reference, not a copy: the values set and recorded further down must show through it.
  const auto& s = stats::practiceStats;
  EXPECT_EQ(s.vocabRight, 1);
  EXPECT_EQ(s.vocabWrong, 2);
  EXPECT_EQ(s.declRight, 1);
  EXPECT_EQ(s.conjRight, 2);
  EXPECT_EQ(s.declWrong + s.conjWrong, 0);
  EXPECT_TRUE(script().tones().empty());
  // Every counter wraps as a 16-bit counter does.
  stats::practiceStats.declRight = 32767;
  stats::practiceStats.conjRight = 32767;
  stats::practiceStats.vocabRight = 32767;
  stats::recordDeclensionRight();
  stats::recordConjugationRight();
  stats::recordVocabularyRight();
  EXPECT_EQ(s.declRight, -32768);
  EXPECT_EQ(s.conjRight, -32768);
  EXPECT_EQ(s.vocabRight, -32768);
}

TEST_F(PracticeStatsTest, AnOutOfRangeSlotCountsInTheLastCounter) {
  declensionError(12, 0);
  // -1 also lands in the last counter, not the first; the flag comes from the raw slot, so it
  // counts as singular.
  conjugationError(-1);
  EXPECT_EQ(stats::practiceStats.declWrongByForm[9], 1);
  EXPECT_EQ(stats::practiceStats.conjWrongByPerson[5], 1);
  expectInvariants();
}

TEST_F(PracticeStatsTest, PractisedGroupsAndReset) {
  EXPECT_FALSE(stats::declensionPractised());
  stats::practiceStats.declRight = 1;
  EXPECT_TRUE(stats::declensionPractised());
  EXPECT_FALSE(stats::conjugationPractised());
  stats::practiceStats.vocabWrong = 1;
  EXPECT_TRUE(stats::vocabularyPractised());
  stats::resetPracticeStats();
  EXPECT_FALSE(stats::declensionPractised());
  EXPECT_FALSE(stats::vocabularyPractised());
}

}  // namespace
