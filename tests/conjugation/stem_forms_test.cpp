// The stem-form quiz and the stem-form lookup on stammfor.men fixtures of
// their own.
#include "conjugation/stem_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "stats/practice_stats.h"
#include "support/fake_services.h"
#include "support/trainer_fixture.h"
#include "ui/drill.h"

namespace {

using namespace testing_support::roles;
using testing_support::attr;
using testing_support::cp;
using testing_support::expectScreen;
using testing_support::roleLegend;
using testing_support::withMaxim;

// Verb, present, perfect and supine stem, translation (the sixth line is
// written empty).
using Verb = std::array<std::string, 5>;

// amare has three stems to ask for, while posse has a dash for the supine, the mark for a stem
// that does not exist.
const Verb amare{"amare", "amo", "amavi", "amatum", "lieben"};
const Verb posse{"posse", "possum", "potui", "-", "können"};

// Each test writes its own small stammfor.men, so it knows which verb can be asked and how many
// entries are counted.
class StemFormsTest : public testing_support::TrainerTest {
 protected:
  void writeStemForms(const std::vector<Verb>& verbs, int extraLines = 0) {
    std::string bytes;
    for (const Verb& verb : verbs) {
      // Text is put into the code page first and scrambled afterwards, line by line. The line ends
      // stay outside the scrambling, so the file can still be split into lines before it is
      // decoded.
      for (const std::string& line : verb) bytes += testing_support::scrambled(cp(line)) + "\r\n";
      // The sixth line completes the record. Without it the next verb would start one line too
      // early for a reader that takes six lines at a time.
      bytes += testing_support::scrambled("") + "\r\n";
    }
    // Fewer than six extra lines make an incomplete record at the end of the file, which must not
    // count as an entry.
    for (int i = 0; i < extraLines; ++i) bytes += testing_support::scrambled("x") + "\r\n";
    writeFile("stammfor.men", bytes);
  }
  platform::ProgramEnd quiz() {
    return run([] { conjugation::runStemFormQuiz(); });
  }
  platform::ProgramEnd lookup() {
    return run([] { conjugation::showStemForms(); });
  }
  // Sends the stem and the key that leaves the feedback. A test that wants to see the feedback
  // uses line, keepScreen and key by itself, because the kept screen has to fall between the two.
  void answer(std::string_view text) {
    line(text);
    key("Space");  // leaves the feedback
  }
  // The quiz counts in vocabRight and vocabWrong, not in the counters of the conjugation practice.
  const stats::PracticeStats& counted() const { return stats::practiceStats; }
};

// With one verb in the file it is certain which one is asked. The screen is kept while the quiz
// waits for the first stem, and the word dada then ends it at once.
TEST_F(StemFormsTest, TheQuizScreenOfOneVerb) {
  writeStemForms({amare});
  const std::size_t shot = keepScreen();
  line("dada");
  const auto end = quiz();
  EXPECT_FALSE(end.inputExhausted);
  expectScreen(keptScreen(shot), R"(
                               Stammformen abhören

                  Im Stammformenarchiv befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die Stammformen des Verbs amare (=lieben) ein:

 Präsensstamm:
)",
               R"(
:::::::::::::::::::::::::::::::ttttttttttttttttttt:
:
::::::::::::::::::tttttttttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg:
:
wwwwwwwwwwwwwww_
-
-
-
-
-
-
:
)",
               roleLegend());
  // Leaving: the screen cleared in the background role.
  EXPECT_EQ(trimmedRow(10), "");
  EXPECT_EQ(backgroundOf(attrAt(1, 10)), backgroundRole);
}

