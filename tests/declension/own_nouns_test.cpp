/*
 * Drives the entry of own nouns and the choice of one through a scripted keyboard, then checks
 * kept screens, the bytes of nomen.lat and the practice counters. A test first queues keys, screen
 * shots and actions in the order in which they are to happen; the run plays that queue, so a shot
 * shows the screen as it stands once the input before it is used up. Typed forms become a record
 * at the end of nomen.lat, and the choice finds them there again by their key. Tests with several
 * passes call restart() at the head of each pass.
 */
#include "declension/own_nouns.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "declension/declension_fixture.h"
#include "declension/noun_menus.h"
#include "platform/files.h"
#include "stats/practice_stats.h"
#include "support/fake_services.h"
#include "support/store_faults.h"
#include "ui/search_key.h"

namespace {

using namespace declension_testing;
using testing_support::expectScreen;
using testing_support::roleLegend;

// Order of the ten forms: nominative, genitive, dative, accusative and ablative in the singular,
// then the same five in the plural. rosa[8] is therefore the accusative plural, rosas. The first
// form doubles as the key by which the record is found.
const Forms rosa = {"rosa", "rosae", "rosae", "rosam", "rosa", "rosae", "rosarum", "rosis", "rosas", "rosis"};
const Forms lupus = {"lupus", "lupi", "lupo", "lupum", "lupo", "lupi", "luporum", "lupis", "lupos", "lupis"};

class OwnNounsTest : public DeclensionTest {
 protected:
  // Queues one typed line per form. The entry and the exercise ask in the same order, so the same
  // call can feed either of them.
  void type(const Forms& forms) {
    for (const std::string& form : forms) line(form);
  }
  // Plays the queue against one entry. The result tells through inputExhausted whether the entry
  // wanted more keys than the test had queued.
  platform::ProgramEnd addOwnNoun() {
    return run([] { declension::addOwnNoun(); });
  }
  // A store writes the new contents beside nomen.lat and then renames that file, so a temporary
  // file found after the run is a store that was not completed or not tidied up.
  bool tempFileExists() const { return !temporaryFiles().empty(); }
};

// The ten labels below each other, the typing right after each label from
// column 23 and the question on row 25, with nothing scrolled.
TEST_F(OwnNounsTest, EntryScreenAsksTheTenFormsBelowEachOtherAndThenTheQuestion) {
  // Taken before the first form is typed: a single label is on the screen, since the next one
  // appears only after the form above it has been entered.
  const std::size_t first = keepScreen();
  type(lupus);
  const std::size_t question = keepScreen();
  key("J");
  addOwnNoun();
  expectScreen(keptScreen(first), R"(
Eigene Nomen eingeben

Bitte eigene Formen eingeben:

Nominativ Singular:
)",
               R"(
ttttttttttttttttttttt.
.
kkkkkkkkkkkkkkkkkkkkkkkkkkkkk.
.
wwwwwwwwwwwwwwwwwwwwww.
)",
               roleLegend());
  // The labels carry the role w over their full 22 columns, padding included, and the typed forms
  // carry k. A label of another width would shift that border and fail the comparison.
  expectScreen(keptScreen(question), R"(
Eigene Nomen eingeben

Bitte eigene Formen eingeben:

Nominativ Singular:   lupus

Genitiv Singular:     lupi

Dativ Singular:       lupo

Akkusativ Singular:   lupum

Ablativ Singular:     lupo

Nominativ Plural:     lupi

Genitiv Plural:       luporum

Dativ Plural:         lupis

Akkusativ Plural:     lupos

Ablativ Plural:       lupis

Stimmt das alles so ? (J/N)
)",
               R"(
ttttttttttttttttttttt.
.
kkkkkkkkkkkkkkkkkkkkkkkkkkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkkk.
.
wwwwwwwwwwwwwwwwwwwwwwkkkkk.
.
kkkkkkkkkkkkkkkkkkkkkkkkkkk.
)",
               roleLegend());
}

