/*
 * Drives the entry, storing and practising of a pupil's own verbs against a real verben.lat in a
 * working directory. A test first queues keys and marks for kept screens, then runs addOwnVerb,
 * chooseOwnVerb or the conjugation menu, which uses up that queue, and afterwards checks the file,
 * the kept screens and the counters. The fixture remembers the file as it stood before the test,
 * so that added lines can be told from delivered ones. Later tests refuse or interrupt the store
 * and check that the old file and the entered forms survive.
 */
#include "conjugation/own_verbs.h"

#include <gtest/gtest.h>

#include "conjugation/conjugation_fixture.h"
#include "conjugation/conjugation_menu.h"
#include "conjugation/verb_choice.h"
#include "platform/files.h"
#include "stats/practice_stats.h"
#include "support/fake_services.h"
#include "support/store_faults.h"
#include "ui/search_key.h"

namespace {

using namespace conjugation_testing;
using testing_support::cp;
using testing_support::expectScreen;
using testing_support::roleLegend;

// Forms stand in the order in which they are asked and stored: first to third person singular,
// then first to third person plural. The two verbs share no form, so right answers also prove
// which record was practised.
const std::vector<std::string> amoForms = {"amo", "amas", "amat", "amamus", "amatis", "amant"};
const std::vector<std::string> ornoForms = {"orno", "ornas", "ornat", "ornamus", "ornatis", "ornant"};

// The helpers that take keys merely queue them. Nothing reaches the program until a run starts, so
// the order of the calls in a test is the order of the pupil's keys.
class OwnVerbsTest : public ConjugationTest {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, because the next lines read the verben.lat of the test's
    // own directory.
    ConjugationTest::SetUp();
    original_ = readFile("verben.lat");
    deliveredLines_ = fileLines("verben.lat").size();
  }
  // The keys of one addOwnVerb: infinitive, choice, six forms, J.
  void ownVerb(const std::string& infinitive, const std::vector<std::string>& forms, char tense = '1', char mode = '1',
               char voice = '1') {
    line(infinitive);
    // The choice is queued between the infinitive and the forms because the program asks for it
    // there. The digits are menu keys: '1', '1', '1' gives Präsens, Indikativ, Aktiv.
    chooseAndConfirm(tense, mode, voice);
    for (const std::string& form : forms) line(form);
    key("J");
  }
  platform::ProgramEnd addOwnVerb() { return run(conjugation::addOwnVerb); }
  // The lines added to verben.lat, as UTF-8.
  std::vector<std::string> addedLines() const {
    // Skips as many lines as the file had at SetUp, so the file must still begin with at least
    // that many. A test that writes a verben.lat of its own has to read fileLines itself.
    const std::vector<std::string> all = fileLines("verben.lat");
    return {all.begin() + static_cast<std::ptrdiff_t>(deliveredLines_), all.end()};
  }
  // From the conjugation menu: item 6 with a typed key, Präsens Indikativ
  // Aktiv, answers, and e.
  void practiseOwn(const std::string& typedKey, const std::vector<std::string>& answers) {
    // Queues nothing after the last answer, so a caller can keep the menu screen that follows
    // before it sends the key that leaves the menu.
    key("6");
    line(typedKey);
    chooseAndConfirm('1', '1', '1');
    for (const std::string& answer : answers) line(answer);
  }
  std::string original_;
  std::size_t deliveredLines_ = 0;
};

// A record is ten lines: infinitive, tense, mode, voice and six forms. The old bytes must remain
// as an unchanged prefix, and the new ones are compared raw, line ends included.
TEST_F(OwnVerbsTest, AmareInPraesensIndikativAktivAddsExactlyTenLines) {
  ui::searchKey = "laudare";
  ownVerb("amare", amoForms);
  const auto end = addOwnVerb();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(end.exitCode, 0);
  const std::string now = readFile("verben.lat");
  ASSERT_EQ(now.substr(0, original_.size()), original_);
  // \x84 is the ä of the DOS code page. The escape ends there because the s after it is no
  // hexadecimal digit; before a letter from a to f the literal would have to be split.
  EXPECT_EQ(now.substr(original_.size()),
            "amare\r\nPr\x84sens\r\nIndikativ\r\nAktiv\r\namo\r\namas\r\namat\r\n"
            "amamus\r\namatis\r\namant\r\n");
  EXPECT_TRUE(temporaryFiles().empty());
  EXPECT_EQ(ui::searchKey, "laudare");  // the verb practised last stays
}

