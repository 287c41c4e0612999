// The four searches of the current dictionary, their pages and printout.
#include "vocabulary/lookup.h"

#include <gtest/gtest.h>

#include "platform/printer.h"
#include "support/fake_services.h"
#include "vocabulary/vocabulary_fixture.h"

namespace {

using namespace testing_support::roles;
using testing_support::attr;
using testing_support::cp;
using vocabulary::LookupMode;
using vocabulary_testing::Entry;

// Calls entryMatches() directly, without file or screen. The three word searches look for the text
// anywhere in their fields and ignore case, umlauts included, while the lesson must be equal as a
// whole.
TEST(LookupMatching, TheRulesOfTheFourModes) {
  const vocabulary::VocabEntry haus{"domus", "Haus", "Rathaus", "f., Gen. domus", "10"};
  const vocabulary::VocabEntry tuer{cp("ostium"), cp("Haustür"), "-", "n.", "1"};
  // The empty lesson is there for the case in which an empty search text does match.
  const vocabulary::VocabEntry strasse{"via", cp("Straße"), "Weg", cp("f. (Straße)"), ""};
  struct Case {
    LookupMode mode;
    const vocabulary::VocabEntry* entry;
    const char* search;
    bool match;
  };
  // No search trims blanks, so " domus" and "1 " fail. The German search covers both translations,
  // even the - that stands for a missing one, and does not treat ss as ß. Lesson 1 does not find
  // lesson 10. Empty text finds nothing in the word searches but equals an empty lesson.
  const Case cases[] = {
      {LookupMode::latinWord, &haus, "dom", true},
      {LookupMode::latinWord, &haus, "OMU", true},
      {LookupMode::latinWord, &haus, "Haus", false},
      {LookupMode::latinWord, &haus, "", false},
      {LookupMode::latinWord, &haus, " domus", false},
      {LookupMode::germanWord, &haus, "haus", true},
      {LookupMode::germanWord, &haus, "rat", true},
      {LookupMode::germanWord, &tuer, "HAUSTÜR", true},
      {LookupMode::germanWord, &tuer, "tür", true},
      {LookupMode::germanWord, &tuer, "-", true},
      {LookupMode::germanWord, &strasse, "STRAßE", true},
      {LookupMode::germanWord, &strasse, "strasse", false},
      {LookupMode::germanWord, &strasse, "weg", true},
      {LookupMode::germanWord, &haus, "", false},
      {LookupMode::remark, &haus, "gen.", true},
      {LookupMode::remark, &strasse, "(straße)", true},
      {LookupMode::remark, &haus, "", false},
      {LookupMode::lesson, &haus, "10", true},
      {LookupMode::lesson, &haus, "1", false},
      {LookupMode::lesson, &tuer, "1", true},
      {LookupMode::lesson, &tuer, " 1", false},
      {LookupMode::lesson, &tuer, "1 ", false},
      {LookupMode::lesson, &strasse, "", true},
      {LookupMode::lesson, &tuer, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.search) + " in " + c.entry->latin + " mode " + std::to_string(int(c.mode)));
    EXPECT_EQ(vocabulary::entryMatches(c.mode, *c.entry, cp(c.search)), c.match);
  }
}

// Each test writes suche.vok, queues the search text and the keys, and calls search() last, which
// plays them. The search text is the first line asked for; after it, keys answer the pages of the
// list or the message that nothing was found.
class LookupTest : public vocabulary_testing::VocabularyTest {
 protected:
  void SetUp() override {
    VocabularyTest::SetUp();
    // Set for all tests here, but the file itself is left to each test, so a new one has to write
    // its dictionary before it searches.
    vocabulary::currentDictionary = "suche";
  }
  platform::ProgramEnd search(LookupMode mode) {
    return run([mode] { vocabulary::lookupDictionary(mode); });
  }
  // Entries 1 to n of lesson 1, with lessons 10 and 11 between them.
  void writeLessons(int n) {
    std::vector<Entry> entries;
    for (int i = 1; i <= n; ++i) {
      entries.push_back({"verbum" + std::to_string(i), "Wort " + std::to_string(i), "-", "n.", "1"});
      // Both 10 and 11 contain the digit 1, so a lesson search that looked for a part of the text
      // would find 2n entries instead of n.
      entries.push_back({"aliud" + std::to_string(i), "anderes", "-", "", i % 2 ? "10" : "11"});
    }
    writeDictionary("suche", entries);
  }
};

