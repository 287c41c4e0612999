// The quiz "Vokabeln abhören" and its answer feedback.
#include "vocabulary/vocabulary_quiz.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "stats/practice_stats.h"
#include "ui/drill.h"
#include "vocabulary/dictionary.h"
#include "vocabulary/vocabulary_fixture.h"

namespace {

using namespace testing_support::roles;
using testing_support::attr;
using testing_support::expectScreen;
using testing_support::roleLegend;
using testing_support::withMaxim;
using vocabulary_testing::Entry;

// Runs the quiz directly, without the menus. A test first queues its input and shots, then calls
// runQuiz, and only then looks at the kept screens and the counters.
class VocabularyQuizTest : public vocabulary_testing::VocabularyTest {
 protected:
  // The quiz on a dictionary of its own (current dictionary "quiz").
  void useDictionary(const std::vector<Entry>& entries, const std::vector<std::string>& extra = {}) {
    writeDictionary("quiz", entries, extra);
    // Replaces the "verba" set by the base SetUp; the name goes without the .vok ending that
    // writeDictionary adds.
    vocabulary::currentDictionary = "quiz";
  }
  platform::ProgramEnd runQuiz() {
    return run([] { vocabulary::runVocabularyQuiz(); });
  }
  // A typed answer and the key that leaves its feedback.
  void answer(std::string_view text) {
    // Tests that want to see the feedback itself call line, keepScreen and key separately, because
    // here the Space follows at once.
    line(text);
    key("Space");
  }
  // These counters are global, so tests with several runs call restart() between them and expect
  // exact numbers, not differences.
  const stats::PracticeStats& counted() const { return stats::practiceStats; }
};

// The two entries differ in the second translation: via has a real one, while porta has "-", which
// the quiz accepts as an answer but leaves out when it shows the solution.
const Entry via{"via", "Weg", "Straße", "f.", "3"};
const Entry porta{"porta", "Tor", "-", "f.", "1"};

TEST_F(VocabularyQuizTest, TheScreenOfOneAttempt) {
  useDictionary({via});
  // The shot is queued before the answer, so row 9 ends at "ein:" with nothing typed behind it.
  const std::size_t shot = keepScreen();
  line("dada");
  runQuiz();
  // The second picture gives one colour role letter per character of the first. In row 9, 20 g
  // cover "für das lateinische ", 26 w cover "via (f.) aus der 3.Lektion" and 5 g cover " ein:".
  expectScreen(keptScreen(shot), R"(
                               Vokabeln abhören

                  Im Wörterbuch befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die deutsche Entsprechung
für das lateinische via (f.) aus der 3.Lektion ein:
)",
               R"(
:::::::::::::::::::::::::::::::tttttttttttttttt:
:
::::::::::::::::::ttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggg:
ggggggggggggggggggggwwwwwwwwwwwwwwwwwwwwwwwwwwggggg:
)",
               roleLegend());
}