// The feedback writes below the answer: "Stimmt!", the request to try again
// with a maxim, and at the third wrong attempt the stem in the yellow role;
// then the stem stands at column 16 in the yellow role on the green role and
// the next stem is asked on a screen cleared below it.
TEST_F(StemFormsTest, TheFeedbackScreensAndTheStemShownAfterThreeFailures) {
  // The keys make one right answer and three wrong ones: amo, then x, y and z for the perfect
  // stem. The fourth kept screen shows the supine question that follows the failed stem.
  writeStemForms({amare});
  line("amo");
  const std::size_t right = keepScreen();
  key("Space");
  line("x");
  const std::size_t firstWrong = keepScreen();
  key("Space");
  // The second wrong attempt is not kept, so the short form with its own Space will do.
  answer("y");
  line("z");
  const std::size_t thirdWrong = keepScreen();
  key("Space");
  const std::size_t next = keepScreen();
  line("dada");
  quiz();
  expectScreen(keptScreen(right), R"(
                               Stammformen abhören

                  Im Stammformenarchiv befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die Stammformen des Verbs amare (=lieben) ein:

 Präsensstamm: amo

Stimmt!
)",
               R"(
:::::::::::::::::::::::::::::::ttttttttttttttttttt:
:
::::::::::::::::::tttttttttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg:
:
wwwwwwwwwwwwwwwkkk_
-
bbbbbbb-
-
-
-
-
:
)",
               roleLegend());
  // The maxim is drawn at random: the one shown, in the yellow role.
  for (const std::size_t shot : {firstWrong, thirdWrong}) {
    // The maxim is read from the screen and put into the expected picture below, so that
    // comparison alone would accept any text there. This check is what ties row 17 to the table of
    // maxims.
    const std::string maxim = keptRow(shot, 17);
    EXPECT_TRUE(std::ranges::find(ui::maximTable, maxim) != ui::maximTable.end()) << maxim;
  }
  // The placeholder is replaced twice: in the text by the row itself, in the role picture by as
  // many B as the row has characters. Both pictures thus keep the same width whatever maxim was
  // drawn.
  expectScreen(keptScreen(firstWrong),
               withMaxim(R"(
                               Stammformen abhören

                  Im Stammformenarchiv befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die Stammformen des Verbs amare (=lieben) ein:

 Präsensstamm: amo

 Perfektstamm: x

Leider nicht richtig!
Versuchen Sie es nochmal!

{maxim}
)",
                         keptRow(firstWrong, 17)),
               withMaxim(R"(
:::::::::::::::::::::::::::::::ttttttttttttttttttt:
:
::::::::::::::::::tttttttttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg:
:
wwwwwwwwwwwwwwwkkk_
-
wwwwwwwwwwwwwwwk_
_
bbbbbbbbbbbbbbbbbbbbb_
bbbbbbbbbbbbbbbbbbbbbbbbb_
_
{maxim}_
_
:
)",
                         std::string(keptRow(firstWrong, 17).size(), 'B')),
               roleLegend());
  // The z stands alone in its field, so the earlier attempts were cleared before each new input.
  // In the row with the solution thirteen b cover "Korrekt wäre " and five B cover "amavi".
  expectScreen(keptScreen(thirdWrong),
               withMaxim(R"(
                               Stammformen abhören

                  Im Stammformenarchiv befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die Stammformen des Verbs amare (=lieben) ein:

 Präsensstamm: amo

 Perfektstamm: z

Leider nicht richtig!
Korrekt wäre amavi gewesen!

{maxim}
)",
                         keptRow(thirdWrong, 17)),
               withMaxim(R"(
:::::::::::::::::::::::::::::::ttttttttttttttttttt:
:
::::::::::::::::::tttttttttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg:
:
wwwwwwwwwwwwwwwkkk_
-
wwwwwwwwwwwwwwwk_
_
bbbbbbbbbbbbbbbbbbbbb_
bbbbbbbbbbbbbBBBBBbbbbbbbbb_
_
{maxim}_
_
:
)",
                         std::string(keptRow(thirdWrong, 17).size(), 'B')),
               roleLegend());
  // The two stems above the question differ in colour: amo keeps the colour of typed input, while
  // amavi, which the program filled in after the third failure, has the colours of a shown stem.
  // The feedback and the maxim are gone.
  expectScreen(keptScreen(next), R"(
                               Stammformen abhören

                  Im Stammformenarchiv befinden sich     1 Einträge.

                       (Beenden mit Eingabe von [dada]!
                   Nach drei Fehlversuchen wird aufgelöst!)

Bitte geben Sie nun die Stammformen des Verbs amare (=lieben) ein:

 Präsensstamm: amo

 Perfektstamm: amavi

 Supinstamm:
)",
               R"(
