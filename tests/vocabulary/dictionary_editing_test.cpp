// Extending the current dictionary and creating new ones, safely.
#include "vocabulary/dictionary_editing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "support/fake_services.h"
#include "support/store_faults.h"
#include "vocabulary/dictionary.h"
#include "vocabulary/vocabulary_fixture.h"

namespace {

using namespace testing_support::roles;
using testing_support::cp;
using testing_support::expectScreen;
using testing_support::roleLegend;

// Two complete entries of five lines each, 25 + 317 = 342 bytes, chosen so that reading and
// writing them back would show. The byte E1 is not UTF-8 here, and the 300 x are longer than the
// 255 characters readEntry keeps of a line. The literal is split after \xE1 because the following
// e is a hex digit and would be taken into the escape.
const std::string oldDictionary =
    "via\r\nWeg\r\nStra\xE1"
    "e\r\nf.\r\n3\r\n" +
    std::string(300, 'x') + "\r\nlang\r\n-\r\n-\r\n9\r\n";

// Each test first queues the whole dialogue (typed lines, keys, screens to keep, actions) and only
// then calls extend() or create(), which plays it against the real screen function. What
// keepScreen() returns is therefore only a handle, to be read after the run. An end with
// inputExhausted false means the function returned by itself instead of asking for more input than
// was queued.
class DictionaryEditingTest : public vocabulary_testing::VocabularyTest {
 protected:
  // The base set-up must come first, since the file is written into the test folder. The name in
  // currentDictionary carries no extension; the screens add .vok to it.
  void SetUp() override {
    VocabularyTest::SetUp();
    writeFile("eigen.vok", oldDictionary);
    vocabulary::currentDictionary = "eigen";
  }
  platform::ProgramEnd extend() {
    return run([] { vocabulary::extendDictionaryScreen(); });
  }
  platform::ProgramEnd create() {
    return run([] { vocabulary::newDictionaryScreen(); });
  }
  // Queues one line per field in the order of the form: Latin word, first and second translation,
  // remark, lesson. A shorter list leaves the form half typed, so that an action or a kept screen
  // can be put between two fields.
  void typeEntry(const std::vector<std::string>& fields) {
    for (const std::string& f : fields) line(f);
  }
};

TEST_F(DictionaryEditingTest, TheEntryFormWithItsLabelsAndQuestion) {
  // Kept at the moment the first field waits for input, so the form is seen without any typed
  // text.
  const std::size_t form = keepScreen();
  typeEntry({"porta", "Tor", "Pforte", "f.", "2"});
  const std::size_t question = keepScreen();
  key("J");
  typeEntry({""});
  // Together with the line before, this makes five empty lines, enough for one whole form. The
  // empty entry ends the extension and is not stored.
  typeEntry({"", "", "", ""});
  extend();
  // The first picture is the text and the second the colour role of each column, in step with it.
  // Labels take columns 10 to 39 in role w, and typed text starts at column 40.
  expectScreen(keptScreen(form), R"(
                              Wörterbuch erweitern

                 Geben Sie bitte die Vokabeln und Zusätze ein!

                       (Beenden durch min. eine Leerzeile! )

          lateinische Vokabel  :

          erste Übersetzung    :

          zweite Übersetzung   :

          ergänzender Hinweis  :

          Lektionsnummer       :
)",
               R"(
..............................tttttttttttttttttttt.
.
.................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
.
)",
               roleLegend());
  // The same form after the fifth field: the typed texts stand from column 40 in role k, as does
  // the question, which appears only now, on row 18.
  expectScreen(keptScreen(question), R"(
                              Wörterbuch erweitern

                 Geben Sie bitte die Vokabeln und Zusätze ein!

                       (Beenden durch min. eine Leerzeile! )

          lateinische Vokabel  :       porta

          erste Übersetzung    :       Tor

          zweite Übersetzung   :       Pforte

          ergänzender Hinweis  :       f.

          Lektionsnummer       :       2


                   Ist dies alles so richtig? (J/N)
)",
               R"(
