/*
 * Drives the conjugation exercise with scripted answers and checks the screen, the tones and the
 * counters in practiceStats. The exercise takes its verb and its six forms from the global
 * verbRecord, which SetUp fills with laudare, so a test that wants another record has to set it
 * before the exercise runs. Answers and keepScreen calls are queued first; run then plays them in
 * order, and a kept screen shows the state at its place in that queue.
 */
#include "conjugation/conjugation_exercise.h"

#include <gtest/gtest.h>

#include "conjugation/conjugation_fixture.h"
#include "conjugation/verb_choice.h"
#include "conjugation/verb_record.h"
#include "platform/console.h"
#include "stats/practice_stats.h"
#include "ui/search_key.h"

namespace {

using namespace conjugation_testing;
using conjugation::verbRecord;
using stats::practiceStats;
using testing_support::cp;
using testing_support::expectScreen;
using testing_support::roleLegend;

// The index order is the order of asking: 0 to 2 are the singular persons, 3 to 5 the plural ones.
const std::vector<std::string> laudoForms = {"laudo", "laudas", "laudat", "laudamus", "laudatis", "laudant"};

class ConjugationExerciseTest : public ConjugationTest {
 protected:
  void SetUp() override {
    ConjugationTest::SetUp();
    useRecord("laudare", "Präsens", "Indikativ", "Aktiv", laudoForms);
  }
  // Writes the shared record directly, without a verb file, and converts each text to code page
  // 437, the form in which the record is compared. forms must have at least six elements, since
  // the loop reads indices 0 to 5.
  static void useRecord(std::string_view verb, std::string_view tense, std::string_view mode, std::string_view voice,
                        const std::vector<std::string>& forms) {
    verbRecord.verb = cp(verb);
    verbRecord.tense = cp(tense);
    verbRecord.mode = cp(mode);
    verbRecord.voice = cp(voice);
    for (std::size_t i = 0; i < 6; ++i) verbRecord.forms[i] = cp(forms[i]);
  }
  platform::ProgramEnd exercise() {
    return run([] { conjugation::runConjugationExercise(); });
  }
  // Right answers for the persons from `first` on.
  void answerRightFrom(std::size_t first) {
    // The forms are read from verbRecord when this is called, so useRecord must come first. They
    // are stored in code page 437, while the scripted lines are UTF-8, hence the conversion back.
    for (std::size_t i = first; i < 6; ++i) line(platform::cp437::toUtf8(verbRecord.forms[i]));
  }
};

TEST_F(ConjugationExerciseTest, HeadRequestAndFirstPersonStandWhereTheyBelong) {
  useRecord("amare", "Plusquamperfekt", "Konjunktiv", "Passiv",
            {"amatus essem", "amatus esses", "amatus esset", "amati essemus", "amati essetis", "amati essent"});
  // No answer is queued, so the run stops at the first question and the cursor still stands where
  // the answer would begin: the label has 18 characters, two blanks follow, then column 21.
  const std::size_t shot = keepScreen();
  exercise();
  expectScreen(keptScreen(shot), R"(
                              Konjugationen üben

Gewähltes Verb:  amare

Tempus:          Plusquamperfekt

Modus:           Konjunktiv

Genus:           Passiv

Bitte Formen eingeben:

1.Person Singular:
)",
               R"(
..............................tttttttttttttttttt.
.
wwwwwwwwwwwwwwww:kkkkk.
.
wwwwwwwwwwwwwwww:kkkkkkkkkkkkkkk.
.
wwwwwwwwwwwwwwww:kkkkkkkkkk.
.
wwwwwwwwwwwwwwww:kkkkkk.
.
kkkkkkkkkkkkkkkkkkkkkk.
.
wwwwwwwwwwwwwwwwwww:
.
)",
               roleLegend());
  EXPECT_EQ(platform::whereX(), 21);
  EXPECT_EQ(platform::whereY(), 13);
}