// Keys 3, 2, 2 must turn into the words Perfekt, Konjunktiv, Passiv, in the order tense, mode,
// voice. The forms begin at index 4, so added[8] is the fifth of them, and its blank shows that a
// form may be two words.
TEST_F(OwnVerbsTest, TheStoredTenseModeAndVoiceAreTheNamesOfTheChoice) {
  ownVerb("amare", {"amatus sim", "amatus sis", "amatus sit", "amati simus", "amati sitis", "amati sint"}, '3', '2',
          '2');
  addOwnVerb();
  const std::vector<std::string> added = addedLines();
  ASSERT_EQ(added.size(), 10u);
  EXPECT_EQ(added[0], "amare");
  EXPECT_EQ(added[1], "Perfekt");
  EXPECT_EQ(added[2], "Konjunktiv");
  EXPECT_EQ(added[3], "Passiv");
  EXPECT_EQ(added[8], "amati sitis");
}

// Key 7 of the menu stores the verb and key 6 practises it in the same run, so the practice must
// read the file as it stands after the store. Six right answers show that the stored forms came
// back unchanged.
TEST_F(OwnVerbsTest, TheStoredVerbIsPractisedThroughItemSix) {
  key("7");
  ownVerb("amare", amoForms);
  practiseOwn("amare", amoForms);
  const std::size_t back = keepScreen();
  key("e");
  const auto end = run(conjugation::conjugationMenu);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(stats::practiceStats.conjRight, 6);
  EXPECT_EQ(stats::practiceStats.conjWrong, 0);
  EXPECT_EQ(keptText(back, 31, 1, 20), "Konjugations-Auswahl");
}

// A key that matches no record leads to the last record of the file. That is why ornare is stored
// second: "Amare", "amare " and "amar" all end up there, which shows that case, a trailing blank
// and a missing letter each prevent a match.
TEST_F(OwnVerbsTest, TheKeyMustBeTypedExactlyAsStored) {
  key("7");
  ownVerb("amare", amoForms);
  key("7");
  ownVerb("ornare", ornoForms);  // now the last record of the file
  struct Case {
    const char* typed;
    const char* practised;
    const std::vector<std::string>* forms;
  } cases[] = {{"amare", "amare", &amoForms},
               {"Amare", "ornare", &ornoForms},
               {"amare ", "ornare", &ornoForms},
               {"amar", "ornare", &ornoForms}};
  std::vector<std::size_t> shots;
  for (const Case& c : cases) {
    key("6");
    line(c.typed);
    chooseAndConfirm('1', '1', '1');
    shots.push_back(keepScreen());
    for (const std::string& answer : *c.forms) line(answer);
  }
  key("e");
  const auto end = run(conjugation::conjugationMenu);
  EXPECT_FALSE(end.inputExhausted);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].typed);
    const std::string practised = cases[i].practised;
    // The verb begins at column 18, after the 17 characters of "Gewähltes Verb:  ". Padding to
    // seven characters, as in "amare" plus two blanks, makes the comparison fail if a longer name
    // stands there.
    EXPECT_EQ(keptText(shots[i], 18, 3, 7), practised + std::string(7 - practised.size(), ' '));
  }
  // Four rounds of six forms. A round that practised the other verb would have lost its points
  // here.
  EXPECT_EQ(stats::practiceStats.conjRight, 24);
}