// Judging: either translation, case ignored for a to z and ä, ö, ü only,
// blanks and everything else exact.
TEST_F(VocabularyQuizTest, JudgingTable) {
  struct Case {
    Entry entry;
    const char* answer;
    bool right;
  };
  // An empty answer is right only if one of the translations is empty, as for laetus; the "-" of
  // porta is not empty. The last case shows that a leading blank keeps " dada" from ending the
  // quiz: it is judged, and wrong, because the entry's translation has no blank.
  const Case cases[] = {
      {via, "Weg", true},
      {via, "weg", true},
      {via, "STRAßE", true},
      {via, "straße", true},
      {via, "Strasse", false},
      {via, " Weg", false},
      {via, "Weg ", false},
      {via, "", false},
      {via, "Weg oder Straße", false},
      {porta, "-", true},
      {porta, "tor", true},
      {porta, "", false},
      {{"laetus", "fröhlich", "", "Adj.", "2"}, "FRÖHLICH", true},
      {{"laetus", "fröhlich", "", "Adj.", "2"}, "", true},
      {{"dada", "dada", "-", "", ""}, " dada", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    restart();
    useDictionary({c.entry});
    line(c.answer);
    const std::size_t feedback = keepScreen();
    key("Space");
    // After a right answer this ends the next item, after a wrong one the second attempt at the
    // same item. Either way it leaves the counters alone, so exactly one of them stands at 1.
    line("dada");
    runQuiz();
    EXPECT_EQ(counted().vocabRight, c.right ? 1 : 0);
    EXPECT_EQ(counted().vocabWrong, c.right ? 0 : 1);
    EXPECT_EQ(keptRow(feedback, 11), c.right ? "Stimmt!" : "Leider nicht richtig!");
    EXPECT_EQ(keptAttr(feedback, 1, 11), attr(whiteRole, blueRole));
  }
}

TEST_F(VocabularyQuizTest, DadaInAnyCaseEndsTheQuizAtAnyAttemptAndCountsNothing) {
  for (const char* dada : {"dada", "DADA", "Dada", "dAdA"}) {
    // The values 0, 1 and 2 put the end word at the first, second and third attempt. A third
    // failure would already start a new item.
    for (int wrongBefore = 0; wrongBefore < 3; ++wrongBefore) {
      SCOPED_TRACE(std::string(dada) + " after " + std::to_string(wrongBefore));
      restart();
      useDictionary({via});
      for (int i = 0; i < wrongBefore; ++i) answer("falsch");
      line(dada);
      const auto end = runQuiz();
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(counted().vocabWrong, wrongBefore);
      EXPECT_EQ(counted().vocabRight, 0);
    }
  }
}

TEST_F(VocabularyQuizTest, RightAtTheThirdAttemptCountsTwoWrongAndOneRight) {
  useDictionary({via});
  answer("Pfad");
  const std::size_t second = keepScreen();
  answer("Gasse");
  // The third attempt matches the second translation in lower case. One item can thus add to both
  // counters: 2 wrong from "Pfad" and "Gasse", then 1 right.
  answer("straße");
  line("dada");
  runQuiz();
  EXPECT_EQ(counted().vocabWrong, 2);
  EXPECT_EQ(counted().vocabRight, 1);
  // After a wrong attempt the same entry is asked on a fresh screen.
  EXPECT_EQ(keptRow(second, 9), "für das lateinische via (f.) aus der 3.Lektion ein:");
  EXPECT_EQ(keptRow(second, 11), "");
}

TEST_F(VocabularyQuizTest, WrongFeedbackBelowTheThirdAttemptShowsAMaxim) {
  useDictionary({via});
  line("Pfad");
  const std::size_t shot = keepScreen();
  key("Space");
  line("dada");
  runQuiz();
  // The test does not know which maxim will appear. It reads the one on the screen, checks that it
  // comes from the table, and then puts it into the expected picture.
  const std::string maxim = keptRow(shot, 14);
  EXPECT_TRUE(std::ranges::find(ui::maximTable, maxim) != ui::maximTable.end()) << maxim;
  // The four k at the end of row 9 are the typed "Pfad". The maxim's colour row gets one B per
  // byte, which equals one per column for plain ASCII text.
  expectScreen(keptScreen(shot),
               withMaxim(R"(
                               Vokabeln abhören

                  Im Wörterbuch befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die deutsche Entsprechung
für das lateinische via (f.) aus der 3.Lektion ein:Pfad

Leider nicht richtig!
Versuchen Sie es nochmal!

{maxim}
)",
                         maxim),
               withMaxim(R"(
:::::::::::::::::::::::::::::::tttttttttttttttt:
:
::::::::::::::::::ttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggg:
ggggggggggggggggggggwwwwwwwwwwwwwwwwwwwwwwwwwwgggggkkkk:
:
bbbbbbbbbbbbbbbbbbbbb:
bbbbbbbbbbbbbbbbbbbbbbbbb:
:
{maxim}:
)",
                         std::string(maxim.size(), 'B')),
               roleLegend());
}