TEST_F(OwnNounsTest, JOrLowerCaseJAppendsExactlyElevenLinesAndNoTemporaryFileRemains) {
  for (const char* confirm : {"J", "j"}) {
    SCOPED_TRACE(confirm);
    restart();
    // Read after restart(), so that the comparison starts from the file this pass really finds,
    // whatever the pass before has stored.
    const std::string before = readFile("nomen.lat");
    Forms forms = lupus;
    forms[1] = " Lupi ";  // stored exactly as typed
    forms[2] = "Bär";
    type(forms);
    key(confirm);
    key("x");  // nothing reads a key after the record is stored
    const auto end = addOwnNoun();
    EXPECT_FALSE(end.inputExhausted);
    // The one item left is the x; zero would mean that something swallowed a key after the store.
    EXPECT_EQ(script().pendingScriptItems(), 1u);
    const std::string after = readFile("nomen.lat");
    ASSERT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size()), nounFile({forms}));
    // 75 delivered records of 11 lines make 825 lines, and the new record brings them to 836. A
    // record takes one line more than it has forms.
    EXPECT_EQ(fileLines("nomen.lat").size(), 75u * 11u + 11u);
    EXPECT_FALSE(tempFileExists());
  }
}

TEST_F(OwnNounsTest, AnyAnswerButJAsksAllTenFormsAgainAndWritesNothing) {
  for (const char* other : {"N", "n", "x", "Enter", "Esc", "F1"}) {
    SCOPED_TRACE(other);
    restart();
    const std::string before = readFile("nomen.lat");
    type(rosa);
    key(other);
    std::string duringSecondEntry;
    // Runs after the refusing key and before the first new form, the moment at which a store made
    // in spite of the answer would show in the file.
    script().addAction([&] { duringSecondEntry = readFile("nomen.lat"); });
    const std::size_t second = keepScreen();
    type(lupus);
    key("J");
    addOwnNoun();
    EXPECT_EQ(duringSecondEntry, before);
    // The ten input fields, on rows 5, 7 and so on to 23, are blank again: rosa from the refused
    // round is not offered as a default.
    for (int row = 5; row <= 23; row += 2) EXPECT_EQ(keptText(second, 23, row, 10), std::string(10, ' ')) << row;
    EXPECT_EQ(keptRow(second, 25), "");
    EXPECT_EQ(readFile("nomen.lat"), before + nounFile({lupus}));
  }
}

// Return pressed twice after the last form: the second one is typed ahead of
// the question and must not throw the ten forms away.
TEST_F(OwnNounsTest, AReturnTypedAheadOfTheQuestionDoesNotDiscardTheForms) {
  const std::string before = readFile("nomen.lat");
  // Nine forms go in as ordinary lines. The tenth is built by hand below, because its Return needs
  // a second one directly behind it.
  for (std::size_t i = 0; i + 1 < rosa.size(); ++i) line(rosa[i]);
  std::vector<platform::KeyStroke> lastFormAndTwoReturns;
  for (char c : rosa.back()) lastFormAndTwoReturns.push_back({static_cast<std::uint8_t>(c), 0});
  // Character 13 with scan code 28 is the Return key. The form and both Returns go over in one
  // addKeys call, so the second Return is already waiting when the question comes up.
  lastFormAndTwoReturns.push_back({13, 28});
  lastFormAndTwoReturns.push_back({13, 28});
  script().addKeys(lastFormAndTwoReturns);
  const std::size_t question = keepScreen();
  key("J");
  const auto end = addOwnNoun();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptRow(question, 25), "Stimmt das alles so ? (J/N)");
  EXPECT_EQ(keptText(question, 23, 23, 6), "rosis ");
  EXPECT_EQ(readFile("nomen.lat"), before + nounFile({rosa}));
}

TEST_F(OwnNounsTest, TenEmptyAnswersStoreARecordOfElevenEmptyLines) {
  const std::string before = readFile("nomen.lat");
  // An empty answer counts as a form: ten of them neither cancel the entry nor shorten the record.
  for (int i = 0; i < 10; ++i) line("");
  key("J");
  addOwnNoun();
  std::string elevenEmptyLines;
  for (int i = 0; i < 11; ++i) elevenEmptyLines += "\r\n";
  EXPECT_EQ(readFile("nomen.lat"), before + elevenEmptyLines);
}

TEST_F(OwnNounsTest, FormsOf255CharactersAndMoreAreCutTo255) {
  const std::string before = readFile("nomen.lat");
  Forms forms = lupus;
  // Three lengths around the limit: 300 is cut, 255 just fits and 254 lies below it. Only forms[0]
  // therefore differs between what is typed and what is stored.
  forms[0] = std::string(300, 'a');
  forms[9] = std::string(255, 'b');
  forms[8] = std::string(254, 'c');
  type(forms);
  key("J");
  addOwnNoun();
  Forms stored = forms;
  stored[0] = std::string(255, 'a');
  EXPECT_EQ(readFile("nomen.lat"), before + nounFile({stored}));
}