// The typed key goes into ui::searchKey untouched, with its leading blank, its capital and the
// blank inside. The first screen is kept before the typing; the second is what stands there when
// the function has returned.
TEST_F(OwnVerbsTest, TheOwnVerbChoiceScreenAndTheTypedKeyAsItIs) {
  const std::size_t shot = keepScreen();
  line(" Amare x");
  const auto end = run(conjugation::chooseOwnVerb);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(ui::searchKey, " Amare x");
  expectScreen(keptScreen(shot), R"(
eigene-Verben-Auswahl

Bitte geben Sie das Verb an,
das Sie in einer ".vrb"-Datei
gespeichert haben.(Die Endung
.vrb wird automatisch hinzuge-
fügt.Geben Sie - wie bei dem
Dateinamen - nur die ersten 5
Buchstaben des Verbs an oder
eine Abkürzung,die Verwechslungen
vermeidet:
)",
               R"(
ttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwww.
)",
               roleLegend());
  // In the last row ten w cover "vermeidet:" and eight k cover the typed text, the first k being
  // its leading blank.
  expectScreen(currentScreen(), R"(
eigene-Verben-Auswahl

Bitte geben Sie das Verb an,
das Sie in einer ".vrb"-Datei
gespeichert haben.(Die Endung
.vrb wird automatisch hinzuge-
fügt.Geben Sie - wie bei dem
Dateinamen - nur die ersten 5
Buchstaben des Verbs an oder
eine Abkürzung,die Verwechslungen
vermeidet: Amare x
)",
               R"(
ttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwkkkkkkkk.
)",
               roleLegend());
}

// Three screens are kept at three waits: for the infinitive, for the first form and for the answer
// to the final question. The comparisons come after the run because the pictures do not exist
// before it.
TEST_F(OwnVerbsTest, TheEntryScreens) {
  const std::size_t first = keepScreen();
  line("amare");
  chooseAndConfirm('1', '1', '1');
  const std::size_t entry = keepScreen();
  for (const std::string& form : amoForms) line(form);
  const std::size_t question = keepScreen();
  key("J");
  addOwnVerb();
  expectScreen(keptScreen(first), R"(
Eingabe eigener Verben

Infinitiv Präsens Aktiv des Verbs:
)",
               R"(
tttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
)",
               roleLegend());
  expectScreen(keptScreen(entry), R"(
Bitte Formen des eigenen Verbs eingeben:

1.Person Singular:
)",
               R"(
tttttttttttttttttttttttttttttttttttttttt:
:
wwwwwwwwwwwwwwwwwww:
)",
               roleLegend());
  expectScreen(keptScreen(question), R"(
Bitte Formen des eigenen Verbs eingeben:

1.Person Singular:  amo

2.Person Singular:  amas

3.Person Singular:  amat

1.Person Plural:    amamus

2.Person Plural:    amatis

3.Person Plural:    amant

Stimmt das alles so ? (J/N)
)",
               R"(
tttttttttttttttttttttttttttttttttttttttt:
:
wwwwwwwwwwwwwwwwwww:kkk:
:
wwwwwwwwwwwwwwwwwww:kkkk:
:
wwwwwwwwwwwwwwwwwww:kkkk:
:
wwwwwwwwwwwwwwwwwww:kkkkkk:
:
wwwwwwwwwwwwwwwwwww:kkkkkk:
:
wwwwwwwwwwwwwwwwwww:kkkkk:
:
kkkkkkkkkkkkkkkkkkkkkkkkkkk:
)",
               roleLegend());
  // The end leaves a screen cleared in the background role.
  EXPECT_EQ(trimmedRow(1), "");
  EXPECT_EQ(backgroundOf(attrAt(1, 1)), backgroundRole);
}

