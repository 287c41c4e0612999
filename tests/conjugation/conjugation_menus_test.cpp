/*
 * Plays keys through the verb menus and the conjugation menu and compares the screens, the chosen
 * verb in ui::searchKey and the way back. One table lists the verb menus with their keys, verbs
 * and help topics, another holds their complete pictures, and VerbGroup links the two, so a
 * changed menu has to be changed in both. Keys, marks and keepScreen calls are queued before run
 * and take effect in that order. Where a test depends on the menu returning by itself, it checks
 * that inputExhausted is false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "conjugation/conjugation_fixture.h"
#include "conjugation/conjugation_menu.h"
#include "conjugation/verb_choice.h"
#include "conjugation/verb_menus.h"
#include "conjugation/verb_record.h"
#include "platform/console.h"
#include "stats/practice_stats.h"
#include "ui/search_key.h"

namespace {

using namespace conjugation_testing;
using conjugation::VerbGroup;
using testing_support::expectScreen;
using testing_support::roleLegend;

class ConjugationMenusTest : public ConjugationTest {};

// verbs stands in the order of the digits: digit k chooses verbs[k - 1], so in the irregular group
// 2 is posse and 6 is ire.
struct VerbMenuCase {
  VerbGroup group;
  const char* menuKey;  // its key in the conjugation menu
  std::vector<const char*> verbs;
  const char* helpTopic;
};

// The irregular group sits on 8 because 6 and 7 of the conjugation menu are the items for the
// user's own verbs. The five regular groups share one help topic, the irregular one has another.
const std::vector<VerbMenuCase> verbMenus = {
    {VerbGroup::aConjugation, "1", {"laudare", "dubitare"}, "konju2.hlp"},
    {VerbGroup::eConjugation, "2", {"videre", "monere"}, "konju2.hlp"},
    {VerbGroup::longIConjugation, "3", {"audire", "venire"}, "konju2.hlp"},
    {VerbGroup::shortIConjugation, "4", {"capere"}, "konju2.hlp"},
    {VerbGroup::consonantConjugation, "5", {"mittere", "metuere"}, "konju2.hlp"},
    {VerbGroup::irregular, "8", {"esse", "posse", "velle", "nolle", "malle", "ire"}, "konju7.hlp"},
};

// Each verb menu as a whole screen: the two title lines, its verbs at column
// 33 every second row from row 4, the prompt, and nothing else.
struct VerbMenuScreen {
  VerbGroup group;
  const char* text;
  const char* attributes;
};

// The table is static so that the returned reference stays valid after the call. Precondition: the
// group has an entry, because the result of find_if is dereferenced directly; a new group in
// verbMenus needs its screen here as well.
const VerbMenuScreen& screenOf(VerbGroup group) {
  static const VerbMenuScreen screens[] = {
      {VerbGroup::aConjugation, R"(
                         Bitte wählen Sie das Verb aus,
                          das Sie konjugieren möchten!

                                 (1)  laudare

                                 (2)  dubitare

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.........................tttttttttttttttttttttttttttttt.
.........................tttttttttttttttttttttttttttttt.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
      {VerbGroup::eConjugation, R"(
                         Bitte wählen Sie das Verb aus,
                          das Sie konjugieren möchten!

                                 (1)  videre

                                 (2)  monere

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.........................tttttttttttttttttttttttttttttt.
.........................tttttttttttttttttttttttttttttt.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
      {VerbGroup::longIConjugation, R"(
                         Bitte wählen Sie das Verb aus,
                          das Sie konjugieren möchten!

                                 (1)  audire

                                 (2)  venire

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.........................tttttttttttttttttttttttttttttt.
.........................tttttttttttttttttttttttttttttt.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
      {VerbGroup::shortIConjugation, R"(
                         Bitte wählen Sie das Verb aus,
                          das Sie konjugieren möchten!

                                 (1)  capere

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.........................tttttttttttttttttttttttttttttt.
.........................tttttttttttttttttttttttttttttt.
.
................................kkkkkwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
      {VerbGroup::consonantConjugation, R"(
                         Bitte wählen Sie das Verb aus,
                          das Sie konjugieren möchten!

                                 (1)  mittere

                                 (2)  metuere

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.........................tttttttttttttttttttttttttttttt.
.........................tttttttttttttttttttttttttttttt.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
      {VerbGroup::irregular, R"(
                         Bitte wählen Sie das Verb aus,
                          das Sie konjugieren möchten!

                                 (1)  esse

                                 (2)  posse

                                 (3)  velle

                                 (4)  nolle

                                 (5)  malle

                                 (6)  ire

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.........................tttttttttttttttttttttttttttttt.
.........................tttttttttttttttttttttttttttttt.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
................................kkkkkwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
  };
  return *std::find_if(std::begin(screens), std::end(screens),
                       [group](const VerbMenuScreen& s) { return s.group == group; });
}

TEST_F(ConjugationMenusTest, EachVerbMenuShowsItsVerbsAndEveryDigitSetsTheKey) {
  for (const VerbMenuCase& m : verbMenus) {
    // One run for each verb, since the first valid digit ends the menu; two verbs give the digits
    // 1 and 2.
    for (std::size_t k = 1; k <= m.verbs.size(); ++k) {
      SCOPED_TRACE(std::string(m.verbs[k - 1]));
      restart();
      // A value that no verb menu sets, so the check below fails if the digit leaves the key
      // alone.
      ui::searchKey = "vorher";
      const std::size_t shot = keepScreen();
      key(std::to_string(k));
      const auto end = run([&] { conjugation::verbMenu(m.group); });
      ASSERT_FALSE(end.inputExhausted);
      EXPECT_EQ(ui::searchKey, m.verbs[k - 1]);
      const VerbMenuScreen& screen = screenOf(m.group);
      // The picture is the same whichever digit is tried, as it is kept before the digit is read.
      expectScreen(keptScreen(shot), screen.text, screen.attributes, roleLegend());
    }
  }
}

TEST_F(ConjugationMenusTest, AVerbMenuIgnoresEAndEveryKeyButItsDigits) {
  for (const VerbMenuCase& m : verbMenus) {
    SCOPED_TRACE(m.menuKey);
    restart();
    ui::searchKey = "vorher";
    // The first digit past the end of the menu: 3 for two verbs, 2 for capere alone.
    const std::string beyond = std::to_string(m.verbs.size() + 1);
    for (const std::string& other : {std::string("e"), std::string("E"), std::string("0"), beyond, std::string("x"),
                                     std::string("Esc"), std::string("Enter")}) {
      // With six verbs beyond is 7, which is left out here, so the test says nothing about 7 in
      // the irregular menu.
      if (other == "7" && m.verbs.size() == 6) continue;
      markScreen();
      key(other);
      // Queued behind each key, so the check runs inside the menu once that key was handled; a
      // check after run would see only the verb chosen by 1.
      script().addAction([] { EXPECT_EQ(ui::searchKey, "vorher"); });
    }
    const std::size_t shot = keepScreen();
    key("1");
    const auto end = run([&] { conjugation::verbMenu(m.group); });
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(ui::searchKey, m.verbs[0]);
    EXPECT_EQ(keptText(shot, 1, 25, 5), "MARKE");  // drawn over the old picture
  }
}

TEST_F(ConjugationMenusTest, F1InAVerbMenuShowsItsTopic) {
  writeTopicHelp();
  for (const VerbMenuCase& m : verbMenus) {
    SCOPED_TRACE(m.menuKey);
    key("F1");
    // The first picture shows the help page, Enter closes it, and the second shows the menu drawn
    // again.
    const std::size_t help = keepScreen();
    key("Enter");
    const std::size_t after = keepScreen();
    key("1");
    run([&] { conjugation::verbMenu(m.group); });
    EXPECT_EQ(helpTopicShown(help), m.helpTopic);
    EXPECT_EQ(keptText(after, 26, 1, 30), "Bitte wählen Sie das Verb aus,");
    // Row 24 lies below even the longest verb menu, whose prompt is on row 16. Its background is
    // still 0 after the help, so the menu draws its texts without filling the rest of the screen.
    EXPECT_EQ(backgroundOf(keptAttr(after, 1, 24)), 0);
  }
}

// The whole menu: key labels at column 23, the item texts from column 28
// (item 4 on two rows), the prompt on row 25, and nothing else.
TEST_F(ConjugationMenusTest, TheConjugationMenuShowsItsItems) {
  const std::size_t shot = keepScreen();
  key("e");
  const auto end = run(conjugation::conjugationMenu);
  EXPECT_FALSE(end.inputExhausted);
  expectScreen(keptScreen(shot), R"(
                              Konjugations-Auswahl

                       (1)  a-Konjugation

                       (2)  e-Konjugation

                       (3)  i-Konjugation (langvokalisch)

                       (4)  i-Konjugation (kurzvokalisch)
                            (auch gemischte Konjugation)

                       (5)  konsontische Konjugation

                       (6)  eigene Verben üben

                       (7)  eigene Verben eingeben

                       (8)  Verben mit besonderer Konjug.

                       (9)  Stammformen üben

                       (0)  Stammformen anzeigen

                       (e)  Konjugieren beenden
                          Bitte wählen! (Hilfe mit F1)
)",
               R"(
..............................tttttttttttttttttttt.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
...........................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
......................kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
..........................pppppppppppppppppppppppppppp.
)",
               roleLegend());
  // Looks at the first snapshot of the run: the cursor has to be hidden while the menu waits for a
  // key.
  EXPECT_FALSE(snapshot(0).cursorShape.visible());
}

TEST_F(ConjugationMenusTest, EAndLowerCaseELeaveOtherKeysRedraw) {
  for (const char* exitKey : {"e", "E"}) {
    SCOPED_TRACE(exitKey);
    restart();
    // None of these is an item of the menu; in particular Esc does not leave it, and F2 is not
    // taken for the help key F1.
    for (const char* other : {"x", "Esc", "Enter", "F2"}) {
      markScreen();
      key(other);
    }
    const std::size_t shot = keepScreen();
    key(exitKey);
    const auto end = run(conjugation::conjugationMenu);
    EXPECT_FALSE(end.inputExhausted);
    // An earlier return on one of the other keys would leave the rest of the script unread.
    EXPECT_EQ(script().pendingScriptItems(), 0u);
    // The mark is still in row 25 after the menu was drawn, so the menu is written over the old
    // picture and does not clear it.
    EXPECT_EQ(keptText(shot, 1, 25, 5), "MARKE");
  }
}

TEST_F(ConjugationMenusTest, StemFormItemsOpenTheirScreensAndComeBackToTheMenu) {
  std::string stemForms;
  // One record of six lines: four stem forms, the German meaning and an empty line. Each text is
  // scrambled by itself and the line end is added afterwards, so CR LF stays readable as such.
  for (const char* lineText : {"amare", "amo", "amavi", "amatum", "lieben", ""}) {
    stemForms += testing_support::scrambled(lineText) + "\r\n";
  }
  writeFile("stammfor.men", stemForms);
  key("9");
  const std::size_t quiz = keepScreen();
  // This line ends the quiz; afterQuiz then has to show the menu again.
  line("dada");
  const std::size_t afterQuiz = keepScreen();
  key("0");
  // The beginning of a verb is enough: amar finds amare, which stands at column 11 of row 7. Enter
  // then leaves the lookup.
  line("amar");
  const std::size_t lookup = keepScreen();
  key("Enter");
  const std::size_t afterLookup = keepScreen();
  key("e");
  const auto end = run(conjugation::conjugationMenu);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptText(quiz, 32, 1, 19), "Stammformen abhören");
  EXPECT_EQ(keptText(lookup, 1, 1, 33), "Stammformen eines Verbes anzeigen");
  EXPECT_EQ(keptText(lookup, 11, 7, 5), "amare");
  // Row 8 lies between items 3 and 4 and is blank in the menu, so text left there by the quiz or
  // the lookup would show.
  for (std::size_t shot : {afterQuiz, afterLookup}) {
    EXPECT_EQ(keptText(shot, 31, 1, 20), "Konjugations-Auswahl");
    EXPECT_EQ(keptRow(shot, 8), "");  // nothing of the screens left between the items
  }
}

TEST_F(ConjugationMenusTest, F1ShowsTheMenuTopicAndTheMenuComesBackOverBlack) {
  writeTopicHelp();
  key("F1");
  const std::size_t help = keepScreen();
  key("Enter");
  const std::size_t after = keepScreen();
  key("e");
  run(conjugation::conjugationMenu);
  EXPECT_EQ(helpTopicShown(help), "konju1.hlp");
  // The texts are those of the first showing. Only the attribute map differs, with = in place of
  // the dots for cells the menu does not write: after the help these are black, and the menu does
  // not repaint them.
  expectScreen(keptScreen(after), R"(
                              Konjugations-Auswahl

                       (1)  a-Konjugation

                       (2)  e-Konjugation

                       (3)  i-Konjugation (langvokalisch)

                       (4)  i-Konjugation (kurzvokalisch)
                            (auch gemischte Konjugation)

                       (5)  konsontische Konjugation

                       (6)  eigene Verben üben

                       (7)  eigene Verben eingeben

                       (8)  Verben mit besonderer Konjug.

                       (9)  Stammformen üben

                       (0)  Stammformen anzeigen

                       (e)  Konjugieren beenden
                          Bitte wählen! (Hilfe mit F1)
)",
               R"(
==============================tttttttttttttttttttt=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
===========================wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
=
======================kkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww=
==========================pppppppppppppppppppppppppppp=
)",
               roleLegend());
}

// Every class item leads through its verb menu to the exercise of the
// chosen verb and back to a cleared conjugation menu.
TEST_F(ConjugationMenusTest, EveryClassItemLeadsToTheExerciseOfItsVerb) {
  for (const VerbMenuCase& m : verbMenus) {
    SCOPED_TRACE(m.menuKey);
    // Each group needs fresh counters, or conjWrong would add up over the runs to 36, 54 and so on
    // instead of 18.
    restart();
    key(m.menuKey);
    key(std::to_string(m.verbs.size()));  // the last verb of the menu
    chooseAndConfirm('1', '1', '1');
    const std::size_t exercise = keepScreen();
    // Six persons with three attempts each take exactly 18 wrong answers; with fewer the exercise
    // would still be asking, with more the rest would reach the menu.
    for (int attempt = 0; attempt < 18; ++attempt) line("?");
    markScreen();
    const std::size_t back = keepScreen();
    key("e");
    const auto end = run(conjugation::conjugationMenu);
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(keptText(exercise, 31, 1, 18), "Konjugationen üben");
    const std::string verb = m.verbs.back();
    // The cell after the verb must be blank, so a longer word that merely starts the same would
    // fail.
    EXPECT_EQ(keptText(exercise, 18, 3, static_cast<int>(verb.size()) + 1), verb + " ");
    EXPECT_EQ(keptText(exercise, 18, 5, 8), "Präsens ");
    EXPECT_EQ(stats::practiceStats.conjWrong, 18);
    EXPECT_EQ(keptText(back, 31, 1, 20), "Konjugations-Auswahl");
    // Row 23 held the label of the sixth person (13 + 5 * 2) and is blank in the menu, between
    // items 0 and e.
    EXPECT_EQ(keptText(back, 1, 23, 18), std::string(18, ' '));  // the exercise was cleared away
  }
}

}  // namespace
