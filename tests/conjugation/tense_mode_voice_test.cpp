#include "conjugation/tense_mode_voice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "conjugation/conjugation_fixture.h"
#include "conjugation/verb_choice.h"
#include "platform/console.h"
#include "ui/search_key.h"

namespace {

using namespace conjugation_testing;
using conjugation::modeChoice;
using conjugation::tenseChoice;
using conjugation::voiceChoice;
using testing_support::expectScreen;
using testing_support::roleLegend;

struct SelectionLayout {
  const char* name;
  void (*choose)();
  char* choice;
  int titleColumn;
  const char* title;
  int questionColumn;
  const char* question;
  int itemColumn;
  std::vector<const char*> items;
  int promptRow;
  const char* helpTopic;
};

const std::vector<SelectionLayout>& layouts() {
  static const std::vector<SelectionLayout> all = {
      {"tense",
       conjugation::chooseTense,
       &tenseChoice,
       34,
       "Tempus-Auswahl",
       16,
       "In welchem Tempus wollen Sie das Konjugieren üben?",
       29,
       {" Präsens           ", " Imperfekt         ", " Perfekt           ", " Plusquamperfekt   ",
        " Futur 1           ", " Futur 2           "},
       17,
       "konju3.hlp"},
      {"mode",
       conjugation::chooseMode,
       &modeChoice,
       34,
       "Modus-Auswahl",
       23,
       "In welchem Modus soll geübt werden?",
       31,
       {" Indikativ     ", " Konjunktiv    "},
       9,
       "konju4.hlp"},
      {"voice",
       conjugation::chooseVoice,
       &voiceChoice,
       34,
       "Genus-Auswahl",
       23,
       "In welchem Genus soll geübt werden?",
       34,
       {" Aktiv   ", " Passiv  "},
       9,
       "konju5.hlp"},
  };
  return all;
}

class TenseModeVoiceTest : public ConjugationTest {
 protected:
  void SetUp() override {
    ConjugationTest::SetUp();
    ui::searchKey = "laudare";
    tenseChoice = modeChoice = voiceChoice = '1';
  }
  // Leaves a mark while the program waits, to see whether the next drawing
  // clears the screen.
  void markScreen() {
    script().addAction([] {
      platform::gotoXY(1, 24);
      platform::write("MARKE");
    });
  }
};

// Each screen whole: title and question, the items at their column every
// second row from row 5, the prompt, and nothing else.
TEST_F(TenseModeVoiceTest, TheThreeScreensShowTitleQuestionItemsAndPrompt) {
  struct Screen {
    const char* name;
    const char* text;
    const char* attributes;
  };
  const Screen screens[] = {
      {"tense", R"(
                                 Tempus-Auswahl

               In welchem Tempus wollen Sie das Konjugieren üben?

                             (1)  Präsens

                             (2)  Imperfekt

                             (3)  Perfekt

                             (4)  Plusquamperfekt

                             (5)  Futur 1

                             (6)  Futur 2

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.................................tttttttttttttt.
.
...............tttttttttttttttttttttttttttttttttttttttttttttttttt.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
      {"mode", R"(
                                 Modus-Auswahl

                      In welchem Modus soll geübt werden?

                               (1)  Indikativ

                               (2)  Konjunktiv

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.................................ttttttttttttt.
.
......................ttttttttttttttttttttttttttttttttttt.
.
..............................kkkkkwwwwwwwwwwwwwww.
.
..............................kkkkkwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
      {"voice", R"(
                                 Genus-Auswahl

                      In welchem Genus soll geübt werden?

                                  (1)  Aktiv

                                  (2)  Passiv

                          Bitte wählen! (Hilfe mit F1)
)",
       R"(
.................................ttttttttttttt.
.
......................ttttttttttttttttttttttttttttttttttt.
.
.................................kkkkkwwwwwwwww.
.
.................................kkkkkwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
)"},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    const SelectionLayout& s = *std::find_if(layouts().begin(), layouts().end(), [&](const SelectionLayout& l) {
      return std::string(l.name) == screen.name;
    });
    restart();
    const std::size_t shot = keepScreen();
    key("1");
    const auto end = run(s.choose);
    ASSERT_FALSE(end.inputExhausted);
    expectScreen(keptScreen(shot), screen.text, screen.attributes, roleLegend());
    EXPECT_FALSE(snapshot(0).cursorShape.visible());
    EXPECT_EQ(*s.choice, '1');
  }
}