// Four rounds enter six wrong forms and answer the question with something other than J. The fifth
// round enters the real ones and confirms with a small j, which counts as J.
TEST_F(OwnVerbsTest, AnyKeyButJAsksAllSixFormsAgainAndNothingIsWrittenBefore) {
  line("amare");
  chooseAndConfirm('1', '1', '1');
  std::vector<bool> unchanged;
  for (const char* notYes : {"N", "x", "Enter", "F1"}) {
    for (int i = 0; i < 6; ++i) line("falsch");
    key(notYes);
    // The lambda runs during addOwnVerb, when the script comes to it after the refusing key. It
    // looks at the file at that moment, since a write that was undone later would not show at the
    // end.
    script().addAction(
        [this, &unchanged] { unchanged.push_back(readFile("verben.lat") == original_ && temporaryFiles().empty()); });
  }
  for (const std::string& form : amoForms) line(form);
  key("j");
  const auto end = addOwnVerb();
  EXPECT_FALSE(end.inputExhausted);
  // One entry for each of the four refusing keys; a shorter vector would mean that a round was not
  // reached.
  EXPECT_EQ(unchanged, std::vector<bool>(4, true));
  // The last six forms are stored; the scan code of F1 did not become a
  // character of a form.
  const std::vector<std::string> added = addedLines();
  ASSERT_EQ(added.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(added.begin() + 4, added.end()), amoForms);
}

// Return pressed twice after the sixth form: the second one is typed ahead
// of the question and must not throw the six forms away.
TEST_F(OwnVerbsTest, AReturnTypedAheadOfTheQuestionDoesNotDiscardTheForms) {
  line("amare");
  chooseAndConfirm('1', '1', '1');
  // The sixth form is left out here and spelled out key by key below, so that it and both Returns
  // go into the script as one batch.
  for (std::size_t i = 0; i + 1 < amoForms.size(); ++i) line(amoForms[i]);
  std::vector<platform::KeyStroke> lastFormAndTwoReturns;
  for (char c : amoForms.back()) lastFormAndTwoReturns.push_back({static_cast<std::uint8_t>(c), 0});
  lastFormAndTwoReturns.push_back({13, 28});
  lastFormAndTwoReturns.push_back({13, 28});
  script().addKeys(lastFormAndTwoReturns);
  const std::size_t question = keepScreen();
  key("J");
  const auto end = addOwnVerb();
  EXPECT_FALSE(end.inputExhausted);
  // The kept screen shows the question still open after the second Return. The sixth form stands
  // in row 13 from column 21, and the blank behind "amant" shows that nothing was added to it.
  EXPECT_EQ(keptRow(question, 15), "Stimmt das alles so ? (J/N)");
  EXPECT_EQ(keptText(question, 21, 13, 6), "amant ");
  const std::vector<std::string> added = addedLines();
  ASSERT_EQ(added.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(added.begin() + 4, added.end()), amoForms);
}