TEST_F(OwnNounsTest, AnEmptyKeyIsStoredAndKeepsTheRecordsAfterItInStep) {
  Forms noKey = lupus;
  noKey[0] = "";
  type(noKey);
  key("J");
  type(rosa);
  key("J");
  run([] {
    declension::addOwnNoun();
    declension::addOwnNoun();
  });
  // Two records of 11 lines on top of the 825 delivered ones: an empty key still takes up its
  // line, otherwise the count would fall short of 847.
  EXPECT_EQ(fileLines("nomen.lat").size(), 75u * 11u + 22u);
  // Both are practised: the empty line and rosa find their own records.
  restart();
  // The two records under test stand between two others. A key that is not found leads to the last
  // record, so "ende" takes that place and a failed search cannot pass for a hit on rosa.
  writeFile("nomen.lat", nounFile({numberedForms("dominus"), noKey, rosa, numberedForms("ende")}));
  line("");      // the key
  line("");      // its nominative is empty
  line("lupi");  // its genitive
  run([] { declension::chooseOwnNoun(); });
  // The script ends after the genitive, so two of the ten answers are counted.
  EXPECT_EQ(stats::practiceStats.declRight, 2);
  EXPECT_EQ(stats::practiceStats.declWrong, 0);
  line("rosa");
  line("rosa");
  line("rosae");
  run([] { declension::chooseOwnNoun(); });
  // There is no restart() in between, so the counter goes on from 2 to 4.
  EXPECT_EQ(stats::practiceStats.declRight, 4);
  EXPECT_EQ(stats::practiceStats.declWrong, 0);
}

// A store that fails leaves nomen.lat exactly as it was, without a
// temporary file, and keeps the typed forms: the message names the cause, N
// gives them up, and J stores them once the cause is gone.
TEST_F(OwnNounsTest, AFailedStoreNamesTheCauseAndKeepsTheFormsUntilJOrN) {
  const std::size_t size = readFile("nomen.lat").size();
  for (const testing_support::StoreFault& fault : testing_support::storeFaults(size)) {
    for (const char* answer : {"N", "J"}) {
      SCOPED_TRACE(fault.name + ", " + answer);
      restart();
      // A file the store has no business with; its text must be unchanged whichever fault was
      // planted.
      writeFile("draussen.txt", "unberührt");
      const std::string before = readFile("nomen.lat");
      type(lupus);
      key("J");
      // The queue is played later, by addOwnNoun(), so the fault is already in place while the
      // forms are typed. The contents to compare with are read ahead of it.
      fault.plant(workDir(), "nomen.lat");
      const std::size_t message = keepScreen();
      key("x");  // not an answer: the question stays
      // For J the cause goes away between the x and the J, so the second attempt succeeds with
      // forms that were typed just once. For N it stays until the run is over.
      if (std::string(answer) == "J") script().addAction([&] { fault.mend(workDir(), "nomen.lat"); });
      key(answer);
      const auto end = addOwnNoun();
      // Undone before nomen.lat is read again. After J this is the second call for the same fault,
      // so mend has to bear being repeated.
      fault.mend(workDir(), "nomen.lat");
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(end.report, "");
      const std::string subject = "Die Datei nomen.lat";
      EXPECT_EQ(keptRow(message, 3), testing_support::filledIn(fault.first, subject, "nomen.lat"));
      EXPECT_EQ(keptAttr(message, 1, 3), yellowOnRed);
      // The cause fills one row or two. With one, the notice stands on row 4 and the question on
      // row 6; with two, they move down to rows 5 and 7.
      const int unsavedRow = fault.second.empty() ? 4 : 5;
      if (!fault.second.empty()) {
        EXPECT_EQ(keptRow(message, 4), fault.second);
      }
      EXPECT_EQ(keptRow(message, unsavedRow), "Ihre Eingabe ist noch nicht gespeichert, aber aufbewahrt.");
      EXPECT_EQ(keptRow(message, unsavedRow + 2), "Noch einmal versuchen (J) oder aufgeben (N)?");
      EXPECT_EQ(keptAttr(message, 1, unsavedRow + 2), whiteOnGreen);
      EXPECT_EQ(readFile("nomen.lat"), std::string(answer) == "J" ? before + nounFile({lupus}) : before);
      EXPECT_EQ(readFile("draussen.txt"), "unberührt");
      EXPECT_FALSE(tempFileExists());
    }
  }
}

