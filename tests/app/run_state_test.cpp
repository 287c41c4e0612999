// One reset for the run state: what one run leaves behind does not reach the
// next, neither in the program's own state nor in the machine's.
#include "app/run_state.h"

#include <gtest/gtest.h>

#include "config/config.h"
#include "conjugation/verb_choice.h"
#include "platform/keyboard.h"
#include "platform/probes.h"
#include "platform/timing.h"
#include "stats/practice_stats.h"
#include "support/program_fixture.h"
#include "ui/search_key.h"
#include "vocabulary/dictionary.h"

namespace {

class RunStateTest : public testing_support::ProgramTest {};

TEST_F(RunStateTest, TheResetPutsTheProgramsStateBackAsAtTheStart) {
  ui::searchKey = "laudare";
  conjugation::tenseChoice = '6';
  conjugation::voiceChoice = '2';
  config::settings.entry(6) = 12;
  stats::practiceStats.vocabWrong = 7;
  vocabulary::currentDictionary = "meine";
  app::resetRunState();
  EXPECT_EQ(ui::searchKey, "");
  EXPECT_EQ(conjugation::tenseChoice, '1');
  EXPECT_EQ(conjugation::voiceChoice, '1');
  EXPECT_EQ(config::settings.entries, config::Config{}.entries);
  EXPECT_EQ(stats::practiceStats.vocabWrong, 0);
  EXPECT_EQ(vocabulary::currentDictionary, vocabulary::standardDictionary);
}

TEST_F(RunStateTest, TheMachineOfTheNextCaseOwesNoScanCodeAndStartsWithItsOwnSeed) {
  script().addKeys({{0, 59}});  // F1: a zero byte, its scan code still owed
  run([] {
    EXPECT_EQ(platform::readKeyDirect(), 0);
    platform::setRandomSeed(1234);
    platform::setBreakCheck(false);
  });
  std::vector<int> firstDraws;
  restart();
  run([&firstDraws] {
    for (int i = 0; i < 3; ++i) firstDraws.push_back(platform::random(1000));
  });
  EXPECT_TRUE(platform::breakCheckEnabled());
  restart();
  script().addKeys({{'a', 30}});
  std::vector<int> againDraws;
  run([&againDraws] {
    EXPECT_EQ(platform::readKeyDirect(), 'a');  // not the 59 of the run before
    for (int i = 0; i < 3; ++i) againDraws.push_back(platform::random(1000));
  });
  EXPECT_EQ(firstDraws, againDraws);
}

}  // namespace