TEST_F(VocabularyQuizTest, ThreeFailuresShowTheTranslationsAndCountThree) {
  struct Case {
    Entry entry;
    const char* shown;
  };
  // A second translation of "-" drops the "oder" part altogether. An empty one does not: laetus
  // yields "froh oder " followed by " gewesen!", hence the two blanks in the expected row.
  const Case cases[] = {
      {via, "Korrekt wäre Weg oder Straße gewesen!"},
      {porta, "Korrekt wäre Tor gewesen!"},
      {{"laetus", "froh", "", "Adj.", "2"}, "Korrekt wäre froh oder  gewesen!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    restart();
    useDictionary({c.entry});
    answer("eins");
    answer("zwei");
    // The third answer is queued without its Space, so that the shot catches the solution before
    // the feedback is left.
    line("drei");
    const std::size_t third = keepScreen();
    key("Space");
    const std::size_t next = keepScreen();
    line("dada");
    runQuiz();
    EXPECT_EQ(counted().vocabWrong, 3);
    EXPECT_EQ(counted().vocabRight, 0);
    EXPECT_EQ(keptRow(third, 11), "Leider nicht richtig!");
    EXPECT_EQ(keptRow(third, 12), c.shown);
    EXPECT_EQ(keptAttr(third, 1, 12), attr(whiteRole, blueRole));
    // "Korrekt wäre " takes 13 columns, so column 14 is the first letter of the translation, where
    // the colour changes from white to yellow.
    EXPECT_EQ(keptAttr(third, 14, 12), attr(yellowRole, blueRole));
    const std::string maxim = keptRow(third, 14);
    EXPECT_TRUE(std::ranges::find(ui::maximTable, maxim) != ui::maximTable.end()) << maxim;
    // A new item follows: the dictionary's only entry again, on a fresh screen.
    EXPECT_EQ(keptRow(next, 11), "");
  }
}

TEST_F(VocabularyQuizTest, ThePartsOfTheThirdFeedbackInTheirColours) {
  useDictionary({via});
  answer("eins");
  answer("zwei");
  line("drei");
  const std::size_t third = keepScreen();
  key("Space");
  line("dada");
  runQuiz();
  // "Korrekt wäre " Weg " oder " Straße " gewesen!"
  const std::string maxim = keptRow(third, 14);
  EXPECT_TRUE(std::ranges::find(ui::maximTable, maxim) != ui::maximTable.end()) << maxim;
  // Row 12 splits into 13 b for "Korrekt wäre ", 3 B for "Weg", 6 b for " oder ", 6 B for "Straße"
  // and 9 b for " gewesen!", 37 columns together.
  expectScreen(keptScreen(third),
               withMaxim(R"(
                               Vokabeln abhören

                  Im Wörterbuch befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die deutsche Entsprechung
für das lateinische via (f.) aus der 3.Lektion ein:drei

Leider nicht richtig!
Korrekt wäre Weg oder Straße gewesen!

{maxim}
)",
                         maxim),
               withMaxim(R"(
:::::::::::::::::::::::::::::::tttttttttttttttt:
:
::::::::::::::::::ttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggg:
ggggggggggggggggggggwwwwwwwwwwwwwwwwwwwwwwwwwwgggggkkkk:
:
bbbbbbbbbbbbbbbbbbbbb:
bbbbbbbbbbbbbBBBbbbbbbBBBBBBbbbbbbbbb:
:
{maxim}:
)",
                         std::string(maxim.size(), 'B')),
               roleLegend());
}