:::::::::::::::::::::::::::::::ttttttttttttttttttt:
:
::::::::::::::::::tttttttttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:::::::::::::::::::wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg:
:
wwwwwwwwwwwwwwwkkk_
-
wwwwwwwwwwwwwwwggggg_
_
wwwwwwwwwwwwwww_
-
-
-
-
-
-
:
)",
               roleLegend());
}

// dada is recognised at any of the three questions and in any mixture of capitals, and it counts
// neither as right nor as wrong.
TEST_F(StemFormsTest, DadaAtEachOfTheThreeStemsEndsTheQuizAndShowsThatStem) {
  struct Case {
    int stem;  // 0 to 2
    const char* dada;
  };
  for (const Case c : {Case{0, "dada"}, Case{1, "DADA"}, Case{2, "Dada"}}) {
    SCOPED_TRACE(c.stem);
    restart();
    writeStemForms({amare});
    const char* rightStems[] = {"amo", "amavi", "amatum"};
    // The stems before the one under test are answered correctly, so c.stem is also the expected
    // number of right answers.
    for (int s = 0; s < c.stem; ++s) answer(rightStems[s]);
    line(c.dada);
    const auto end = quiz();
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(counted().vocabRight, c.stem);
    EXPECT_EQ(counted().vocabWrong, 0);
    // A right stem takes two waits, one for the answer and one for the key after the feedback, and
    // dada takes one. For the third stem that is 2 * 2 + 1 = 5; a further wait would mean that the
    // quiz went on after dada.
    EXPECT_EQ(script().snapshots().size(), static_cast<std::size_t>(2 * c.stem + 1));
  }
}

// Case is ignored, so AMO is right, but the stem must otherwise match: a longer form such as
// amavit is wrong, and so is amaui with u for v.
TEST_F(StemFormsTest, RightAndWrongStemsCountAndThreeFailuresShowTheStem) {
  writeStemForms({amare});
  answer("AMO");  // right at once
  answer("amavit");
  answer("amaui");
  line("amavisti");
  const std::size_t third = keepScreen();
  key("Space");
  const std::size_t supine = keepScreen();
  line("dada");
  quiz();
  EXPECT_EQ(counted().vocabRight, 1);
  // Each failed attempt counts, so one stem can cost three points. Showing the solution adds
  // nothing to the right answers.
  EXPECT_EQ(counted().vocabWrong, 3);
  EXPECT_EQ(keptRow(third, 14), "Leider nicht richtig!");
  EXPECT_EQ(keptRow(third, 15), "Korrekt wäre amavi gewesen!");
  // "Korrekt wäre " has 13 characters, so the stem begins at column 14.
  EXPECT_EQ(keptAttr(third, 14, 15), attr(yellowRole, blueRole));
  // The perfect stem stays at column 16 of its row; the supine stem is asked
  // below it with the feedback cleared away.
  EXPECT_EQ(keptText(supine, 1, 12, 20), " Perfektstamm: amavi");
  EXPECT_EQ(keptAttr(supine, 16, 12), attr(yellowRole, greenRole));
  // Row 14 held "Leider nicht richtig!" a moment before, so the question also proves that the
  // feedback was removed.
  EXPECT_EQ(keptRow(supine, 14), " Supinstamm:");
  EXPECT_EQ(keptRow(supine, 15), "");
  EXPECT_EQ(keptRow(supine, 16), "");
}

