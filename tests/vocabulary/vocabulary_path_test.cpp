// The road through the vocabulary trainer from the main menu: an own
// dictionary, a word failed three times, looked up and printed.
#include <gtest/gtest.h>

#include "platform/printer.h"
#include "stats/practice_stats.h"
#include "support/fake_services.h"
#include "vocabulary/vocabulary_fixture.h"

namespace {

using testing_support::cp;

class VocabularyPathTest : public vocabulary_testing::VocabularyTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first and leaves "verba" as the current dictionary, which the first menu
    // screen must show.
    VocabularyTest::SetUp();
    writeFile("config.dat", testing_support::quietConfig());
  }
};

TEST_F(VocabularyPathTest, OwnDictionaryQuizThreeFailuresLookupAndPrintout) {
  writeDictionary("latein7", {{"via", "Weg", "Straße", "f.", "3"}});
  // Keys, lines and screen shots are queued in the order the program will consume them. Nothing
  // runs before runWholeProgram, so the returned shot numbers can be read only after it.
  const std::size_t mainMenu = keepScreen();
  key("4");
  const std::size_t vocabularyMenu = keepScreen();
  keys({"1", "2"});
  line("latein7");
  const std::size_t chosen = keepScreen();
  key("3");
  // Each Space leaves the feedback of one wrong answer. "Strasse" fails too, because ss does not
  // stand for ß. After the third failure a new item starts, and with a single entry it must be via
  // again.
  for (const char* wrong : {"Pfad", "Gasse", "Strasse"}) {
    line(wrong);
    key("Space");
  }
  const std::size_t nextItem = keepScreen();
  line("dada");
  const std::size_t afterQuiz = keepScreen();
  key("4");
  line("via");
  const std::size_t found = keepScreen();
  // D prints the entry just found; after Enter the vocabulary menu is back, as the next shot
  // checks.
  keys({"D", "Enter"});
  const std::size_t afterLookup = keepScreen();
  key("e");
  const std::size_t mainMenuAgain = keepScreen();
  keys({"e", "J"});
  const auto end = runWholeProgram();

  EXPECT_EQ(end.exitCode, 0);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptText(mainMenu, 34, 1, 14), " HAUPTAUSWAHL ");
  EXPECT_EQ(keptRow(vocabularyMenu, 3), std::string(25, ' ') + "aktuelles Wörterbuch: verba.vok");
  EXPECT_EQ(keptRow(chosen, 3), std::string(25, ' ') + "aktuelles Wörterbuch: latein7.vok");
  EXPECT_EQ(keptRow(nextItem, 9), "für das lateinische via (f.) aus der 3.Lektion ein:");
  // The three wrong words count one each; the closing "dada" adds nothing.
  EXPECT_EQ(stats::practiceStats.vocabWrong, 3);
  EXPECT_EQ(stats::practiceStats.vocabRight, 0);
  EXPECT_EQ(keptRow(afterQuiz, 3), std::string(25, ' ') + "aktuelles Wörterbuch: latein7.vok");
  EXPECT_EQ(keptText(found, 2, 7, 15), "            via");
  EXPECT_EQ(keptText(found, 36, 7, 15), "         Straße");
  EXPECT_EQ(keptText(afterLookup, 33, 1, 16), "Vokabeln-Auswahl");
  EXPECT_EQ(keptText(mainMenuAgain, 34, 1, 14), " HAUPTAUSWAHL ");
  // The printout is compared as code page 437 bytes, hence cp around the parts with umlauts or ß.
  // An empty line and a form feed follow the five fields.
  EXPECT_EQ(testing_support::recordedPrintout(), "Vokabel      : via\r\n" +
                                                     cp("Übersetzung 1: Weg\r\nÜbersetzung 2: Straße\r\n") +
                                                     cp("Ergänzung    : f.\r\nLektion      : 3\r\n\r\n\f\r\n"));
}

}  // namespace
