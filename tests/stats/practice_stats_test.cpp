#include "stats/practice_stats.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/program_fixture.h"

namespace {

class PracticeStatsTest : public testing_support::ProgramTest {
 protected:
  void declensionError(int slot, int plural) {
    stats::practiceStats.declFormSlot = static_cast<std::int16_t>(slot);
    stats::practiceStats.declIsPlural = static_cast<std::int16_t>(plural);
    stats::recordDeclensionError();
  }
  void conjugationError(int slot) {
    stats::practiceStats.conjPersonSlot = static_cast<std::int16_t>(slot);
    stats::practiceStats.conjIsPlural = slot >= 3 ? 1 : 0;
    stats::recordConjugationError();
  }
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
  ASSERT_EQ(tones.size(), 2u);
  for (const auto& tone : tones) {
    EXPECT_EQ(tone.frequencyHz, 100);
    EXPECT_EQ(tone.durationMs, 300);
  }
}

TEST_F(PracticeStatsTest, InvariantsHoldOverAnySequence) {
  for (int i = 0; i < 200; ++i) {
    declensionError(i % 10, i % 10 >= 5 ? 1 : 0);
    conjugationError(i % 6);
  }
  expectInvariants();
  EXPECT_EQ(stats::practiceStats.declWrong, 200);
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