// Every stem has a fixed row, 10, 12 or 14, and a missing one leaves its row unused instead of
// moving the next one up.
TEST_F(StemFormsTest, AStemThatIsADashIsNotAsked) {
  // A made-up verb without a perfect stem: the present and the supine stem
  // are asked, on their own rows.
  writeStemForms({{"verbum", "v1", "-", "v3", "Testverb ohne Perfekt"}});
  answer("v1");
  const std::size_t supine = keepScreen();
  answer("v3");
  const std::size_t nextVerb = keepScreen();
  line("dada");
  quiz();
  EXPECT_EQ(counted().vocabRight, 2);
  EXPECT_EQ(keptText(supine, 1, 14, 15), " Supinstamm:   ");
  // The feedback comes two rows below the answer, in this case on the row of the perfect stem. As
  // that stem is skipped, nothing overwrites the word.
  EXPECT_EQ(keptRow(supine, 12), "Stimmt!");  // the present stem's feedback, no perfect stem
  // The same verb comes again because the file has no other, now on a screen whose lower rows are
  // empty.
  EXPECT_EQ(keptText(nextVerb, 1, 10, 15), " Präsensstamm: ");
  EXPECT_EQ(keptRow(nextVerb, 12), "");
  EXPECT_EQ(keptRow(nextVerb, 14), "");
}

// A quiz that went on looking for a verb with a stem would never return from such a file. It must
// show a message, wait for one key and leave, with no verbs as well as with verbs that have dashes
// throughout.
TEST_F(StemFormsTest, AFileWithNothingToAskDoesNotSpin) {
  const Verb noStems{"esse", "-", "-", "-", "sein"};
  for (int verbs : {0, 1, 3}) {
    SCOPED_TRACE(verbs);
    restart();
    // The two extra lines make sure that the file is not empty even with zero verbs and that an
    // incomplete record is not counted.
    writeStemForms(std::vector<Verb>(static_cast<std::size_t>(verbs), noStems), 2);
    const std::size_t message = keepScreen();
    key("Space");
    const auto end = quiz();
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(script().snapshots().size(), 1u);  // one wait, for the key
    // The number counts the records in the file, including those with nothing to ask: three verbs
    // made of dashes still give 3.
    EXPECT_EQ(keptRow(message, 3),
              std::string(18, ' ') + "Im Stammformenarchiv befinden sich     " + std::to_string(verbs) + " Einträge.");
    EXPECT_EQ(keptRow(message, 8), "Im Stammformenarchiv steht kein Verb, dessen Stammformen man abfragen kann.");
    EXPECT_EQ(counted().vocabRight + counted().vocabWrong, 0);
  }
}

// The verb with dashes stands first, so the quiz must pass over it instead of asking for nothing
// or giving up.
TEST_F(StemFormsTest, VerbsWithoutStemsAreSkippedWhenOthersHaveThem) {
  writeStemForms({{"esse", "-", "-", "-", "sein"}, amare});
  line("dada");
  const auto end = quiz();
  EXPECT_FALSE(end.inputExhausted);
  const auto& snaps = script().snapshots();
  // The last snapshot was taken at the wait that dada answered, so it shows the verb that was
  // finally asked.
  EXPECT_TRUE(
      snapshotRow(snaps.size() - 1, 8).starts_with("Bitte geben Sie nun die Stammformen des Verbs amare (=lieben)"));
}