// The message of a failed store and its question as a whole screen.
TEST_F(OwnNounsTest, TheScreenOfAFailedStore) {
  type(lupus);
  key("J");
  const std::size_t message = keepScreen();
  key("N");
  ::chmod((workDir() / "nomen.lat").c_str(), 0444);
  // The mode 0444 covers exactly this run, and 0644 is set again before the screen is compared.
  addOwnNoun();
  ::chmod((workDir() / "nomen.lat").c_str(), 0644);
  // Rows 1 and 2 are empty, so nothing of the entry screen is left around the message. In the grid
  // k is yellow on red and w is white on green.
  expectScreen(keptScreen(message), R"(


Die Datei nomen.lat ist schreibgeschützt.
Ihre Eingabe ist noch nicht gespeichert, aber aufbewahrt.

Noch einmal versuchen (J) oder aufgeben (N)?
)",
               R"(
:
:
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk:
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk:
:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
)",
               roleLegend());
}

// Another copy of the program that keeps the lock (a hung one): after the
// time limit the message says so, and the forms wait for J or N.
TEST_F(OwnNounsTest, ALockThatStaysHeldIsNamedAndTheFormsAreKept) {
  const std::string before = readFile("nomen.lat");
  testing_support::HeldLock other(workDir(), "nomen.lat");
  // If the lock were not in other hands, the store would succeed at once and the rest would show
  // nothing, hence the ASSERT.
  ASSERT_TRUE(other.held());
  type(lupus);
  key("J");
  const std::size_t message = keepScreen();
  // Let go after the message is kept and before the J, so that the second attempt finds the lock
  // free.
  script().addAction([&] { other.release(); });
  key("J");
  const auto start = std::chrono::steady_clock::now();
  const auto end = addOwnNoun();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(end.inputExhausted);
  // The first attempt has to use up its whole limit before it gives up; a shorter time would mean
  // that it failed without waiting.
  EXPECT_GE(waited, std::chrono::milliseconds(platform::storeLockWaitMs));
  EXPECT_EQ(keptRow(message, 3), "Die Datei nomen.lat ist seit 10 Sekunden von einem anderen Linguatrix gesperrt.");
  EXPECT_EQ(keptRow(message, 4), "Hängt das andere Linguatrix, beenden Sie es bitte.");
  EXPECT_EQ(keptRow(message, 5), "Ihre Eingabe ist noch nicht gespeichert, aber aufbewahrt.");
  EXPECT_EQ(readFile("nomen.lat"), before + nounFile({lupus}));
}

