// The road of one typical conjugation practice through the whole program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "conjugation/conjugation_fixture.h"
#include "stats/practice_stats.h"

namespace {

using testing_support::attr;

// Runs the whole program from the main menu, so a test has to send the keys of each menu on the
// way and, if it wants a regular end, those that leave the program.
class PracticePathTest : public conjugation_testing::ConjugationTest {
 protected:
  void SetUp() override {
    ConjugationTest::SetUp();
    // Written after the base SetUp and before the program starts. The first test relies on this
    // configuration when it expects that no tones were played.
    writeFile("config.dat", testing_support::quietConfig());
  }
};

// Follows one practice from the main menu and back again, keeping a screen at each stop. Because
// the screens are taken before the next key is sent, a wrong turn shows up at the first screen
// that differs.
TEST_F(PracticePathTest, MainMenuTwoAConjugationLaudarePraesensIndikativAktivSixForms) {
  // Each kept screen is the one that the key before it led to.
  const std::size_t mainMenu = keepScreen();
  key("2");
  const std::size_t conjugationMenu = keepScreen();
  key("1");
  const std::size_t verbMenu = keepScreen();
  key("1");
  const std::size_t tenseScreen = keepScreen();
  key("1");
  const std::size_t modeScreen = keepScreen();
  key("1");
  const std::size_t voiceScreen = keepScreen();
  key("1");
  const std::size_t summary = keepScreen();
  key("J");
  const std::size_t exercise = keepScreen();
  // The capitals are deliberate: "LAUDAS" and "Laudat" must count as right, or conjRight would be
  // 4 instead of 6.
  const char* forms[] = {"laudo", "LAUDAS", "Laudat", "laudamus", "laudatis", "laudant"};
  for (const char* form : forms) line(form);
  const std::size_t backInMenu = keepScreen();
  key("e");
  const std::size_t mainMenuAgain = keepScreen();
  // The e asks to leave the main menu and the J confirms it, which gives exit code 0 without the
  // script running dry.
  keys({"e", "J"});
  const auto end = runWholeProgram();

  EXPECT_EQ(end.exitCode, 0);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptText(mainMenu, 34, 1, 14), " HAUPTAUSWAHL ");
  EXPECT_EQ(keptText(conjugationMenu, 31, 1, 20), "Konjugations-Auswahl");
  EXPECT_EQ(keptText(verbMenu, 33, 4, 16), " (1)  laudare   ");
  EXPECT_EQ(keptAttr(verbMenu, 33, 4), attr(14, 4));
  EXPECT_EQ(keptText(tenseScreen, 34, 1, 14), "Tempus-Auswahl");
  EXPECT_EQ(keptText(modeScreen, 34, 1, 13), "Modus-Auswahl");
  EXPECT_EQ(keptText(voiceScreen, 34, 1, 13), "Genus-Auswahl");
  EXPECT_EQ(keptRow(summary, 1), "Sie haben folgendes gewählt:");
  EXPECT_EQ(keptRow(summary, 3), "Modus:   Indikativ");
  EXPECT_EQ(keptRow(summary, 5), "Tempus:  Präsens");
  EXPECT_EQ(keptRow(summary, 7), "Genus:   Aktiv");
  // Thirty blanks put the heading at column 31, the column where the menu heading begins as well.
  EXPECT_EQ(keptRow(exercise, 1), std::string(30, ' ') + "Konjugationen üben");
  EXPECT_EQ(keptRow(exercise, 3), "Gewähltes Verb:  laudare");
  EXPECT_EQ(keptRow(exercise, 13), "1.Person Singular:");
  EXPECT_EQ(keptRow(backInMenu, 1), std::string(30, ' ') + "Konjugations-Auswahl");
  // Row 13 held "1.Person Singular:" during the exercise. Its being empty shows that the menu was
  // drawn on a cleared screen.
  EXPECT_EQ(keptRow(backInMenu, 13), "");
  EXPECT_EQ(keptText(mainMenuAgain, 34, 1, 14), " HAUPTAUSWAHL ");
  EXPECT_EQ(stats::practiceStats.conjRight, 6);
  EXPECT_EQ(stats::practiceStats.conjWrong, 0);
  EXPECT_TRUE(script().tones().empty());
}