// The search looks for a part of the verb or of the translation and ignores case. Stems are not
// searched, so "amo" misses amare and "tuli" misses ferre. An empty text matches nothing, although
// it is contained in any string, and a leading blank is taken literally.
TEST(StemFormMatching, VerbOrTranslationContainsTheText) {
  const conjugation::StemFormEntry amareEntry{"amare", "amo", "amavi", "amatum", "lieben", ""};
  const conjugation::StemFormEntry ferreEntry{"ferre", "fero", "tuli", "latum", cp("tragen, bringen; ertragen"), ""};
  struct Case {
    const conjugation::StemFormEntry* entry;
    const char* search;
    bool match;
  };
  const Case cases[] = {
      {&amareEntry, "amar", true},  {&amareEntry, "AMARE", true},  {&amareEntry, "LIEB", true},
      {&amareEntry, "amo", false},  {&amareEntry, "amavi", false}, {&amareEntry, "", false},
      {&ferreEntry, "Bring", true}, {&ferreEntry, "tuli", false},  {&ferreEntry, " ferre", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    EXPECT_EQ(conjugation::stemFormMatches(*c.entry, cp(c.search)), c.match);
  }
}

// posse comes first in the file but is not shown, and the one match takes the first row of the
// table. The entries are set to the right in fields of 14 columns, so amare has nine blanks before
// it within its field.
TEST_F(StemFormsTest, TheLookupFindsAmareFromAmar) {
  writeStemForms({posse, amare});
  line("amar");
  const std::size_t shot = keepScreen();
  key("Enter");
  const auto end = lookup();
  EXPECT_FALSE(end.inputExhausted);
  testing_support::expectScreen(keptScreen(shot), R"(
Stammformen eines Verbes anzeigen

Bitte geben Sie das Verb (in Deutsch oder in Latein) ein: amar

 Verb            Präsensstamm    Perfektstamm    Supinstamm      Übersetzung

          amare             amo           amavi          amatum          lieben

















 Fortsetzung mit Return...         Gefundene Worte am Ende drucken (mit D): AUS
)",
                                R"(
ttttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.wwwwwwwwwwwwww..wwwwwwwwwwwwww..wwwwwwwwwwwwww..wwwwwwwwwwwwww..wwwwwwwwwwwwww.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.
.
.
.
.
.
.
.
.
.
.
.
.
.
.
.
_wwwwwwwwwwwwwwwwwwwwwwwww_________wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
)",
                                testing_support::roleLegend());
  // Back: cleared in the background role.
  EXPECT_EQ(trimmedRow(7), "");
  EXPECT_EQ(backgroundOf(attrAt(1, 7)), backgroundRole);
}

// A page has room for nine entries in rows 7 to 23, every second row, so ten matches need a second
// page with one entry.
TEST_F(StemFormsTest, TenMatchesOverTwoPages) {
  std::vector<Verb> verbs;
  for (int i = 1; i <= 10; ++i) verbs.push_back({"verbum" + std::to_string(i), "v", "v", "v", "Wort"});
  // posse is put in as the fifth record, between matches. It must neither appear nor leave a gap
  // between verbum4 and verbum5.
  verbs.insert(verbs.begin() + 4, posse);
  writeStemForms(verbs);
  line("wort");
  const std::size_t first = keepScreen();
  key("Enter");
  const std::size_t second = keepScreen();
  key("Enter");
  lookup();
  // The footer of a page with more to follow says "Formen" where the last page says "Worte", and
  // it starts one column further left. The difference is part of the expected screen.
  testing_support::expectScreen(keptScreen(first), R"(
Stammformen eines Verbes anzeigen

Bitte geben Sie das Verb (in Deutsch oder in Latein) ein: wort

 Verb            Präsensstamm    Perfektstamm    Supinstamm      Übersetzung

        verbum1               v               v               v            Wort

        verbum2               v               v               v            Wort

        verbum3               v               v               v            Wort

        verbum4               v               v               v            Wort

        verbum5               v               v               v            Wort

        verbum6               v               v               v            Wort

        verbum7               v               v               v            Wort

        verbum8               v               v               v            Wort

        verbum9               v               v               v            Wort

 Fortsetzung mit Return...        Gefundene Formen am Ende drucken (mit D): AUS
)",
                                R"(
ttttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.wwwwwwwwwwwwww..wwwwwwwwwwwwww..wwwwwwwwwwwwww..wwwwwwwwwwwwww..wwwwwwwwwwwwww.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
.kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk..kkkkkkkkkkkkkk.
.
_wwwwwwwwwwwwwwwwwwwwwwwww________wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
)",
                                testing_support::roleLegend());
  // verbum10 stands in the first row and the rows below are blank, so the nine entries of the page
  // before were cleared away.
  testing_support::expectScreen(keptScreen(second), R"(
Stammformen eines Verbes anzeigen

Bitte geben Sie das Verb (in Deutsch oder in Latein) ein: wort

 Verb            Präsensstamm    Perfektstamm    Supinstamm      Übersetzung

       verbum10               v               v               v            Wort

















 Fortsetzung mit Return...         Gefundene Worte am Ende drucken (mit D): AUS
)",
                                R"(
