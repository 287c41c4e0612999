/*
 * Runs the whole program on a script of keys and checks what the main menu leaves on the screen.
 * Each test queues its keys, marks and actions first, then starts the program, and afterwards
 * reads the snapshots, one for each wait for a key. Snapshot 0 is the menu before the first key,
 * and snapshot n shows what the nth key led to. A mark written on a row the menu leaves blank
 * tells a redraw in place from a cleared screen.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "support/program_fixture.h"
#include "support/screen_grid.h"

namespace {

using testing_support::attr;

class MainMenuTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // With this configuration the first wait for a key is already the main menu, and the snapshot
    // numbers in all the tests count from there.
    writeFile("config.dat", testing_support::quietConfig());
  }
};

// The whole screen at once: nothing stands anywhere but the menu, in its
// colours, and the cursor is hidden.
TEST_F(MainMenuTest, TheWholeScreen) {
  // No key is queued, so the run stops at its first wait and leaves the one snapshot needed here.
  runWholeProgram();
  testing_support::expectScreen(
      snapshot(0), R"(
                                  HAUPTAUSWAHL

                           (1)  Deklinationen üben

                           (2)  Konjugationen üben

                           (3)  Formenbildung lernen

                           (4)  Vokabeln lernen

                           (5)  Anleitung

                           (7)  Extras

                           (8)  Systeminfo

                           (9)  Statistik

                           (0)  Konfigurieren

                           (e)  Ende



                          Bitte wählen! (Hilfe mit F1)
)",
      R"(
.................................tttttttttttttt.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
.
.
..........................pppppppppppppppppppppppppppp.
)",
      {{'.', attr(10, 0)}, {'t', attr(14, 1)}, {'k', attr(14, 4)}, {'w', attr(15, 2)}, {'p', attr(14 + 128, 1)}});
  EXPECT_FALSE(snapshot(0).cursorShape.visible());
}

// Row 23 lies between the last item and the prompt, where the menu draws nothing. The mark
// therefore survives a redraw and vanishes only when the screen is cleared.
TEST_F(MainMenuTest, EscAndUnknownKeysRedrawInPlaceAndSClears) {
  markScreen(23);
  keys({"Esc", "x", "S"});
  runWholeProgram();
  // Three keys give four waits, the last of which finds the script empty. The assertion guards the
  // indexing below.
  ASSERT_EQ(script().snapshots().size(), 4u);
  EXPECT_EQ(snapshotText(1, 1, 23, 5), "MARKE");  // after Esc
  EXPECT_EQ(snapshotText(2, 1, 23, 5), "MARKE");  // after x
  EXPECT_EQ(snapshotText(3, 1, 23, 5), "     ");  // after S
  EXPECT_EQ(snapshotText(3, 34, 1, 14), " HAUPTAUSWAHL ");
}

// The exit question covers the prompt exactly, its answer letters J and N
// in the yellow role; the menu stays as it was.
TEST_F(MainMenuTest, TheExitQuestionAsAWholeScreen) {
  // Snapshot 0 is the menu, 1 the question after e, and 2 the menu again after n.
  keys({"e", "n"});
  runWholeProgram();
  testing_support::expectScreen(
      snapshot(1), R"(
                                  HAUPTAUSWAHL

                           (1)  Deklinationen üben

                           (2)  Konjugationen üben

                           (3)  Formenbildung lernen

                           (4)  Vokabeln lernen

                           (5)  Anleitung

                           (7)  Extras

                           (8)  Systeminfo

                           (9)  Statistik

                           (0)  Konfigurieren

                           (e)  Ende



                          Wirklich beenden (Ja/Nein) ?
)",
      R"(
.................................tttttttttttttt.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
..........................kkkkkwwwwwwwwwwwwwwwwwwwwwww.
.
.
.
..........................qqqqqqqqqqqqqqqqqqkqqkqqqqqq.
)",
      {{'.', attr(10, 0)}, {'t', attr(14, 1)}, {'k', attr(14, 4)}, {'w', attr(15, 2)}, {'q', attr(15, 4)}});
}

TEST_F(MainMenuTest, ExitQuestionCoversThePromptAndOtherKeysGoBack) {
  for (const char* answer : {"n", "Esc", "Enter"}) {
    SCOPED_TRACE(answer);
    script().addAction([] {});
    key("e");
    // Queued between e and the answer, so the mark is set while the question stands and shows
    // whether going back clears the screen.
    markScreen(23);
    key(answer);
  }
  runWholeProgram();
  const auto& snaps = script().snapshots();
  // Three rounds of two keys and the first wait make seven. The odd snapshots hold the question,
  // the even ones from 2 on the menu after the answer.
  ASSERT_EQ(snaps.size(), 7u);
  for (std::size_t i : {1u, 3u, 5u}) EXPECT_EQ(snapshotText(i, 27, 25, 28), "Wirklich beenden (Ja/Nein) ?") << i;
  for (std::size_t i : {2u, 4u, 6u}) {
    EXPECT_EQ(snapshotText(i, 27, 25, 28), "Bitte wählen! (Hilfe mit F1)") << i;
    EXPECT_EQ(snapshotText(i, 1, 23, 5), "MARKE") << i;  // drawn over, not cleared
  }
}

TEST_F(MainMenuTest, ExitWithJOrLowerCaseJSaysCarpeDiem) {
  for (const char* confirm : {"J", "j"}) {
    for (const char* exitKey : {"e", "E"}) {
      SCOPED_TRACE(std::string(exitKey) + confirm);
      // The round before ended the program, so each pair of keys needs a fresh machine and script.
      restart();
      keys({exitKey, confirm});
      const auto end = runWholeProgram();
      EXPECT_EQ(end.exitCode, 0);
      // The program ended by itself after the answer, not because the script ran out of keys.
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(rowText(1).substr(0, 11), "Carpe diem!");
      EXPECT_EQ(attrAt(1, 1), attr(14 + 128, 0));
      EXPECT_EQ(rowText(2), std::string(80, ' '));
      // The farewell takes row 1 and leaves row 2 blank. The cursor, hidden in the menu, must be
      // visible again for whatever follows the program.
      EXPECT_EQ(platform::whereY(), 3);
      EXPECT_EQ(platform::whereX(), 1);
      EXPECT_TRUE(platform::cursorShape().visible());
    }
  }
}

TEST_F(MainMenuTest, F1ShowsTheMainHelpAndReturnsToAClearedMenu) {
  markScreen(23);
  key("F1");
  keys({"Enter", "Enter", "Enter"});  // the main help has two pages
  runWholeProgram();
  const auto& snaps = script().snapshots();
  ASSERT_GE(snaps.size(), 3u);
  EXPECT_NE(snapshotRow(1, 1).find("Linguatrix 1.0 Helpline"), std::string::npos);
  // Counted from the end, so the check holds for any number of help pages that the three Enters
  // can leave.
  EXPECT_EQ(snapshotText(snaps.size() - 1, 1, 23, 5), "     ");
  EXPECT_EQ(snapshotText(snaps.size() - 1, 34, 1, 14), " HAUPTAUSWAHL ");
}

TEST_F(MainMenuTest, HelpFileDeletedWhileRunningEndsWithARuntimeError) {
  // Deleted by an action during the run. If the file were missing from the start, the data check
  // would end the program with exit code 1 before the menu appeared.
  script().addAction([this] { removeFile("latein.hlp"); });
  key("F1");
  const auto end = runWholeProgram();
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_NE(end.report.find("Laufzeitfehler 2"), std::string::npos);
  EXPECT_NE(end.report.find("latein.hlp"), std::string::npos);
}

// Each item runs its entry; whatever it shows, the mark is gone (the entry
// or the menu after it cleared the screen).
TEST_F(MainMenuTest, ItemKeysRunTheirEntry) {
  for (const char* item : {"1", "2", "3", "4", "5", "7", "8", "9", "0"}) {
    SCOPED_TRACE(item);
    restart();
    markScreen(23);
    key(item);
    const auto end = runWholeProgram();
    // One key does not leave the program, so the run must end by waiting for a key that is not
    // there.
    EXPECT_TRUE(end.inputExhausted);
    ASSERT_GE(script().snapshots().size(), 2u);
    EXPECT_EQ(snapshotText(script().snapshots().size() - 1, 1, 23, 5), "     ");
  }
}

}  // namespace