..............................tttttttttttttttttttt.
.
.................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkk:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkk:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkk:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkk:
:
.........wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk:
:
.
...................kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk;
.
)",
               roleLegend());
}

// A field typed past the end of its row breaks onto the row below; the form
// of the next entry starts without that rest.
TEST_F(DictionaryEditingTest, TheRestOfALongFieldIsGoneInTheNextForm) {
  // The remark has 51 characters, but only 41 cells are left from column 40 to column 80. "abeo,
  // abii, abitum (wie ire: gehen, komme" fills row 13, and "n, laufen)" goes on at column 1 of row
  // 14.
  const std::string remark = "abeo, abii, abitum (wie ire: gehen, kommen, laufen)";
  typeEntry({"abire", "weggehen", "fortgehen", remark, "12"});
  const std::size_t typed = keepScreen();
  key("J");
  const std::size_t next = keepScreen();
  typeEntry({""});
  typeEntry({"", "", "", ""});
  extend();
  EXPECT_EQ(keptText(typed, 40, 13, 41), remark.substr(0, 41));
  EXPECT_EQ(keptRow(typed, 14), remark.substr(41));
  EXPECT_EQ(keptRow(next, 13), "          ergänzender Hinweis  :");
  EXPECT_EQ(keptRow(next, 14), "");
  // Row 14 took the rest of the remark from column 1 on, so a form that blanked only the text
  // would leave the typing colour behind there. The neighbouring rows from the first field down to
  // the one below the lesson are checked along with it.
  for (int row = 7; row <= 16; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(backgroundOf(keptAttr(next, 1, row)), backgroundRole);
  }
}

TEST_F(DictionaryEditingTest, OldLinesStayByteForByteAndTheConfirmedEntriesFollow) {
  typeEntry({"porta", "Tor", "Pforte", "f.", "2"});
  key("n");  // typed again
  const std::size_t again = keepScreen();
  // The second translation differs from the refused first try (- instead of Pforte), so the file
  // shows which of the two was stored.
  typeEntry({"porta", "Tor", "-", "f.", "2"});
  key("j");
  typeEntry({"vita", "Leben", "-", "f.", "3"});
  key("J");
  typeEntry({"amicus", "", "x", "y", "z"});  // an empty field ends it; this entry is dropped
  const auto end = extend();
  EXPECT_FALSE(end.inputExhausted);
  // The expected text begins with the untouched old bytes, including the 300 x and the byte E1. It
  // has neither the refused version of porta nor any field of amicus.
  EXPECT_EQ(readFile("eigen.vok"), oldDictionary + "porta\r\nTor\r\n-\r\nf.\r\n2\r\nvita\r\nLeben\r\n-\r\nf.\r\n3\r\n");
  // After N the same entry is asked with empty input columns.
  EXPECT_EQ(keptText(again, 40, 7, 10), std::string(10, ' '));
  EXPECT_EQ(backgroundOf(keptAttr(again, 40, 7)), backgroundRole);
  // Row 18, column 20 is where the question began; it has to be gone as well while the entry is
  // typed again.
  EXPECT_EQ(keptText(again, 20, 18, 10), std::string(10, ' '));
  EXPECT_TRUE(
      std::ranges::none_of(folderFiles(), [](const std::string& f) { return f.find(".neu") != std::string::npos; }));
}

TEST_F(DictionaryEditingTest, AnEmptyFirstFieldChangesNothing) {
  typeEntry({"", "Tor", "-", "f.", "2"});
  const auto end = extend();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(readFile("eigen.vok"), oldDictionary);
}