// Reads the exercise from the snapshots taken at each wait for input, not from a kept screen. The
// keys stop at the conjugation menu, so the run ends for want of input and its result is not
// checked.
TEST_F(PracticePathTest, TheExerciseScreenOfLaudareAfterTheSixthForm) {
  keys({"2", "1", "1", "1", "1", "1", "J"});
  const char* forms[] = {"laudo", "laudas", "laudat", "laudamus", "laudatis", "laudant"};
  for (const char* form : forms) line(form);
  runWholeProgram();  // the script ends in the conjugation menu
  // The last picture of the exercise stands in the snapshot before the
  // conjugation menu was drawn: the wait for the last form.
  const auto& snaps = script().snapshots();
  // The index below subtracts 2 from an unsigned size, which would wrap round to a huge number
  // with fewer than two snapshots.
  ASSERT_GE(snaps.size(), 2u);
  const std::size_t last = snaps.size() - 2;
  EXPECT_EQ(snapshotText(last, 31, 1, 18), "Konjugationen üben");
  EXPECT_EQ(snapshotText(last, 1, 3, 24), "Gewähltes Verb:  laudare");
  EXPECT_EQ(snapshotText(last, 1, 5, 24), "Tempus:          Präsens");
  EXPECT_EQ(snapshotText(last, 1, 7, 26), "Modus:           Indikativ");
  EXPECT_EQ(snapshotText(last, 1, 9, 22), "Genus:           Aktiv");
  EXPECT_EQ(snapshotText(last, 1, 11, 22), "Bitte Formen eingeben:");
  EXPECT_EQ(snapshotText(last, 1, 13, 25), "1.Person Singular:  laudo");
  // The rows go in steps of two from 13, so the fifth form stands in row 13 + 2 * 4 = 21 and the
  // sixth in row 23.
  EXPECT_EQ(snapshotText(last, 1, 21, 28), "2.Person Plural:    laudatis");
  // The snapshot precedes the typing of the last form, so row 23 holds just the label, and the
  // cursor waits at column 21, where the forms above begin.
  EXPECT_EQ(snapshotText(last, 1, 23, 19), "3.Person Plural:   ");
  EXPECT_EQ(snapshotAttr(last, 18, 3), attr(14, 4));
  EXPECT_EQ(snapshotAttr(last, 1, 23), attr(15, 2));
  EXPECT_EQ(snapshot(last).cursorColumn, 21);
  EXPECT_EQ(snapshot(last).cursorRow, 23);
  EXPECT_EQ(snapshotText(snaps.size() - 1, 31, 1, 20), "Konjugations-Auswahl");
}

// Verbs without a personal passive (venire) or without a perfect passive
// (metuere): the voice screen refuses Passiv, and after the next key the
// pupil practises the active that the file holds.
TEST_F(PracticePathTest, PassiveOfVenireAndPerfectPassiveOfMetuereAreRefusedOnTheWayToTheExercise) {
  // The three keys pick the verb group, the verb and the tense. The mode is Indikativ in both
  // paths and is sent as a fixed key in the loop.
  struct Path {
    const char* menuKey;
    const char* verbKey;
    const char* tenseKey;
    const char* verb;
    const char* tense;
    std::vector<const char*> forms;
  } paths[] = {
      {"3", "2", "1", "venire", "Präsens", {"venio", "venis", "venit", "venimus", "venitis", "veniunt"}},
      {"5", "2", "3", "metuere", "Perfekt", {"metui", "metuisti", "metuit", "metuimus", "metuistis", "metuerunt"}},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.verb);
    restart();
    // The path stops at the voice screen. For metuere the tense is Perfekt, since its passive is
    // refused in the perfect tenses but not in Präsens.
    keys({"2", p.menuKey, p.verbKey, p.tenseKey, "1"});
    const std::size_t voiceScreen = keepScreen();
    key("2");
    const std::size_t refusal = keepScreen();
    // The blank acknowledges the refusal and the 1 then picks Aktiv. The mode is not asked again:
    // the next screen is already the summary.
    keys({" ", "1"});
    const std::size_t summary = keepScreen();
    key("J");
    for (const char* form : p.forms) line(form);
    // One e leaves the conjugation menu, the other the main menu, and J confirms the end.
    keys({"e", "e", "J"});
    const auto end = runWholeProgram();

    EXPECT_EQ(end.exitCode, 0);
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(keptText(voiceScreen, 34, 1, 13), "Genus-Auswahl");
    EXPECT_EQ(keptRow(refusal, 11), std::string(27, ' ') + "Diese Zeit gibt es nicht !");
    EXPECT_EQ(keptRow(refusal, 13), std::string(29, ' ') + "Bitte nochmals wählen!");
    EXPECT_EQ(keptRow(summary, 5), std::string("Tempus:  ") + p.tense);
    EXPECT_EQ(keptRow(summary, 7), "Genus:   Aktiv");
    // Six in both rounds, not twelve after the second, so restart has to set the counters back.
    EXPECT_EQ(stats::practiceStats.conjRight, 6);
    EXPECT_EQ(stats::practiceStats.conjWrong, 0);
  }
}

}  // namespace