// The screen the exercise leaves: the six labels, the answers as typed in the
// yellow role on the red role, and a person failed three times shown as
// stored in the white role on the green role.
TEST_F(ConjugationExerciseTest, AllSixPersonsWithTheirLabelsAndTheTypedAnswers) {
  // x, y and z use up the three attempts of the second person, so eight lines serve six persons.
  for (const char* answer : {"laudo", "x", "y", "z", "LAUDAT", "laudamus", "laudatis", "laudant"}) line(answer);
  const auto end = exercise();
  EXPECT_FALSE(end.inputExhausted);
  expectScreen(currentScreen(), R"(
                              Konjugationen üben

Gewähltes Verb:  laudare

Tempus:          Präsens

Modus:           Indikativ

Genus:           Aktiv

Bitte Formen eingeben:

1.Person Singular:  laudo

2.Person Singular:  laudas

3.Person Singular:  LAUDAT

1.Person Plural:    laudamus

2.Person Plural:    laudatis

3.Person Plural:    laudant
)",
               R"(
..............................tttttttttttttttttt.
.
wwwwwwwwwwwwwwww:kkkkkkk.
.
wwwwwwwwwwwwwwww:kkkkkkk.
.
wwwwwwwwwwwwwwww:kkkkkkkkk.
.
wwwwwwwwwwwwwwww:kkkkk.
.
kkkkkkkkkkkkkkkkkkkkkk.
.
wwwwwwwwwwwwwwwwwww:kkkkk:
.
wwwwwwwwwwwwwwwwwww:wwwwww;
.
wwwwwwwwwwwwwwwwwww:kkkkkk:
.
wwwwwwwwwwwwwwwwwww:kkkkkkkk:
.
wwwwwwwwwwwwwwwwwww:kkkkkkkk:
.
wwwwwwwwwwwwwwwwwww:kkkkkkk:
.
)",
               roleLegend());
  // The revealed second person counts as three wrong attempts and as no right answer, hence 5 and
  // 3 for six persons.
  EXPECT_EQ(practiceStats.conjRight, 5);
  EXPECT_EQ(practiceStats.conjWrong, 3);
  EXPECT_EQ(script().tones().size(), 3u);
}

// Umlauts are folded along with A to Z, but é is not, and ß equals only itself: STRAßE passes,
// STRASSE fails. Blanks and full stops count as characters, and an empty answer is right only for
// an empty form.
TEST_F(ConjugationExerciseTest, CaseOfLettersAndUmlautsIsForgivenNothingElse) {
  struct Case {
    const char* stored;
    const char* answer;
    bool right;
  } cases[] = {
      {"laudo", "LAUDO", true},
      {"laudo", "Laudo", true},
      {"laudo", "laudo", true},
      {"laudo", "laudo ", false},
      {"laudo", " laudo", false},
      {"laudo", "laudo.", false},
      {"laudo", "", false},
      {"", "", true},
      {"laudatus sum", "LAUDATUS SUM", true},
      {"laudatus sum", "laudatus  sum", false},
      {"laudatus sum", "laudatussum", false},
      {"für", "FÜR", true},
      {"ärger öl", "ÄRGER ÖL", true},
      {"ÄRGER", "ärger", true},
      {"café", "CAFÉ", false},
      {"café", "cafe", false},
      {"straße", "STRAßE", true},
      {"straße", "STRASSE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / \"" + c.answer + "\"");
    restart();
    std::vector<std::string> forms = laudoForms;
    forms[0] = c.stored;
    useRecord("laudare", "Präsens", "Indikativ", "Aktiv", forms);
    line(c.answer);
    // A wrong first answer needs a second, right one. The first person then ends right in both
    // cases, which keeps conjRight at 6 and leaves the difference to conjWrong.
    if (!c.right) line(c.stored);
    answerRightFrom(1);
    const auto end = exercise();
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(practiceStats.conjRight, 6);
    EXPECT_EQ(practiceStats.conjWrong, c.right ? 0 : 1);
    EXPECT_EQ(conjugation::answerMatches(cp(c.answer), cp(c.stored)), c.right);
  }
}

TEST_F(ConjugationExerciseTest, ThreeFailuresSoundThreeTonesAndShowTheStoredForm) {
  std::vector<std::string> forms = laudoForms;
  forms[1] = "Laudas";  // shown as stored, not upper-cased
  useRecord("laudare", "Präsens", "Indikativ", "Aktiv", forms);
  line("laudo");
  // 23 characters fill columns 21 to 43, far more than the six of Laudas, so a rest that was not
  // wiped would show in the row text or at column 27.
  line("falsch und viel zu lang");
  line("falsch");
  line("nochmals");
  const std::size_t afterReveal = keepScreen();
  answerRightFrom(2);
  exercise();
  EXPECT_EQ(practiceStats.conjWrong, 3);
  EXPECT_EQ(practiceStats.conjWrongSingular, 3);
  EXPECT_EQ(practiceStats.conjWrongByPerson[1], 3);
  EXPECT_EQ(practiceStats.conjRight, 5);
  ASSERT_EQ(script().tones().size(), 3u);
  for (const auto& tone : script().tones()) {
    EXPECT_EQ(tone.frequencyHz, 100);
    EXPECT_EQ(tone.durationMs, 300);
  }
  EXPECT_EQ(keptRow(afterReveal, 15), "2.Person Singular:  Laudas");
  EXPECT_EQ(keptAttr(afterReveal, 21, 15), whiteOnGreen);
  EXPECT_EQ(keptAttr(afterReveal, 26, 15), whiteOnGreen);
  EXPECT_EQ(backgroundOf(keptAttr(afterReveal, 27, 15)), backgroundRole);
  // The next person is asked on its own row.
  EXPECT_EQ(keptRow(afterReveal, 17), "3.Person Singular:");
}