TEST_F(DictionaryEditingTest, WhileTheFirstEntryIsTypedTheOldDictionaryIsCompleteAndNoOtherIsTouched) {
  // A neighbour whose name begins like that of the current dictionary, to show that only the exact
  // name is written.
  writeFile("eigen2.vok", "anders\r\n");
  typeEntry({"porta", "Tor", "-", "f.", "2"});
  std::string duringTyping;
  // The action stands between the last field and the J, so it reads the file when the entry is
  // complete on the screen but not yet confirmed.
  script().addAction([&] { duringTyping = readFile("eigen.vok"); });
  key("J");
  typeEntry({""});
  typeEntry({"", "", "", ""});
  extend();
  EXPECT_EQ(duringTyping, oldDictionary);
  EXPECT_EQ(readFile("eigen2.vok"), "anders\r\n");
  EXPECT_EQ(readFile("eigen.vok"), oldDictionary + "porta\r\nTor\r\n-\r\nf.\r\n2\r\n");
}

// Each confirmed entry is stored at once in one short step: no lock is held
// while the pupil types, and what was confirmed is in the file before the
// next entry is typed.
TEST_F(DictionaryEditingTest, EachConfirmedEntryIsStoredAtOnceAndNoLockIsHeldWhileTyping) {
  const std::string porta = "porta\r\nTor\r\n-\r\nf.\r\n2\r\n";
  std::string beforeSecond;
  bool freeWhileTyping = false;
  typeEntry({"porta", "Tor", "-", "f.", "2"});
  key("J");
  // Only the first field of the second entry is queued here; the other four follow the action. The
  // file and its lock are thus examined in the middle of a form, after porta was confirmed and
  // before vita is.
  line("vita");
  script().addAction([&] {
    beforeSecond = readFile("eigen.vok");
    freeWhileTyping = testing_support::lockFree(workDir(), "eigen.vok");
  });
  typeEntry({"Leben", "-", "f.", "1"});
  key("J");
  typeEntry({"", "", "", "", ""});
  const auto end = extend();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(beforeSecond, oldDictionary + porta);
  EXPECT_TRUE(freeWhileTyping);
  EXPECT_EQ(readFile("eigen.vok"), oldDictionary + porta + "vita\r\nLeben\r\n-\r\nf.\r\n1\r\n");
  EXPECT_TRUE(temporaryFiles().empty());
}

// A failed store of an entry keeps the dictionary as it was with the entries
// stored before, and the entry typed: N gives it up and ends the extension,
// J stores it once the cause is gone, and the extension goes on.
TEST_F(DictionaryEditingTest, AFailedStoreOfAnEntryNamesTheCauseAndKeepsTheEntryUntilJOrN) {
  const std::string porta = "porta\r\nTor\r\n-\r\nf.\r\n2\r\n";
  const std::string vita = "vita\r\nLeben\r\n-\r\nf.\r\n1\r\n";
  // The faults get the length the file has when they strike: 342 old bytes and the 22 of porta
  // make 364. If oldDictionary or porta changes, this sum follows by itself.
  for (const testing_support::StoreFault& fault : testing_support::storeFaults(oldDictionary.size() + porta.size())) {
    for (const char* answer : {"N", "J"}) {
      SCOPED_TRACE(fault.name + ", " + answer);
      // The rounds share one test, and each of them needs eigen.vok back with oldDictionary only,
      // because the check at the end of the round expects exactly one porta behind it.
      restart();
      // A file that has nothing to do with the dictionary. It has to survive each fault, whatever
      // the failed store or its repetition does.
      writeFile("draussen.txt", "unberührt");
      typeEntry({"porta", "Tor", "-", "f.", "2"});
      key("J");
      // Planted after the J for porta and before vita is typed, so the first store succeeds and
      // only the second one meets the fault.
      script().addAction([&] { fault.plant(workDir(), "eigen.vok"); });
      typeEntry({"vita", "Leben", "-", "f.", "1"});
      key("J");
      const std::size_t message = keepScreen();
      const bool again = std::string(answer) == "J";
      // The cause is removed just before the J is delivered. The repeated store then succeeds with
      // the kept entry, as vita is not typed a second time.
      if (again) script().addAction([&] { fault.mend(workDir(), "eigen.vok"); });
      key(answer);
      const std::size_t next = keepScreen();
      // Only after J does the extension go on and need an empty entry to end it. N ends it at
      // once, and the screen kept as next is not looked at then.
      if (again) typeEntry({"", "", "", "", ""});
      const auto end = extend();
      // After N the fault is still in place. It has to go before the file is read below and before
      // the next round starts.
      fault.mend(workDir(), "eigen.vok");
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(end.report, "");
      EXPECT_EQ(keptRow(message, 3), testing_support::filledIn(fault.first, "Das Wörterbuch eigen.vok", "eigen.vok"));
      if (!fault.second.empty()) {
        EXPECT_EQ(keptRow(message, 4), fault.second);
      }
      // A cause takes one row or two, so the sentence about the kept entry stands on row 4 or row
      // 5.
      EXPECT_EQ(keptRow(message, fault.second.empty() ? 4 : 5),
                "Ihre Eingabe ist noch nicht gespeichert, aber aufbewahrt.");
      // After N the file ends with porta; after J it has vita exactly once, so the failed attempt
      // left no part of it behind.
      EXPECT_EQ(readFile("eigen.vok"), oldDictionary + porta + (again ? vita : ""));
      if (again) {
        // The form of the next entry, drawn on a cleared screen.
        EXPECT_EQ(keptRow(next, 1), std::string(30, ' ') + "Wörterbuch erweitern");
        EXPECT_EQ(keptRow(next, 3).substr(17), "Geben Sie bitte die Vokabeln und Zusätze ein!");
        EXPECT_EQ(keptRow(next, 20), "");
      }
      EXPECT_EQ(readFile("draussen.txt"), "unberührt");
      EXPECT_TRUE(temporaryFiles().empty());
    }
  }
}