ttttttttttttttttttttttttttttttttt:
:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:wwwwwwwwwwwwww::wwwwwwwwwwwwww::wwwwwwwwwwwwww::wwwwwwwwwwwwww::wwwwwwwwwwwwww:
:
:kkkkkkkkkkkkkk::kkkkkkkkkkkkkk::kkkkkkkkkkkkkk::kkkkkkkkkkkkkk::kkkkkkkkkkkkkk:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
_wwwwwwwwwwwwwwwwwwwwwwwww_________wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
)",
                                testing_support::roleLegend());
}

TEST_F(StemFormsTest, NothingFoundShowsTheMessageAndWaits) {
  writeStemForms({posse, amare});
  line("xyz");
  const std::size_t shot = keepScreen();
  // Here D is just a key that ends the wait. It does not switch printing on, which the empty
  // printout confirms.
  key("D");  // any key, also D, leaves the message
  const auto end = lookup();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptRow(shot, 7), "Verb xyz wurde nicht gefunden");
  EXPECT_EQ(keptAttr(shot, 1, 7), yellowOnRed);
  EXPECT_EQ(testing_support::recordedPrintout(), "");
}

// D switches the printing at the end on and off again, in either case of the letter. Two presses
// cancel out, while one leaves it on.
TEST_F(StemFormsTest, DTwicePrintsNothingDOncePrintsTheFoundEntries) {
  writeStemForms({posse, amare, {"vocare", "voco", "vocavi", "vocatum", "rufen"}});
  // "are" is part of amare and vocare but not of posse, so the printout must hold two entries in
  // the order of the file.
  line("are");
  keys({"D", "d", "Enter"});
  lookup();
  EXPECT_EQ(testing_support::recordedPrintout(), "");

  line("are");
  keys({"D", "Enter"});
  lookup();
  std::string expected;
  // An entry is five labelled lines and an empty one. Labels with an umlaut go through cp because
  // the printer gets code-page bytes.
  for (const Verb& v : {amare, Verb{"vocare", "voco", "vocavi", "vocatum", "rufen"}}) {
    expected += "Verb         : " + v[0] + "\r\n" + cp("Präsensstamm : ") + v[1] + "\r\nPerfektstamm : " + v[2] +
                "\r\nSupinstamm   : " + v[3] + "\r\n" + cp("Übersetzung  : ") + v[4] + "\r\n\r\n";
  }
  // One form feed comes after the last entry, not after each of them.
  expected += "\f\r\n";
  EXPECT_EQ(testing_support::recordedPrintout(), expected);
}

// The two lines before the refusal stay printed, and nothing is sent after it.
TEST_F(StemFormsTest, APrinterThatRefusesTheThirdLineEndsThePrintout) {
  writeStemForms({amare});
  testing_support::refusePrinterLinesFrom(3);
  line("amare");
  keys({"D", "Enter"});
  const auto end = lookup();
  // The failure must not wait for a further key, as none is queued. The lookup then leaves as
  // usual, with the screen cleared in the background role.
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(testing_support::recordedPrintout(), "Verb         : amare\r\n" + cp("Präsensstamm : amo\r\n"));
  EXPECT_EQ(backgroundOf(attrAt(1, 7)), backgroundRole);
}

}  // namespace