TEST_F(LookupTest, TheHeaderAndAFoundEntryRightAlignedInItsColumns) {
  writeDictionary("suche", {{"via", "Weg", "Straße", "f.", "3"}, {"porta", "Tor", "-", "f.", "12"}});
  line("VI");
  const std::size_t shot = keepScreen();
  key("Enter");
  search(LookupMode::latinWord);
  // VI finds via in spite of the case, and porta is left out. The five columns are 15, 15, 15, 20
  // and 5 wide and start at columns 2, 19, 36, 53 and 75. The colour runs over the full width,
  // also where a short text leaves blanks.
  testing_support::expectScreen(keptScreen(shot), R"(
Übersetzung im Wörterbuch suchen

Bitte geben Sie das lateinische Wort ein: VI

 Vokabel          Übersetzung      Übersetzung 2    ergänzende Hinweise   Unit#

             via              Weg           Straße                    f.      3

















  Fortsetzung mit Return...     Gefundene Vokabeln am Ende drucken (mit D): AUS
)",
                                R"(
tttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.wwwwwwwwwwwwwww..wwwwwwwwwwwwwww..wwwwwwwwwwwwwww..wwwwwwwwwwwwwwwwwwww..wwwww.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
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
__wwwwwwwwwwwwwwwwwwwwwwwww_____wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
)",
                                testing_support::roleLegend());
}

// A text longer than its column runs into the next one, but the list ends
// with the lesson column: the rest of a long remark neither stands after the
// lesson nor breaks onto the empty row below, and the longest remark or
// lesson a pupil can type never scrolls the page away.
TEST_F(LookupTest, LongFieldsStopAtTheRightEdgeOfTheLessonColumn) {
  std::vector<Entry> entries;
  // The e searched for below is in a translation of each of the ten entries, so nine fill the
  // first page and lectio stands alone on the second.
  entries.push_back({"animadvertere", "bemerken", "vorgehen gegen", "animadverto, animadverti, animadversum", "40"});
  for (int i = 2; i <= 8; ++i) entries.push_back({"verbum" + std::to_string(i), "Rede", "-", "n.", "40"});
  entries.push_back({"longum", "lange", "-", std::string(200, 'x'), "40"});
  // The lesson has 31 characters and ends in a 0, so it can be told whether its beginning or its
  // end is shown.
  entries.push_back({"lectio", "Lektion", "-", "f.", std::string(30, '4') + "0"});
  writeDictionary("suche", entries);
  line("e");
  const std::size_t first = keepScreen();
  key("Enter");
  const std::size_t second = keepScreen();
  key("Enter");
  search(LookupMode::germanWord);

  // The remark starts at column 53 and may run over its own 20 cells and the gap of 2, which gives
  // the 22 characters "animadverto, animadver". The lesson follows in columns 75 to 79, and column
  // 80 stays blank so that the row does not break.
  EXPECT_EQ(keptText(first, 53, 7, 28), "animadverto, animadver   40 ");
  EXPECT_EQ(keptRow(first, 8), "");
  EXPECT_EQ(keptRow(first, 1), "Übersetzung im Wörterbuch suchen");
  // The ninth entry stands on row 7 + 8 * 2 = 23. Its remark of 200 characters would otherwise
  // reach the last rows and move the page up.
  EXPECT_EQ(keptText(first, 2, 23, 15), "         longum");
  EXPECT_EQ(keptText(first, 53, 23, 28), std::string(22, 'x') + "   40 ");
  EXPECT_EQ(keptRow(first, 24), "");
  EXPECT_EQ(keptRow(first, 25), "  Fortsetzung mit Return...    Gefundene Vokabeln am Ende drucken (mit D): AUS");
  // Of the long lesson the first five characters are shown, not the 0 at its end. The short remark
  // f. keeps its place at the right edge of its column, at column 72.
  EXPECT_EQ(keptText(second, 53, 7, 28), std::string(18, ' ') + "f.  44444 ");
  EXPECT_EQ(keptRow(second, 8), "");
}