// The restrictions go by the infinitive just typed and not by ui::searchKey, which holds the verb
// practised before. So "posse" practised before does not restrict amare, while velle is restricted
// after laudare. "Posse" and "posse " are unrestricted because the comparison is exact.
TEST_F(OwnVerbsTest, RefusalsTestTheVerbBeingEntered) {
  struct Case {
    const char* practisedBefore;
    const char* infinitive;
    bool restricted;
  } cases[] = {{"", "posse", true},
               {"laudare", "velle", true},
               {"posse", "amare", false},
               {"esse", "Posse", false},
               {"", "posse ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.practisedBefore) + " / " + c.infinitive);
    // Each round counts ten added lines, so it has to begin with the delivered file again and not
    // with the record of the round before.
    restart();
    ui::searchKey = c.practisedBefore;
    line(c.infinitive);
    key("3");  // Perfekt
    const std::size_t afterTense = keepScreen();
    // A refusal takes one key to acknowledge and then a new choice. For posse the keys 3, x, 1 end
    // in Präsens, and further down 2, x, 1 end in Aktiv; the other verbs keep Perfekt and Passiv.
    if (c.restricted) {
      key("x");
      key("1");
    }
    key("1");
    key("2");  // Passiv
    const std::size_t afterVoice = keepScreen();
    if (c.restricted) {
      key("x");
      key("1");
    }
    key("J");
    for (const std::string& form : amoForms) line(form);
    key("J");
    const auto end = addOwnVerb();
    EXPECT_FALSE(end.inputExhausted);
    // Comparing the equality with c.restricted checks both directions: the message must appear for
    // a restricted verb and must be missing for the others.
    EXPECT_EQ(keptRow(afterTense, 19) == std::string(27, ' ') + "Diese Zeit gibt es nicht !", c.restricted);
    EXPECT_EQ(keptRow(afterVoice, 11) == std::string(27, ' ') + "Diese Zeit gibt es nicht !", c.restricted);
    const std::vector<std::string> added = addedLines();
    ASSERT_EQ(added.size(), 10u);
    EXPECT_EQ(added[1], c.restricted ? "Präsens" : "Perfekt");
    EXPECT_EQ(added[3], c.restricted ? "Aktiv" : "Passiv");
    EXPECT_EQ(ui::searchKey, c.practisedBefore);
  }
}

// 400 and 300 typed characters both end as 255. The line after the long form must be "amamus", so
// the cut part may not run over into the next form.
TEST_F(OwnVerbsTest, OverlongInfinitiveAndFormsAreStoredCutTo255) {
  std::vector<std::string> forms = amoForms;
  forms[2] = std::string(300, 't');
  ownVerb(std::string(400, 'i'), forms);
  addOwnVerb();
  const std::vector<std::string> added = addedLines();
  ASSERT_EQ(added.size(), 10u);
  EXPECT_EQ(added[0], std::string(255, 'i'));
  EXPECT_EQ(added[6], std::string(255, 't'));
  EXPECT_EQ(added[7], "amamus");
}

TEST_F(OwnVerbsTest, CodePageCharactersAreStoredAsTypedAndControlKeysAreNot) {
  line("äöü");
  chooseAndConfirm('1', '1', '1');
  // Typed bytes: Ctrl+Z would end the file for every reader, Tab and Esc
  // are control keys; none of them belongs in a line of the file.
  const std::vector<platform::KeyStroke> controlled = {{'a', 0}, {26, 44}, {'b', 0}, {9, 15},
                                                       {27, 1},  {'c', 0}, {13, 28}};
  script().addKeys(controlled);
  // The empty form is stored as an empty line. Dropping it would leave nine lines, and readers
  // that count ten lines to a record would slip by one.
  for (const char* form : {"ß½", "é▒", "", " x ", "ÄÖÜ"}) line(form);
  key("J");
  addOwnVerb();
  const std::vector<std::string> added = addedLines();
  ASSERT_EQ(added.size(), 10u);
  EXPECT_EQ(added[0], "äöü");
  EXPECT_EQ(added[4], "abc");
  EXPECT_EQ(added[5], "ß½");
  EXPECT_EQ(added[6], "é▒");
  EXPECT_EQ(added[7], "");
  EXPECT_EQ(added[8], " x ");
  EXPECT_EQ(added[9], "ÄÖÜ");
  // fileLines hands out UTF-8, so the raw bytes are searched once more to show that the file
  // itself holds the code-page characters.
  const std::string bytes = readFile("verben.lat");
  EXPECT_NE(bytes.find(cp("\r\nß½\r\n")), std::string::npos);
}

// The 255-character cut applies to typed input and not to lines copied from the old file. Ten old
// and ten new lines make 20. Since the old file ends without a line end, the store has to supply
// one, otherwise "d" and "amare" would share a line.
TEST_F(OwnVerbsTest, OverlongLinesAlreadyInTheFileSurviveTheCopyWhole) {
  const std::string longLine = std::string(300, 'l');
  // deliveredLines_ still belongs to the delivered file after this, so the test counts lines from
  // the start of the file and does not use addedLines.
  original_ = verbFile({{"laudare", "Präsens", "Indikativ", "Aktiv", {"laudo", longLine, "a", "b", "c", "d"}}});
  original_.pop_back();  // and no line end after the last line
  original_.pop_back();
  writeFile("verben.lat", original_);
  ownVerb("amare", amoForms);
  addOwnVerb();
  const std::vector<std::string> lines = fileLines("verben.lat");
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[5], longLine);
  EXPECT_EQ(lines[9], "d");
  EXPECT_EQ(lines[10], "amare");
}

