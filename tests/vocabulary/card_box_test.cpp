// The vocabulary quiz with the card box (--karteikasten): due words first,
// the boxes in NAME.kar, damaged files and failed stores, two copies at
// once; and without the option, the quiz exactly as it is.
#include "vocabulary/card_box.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/run_options.h"
#include "platform/timing.h"
#include "stats/practice_stats.h"
#include "vocabulary/vocabulary_fixture.h"
#include "vocabulary/vocabulary_quiz.h"

namespace {

using testing_support::cp;
using vocabulary_testing::Entry;

formats::DayNumber programToday() {
  const platform::DateTime now = platform::now();
  return formats::dayNumber(now.year, now.month, now.day);
}

// A card box line group as UTF-8, due as days from today.
std::string card(std::string_view latin, std::string_view german, int box, int dueInDays) {
  return cp(latin) + "\r\n" + cp(german) + "\r\n" + std::to_string(box) + "\r\n" +
         formats::formatDate(programToday() + dueInDays) + "\r\n";
}

const Entry via{"via", "Weg", "Straße", "f.", "3"};
const Entry porta{"porta", "Tor", "-", "f.", "1"};
const Entry puer{"puer", "Junge", "Knabe", "m.", "2"};
const Entry amicus{"amicus", "Freund", "-", "m.", "2"};

class CardBoxTest : public vocabulary_testing::VocabularyTest {
 protected:
  void useDictionary(const std::vector<Entry>& entries, bool cardBox) {
    writeDictionary("quiz", entries);
    vocabulary::currentDictionary = "quiz";
    platform::runOptions().cardBox = cardBox;
  }
  platform::ProgramEnd runQuiz() {
    return run([] { vocabulary::runVocabularyQuiz(); });
  }
  void answer(std::string_view text) {
    line(text);
    key("Space");
  }
  // The Latin word asked on a kept screen: row 9 after "für das lateinische ".
  std::string askedWord(std::size_t shot) const {
    const std::string row = keptRow(shot, 9);
    const std::string lead = "für das lateinische ";
    if (!row.starts_with(lead)) return "(" + row + ")";
    return row.substr(lead.size(), row.find(" (") - lead.size());
  }
  // Every screen of the run: text, colours and cursor.
  std::vector<std::string> allScreens() {
    std::vector<std::string> screens;
    for (const auto& shot : script().snapshots()) {
      std::string cells;
      for (const auto& cell : shot.cells) {
        cells += static_cast<char>(cell.ch);
        cells += static_cast<char>(cell.attr);
      }
      screens.push_back(cells + std::to_string(shot.cursorColumn) + "," + std::to_string(shot.cursorRow));
    }
    return screens;
  }
  bool anyScreenShows(std::string_view text) {
    for (std::size_t i = 0; i < script().snapshots().size(); ++i) {
      for (int row = 1; row <= 25; ++row) {
        if (snapshotRow(i, row).find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
};

TEST_F(CardBoxTest, WithoutTheOptionNoCardBoxIsReadOrWritten) {
  useDictionary({via}, false);
  writeFile("quiz.kar", "kaputt\r\n");
  const auto before = folderFiles();
  answer("Weg");
  answer("a");
  answer("b");
  answer("c");
  line("dada");
  const auto end = runQuiz();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(readFile("quiz.kar"), "kaputt\r\n");
  EXPECT_EQ(folderFiles(), before);
  EXPECT_FALSE(anyScreenShows("Karteikasten"));

  restart();
  useDictionary({via}, false);
  answer("Weg");
  line("dada");
  runQuiz();
  const auto files = folderFiles();
  EXPECT_EQ(std::ranges::find(files, std::string("quiz.kar")), files.end());
}

// The same keys with and without the option give the same screens, colours,
// maxims and counts: for a dictionary of one word, and for one whose words
// are none of them due, where the quiz draws at random as without the option.
TEST_F(CardBoxTest, TheQuizScreensAreTheSameWithAndWithoutTheOption) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    std::string cardBox;
  };
  const Entry words[] = {via, porta, puer, amicus, {"ager", "Acker", "Feld", "m.", "4"}};
  std::string notDue;
  for (const Entry& e : words) notDue += card(e.latin, e.translation1, 3, 2);
  const Case cases[] = {
      {"one word, no card box yet", {via}, ""},
      {"five words, none due", {words[0], words[1], words[2], words[3], words[4]}, notDue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> screens[2];
    stats::PracticeStats counted[2];
    for (int option = 0; option < 2; ++option) {
      restart();
      useDictionary(c.entries, option == 1);
      if (!c.cardBox.empty()) writeFile("quiz.kar", c.cardBox);
      answer("Weg");
      answer("x");
      answer("Straße");
      answer("a");
      answer("b");
      answer("c");
      answer("Tor");
      answer("Junge");
      line("dada");
      const auto end = runQuiz();
      EXPECT_FALSE(end.inputExhausted);
      screens[option] = allScreens();
      counted[option] = stats::practiceStats;
      if (option == 1) {
        EXPECT_NE(readFile("quiz.kar"), c.cardBox);  // the card box was kept
      }
    }
    ASSERT_EQ(screens[0].size(), screens[1].size());
    for (std::size_t i = 0; i < screens[0].size(); ++i) EXPECT_EQ(screens[0][i], screens[1][i]) << "screen " << i;
    EXPECT_EQ(counted[0].vocabRight, counted[1].vocabRight);
    EXPECT_EQ(counted[0].vocabWrong, counted[1].vocabWrong);
  }
}

TEST_F(CardBoxTest, DueWordsComeFirstAndEveryAnswerIsStored) {
  useDictionary({via, porta, puer, amicus}, true);
  writeFile("quiz.kar", card("via", "Weg", 2, 2) + card("porta", "Tor", 3, -1) + card("puer", "Junge", 1, -2));
  std::vector<std::size_t> items;
  // puer: box 1 due longest; amicus: new, box 1; then porta, not amicus
  // again at once; then amicus; then nothing is due.
  items.push_back(keepScreen());
  answer("Junge");
  items.push_back(keepScreen());
  answer("a");
  answer("b");
  answer("c");
  items.push_back(keepScreen());
  answer("Tor");
  items.push_back(keepScreen());
  answer("x");
  answer("Freund");
  line("dada");
  const auto end = runQuiz();
  EXPECT_FALSE(end.inputExhausted);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(askedWord(items[0]), "puer");
  EXPECT_EQ(askedWord(items[1]), "amicus");
  EXPECT_EQ(askedWord(items[2]), "porta");
  EXPECT_EQ(askedWord(items[3]), "amicus");
  // In the order of the dictionary: via untouched, porta one box up, puer
  // one box up, amicus right at the second attempt after failing.
  EXPECT_EQ(readFile("quiz.kar"), card("via", "Weg", 2, 2) + card("porta", "Tor", 4, 7) + card("puer", "Junge", 2, 1) +
                                      card("amicus", "Freund", 1, 1));
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(CardBoxTest, WordsAreFoundByLatinAndFirstTranslationAndGoneWordsAreDropped) {
  // The dictionary was reordered and extended; "vetus" left it.
  useDictionary({amicus, via}, true);
  writeFile("quiz.kar", card("vetus", "alt", 4, 3) + card("via", "Weg", 3, 5) + card("amicus", "Freund", 2, -1));
  const std::size_t first = keepScreen();
  answer("Freund");
  line("dada");
  runQuiz();
  EXPECT_EQ(askedWord(first), "amicus");
  EXPECT_EQ(readFile("quiz.kar"), card("amicus", "Freund", 3, 3) + card("via", "Weg", 3, 5));
}

TEST_F(CardBoxTest, ADamagedCardBoxIsToldOnceAndWrittenCleanAtTheNextStore) {
  useDictionary({via, porta}, true);
  writeFile("quiz.kar", card("porta", "Tor", 2, 4) + "via\r\nWeg\r\n9\r\n2026-09-14\r\n" + "Rest\r\n");
  const std::size_t notice = keepScreen();
  key("Space");
  const std::size_t item = keepScreen();
  answer("Weg");
  line("dada");
  const auto end = runQuiz();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptRow(notice, 3), "Der Karteikasten quiz.kar ist beschädigt oder kein Karteikasten.");
  EXPECT_EQ(keptRow(notice, 4), "2 Einträge sind unlesbar; diese Wörter beginnen neu in Fach 1.");
  EXPECT_EQ(keptRow(notice, 5), "Beim nächsten Speichern wird die Datei sauber neu geschrieben.");
  EXPECT_EQ(keptRow(notice, 7), "Weiter mit einer beliebigen Taste ...");
  // via counts as new and due; porta is not due.
  EXPECT_EQ(askedWord(item), "via");
  EXPECT_EQ(readFile("quiz.kar"), card("via", "Weg", 2, 1) + card("porta", "Tor", 2, 4));

  // The next quiz finds a clean file and says nothing.
  const std::size_t again = keepScreen();
  line("dada");
  runQuiz();
  EXPECT_EQ(keptRow(again, 1).find("Vokabeln abhören"), 31u);
}

TEST_F(CardBoxTest, AFailedStoreIsToldOnceAndTheQuizGoesOn) {
  useDictionary({via}, true);
  writeFile("quiz.kar", card("via", "Weg", 2, 0));
  ::chmod((workDir() / "quiz.kar").c_str(), 0444);
  answer("Weg");
  const std::size_t notice = keepScreen();
  key("Space");
  answer("Weg");
  answer("Weg");
  line("dada");
  const auto end = runQuiz();
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(end.report, "");
  EXPECT_EQ(keptRow(notice, 3), "Der Karteikasten quiz.kar ist schreibgeschützt.");
  EXPECT_EQ(keptRow(notice, 4), "Die Abfrage geht weiter; nach der nächsten Antwort wird wieder gespeichert.");
  int told = 0;
  for (std::size_t i = 0; i < script().snapshots().size(); ++i) {
    if (snapshotRow(i, 3).starts_with("Der Karteikasten")) ++told;
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(stats::practiceStats.vocabRight, 3);
  EXPECT_EQ(readFile("quiz.kar"), card("via", "Weg", 2, 0));
  EXPECT_TRUE(temporaryFiles().empty());
}

// Two copies of the program quiz the same dictionary at the same time: each
// store builds on the other's, so every word either answered is in box 2.
TEST_F(CardBoxTest, TwoCopiesStoringAtOnceKeepEachOthersBoxes) {
  std::string dictionary;
  for (int i = 0; i < 60; ++i) dictionary += "w" + std::to_string(i) + "\r\nx\r\n-\r\n\r\n1\r\n";
  writeFile("verba.vok", dictionary);
  writeFile("config.dat", testing_support::quietConfig());
  std::string script = "key 4\nkey 3\n";
  for (int i = 0; i < 40; ++i) script += "line x\nscreen\nkey Space\n";
  script += "line dada\nkey e\nkey e\nkey J\n";
  writeFile("script.txt", script);
  const std::string program = std::string(LINGUATRIX_BINARY_DIR) + "/latein-script --karteikasten < script.txt";
  const std::string both =
      "cd '" + workDir().string() + "' && (" + program + " > eins.txt & " + program + " > zwei.txt & wait)";
  ASSERT_EQ(std::system(both.c_str()), 0);
  std::set<std::string> asked;
  for (const char* output : {"eins.txt", "zwei.txt"}) {
    std::istringstream lines(readFile(output));
    int items = 0;
    for (std::string row; std::getline(lines, row);) {
      const std::string lead = "für das lateinische ";
      if (!row.starts_with(lead)) continue;
      asked.insert(row.substr(lead.size(), row.find(" (") - lead.size()));
      ++items;
    }
    EXPECT_GE(items, 40) << output;
  }
  const formats::CardBoxContent stored = formats::parseCardBox(std::string_view(readFile("verba.kar")));
  EXPECT_EQ(stored.badRecords, 0u);
  std::set<std::string> raised;
  for (const formats::CardRecord& r : stored.records) {
    if (r.box >= 2) raised.insert(r.latin);
  }
  EXPECT_EQ(raised, asked);
  EXPECT_TRUE(temporaryFiles().empty());
}

}  // namespace