TEST_F(VocabularyQuizTest, TheRightFeedbackScreen) {
  useDictionary({via});
  line("weg");
  const std::size_t shot = keepScreen();
  key("Space");
  line("dada");
  runQuiz();
  EXPECT_EQ(counted().vocabRight, 1);
  // The expected picture ends with row 11: a right answer brings neither a solution nor a maxim.
  expectScreen(keptScreen(shot), R"(
                               Vokabeln abhören

                  Im Wörterbuch befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die deutsche Entsprechung
für das lateinische via (f.) aus der 3.Lektion ein:weg

Stimmt!
)",
               R"(
:::::::::::::::::::::::::::::::tttttttttttttttt:
:
::::::::::::::::::ttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggg:
ggggggggggggggggggggwwwwwwwwwwwwwwwwwwwwwwwwwwgggggkkk:
:
bbbbbbb:
)",
               roleLegend());
}

TEST_F(VocabularyQuizTest, DictionariesWithoutEntriesOrWithAnIncompleteGroup) {
  // A dictionary without entries is no error: the quiz asks an item whose fields are all empty, so
  // in row 9 only the fixed words and the brackets remain.
  useDictionary({});
  const std::size_t empty = keepScreen();
  answer("");
  // an empty answer matches the empty translations
  line("dada");
  runQuiz();
  EXPECT_EQ(keptRow(empty, 3), std::string(18, ' ') + "Im Wörterbuch befinden sich     0 Einträge.");
  EXPECT_EQ(keptRow(empty, 9), "für das lateinische  () aus der .Lektion ein:");
  EXPECT_EQ(counted().vocabRight, 1);

  restart();
  // Twelve lines make two full groups of five; the two left over are neither counted nor asked.
  // Row 9 is only checked for the absence of "amicus", since either full entry may come up.
  useDictionary({via, porta}, {"amicus", "Freund"});  // 12 lines
  const std::size_t twelve = keepScreen();
  line("dada");
  runQuiz();
  EXPECT_EQ(keptRow(twelve, 3), std::string(18, ' ') + "Im Wörterbuch befinden sich     2 Einträge.");
  EXPECT_TRUE(keptRow(twelve, 9).find("amicus") == std::string::npos);
}

TEST_F(VocabularyQuizTest, TheMaximTableHoldsThirtyFiveMaximsAsWritten) {
  // Fixes the size and the spelling of four maxims, including the first and the last (index 34),
  // so changing one of these texts in the table fails here.
  ASSERT_EQ(ui::maximTable.size(), 35u);
  EXPECT_EQ(ui::maximTable[0], "Nil tam difficile est,qiun quaerendo investigari possiet.");
  EXPECT_EQ(ui::maximTable[12], "Non omnia possumus ones.");
  EXPECT_EQ(ui::maximTable[15], "Quod scripsit,scriptsit.");
  EXPECT_EQ(ui::maximTable[34], "Praeter propter.");
}

TEST_F(VocabularyQuizTest, ADictionaryThatDisappearsEndsTheQuizInOrder) {
  useDictionary({via});
  line("Weg");
  // The action sits between the answer and the Space, so the file vanishes while "Stimmt!" is
  // still on the screen. The first item could open it, the second cannot.
  script().addAction([this] { removeFile("quiz.vok"); });
  key("Space");  // leaves "Stimmt!"; the next item cannot open the file
  const std::size_t message = keepScreen();
  key("Space");
  const auto end = runQuiz();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(end.report, "");
  EXPECT_EQ(keptRow(message, 3), "Das Wörterbuch quiz.vok lässt sich nicht öffnen.");
  EXPECT_EQ(keptRow(message, 4), "Wurde es gelöscht oder gesperrt?");
  EXPECT_EQ(keptRow(message, 6), "Weiter mit einer beliebigen Taste ...");
  // The answer given before the file vanished stays counted.
  EXPECT_EQ(counted().vocabRight, 1);

  restart();
  // No file of this name is written, so the message comes in place of the first item, and one key
  // ends the quiz.
  vocabulary::currentDictionary = "fehlt";
  const std::size_t atOnce = keepScreen();
  key("Space");
  const auto end2 = runQuiz();
  EXPECT_FALSE(end2.inputExhausted);
  EXPECT_EQ(keptRow(atOnce, 3), "Das Wörterbuch fehlt.vok lässt sich nicht öffnen.");
}

}  // namespace