// A write-protected dictionary is said before anything is typed, and a
// new dictionary of its name is refused without the question.
TEST_F(DictionaryEditingTest, AWriteProtectedDictionaryIsNeitherExtendedNorEmptied) {
  // An assertion that stops the test, since without the protection everything below would check
  // nothing.
  ASSERT_EQ(::chmod((workDir() / "eigen.vok").c_str(), 0444), 0);
  const std::size_t extending = keepScreen();
  key("Space");
  auto end = extend();
  EXPECT_FALSE(end.inputExhausted);
  // The Space was used up, so the message did wait for a key. No field was asked, because no line
  // was queued for one.
  EXPECT_EQ(script().pendingScriptItems(), 0u);
  EXPECT_EQ(keptRow(extending, 3), "Das Wörterbuch eigen.vok ist schreibgeschützt.");
  EXPECT_EQ(keptRow(extending, 4), "Es ist unverändert geblieben.");

  line("eigen");
  // No restart in between: the second half works on the same protected file. The J that follows
  // only closes the message; had the question about overwriting been asked, it would have agreed
  // to emptying the dictionary.
  const std::size_t creating = keepScreen();
  key("J");
  end = create();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptRow(creating, 3), "Das Wörterbuch eigen.vok ist schreibgeschützt.");
  EXPECT_EQ(keptRow(creating, 4), "Es ist unverändert geblieben.");
  EXPECT_EQ(readFile("eigen.vok"), oldDictionary);
  // The permissions are compared too, as a store that replaced the file by a new one could keep
  // the text and still lose the protection.
  EXPECT_EQ(std::filesystem::status(workDir() / "eigen.vok").permissions(), std::filesystem::perms(0444));
}

// Only regular files are dictionaries: a FIFO, a folder, a device or a
// dangling link of the new name is in the way, said, and left as it is.
TEST_F(DictionaryEditingTest, ANameInTheWayOfANewDictionaryIsSaidAndLeftAsItIs) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    // The function returns void because ASSERT_EQ, used in the first case, leaves its function
    // with a plain return. It ends only the planting, not the test.
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink("/nirgends/da.vok", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    c.plant(workDir() / "neu.vok");
    // symlink_status looks at the link itself. With status the link to /dev/null would count as a
    // device and the dangling one as not found, and a link replaced by something else could go
    // unnoticed.
    const auto kind = fs::symlink_status(workDir() / "neu.vok").type();
    line("neu");
    const std::size_t message = keepScreen();
    key("J");
    const auto end = create();
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(script().pendingScriptItems(), 0u);
    EXPECT_EQ(keptRow(message, 3), "Unter dem Namen neu.vok gibt es schon etwas, das keine Datei ist.");
    EXPECT_EQ(keptRow(message, 4), "Es wurde kein Wörterbuch angelegt.");
    EXPECT_EQ(fs::symlink_status(workDir() / "neu.vok").type(), kind);
    EXPECT_TRUE(temporaryFiles().empty());
  }
}