// A failed store leaves verben.lat as it was and keeps the infinitive, the
// choice and the six forms: the message names the cause, N gives them up, J
// stores them once the cause is gone.
TEST_F(OwnVerbsTest, AFailedStoreNamesTheCauseAndKeepsTheRecordUntilJOrN) {
  for (const testing_support::StoreFault& fault : testing_support::storeFaults(original_.size())) {
    for (const char* answer : {"N", "J"}) {
      SCOPED_TRACE(fault.name + ", " + answer);
      restart();
      // A bystander file that must come through each fault unchanged.
      writeFile("draussen.txt", "unberührt");
      ownVerb("amare", amoForms);
      fault.plant(workDir(), "verben.lat");
      const std::size_t message = keepScreen();
      // The repair is queued after the kept message and before the J, so the first store fails and
      // the second, started by J, finds the cause gone.
      if (std::string(answer) == "J") script().addAction([&] { fault.mend(workDir(), "verben.lat"); });
      key(answer);
      const auto end = addOwnVerb();
      // Needed after N, where nothing has mended the fault yet and the file is read below. After J
      // it is the second call, so mend must bear being called twice.
      fault.mend(workDir(), "verben.lat");
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(end.report, "");
      EXPECT_EQ(keptRow(message, 3), testing_support::filledIn(fault.first, "Die Datei verben.lat", "verben.lat"));
      if (!fault.second.empty()) {
        EXPECT_EQ(keptRow(message, 4), fault.second);
      }
      // Some causes take one row and some two, which moves the notice about the kept input from
      // row 4 to row 5.
      EXPECT_EQ(keptRow(message, fault.second.empty() ? 4 : 5),
                "Ihre Eingabe ist noch nicht gespeichert, aber aufbewahrt.");
      if (std::string(answer) == "J") {
        const std::vector<std::string> added = addedLines();
        ASSERT_EQ(added.size(), 10u);
        EXPECT_EQ(added[0], "amare");
        EXPECT_EQ(added[9], "amant");
      } else {
        EXPECT_EQ(readFile("verben.lat"), original_);
      }
      EXPECT_EQ(readFile("draussen.txt"), "unberührt");
      EXPECT_TRUE(temporaryFiles().empty());
    }
  }
}

// The injected fault throws out of addOwnVerb in the middle of the store. The old file must still
// be complete then, and the following store must neither trip over what was left behind nor leave
// it lying there.
TEST_F(OwnVerbsTest, AStoreInterruptedBeforeTheRenameLeavesVerbenLatComplete) {
  testing_support::injectFileFaults({"verben.lat", false, -1, false, true});
  ownVerb("amare", amoForms);
  bool crashed = false;
  try {
    addOwnVerb();
  } catch (const testing_support::SimulatedCrash&) {
    crashed = true;
  }
  // Without the crash the remaining checks would prove nothing about an interrupted store, so the
  // test stops here.
  ASSERT_TRUE(crashed);
  EXPECT_EQ(readFile("verben.lat"), original_);
  // The next run stores over the leftover copy.
  testing_support::clearFileFaults();
  ownVerb("ornare", ornoForms);
  const auto end = addOwnVerb();
  EXPECT_EQ(end.exitCode, 0);
  const std::vector<std::string> added = addedLines();
  // Ten lines and not twenty: the interrupted amare record must not turn up beside ornare.
  ASSERT_EQ(added.size(), 10u);
  EXPECT_EQ(added[0], "ornare");
  EXPECT_TRUE(temporaryFiles().empty());
}

}  // namespace
