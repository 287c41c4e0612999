/*
 * Runs the search for Latin and German curse words over a small scrambled lexicon and checks the
 * pages on the screen and the recorded printout. The fixture writes the same twelve words for each
 * test, and the tests count on their order: it decides which match falls on which page and in
 * which order the records are printed. Input is queued before the run; afterwards the kept screens
 * are compared row by row, with the first match on row 7 and a further one on every second row. A
 * D at the page prompt only flips a switch, and the printing itself comes after the last page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/lexicons.h"
#include "platform/printer.h"
#include "support/fake_services.h"
#include "support/trainer_fixture.h"

namespace {

using namespace testing_support::roles;
using extras::CurseWordSearch;
using testing_support::cp;
using testing_support::scrambled;

// One lexicon entry: the Latin word and its two translations, in the order in which they stand in
// the file.
struct CurseWord {
  std::string latin, first, second;
};

// Ten words whose first translation holds "Schuft", between two that do not.
std::vector<CurseWord> tenScoundrels() {
  // asinus takes index 0, so scoundrel number i, counted from 0, is found at index i + 1.
  std::vector<CurseWord> words = {{"asinus", "Esel", "Dummkopf"}};
  const char* latin[] = {"furcifer", "verbero", "mastigia", "scelestus", "sceleste",
                         "nequam",   "impurus", "improbus", "perfidus",  "flagitium"};
  // The running number makes the ten first translations distinct, from "Schuft 1" to "Schuft 10",
  // so a row in the wrong place is noticed.
  for (int i = 0; i < 10; ++i) words.push_back({latin[i], "Schuft " + std::to_string(i + 1), "Lump"});
  words.push_back({"stultus", "Dummkopf", "Tor"});
  return words;
}

// Gives the text of schimpf.lat: three lines per word. Each field is converted to the program's
// code page before it is scrambled, and the line end is added unscrambled, so the file can still
// be split into lines.
std::string lexiconFile(const std::vector<CurseWord>& words) {
  std::string text;
  for (const CurseWord& w : words) {
    for (const std::string* field : {&w.latin, &w.first, &w.second}) text += scrambled(cp(*field)) + "\r\n";
  }
  return text;
}

// Ends just before the state of the switch, EIN or AUS. It is 76 characters long, so with the
// state it takes up the 79 columns that are compared.
const std::string pagePrompt = " Fortsetzung mit Return...         Gefundene Worte am Ende drucken (mit D): ";

class CurseWordSearchTest : public testing_support::TrainerTest {
 protected:
  // The base set-up comes first, so that the lexicon written here is the one in place when the
  // search starts.
  void SetUp() override {
    TrainerTest::SetUp();
    writeFile("schimpf.lat", lexiconFile(tenScoundrels()));
  }
  // Static and without parameters, so that the two searches can be handed to run() by name.
  static void searchGerman() { extras::searchCurseWords(CurseWordSearch::german); }
  static void searchLatin() { extras::searchCurseWords(CurseWordSearch::latin); }
};

TEST_F(CurseWordSearchTest, TenMatchesShowNineThenThePagePromptThenTheTenthAloneOnANewPage) {
  // Typed in lower case, while the lexicon has "Schuft": the search ignores case.
  line("schuft");
  const std::size_t first = keepScreen();
  key("Enter");
  const std::size_t second = keepScreen();
  key("Enter");
  const auto end = run(searchGerman);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(script().pendingScriptItems(), 0u);

  // Nine matches fill rows 7 to 23 (7 + 2 * 8 = 23), which leaves row 25 for the prompt. The three
  // columns are 24 wide, set to the right and separated by two blanks.
  testing_support::expectScreen(keptScreen(first), R"(
Deutsches Schimpfwort im Lexikon suchen

Bitte geben Sie das deutsche Wort ein: schuft

  Lateinisches Schimpfwort               Übersetzung             Übersetzung 2

                  furcifer                  Schuft 1                      Lump

                   verbero                  Schuft 2                      Lump

                  mastigia                  Schuft 3                      Lump

                 scelestus                  Schuft 4                      Lump

                  sceleste                  Schuft 5                      Lump

                    nequam                  Schuft 6                      Lump

                   impurus                  Schuft 7                      Lump

                  improbus                  Schuft 8                      Lump

                  perfidus                  Schuft 9                      Lump

 Fortsetzung mit Return...         Gefundene Worte am Ende drucken (mit D): AUS
)",
                                R"(
ttttttttttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
..wwwwwwwwwwwwwwwwwwwwwwww..wwwwwwwwwwwwwwwwwwwwwwww..wwwwwwwwwwwwwwwwwwwwwwww.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk..kkkkkkkkkkkkkkkkkkkkkkkk.
.
-wwwwwwwwwwwwwwwwwwwwwwwww_________wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
)",
                                testing_support::roleLegend());
  // The search line and the column headings stay, while the nine old matches are gone: the tenth
  // stands on row 7 and the rows below it are blank.
  testing_support::expectScreen(keptScreen(second), R"(
Deutsches Schimpfwort im Lexikon suchen

Bitte geben Sie das deutsche Wort ein: schuft

  Lateinisches Schimpfwort               Übersetzung             Übersetzung 2

                 flagitium                 Schuft 10                      Lump

















 Fortsetzung mit Return...         Gefundene Worte am Ende drucken (mit D): AUS
)",
                                R"(
ttttttttttttttttttttttttttttttttttttttt:
:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
::wwwwwwwwwwwwwwwwwwwwwwww::wwwwwwwwwwwwwwwwwwwwwwww::wwwwwwwwwwwwwwwwwwwwwwww:
:
::kkkkkkkkkkkkkkkkkkkkkkkk::kkkkkkkkkkkkkkkkkkkkkkkk::kkkkkkkkkkkkkkkkkkkkkkkk:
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
-wwwwwwwwwwwwwwwwwwwwwwwww_________wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
)",
                                testing_support::roleLegend());
  // The switch stood at AUS on both pages, so nothing may have reached the printer.
  EXPECT_TRUE(testing_support::recordedPrintout().empty());
}

TEST_F(CurseWordSearchTest, DSwitchesThePrintoutOfEveryFoundWordAtTheEnd) {
  line("schuft");
  key("d");
  const std::size_t on = keepScreen();  // after the first D: the switch shows EIN
  // With the first d these are three flips, EIN, AUS, EIN, in either case of the letter, so the
  // switch is on when the two Returns leave the two pages.
  keys({"D", "d", "Enter", "Enter"});
  run(searchGerman);
  EXPECT_EQ(keptText(on, 1, 25, 79), pagePrompt + "EIN");
  const auto words = tenScoundrels();
  std::string expected;
  for (int i = 0; i < 10; ++i) {
    // The offset skips asinus, which is in the lexicon but does not match.
    const CurseWord& w = words[static_cast<std::size_t>(i) + 1];
    expected += "Lateinisches Schimpfwort: " + w.latin + "\r\n1. deutsche Übersetzung : " + w.first +
                "\r\n2. deutsche Übersetzung : " + w.second + "\r\n\r\n";
  }
  // All ten records are printed, not just those of the page on which D was pressed. One form feed
  // closes the whole printout rather than each page.
  EXPECT_EQ(testing_support::recordedPrintout(), cp(expected) + "\f\r\n");
}

TEST_F(CurseWordSearchTest, TheSwitchAtTheLastPromptPrintsAndARefusedLineStopsThePrintoutAtOnce) {
  // Two matches; the printer refuses from the third line on: nothing of the
  // second record and no form feed follow.
  testing_support::refusePrinterLinesFrom(3);
  // Matches scelestus and sceleste, two records on a single page, so its prompt is the first and
  // also the last.
  line("scelest");
  keys({"D", "Enter"});
  const auto end = run(searchLatin);
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(script().pendingScriptItems(), 0u);
  // Lines one and two of the first record got through. The refusal still lets the search end
  // normally, with the queue used up.
  EXPECT_EQ(testing_support::recordedPrintout(),
            cp("Lateinisches Schimpfwort: scelestus\r\n1. deutsche Übersetzung : Schuft 4\r\n"));
}

TEST_F(CurseWordSearchTest, TheGermanSearchLooksInBothTranslationsTheLatinOnlyInTheLatinWord) {
  struct Case {
    CurseWordSearch kind;
    const char* typed;
    std::vector<std::string> latin;
  };
  const Case cases[] = {
      {CurseWordSearch::german, "DUMMKOPF", {"asinus", "stultus"}},  // second, then first translation
      {CurseWordSearch::german,
       "lump",
       {"furcifer", "verbero", "mastigia", "scelestus", "sceleste", "nequam", "impurus", "improbus", "perfidus"}},
      {CurseWordSearch::latin, "SCELEST", {"scelestus", "sceleste"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    restart();
    line(c.typed);
    const std::size_t shot = keepScreen();
    key("Enter");
    // "lump" is in ten words, one more than a page holds. The tenth, flagitium, comes on a second
    // page that needs its own Return and is not in the list above.
    if (c.latin.size() == 9) key("Enter");
    run([&c] { extras::searchCurseWords(c.kind); });
    for (std::size_t i = 0; i < c.latin.size(); ++i) {
      const std::string row = keptRow(shot, 7 + 2 * static_cast<int>(i));
      // The Latin word ends in column 26: asinus, with 6 letters, has 20 blanks in front of it.
      EXPECT_EQ(row.substr(0, 26), std::string(26 - c.latin[i].size(), ' ') + c.latin[i]) << i;
    }
    if (c.latin.size() < 9) {
      // An empty row after the last expected match shows that no other word was found. With nine
      // matches that row would be 25, where the prompt stands, so the check is left out.
      EXPECT_EQ(keptRow(shot, 7 + 2 * static_cast<int>(c.latin.size())), "");
    }
  }
}

TEST_F(CurseWordSearchTest, NothingFoundAndAnEmptySearchTextShowTheMessage) {
  struct Case {
    CurseWordSearch kind;
    const char* typed;
    const char* message;
  };
  // An empty search text finds nothing instead of matching each word, and the message then has two
  // blanks where the word would be. Typed words are repeated in their own spelling, as Kröte
  // shows.
  const Case cases[] = {
      {CurseWordSearch::latin, "bufo", "Lateinisches Schimpfwort bufo wurde nicht gefunden"},
      {CurseWordSearch::german, "Kröte", "Deutsches Schimpfwort Kröte wurde nicht gefunden"},
      {CurseWordSearch::latin, "", "Lateinisches Schimpfwort  wurde nicht gefunden"},
      {CurseWordSearch::german, "", "Deutsches Schimpfwort  wurde nicht gefunden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    restart();
    line(c.typed);
    const std::size_t shot = keepScreen();
    key("d");  // any key leaves; no switch to flip here
    const auto end = run([&c] { extras::searchCurseWords(c.kind); });
    EXPECT_FALSE(end.inputExhausted);
    EXPECT_EQ(keptRow(shot, 7), c.message);
    EXPECT_EQ(keptAttr(shot, 1, 7), yellowOnRed);
    // No page prompt is drawn under the message, so there is no print switch on this screen.
    EXPECT_EQ(keptRow(shot, 25), "");
    EXPECT_TRUE(testing_support::recordedPrintout().empty());
  }
}

}  // namespace