TEST_F(DictionaryEditingTest, ADictionaryThatDisappearedCannotBeExtended) {
  removeFile("eigen.vok");
  // The name is still current though its file is gone. The message has to come before the form,
  // since only one key is queued, and no empty file may appear in place of the lost one.
  const std::size_t message = keepScreen();
  key("Space");
  const auto end = extend();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptRow(message, 3), "Das Wörterbuch eigen.vok lässt sich nicht öffnen.");
  EXPECT_FALSE(std::filesystem::exists(workDir() / "eigen.vok"));
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(DictionaryEditingTest, AStaleTemporaryFileOrALinkInItsPlaceIsReplacedNotFollowed) {
  writeFile("ziel.txt", "bleibt\r\n");
  // A copy of a killed store, and a link where the next store's copy goes.
  writeFile(".eigen.vok.1.neu", "halb");
  // The name is built with this process's own number, so the store meets the link exactly where it
  // puts its copy. Opening it without removing it first would write through the link into
  // ziel.txt.
  std::filesystem::create_symlink(workDir() / "ziel.txt",
                                  workDir() / (".eigen.vok." + std::to_string(::getpid()) + ".neu"));
  typeEntry({"porta", "Tor", "-", "f.", "2"});
  key("J");
  typeEntry({""});
  typeEntry({"", "", "", ""});
  extend();
  EXPECT_EQ(readFile("ziel.txt"), "bleibt\r\n");
  EXPECT_EQ(readFile("eigen.vok"), oldDictionary + "porta\r\nTor\r\n-\r\nf.\r\n2\r\n");
  // The half copy with the number 1 is gone too, although it carries another process number than
  // the link.
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(DictionaryEditingTest, TheNewDictionaryScreen) {
  const std::size_t shot = keepScreen();
  line("neu");
  const auto end = create();
  EXPECT_FALSE(end.inputExhausted);
  expectScreen(keptScreen(shot), R"(
Neues Wörterbuch erstellen

Die Endung und das Verzeichnis werden automatisch angefügt!
Bitte nur den maximal 8 Zeichen langen Namen eingeben...

Name:
)",
               R"(
tttttttttttttttttttttttttt0
0
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww0
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww0
0
wwwwww0
)",
               roleLegend());
  EXPECT_EQ(readFile("neu.vok"), "");
  // Creating a dictionary does not make it the current one; later screens keep working on eigen.
  EXPECT_EQ(vocabulary::currentDictionary, "eigen");
}