TEST_F(LookupTest, TitlesPromptsAndMessagesOfTheFourModesWhenNothingIsFound) {
  struct Case {
    LookupMode mode;
    const char* title;
    const char* prompt;
    const char* message;
  };
  const Case cases[] = {
      {LookupMode::latinWord, "Übersetzung im Wörterbuch suchen",
       "Bitte geben Sie das lateinische Wort ein: ", "Lateinische Vokabel xyz wurde nicht gefunden"},
      {LookupMode::germanWord, "Übersetzung im Wörterbuch suchen",
       "Bitte geben Sie das deutsche Wort ein: ", "Deutsches Wort xyz wurde nicht gefunden"},
      {LookupMode::lesson, "Alle Wörter einer Lektion anzeigen",
       "Bitte geben Sie die Lektionsnummer ein: ", "Lektion xyz wurde nicht gefunden"},
      {LookupMode::remark, "Ergänzung im Wörterbuch suchen",
       "Bitte geben Sie die Ergänzung ein: ", "Ergänzung xyz wurde nicht gefunden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The new round starts afresh, so the dictionary is written again before each search.
    restart();
    writeDictionary("suche", {{"via", "Weg", "Straße", "f.", "3"}});
    line("xyz");
    const std::size_t shot = keepScreen();
    // On a found list d would switch the printout on; here it only closes the message, which the
    // empty printout below confirms.
    key("d");  // any key: nothing to print
    const auto end = search(c.mode);
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(keptRow(shot, 1), c.title);
    EXPECT_EQ(keptRow(shot, 3), std::string(c.prompt) + "xyz");
    // The message takes row 7, where the first found entry would stand, and row 25 stays empty
    // because there is nothing to continue or print.
    EXPECT_EQ(keptRow(shot, 7), c.message);
    EXPECT_EQ(keptAttr(shot, 1, 7), yellowOnRed);
    EXPECT_EQ(keptRow(shot, 25), "");
    EXPECT_EQ(testing_support::recordedPrintout(), "");
  }
}

TEST_F(LookupTest, TenMatchesNineOnTheFirstPageTheTenthAloneOnANewPage) {
  // Ten matches are the smallest number that needs a second page. They lie among twenty entries,
  // so the page is counted by matches and not by entries read.
  writeLessons(10);
  line("1");
  const std::size_t first = keepScreen();
  key("Enter");
  const std::size_t second = keepScreen();
  key("Enter");
  const auto end = search(LookupMode::lesson);
  EXPECT_FALSE(end.inputExhausted);
  // Rows 7 to 23 hold nine entries with an empty row after each. At this page break four blanks
  // separate the two parts of the last row, one fewer than at the end of a list, so AUS stands one
  // column further left.
  testing_support::expectScreen(keptScreen(first), R"(
Alle Wörter einer Lektion anzeigen

Bitte geben Sie die Lektionsnummer ein: 1

 Vokabel          Übersetzung      Übersetzung 2    ergänzende Hinweise   Unit#

         verbum1           Wort 1                -                    n.      1

         verbum2           Wort 2                -                    n.      1

         verbum3           Wort 3                -                    n.      1

         verbum4           Wort 4                -                    n.      1

         verbum5           Wort 5                -                    n.      1

         verbum6           Wort 6                -                    n.      1

         verbum7           Wort 7                -                    n.      1

         verbum8           Wort 8                -                    n.      1

         verbum9           Wort 9                -                    n.      1

  Fortsetzung mit Return...    Gefundene Vokabeln am Ende drucken (mit D): AUS
)",
                                R"(
tttttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
.wwwwwwwwwwwwwww..wwwwwwwwwwwwwww..wwwwwwwwwwwwwww..wwwwwwwwwwwwwwwwwwww..wwwww.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
.kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkk..kkkkk.
.
__wwwwwwwwwwwwwwwwwwwwwwwww____wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
)",
                                testing_support::roleLegend());
  // The second page repeats title, prompt and header, and the rows below its one entry are empty,
  // with nothing left of the first page.
  testing_support::expectScreen(keptScreen(second), R"(
Alle Wörter einer Lektion anzeigen

Bitte geben Sie die Lektionsnummer ein: 1

 Vokabel          Übersetzung      Übersetzung 2    ergänzende Hinweise   Unit#

        verbum10          Wort 10                -                    n.      1

















  Fortsetzung mit Return...     Gefundene Vokabeln am Ende drucken (mit D): AUS
)",
                                R"(
tttttttttttttttttttttttttttttttttt:
:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
:wwwwwwwwwwwwwww::wwwwwwwwwwwwwww::wwwwwwwwwwwwwww::wwwwwwwwwwwwwwwwwwww::wwwww:
:
:kkkkkkkkkkkkkkk::kkkkkkkkkkkkkkk::kkkkkkkkkkkkkkk::kkkkkkkkkkkkkkkkkkkk::kkkkk:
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
__wwwwwwwwwwwwwwwwwwwwwwwww_____wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
)",
                                testing_support::roleLegend());
}