// The refusal below the screen it refuses, as a whole screen.
TEST_F(TenseModeVoiceTest, TheRefusalMessagesStandBelowTheirScreens) {
  ui::searchKey = "posse";
  key("3");
  const std::size_t tense = keepScreen();
  key("1");
  run(conjugation::chooseTense);
  expectScreen(keptScreen(tense), R"(
                                 Tempus-Auswahl

               In welchem Tempus wollen Sie das Konjugieren üben?

                             (1)  Präsens

                             (2)  Imperfekt

                             (3)  Perfekt

                             (4)  Plusquamperfekt

                             (5)  Futur 1

                             (6)  Futur 2

                          Bitte wählen! (Hilfe mit F1)

                           Diese Zeit gibt es nicht !

                             Bitte nochmals wählen!
)",
               R"(
.................................tttttttttttttt.
.
...............tttttttttttttttttttttttttttttttttttttttttttttttttt.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
............................kkkkkwwwwwwwwwwwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
.
...........................tttttttttttttttttttttttttt.
.
.............................tttttttttttttttttttttt.
)",
               roleLegend());
  restart();
  ui::searchKey = "esse";
  key("2");
  const std::size_t voice = keepScreen();
  key("1");
  run(conjugation::chooseVoice);
  expectScreen(keptScreen(voice), R"(
                                 Genus-Auswahl

                      In welchem Genus soll geübt werden?

                                  (1)  Aktiv

                                  (2)  Passiv

                          Bitte wählen! (Hilfe mit F1)

                           Diese Zeit gibt es nicht !

                             Bitte nochmals wählen!
)",
               R"(
.................................ttttttttttttt.
.
......................ttttttttttttttttttttttttttttttttttt.
.
.................................kkkkkwwwwwwwww.
.
.................................kkkkkwwwwwwwww.
.
..........................pppppppppppppppppppppppppppp.
.
...........................tttttttttttttttttttttttttt.
.
.............................tttttttttttttttttttttt.
)",
               roleLegend());
}

TEST_F(TenseModeVoiceTest, OtherKeysRedrawOverTheOldPictureAndNothingLeavesWithoutADigit) {
  for (const SelectionLayout& s : layouts()) {
    SCOPED_TRACE(s.name);
    restart();
    std::vector<char> seen;
    const char* const others[] = {"e", "E", "x", "Esc", "0", s.items.size() == 2 ? "3" : "7", "Enter"};
    for (const char* other : others) {
      markScreen();
      key(other);
      script().addAction([&seen, &s] { seen.push_back(*s.choice); });
    }
    const std::size_t shot = keepScreen();
    key("2");
    const auto end = run(s.choose);
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(*s.choice, '2');
    EXPECT_EQ(keptText(shot, 1, 24, 5), "MARKE");
    // A key that chooses nothing leaves the choice as it was; the digit
    // chosen becomes it.
    EXPECT_EQ(seen, std::vector<char>(std::size(others), '1'));
  }
}

struct WholeScreen {
  const char* text;
  const char* attributes;
};