TEST_F(ConjugationExerciseTest, RightAtTheThirdAttemptCountsTwoWrongAndOneRight) {
  line("laudo");
  line("x");
  const std::size_t afterWrong = keepScreen();
  line("y");
  line("laudas");
  const std::size_t afterRight = keepScreen();
  answerRightFrom(2);
  exercise();
  // Unlike a revealed form, a right third attempt still counts as right.
  EXPECT_EQ(practiceStats.conjWrong, 2);
  EXPECT_EQ(practiceStats.conjRight, 6);
  EXPECT_EQ(script().tones().size(), 2u);
  // A wrong attempt writes the label again and wipes the answer.
  EXPECT_EQ(keptRow(afterWrong, 15), "2.Person Singular:");
  EXPECT_EQ(backgroundOf(keptAttr(afterWrong, 21, 15)), backgroundRole);
  // The right answer stays as typed; nothing is revealed.
  EXPECT_EQ(keptRow(afterRight, 15), "2.Person Singular:  laudas");
  EXPECT_EQ(keptAttr(afterRight, 21, 15), yellowOnRed);
}

TEST_F(ConjugationExerciseTest, EachWrongPersonCountsInItsNumberAndItsSlot) {
  for (int person = 0; person < 6; ++person) {
    SCOPED_TRACE(person);
    restart();
    for (int i = 0; i < 6; ++i) {
      // Only this person gets a wrong answer before the right one: for person 4 falsch precedes
      // laudatis, so conjWrongPlural and slot 4 become 1.
      if (i == person) line("falsch");
      line(laudoForms[static_cast<std::size_t>(i)]);
    }
    exercise();
    const bool plural = person >= 3;
    EXPECT_EQ(practiceStats.conjWrong, 1);
    EXPECT_EQ(practiceStats.conjWrongPlural, plural ? 1 : 0);
    EXPECT_EQ(practiceStats.conjWrongSingular, plural ? 0 : 1);
    for (int slot = 0; slot < 6; ++slot) {
      EXPECT_EQ(practiceStats.conjWrongByPerson[static_cast<std::size_t>(slot)], slot == person ? 1 : 0) << slot;
    }
    EXPECT_EQ(practiceStats.conjRight, 6);
  }
}

TEST_F(ConjugationExerciseTest, ReturnsRightAfterTheSixthFormWithoutWaiting) {
  answerRightFrom(0);
  // The spare key must still be in the script at the end; a final wait for a key would have taken
  // it.
  key("x");
  const auto end = exercise();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(script().pendingScriptItems(), 1u);
}

TEST_F(ConjugationExerciseTest, AnswersAreCutAt255Characters) {
  std::vector<std::string> forms = laudoForms;
  forms[0] = std::string(255, 'a');
  useRecord("laudare", "Präsens", "Indikativ", "Aktiv", forms);
  // The 300 letters match the 255 stored ones only if the last 45 are dropped; otherwise conjWrong
  // would not stay 0.
  line(std::string(300, 'A'));
  answerRightFrom(1);
  const auto end = exercise();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(practiceStats.conjRight, 6);
  EXPECT_EQ(practiceStats.conjWrong, 0);
}

TEST_F(ConjugationExerciseTest, AKeyWithoutARecordPractisesTheLastRecordAndNamesIt) {
  ui::searchKey = "amare";
  conjugation::tenseChoice = '1';
  conjugation::modeChoice = '1';
  conjugation::voiceChoice = '1';
  const std::size_t shot = keepScreen();
  line("issem");
  line("isses");
  line("isset");
  line("issemus");
  line("issetis");
  line("issent");
  // amare with 1, 1, 1 finds no record, and the loader leaves the last one, a form of ire, in
  // verbRecord. Heading and answers come from there and not from searchKey.
  run([] {
    conjugation::loadVerbRecord();
    conjugation::runConjugationExercise();
  });
  EXPECT_EQ(keptText(shot, 18, 3, 5), "ire  ");
  EXPECT_EQ(keptText(shot, 18, 5, 16), "Plusquamperfekt ");
  EXPECT_EQ(keptText(shot, 18, 7, 11), "Konjunktiv ");
  EXPECT_EQ(keptText(shot, 18, 9, 6), "Aktiv ");
  EXPECT_EQ(practiceStats.conjRight, 6);
}

}  // namespace