TEST_F(LookupTest, DTwiceLeavesAusAndPrintsNothing) {
  writeLessons(2);
  line("1");
  keys({"D"});
  const std::size_t once = keepScreen();
  key("d");
  const std::size_t twice = keepScreen();
  key("Enter");
  search(LookupMode::lesson);
  // Column 77 is right for the last page of a list only: 27 characters, 5 blanks and 44 more come
  // before it, which makes 76. At a page break the word begins at column 76.
  EXPECT_EQ(keptText(once, 77, 25, 3), "EIN");
  EXPECT_EQ(keptText(twice, 77, 25, 3), "AUS");
  EXPECT_EQ(testing_support::recordedPrintout(), "");
}

TEST_F(LookupTest, DAtThePageBreakPrintsTheFoundEntriesAfterTheList) {
  writeLessons(10);
  line("1");
  // D is pressed on the first page only. The choice has to last through the page change, and the
  // first Enter turns the page while the second ends the list and starts the printout.
  keys({"D", "Enter", "Enter"});
  search(LookupMode::lesson);
  std::string expected;
  for (int i = 1; i <= 10; ++i) {
    // Five labelled lines and an empty one for each found entry, in the order of the file. All ten
    // are expected, also the nine shown before the second page, and none of lessons 10 and 11.
    expected += "Vokabel      : verbum" + std::to_string(i) + "\r\n" + cp("Übersetzung 1: Wort ") + std::to_string(i) +
                "\r\n" + cp("Übersetzung 2: -") + "\r\n" + cp("Ergänzung    : n.") + "\r\nLektion      : 1\r\n\r\n";
  }
  // The form feed comes once, after the last entry, and not after each page of the screen.
  expected += "\f\r\n";
  EXPECT_EQ(testing_support::recordedPrintout(), expected);
}

TEST_F(LookupTest, APrinterThatRefusesTheThirdLineEndsThePrintoutWithoutFormFeed) {
  writeDictionary("suche", {{"via", "Weg", "Straße", "f.", "3"}, {"vita", "Leben", "-", "f.", "3"}});
  // Both entries match vi, so twelve lines and the form feed would follow. The third line, the
  // second translation of via, is refused, and no later line is tried with success.
  testing_support::refusePrinterLinesFrom(3);
  line("vi");
  keys({"D", "Enter"});
  const auto end = search(LookupMode::latinWord);
  EXPECT_EQ(testing_support::recordedPrintout(), "Vokabel      : via\r\n" + cp("Übersetzung 1: Weg") + "\r\n");
  // A printer that refuses does not end the program with an error; the search returns as usual.
  EXPECT_EQ(end.report, "");
  EXPECT_FALSE(end.inputExhausted);
}

TEST_F(LookupTest, AnEmptySearchTextFindsNothingButTheEmptyLessons) {
  writeDictionary("suche", {{"via", "Weg", "Straße", "f.", ""}, {"vita", "Leben", "-", "f.", "3"}});
  line("");
  const std::size_t latin = keepScreen();
  key("Enter");
  search(LookupMode::latinWord);
  // The two blanks are right: the empty search text stands between them.
  EXPECT_EQ(keptRow(latin, 7), "Lateinische Vokabel  wurde nicht gefunden");

  line("");
  const std::size_t lesson = keepScreen();
  key("Enter");
  search(LookupMode::lesson);
  EXPECT_EQ(keptText(lesson, 2, 7, 15), "            via");
  // Only via has an empty lesson. With vita in the list as well, row 9 would not be empty.
  EXPECT_EQ(keptRow(lesson, 9), "");
}

TEST_F(LookupTest, AnEmptyDictionaryIsExaminedAsOneEntryOfEmptyFields) {
  // The file exists and has no bytes, unlike a missing one, which ends the search with an error.
  writeFile("suche.vok", "");
  line("");
  const std::size_t shot = keepScreen();
  key("Enter");
  search(LookupMode::lesson);
  EXPECT_EQ(keptText(shot, 2, 7, 78), std::string(78, ' '));
  // The blank row alone would also fit a page without any entry; the entry colour shows that one
  // was listed. Its empty lesson equals the empty search text.
  EXPECT_EQ(keptAttr(shot, 2, 7), yellowOnRed);
  EXPECT_EQ(keptRow(shot, 25).substr(0, 27), "  Fortsetzung mit Return...");
}

TEST_F(LookupTest, ADictionaryThatCannotBeOpenedEndsWithTheRunTimeErrorReport) {
  vocabulary::currentDictionary = "fehlt";
  line("via");
  const auto end = search(LookupMode::latinWord);
  // Unlike the entry count, which returns opened as false, the search ends the program here. The
  // report has to name the file with its extension.
  EXPECT_NE(end.report.find("fehlt.vok"), std::string::npos) << end.report;
  EXPECT_EQ(end.exitCode, 2);
}

}  // namespace