TEST_F(TenseModeVoiceTest, F1ShowsTheTopicAndDrawsTheScreenAgainOverBlack) {
  // Each screen drawn again on the black screen the help leaves.
  const std::map<std::string, WholeScreen> overBlack = {
      {"tense",
       {R"(
                                 Tempus-Auswahl

               In welchem Tempus wollen Sie das Konjugieren üben?

                             (1)  Präsens

                             (2)  Imperfekt

                             (3)  Perfekt

                             (4)  Plusquamperfekt

                             (5)  Futur 1

                             (6)  Futur 2

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
=================================tttttttttttttt=
=
===============tttttttttttttttttttttttttttttttttttttttttttttttttt=
=
============================kkkkkwwwwwwwwwwwwwwwwwww=
=
============================kkkkkwwwwwwwwwwwwwwwwwww=
=
============================kkkkkwwwwwwwwwwwwwwwwwww=
=
============================kkkkkwwwwwwwwwwwwwwwwwww=
=
============================kkkkkwwwwwwwwwwwwwwwwwww=
=
============================kkkkkwwwwwwwwwwwwwwwwwww=
=
==========================pppppppppppppppppppppppppppp=
)"}},
      {"mode",
       {R"(
                                 Modus-Auswahl

                      In welchem Modus soll geübt werden?

                               (1)  Indikativ

                               (2)  Konjunktiv

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
=================================ttttttttttttt=
=
======================ttttttttttttttttttttttttttttttttttt=
=
==============================kkkkkwwwwwwwwwwwwwww=
=
==============================kkkkkwwwwwwwwwwwwwww=
=
==========================pppppppppppppppppppppppppppp=
)"}},
      {"voice",
       {R"(
                                 Genus-Auswahl

                      In welchem Genus soll geübt werden?

                                  (1)  Aktiv

                                  (2)  Passiv

                          Bitte wählen! (Hilfe mit F1)
)",
        R"(
=================================ttttttttttttt=
=
======================ttttttttttttttttttttttttttttttttttt=
=
=================================kkkkkwwwwwwwww=
=
=================================kkkkkwwwwwwwww=
=
==========================pppppppppppppppppppppppppppp=
)"}},
  };
  writeTopicHelp();
  for (const SelectionLayout& s : layouts()) {
    SCOPED_TRACE(s.name);
    key("F1");
    const std::size_t help = keepScreen();
    key("Enter");
    const std::size_t after = keepScreen();
    key("1");
    const auto end = run(s.choose);
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(helpTopicShown(help), s.helpTopic);
    const WholeScreen& screen = overBlack.at(s.name);
    expectScreen(keptScreen(after), screen.text, screen.attributes, roleLegend());
  }
}

struct RefusalCase {
  const char* verb;
  const char* screen;
  char presetTense;
  const char* refused;
  const char* accepted;
  int firstRow;
};

TEST_F(TenseModeVoiceTest, RefusedChoicesShowTheMessageAndTheScreenStartsAgain) {
  const RefusalCase cases[] = {
      {"posse", "tense", '1', "3", "1", 19},   {"posse", "tense", '1', "4", "2", 19},
      {"posse", "tense", '1', "6", "5", 19},   {"velle", "tense", '1', "3", "5", 19},
      {"nolle", "tense", '1', "4", "1", 19},   {"malle", "tense", '1', "6", "2", 19},
      {"laudare", "mode", '5', "2", "1", 11},  {"laudare", "mode", '6', "2", "1", 11},
      {"esse", "voice", '1', "2", "1", 11},    {"posse", "voice", '1', "2", "1", 11},
      {"ire", "voice", '1', "2", "1", 11},     {"velle", "voice", '1', "2", "1", 11},
      {"nolle", "voice", '1', "2", "1", 11},   {"malle", "voice", '1', "2", "1", 11},
      {"venire", "voice", '1', "2", "1", 11},  {"venire", "voice", '3', "2", "1", 11},
      {"venire", "voice", '5', "2", "1", 11},  {"metuere", "voice", '3', "2", "1", 11},
      {"metuere", "voice", '4', "2", "1", 11}, {"metuere", "voice", '6', "2", "1", 11},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.screen + " " + c.refused);
    restart();
    ui::searchKey = c.verb;
    tenseChoice = c.presetTense;
    const SelectionLayout& s = *std::find_if(layouts().begin(), layouts().end(),
                                             [&](const SelectionLayout& l) { return std::string(l.name) == c.screen; });
    key(c.refused);
    const std::size_t refusal = keepScreen();
    markScreen();
    key("F1");  // any key, an extended one too, goes on without the help
    const std::size_t again = keepScreen();
    key(c.accepted);
    const auto end = run(s.choose);
    ASSERT_FALSE(end.inputExhausted);
    EXPECT_EQ(keptRow(refusal, c.firstRow), std::string(27, ' ') + "Diese Zeit gibt es nicht !");
    EXPECT_EQ(keptAttr(refusal, 28, c.firstRow), yellowOnTitle);
    EXPECT_EQ(keptRow(refusal, c.firstRow + 2), std::string(29, ' ') + "Bitte nochmals wählen!");
    EXPECT_EQ(keptAttr(refusal, 30, c.firstRow + 2), yellowOnTitle);
    EXPECT_EQ(keptText(refusal, s.titleColumn, 1, 5), std::string(s.title).substr(0, 5));
    // Cleared and drawn anew, not the help.
    EXPECT_EQ(keptText(again, 1, 24, 5), "     ");
    EXPECT_EQ(keptRow(again, c.firstRow), "");
    EXPECT_EQ(keptText(again, s.titleColumn, 1, 5), std::string(s.title).substr(0, 5));
    EXPECT_EQ(*s.choice, c.accepted[0]);
    EXPECT_EQ(tenseChoice, s.choice == &tenseChoice ? c.accepted[0] : c.presetTense);
  }
}

TEST_F(TenseModeVoiceTest, ChoicesThatAreNotRefusedAreTakenAtOnce) {
  const RefusalCase cases[] = {
      {"posse", "tense", '1', "1", "", 0},   {"posse", "tense", '1', "2", "", 0},
      {"posse", "tense", '1', "5", "", 0},   {"Posse", "tense", '1', "3", "", 0},
      {"POSSE", "tense", '1', "6", "", 0},   {"laudare", "tense", '1', "6", "", 0},
      {"esse", "tense", '1', "4", "", 0},    {"ire", "tense", '1', "6", "", 0},
      {"laudare", "mode", '4', "2", "", 0},  {"posse", "mode", '2', "2", "", 0},
      {"laudare", "mode", '5', "1", "", 0},  {"laudare", "voice", '1', "2", "", 0},
      {"Esse", "voice", '1', "2", "", 0},    {"capere", "voice", '6', "2", "", 0},
      {"venire", "voice", '3', "1", "", 0},  {"Venire", "voice", '1', "2", "", 0},
      {"metuere", "voice", '1', "2", "", 0}, {"metuere", "voice", '2', "2", "", 0},
      {"metuere", "voice", '5', "2", "", 0}, {"metuere", "voice", '3', "1", "", 0},
      {"mittere", "voice", '3', "2", "", 0},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.screen + " " + c.refused);
    restart();
    ui::searchKey = c.verb;
    tenseChoice = c.presetTense;
    const SelectionLayout& s = *std::find_if(layouts().begin(), layouts().end(),
                                             [&](const SelectionLayout& l) { return std::string(l.name) == c.screen; });
    key(c.refused);
    const auto end = run(s.choose);
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(*s.choice, c.refused[0]);
    EXPECT_EQ(script().snapshots().size(), 1u);
  }
}