// No lock is held while the pupil types; a store that has to wait more than
// a second says that another Linguatrix is storing and waits on.
TEST_F(OwnNounsTest, NoLockWhileTypingAndALongerWaitIsSaid) {
  const std::string before = readFile("nomen.lat");
  bool freeWhileTyping = false;
  for (std::size_t i = 0; i < 5; ++i) line(lupus[i]);
  // Asked in the middle of the entry, with five forms typed and five still to come.
  script().addAction([&] { freeWhileTyping = testing_support::lockFree(workDir(), "nomen.lat"); });
  for (std::size_t i = 5; i < lupus.size(); ++i) line(lupus[i]);
  // Another copy takes the lock just before the J and keeps it 3 s: long
  // enough that the store still finds it held on a loaded machine, well
  // within the store's limit.
  int ready[2];
  // The pipe carries one byte from the child to the test. The child writes it after making its
  // lock, and the parent waits for it before the J is handed over, so the store cannot reach the
  // lock first.
  ASSERT_EQ(::pipe(ready), 0);
  pid_t other = -1;
  script().addAction([&] {
    other = ::fork();
    if (other == 0) {
      // The child sleeps with the lock and leaves through _exit, which skips the clean-up of the
      // test program it was forked from; the lock ends with the process.
      testing_support::HeldLock lock(workDir(), "nomen.lat");
      char signal = 'x';
      (void)!::write(ready[1], &signal, 1);
      ::usleep(3'000'000);
      ::_exit(0);
    }
    char signal = 0;
    (void)!::read(ready[0], &signal, 1);
  });
  key("J");
  const auto start = std::chrono::steady_clock::now();
  const auto end = addOwnNoun();
  const auto waited = std::chrono::steady_clock::now() - start;
  ::waitpid(other, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_TRUE(freeWhileTyping);
  EXPECT_GE(waited, std::chrono::milliseconds(1'000));
  // The child keeps the lock for about 3 s, so the wait falls between the second after which the
  // notice is due and the limit at which the store would give up.
  EXPECT_LT(waited, std::chrono::milliseconds(platform::storeLockWaitMs));
  EXPECT_EQ(trimmedRow(3), "Ein anderes Linguatrix speichert gerade in nomen.lat. Bitte warten ...");
  EXPECT_EQ(readFile("nomen.lat"), before + nounFile({lupus}));
}

TEST_F(OwnNounsTest, ACrashBetweenWritingAndRenamingLeavesACompleteNomenLat) {
  const std::string before = readFile("nomen.lat");
  type(lupus);
  key("J");
  testing_support::injectFileFaults({.fileName = "nomen.lat", .crashBeforeRename = true});
  bool crashed = false;
  // The simulated crash is an exception. It is caught inside the callback, so run() returns in the
  // usual way and the files can be examined as the crash left them.
  run([&] {
    try {
      declension::addOwnNoun();
    } catch (const testing_support::SimulatedCrash&) {
      crashed = true;
    }
  });
  ASSERT_TRUE(crashed);
  EXPECT_EQ(readFile("nomen.lat"), before);
  // The complete new file is what the crash left beside it.
  ASSERT_EQ(temporaryFiles().size(), 1u);
  EXPECT_EQ(readFile(temporaryFiles()[0]), before + nounFile({lupus}));

  // The next store is not disturbed by the leftover copy.
  testing_support::clearFileFaults();
  type(rosa);
  key("J");
  addOwnNoun();
  // lupus is not picked up from the leftover copy, and the next check shows that the copy itself
  // is gone after this store.
  EXPECT_EQ(readFile("nomen.lat"), before + nounFile({rosa}));
  EXPECT_FALSE(tempFileExists());
}

TEST_F(OwnNounsTest, OwnNounChoiceScreenAndTheKeyTakenAsTyped) {
  writeFile("nomen.lat", nounFile({numberedForms("dominus"), rosa, lupus}));
  struct Case {
    std::string typed, practised;
  };
  // The key is compared exactly: "Rosa", "rosa " and " rosa" match no record, and then the last
  // one in the file is practised. That is why lupus is written last.
  const Case cases[] = {
      {"rosa", "rosa"},   {"lupus", "lupus"}, {"Rosa", "lupus"},  // another case: the last record
      {"rosa ", "lupus"}, {" rosa", "lupus"}, {"", "lupus"},     {"nihil", "lupus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.typed + "'");
    restart();
    writeFile("nomen.lat", nounFile({numberedForms("dominus"), rosa, lupus}));
    const std::size_t shot = keepScreen();
    line(c.typed);
    // The first answer asked for is the nominative, which here equals the key, so one right answer
    // proves which record was chosen.
    line(c.practised);
    run([] { declension::chooseOwnNoun(); });
    EXPECT_EQ(ui::searchKey, c.typed);
    EXPECT_EQ(trimmedRow(4), "Formen von " + c.practised + " ein.");
    EXPECT_EQ(stats::practiceStats.declRight, 1);

    expectScreen(keptScreen(shot), R"(
eigene-Nomen-Auswahl

Bitte geben Sie nun das Nomen an,
welches Sie üben möchten.

Nomen:
)",
                 R"(
tttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
wwwwwwwwwwwwwwwwwwwwwwwww.
.
wwwwwww.
)",
                 roleLegend());
  }
}

TEST_F(OwnNounsTest, AStoredOwnNounIsPractisedThroughTheNounClassMenu) {
  // The queue serves both calls below: the forms and J for the entry, then 8 for own nouns in the
  // menu, the key, and lupus once more as the ten answers.
  type(lupus);
  key("J");
  keys({"8"});
  line("lupus");
  type(lupus);
  const std::size_t back = keepScreen();
  run([] {
    declension::addOwnNoun();
    declension::nounClassMenu();
  });
  EXPECT_EQ(stats::practiceStats.declRight, 10);
  EXPECT_EQ(stats::practiceStats.declWrong, 0);
  EXPECT_EQ(keptText(back, 31, 1, 20), " Auswahl der Nomen: ");
}

TEST_F(OwnNounsTest, AnOwnNounWithTheKeyOfAnEarlierRecordIsStoredButNotFound) {
  Forms own = numberedForms("dominus");
  type(own);
  key("J");
  line("dominus");  // the key
  line("dominus");
  line("domini");  // the delivered record's genitive, not dominus-1
  run([] {
    declension::addOwnNoun();
    declension::chooseOwnNoun();
  });
  // The tail of the file, as long as one encoded record, must be the new noun: it is stored even
  // though the search stops at the earlier record.
  EXPECT_EQ(readFile("nomen.lat").substr(readFile("nomen.lat").size() - nounFile({own}).size()), nounFile({own}));
  // Had the own record been found, domini would be a wrong genitive and the counter would stand at
  // 1.
  EXPECT_EQ(stats::practiceStats.declRight, 2);  // the delivered record's genitive
}

}  // namespace