// Names typed for a new dictionary: the first eight characters count; an
// empty name or one that breaks the rule sounds the tone and asks again.
TEST_F(DictionaryEditingTest, TypedNamesOfANewDictionary) {
  struct Case {
    std::vector<std::string> typed;
    const char* created;  // UTF-8
    // One tone is expected for each refused name, so the number also tells how often the name was
    // asked again.
    std::size_t tones;
  };
  // "abcdefghijk" is cut to "abcdefgh" and accepted. "kurz/lang/name" is cut to "kurz/lan", which
  // still has a slash, so it is refused. In the sixth case five names fail before neu is taken;
  // neu.vok is among them, since a dot is not allowed and the extension must not be typed.
  const Case cases[] = {
      {{"neu"}, "neu.vok", 0},
      {{"Klasse7b"}, "Klasse7b.vok", 0},
      {{"abcdefghijk"}, "abcdefgh.vok", 0},
      {{"Wörter"}, "Wörter.vok", 0},
      {{"", "neu"}, "neu.vok", 1},
      {{"../neu", ".neu", "a/b", "neu.vok", "a b", "neu"}, "neu.vok", 5},
      {{"kurz/lang/name"}, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.front());
    restart();
    const auto before = folderFiles();
    for (const std::string& t : c.typed) line(t);
    const auto end = create();
    auto after = folderFiles();
    // The store's lock file stays beside the dictionary, hidden.
    std::erase_if(after, [&](const std::string& f) {
      // Files from before the run and hidden lock files are dropped, which leaves what the
      // creation made. A forgotten temporary copy would remain in the list and fail the
      // comparison.
      return std::ranges::find(before, f) != before.end() || (f.starts_with('.') && f.ends_with(".lock"));
    });
    // An empty created name stands for the case in which no typed name is accepted: the screen
    // asks again, finds no more input, and no file has been made.
    if (*c.created) {
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(after, std::vector<std::string>{c.created});
      EXPECT_EQ(readFile(c.created), "");
    } else {
      EXPECT_TRUE(end.inputExhausted);  // still asking
      EXPECT_TRUE(after.empty());
    }
    EXPECT_EQ(script().tones().size(), c.tones);
    for (const auto& tone : script().tones()) {
      EXPECT_EQ(tone.frequencyHz, 100);
      EXPECT_EQ(tone.durationMs, 200);
    }
  }
}

TEST_F(DictionaryEditingTest, CreatingOverAnExistingDictionaryAsksFirst) {
  // Only J, in either case, overwrites. N, another letter and Enter alike leave the dictionary
  // alone.
  for (const char* answer : {"N", "x", "Enter", "j"}) {
    SCOPED_TRACE(answer);
    restart();
    line("eigen");
    const std::size_t question = keepScreen();
    key(answer);
    const auto end = create();
    EXPECT_FALSE(end.inputExhausted);
    expectScreen(keptScreen(question), R"(
Neues Wörterbuch erstellen

Die Endung und das Verzeichnis werden automatisch angefügt!
Bitte nur den maximal 8 Zeichen langen Namen eingeben...

Name: eigen

Das Wörterbuch eigen.vok gibt es schon. Überschreiben? (J/N)
)",
                 R"(
tttttttttttttttttttttttttt0
0
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww0
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww0
0
wwwwwwkkkkk0
0
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk0
)",
                 roleLegend());
    // Overwriting means an empty file, without any of the old entries.
    EXPECT_EQ(readFile("eigen.vok"), std::string(answer) == "j" ? "" : oldDictionary);
  }
}

TEST_F(DictionaryEditingTest, ACreationThatCannotBeWrittenSaysWhyAndMayBeTriedAgain) {
  for (const char* answer : {"N", "J"}) {
    SCOPED_TRACE(answer);
    restart();
    testing_support::injectFileFaults({.fileName = "neu.vok", .failCreate = true});
    line("neu");
    const std::size_t message = keepScreen();
    // The fault is lifted just before the J arrives, so the repeated attempt can succeed without
    // the name being typed again.
    if (std::string(answer) == "J") script().addAction([] { testing_support::clearFileFaults(); });
    key(answer);
    const auto end = create();
    // In the N round nothing has lifted the fault yet; it must not reach into the checks or the
    // next round.
    testing_support::clearFileFaults();
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(end.report, "");
    EXPECT_EQ(keptRow(message, 3), "Das Wörterbuch neu.vok kann nicht geschrieben werden:");
    EXPECT_EQ(keptRow(message, 4), "Der Ordner ist schreibgeschützt.");
    EXPECT_EQ(keptRow(message, 5), "Das Wörterbuch ist nicht angelegt.");
    EXPECT_EQ(keptRow(message, 7), "Noch einmal versuchen (J) oder aufgeben (N)?");
    // The file exists only after the repeated attempt; giving up leaves nothing under the new
    // name.
    EXPECT_EQ(std::filesystem::exists(workDir() / "neu.vok"), std::string(answer) == "J");
  }
}

}  // namespace
