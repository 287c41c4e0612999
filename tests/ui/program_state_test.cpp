// One reset for the run state: what one run leaves behind does not reach the
// next, neither in the program's own state (each subsystem's registered
// reset) nor in the machine's (Machine::reset).
#include "ui/program_state.h"

#include <gtest/gtest.h>

#include "config/config.h"
#include "conjugation/verb_choice.h"
#include "conjugation/verb_record.h"
#include "declension/noun_record.h"
#include "formtables/form_tables.h"
#include "internal/machine.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/probes.h"
#include "platform/timing.h"
#include "stats/charts.h"
#include "stats/practice_stats.h"
#include "support/program_fixture.h"
#include "ui/kit.h"
#include "ui/search_key.h"
#include "vocabulary/dictionary.h"

namespace {

// Dirties state and checks that a reset brings back the start values, on three levels: the
// program's own variables through ui::resetProgramState, a whole case through the fixture's
// restart, and the emulated machine through Machine::reset. The program variables are globals, so
// a value one run leaves would be seen by the next. The class adds nothing to ProgramTest; the
// cases use its script, run and restart. A new piece of run state belongs in these checks with a
// dirty value that differs from its start value, since an equal one would pass without a reset.
class RunStateTest : public testing_support::ProgramTest {};

TEST_F(RunStateTest, TheResetPutsTheProgramsStateBackAsAtTheStart) {
  ui::searchKey = "laudare";
  conjugation::tenseChoice = '6';
  conjugation::voiceChoice = '2';
  config::settings.entry(6) = 12;
  ui::setColourRoles({.yellow = 12, .titleBackground = 3});
  stats::practiceStats.vocabWrong = 7;
  vocabulary::currentDictionary = "meine";
  conjugation::modeChoice = '2';
  conjugation::verbRecord.verb = "amare";
  declension::nounRecord.lines[0] = "rosa";
  stats::chartTitle = "Titel";
  stats::chartLegend = "Legende";
  formtables::tableHeading = "Kopf";
  ui::resetProgramState();
  EXPECT_EQ(conjugation::modeChoice, '1');
  EXPECT_EQ(conjugation::verbRecord.verb, "");
  EXPECT_EQ(declension::nounRecord.lines[0], "");
  EXPECT_EQ(stats::chartTitle, "");
  EXPECT_EQ(stats::chartLegend, "");
  EXPECT_EQ(formtables::tableHeading, "");
  EXPECT_EQ(ui::searchKey, "");
  EXPECT_EQ(conjugation::tenseChoice, '1');
  EXPECT_EQ(conjugation::voiceChoice, '1');
  // Compared as a whole with a fresh Config, so the changed entry 6 is covered without its default
  // being repeated here.
  EXPECT_EQ(config::settings.entries, config::Config{}.entries);
  // The kit's colours go back to 0 with the settings they were given from.
  platform::setTextColor(15);
  platform::setTextBackground(7);
  // The attribute is 0x7F at this point (15 + 7 * 16), so the 0 below must come from these two
  // calls. Roles left at 12 and 3 would give 0x3C.
  ui::useYellowText();
  ui::useTitleBackground();
  EXPECT_EQ(platform::textAttribute(), 0);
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
  // The second restart is what makes the two lists comparable. If the seed were carried over, the
  // first list would start from 1234 and the second from wherever the first stopped.
  restart();
  script().addKeys({{'a', 30}});
  std::vector<int> againDraws;
  run([&againDraws] {
    EXPECT_EQ(platform::readKeyDirect(), 'a');  // not the 59 of the run before
    for (int i = 0; i < 3; ++i) againDraws.push_back(platform::random(1000));
  });
  EXPECT_EQ(firstDraws, againDraws);
}

// Every part of the emulated state, dirtied, comes back as at power-on.
TEST_F(RunStateTest, TheMachinesResetLeavesNothingOfTheRunBefore) {
  platform::Machine& m = platform::machine();
  m.cells[5] = {'x', 0x1E};
  m.cursorColumn = 7;
  m.textAttr = 0x4F;
  m.mode = platform::VideoMode::graphics;
  m.video.planes[2][100] = 0xFF;
  m.video.mapMask = 0x02;
  m.video.displayStart = 800;
  m.keys.push_back({'a', 30});
  // The same state that reading the zero byte of F1 leaves, set here without a run.
  m.pendingScan = 59;
  m.randomSeed = 99;
  m.breakCheck = false;
  m.graphics.colour = 4;
  m.graphics.x = 300;
  m.graphics.text.size = 7;
  m.holdScreenAtEnd = true;
  m.missingFeatureReports.emplace_back("libcups fehlt");
  m.reset();
  EXPECT_EQ(m.cells[5].ch, ' ');
  EXPECT_EQ(m.cells[5].attr, 0x07);
  EXPECT_EQ(m.cursorColumn, 0);
  EXPECT_EQ(m.textAttr, 0x07);
  EXPECT_EQ(m.mode, platform::VideoMode::text);
  EXPECT_EQ(m.video.planes[2][100], 0);
  EXPECT_EQ(m.video.mapMask, 0x0F);
  EXPECT_EQ(m.video.displayStart, 0);
  EXPECT_TRUE(m.keys.empty());
  // No scan code owed is -1, not 0.
  EXPECT_EQ(m.pendingScan, -1);
  EXPECT_EQ(m.randomSeed, 0u);
  EXPECT_TRUE(m.breakCheck);
  EXPECT_EQ(m.graphics.colour, 15);
  EXPECT_EQ(m.graphics.x, 0);
  EXPECT_EQ(m.graphics.text, platform::TextSettings{});
  EXPECT_FALSE(m.holdScreenAtEnd);
  EXPECT_TRUE(m.missingFeatureReports.empty());
}

}  // namespace