TEST_F(TenseModeVoiceTest, TheSummaryShowsModeTenseAndVoice) {
  tenseChoice = '4';
  modeChoice = '2';
  voiceChoice = '2';
  const std::size_t shot = keepScreen();
  key("J");
  const auto end = run(conjugation::confirmChoice);
  EXPECT_FALSE(end.inputExhausted);
  expectScreen(keptScreen(shot), R"(
Sie haben folgendes gewählt:

Modus:   Konjunktiv

Tempus:  Plusquamperfekt

Genus:   Passiv

Stimmt das alles so (J/N) ? (Hilfe mit F1)
)",
               R"(
tttttttttttttttttttttttttttt:
:
wwwwwwww:kkkkkkkkkk:
:
wwwwwwww:kkkkkkkkkkkkkkk:
:
wwwwwwww:kkkkkk:
:
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk:
)",
               roleLegend());
}

TEST_F(TenseModeVoiceTest, OnTheSummaryOnlyJAndNAnswerAndF1ShowsItsHelp) {
  writeTopicHelp();
  for (const char* other : {"x", "e", "Esc", "1", "Enter"}) key(other);
  key("F1");
  const std::size_t help = keepScreen();
  key("Enter");
  const std::size_t after = keepScreen();
  key("j");
  const auto end = run(conjugation::confirmChoice);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(helpTopicShown(help), "konju6.hlp");
  EXPECT_EQ(keptRow(after, 1), "Sie haben folgendes gewählt:");
  EXPECT_EQ(backgroundOf(keptAttr(after, 1, 12)), 0);
  EXPECT_EQ(script().pendingScriptItems(), 0u);
}

TEST_F(TenseModeVoiceTest, NRunsTheThreeScreensAgainAndThenTheSummary) {
  key("n");
  const std::size_t tenseScreen = keepScreen();
  chooseAndConfirm('2', '2', '2');
  const auto end = run(conjugation::confirmChoice);
  // J was given to the summary shown again.
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptText(tenseScreen, 34, 1, 14), "Tempus-Auswahl");
  EXPECT_EQ(script().pendingScriptItems(), 0u);
  EXPECT_EQ(trimmedRow(1), "Sie haben folgendes gewählt:");
  EXPECT_EQ(tenseChoice, '2');
  EXPECT_EQ(modeChoice, '2');
  EXPECT_EQ(voiceChoice, '2');
  EXPECT_EQ(trimmedRow(3), "Modus:   Konjunktiv");
  EXPECT_EQ(trimmedRow(5), "Tempus:  Imperfekt");
  EXPECT_EQ(trimmedRow(7), "Genus:   Passiv");
}

}  // namespace
