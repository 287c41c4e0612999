/*
 * Drives the proverb search with scripted input and compares the screens and the printout it
 * leaves. A test queues a typed line, the screens to keep and the keys first; only then does it
 * call run, and the numbers handed out by keepScreen are looked up afterwards. The fixture writes
 * a small lexicon for each test, and some tests replace it with a file of their own before
 * searching. The expected screen rows and printouts are built from the same records by
 * rightAligned and printed, so a changed record changes both sides.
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
using extras::ProverbSearch;
using testing_support::cp;
using testing_support::scrambled;

// One record of the lexicon. The fields stand in the order of the record's five lines in the file,
// and the aggregate initialisers in this file rely on that order.
struct Proverb {
  std::string latin, first, second, author, source;
};

// The cases below refer to these records by index, so new ones belong at the end. Records 1 and 2
// both belong to a search for "cicero": one has it as the whole author field, the other only as
// the end of a longer name.
const std::vector<Proverb> lexicon = {
    {"Carpe diem.", "Nutze den Tag!", "Pflücke den Tag!", "Horaz", "Carmina 1,11,8"},
    {"O tempora, o mores!", "O Zeiten, o Sitten!", "Was für Zeiten, was für Sitten!", "Cicero", "In Catilinam 1,2"},
    {"Historia magistra vitae.", "Die Geschichte ist die Lehrmeisterin des Lebens.", "Aus der Geschichte lernt man.",
     "Marcus Tullius Cicero", "De oratore 2,36"},
    {"Errare humanum est.", "Irren ist menschlich.", "Jeder Mensch irrt einmal.", "unbekannt", "Sprichwort"},
};

// Builds the file's bytes from the records. The line end is added after a field is scrambled and
// so stays plain; scrambling it too would leave the reader no lines to split.
std::string lexiconFile(const std::vector<Proverb>& proverbs) {
  std::string text;
  for (const Proverb& p : proverbs) {
    for (const std::string* field : {&p.latin, &p.first, &p.second, &p.author, &p.source}) {
      text += scrambled(cp(*field)) + "\r\n";
    }
  }
  return text;
}

// Gives the full 80 columns of a screen row: a label of ten columns, then the field pushed to the
// right edge of the remaining 70.
std::string rightAligned(const std::string& label, const std::string& field) {
  // Fields of the fixture are ASCII apart from "ü", which takes two bytes.
  std::size_t width = 0;
  // Counts columns, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped.
  // "Pflücke den Tag!" has 17 bytes but 16 columns, which gives 54 blanks of padding.
  for (unsigned char c : field) width += (c & 0xC0) != 0x80;
  // The field must be at most 70 columns wide. The width is unsigned, so a wider one would make
  // the difference wrap round instead of going negative.
  return label + std::string(70 - width, ' ') + field;
}

// The printout of one record is six lines, the five fields and an empty one. The labels are
// spelled differently from those on the screen, and the form feed is not part of it because it
// comes once, after the last record.
std::string printed(const Proverb& p) {
  return cp("Lat.Wort: " + p.latin + "\r\nÜbers.1 : " + p.first + "\r\nÜbers.2 : " + p.second +
            "\r\nAutor   : " + p.author + "\r\nQuelle  : " + p.source + "\r\n\r\n");
}

class ProverbSearchTest : public testing_support::TrainerTest {
 protected:
  void SetUp() override {
    TrainerTest::SetUp();
    writeFile("sprichwo.rte", lexiconFile(lexicon));
  }

  // Runs a search with the typed text; keeps each screen that waits for a
  // key (the proverbs, or the not-found message) and answers it with Enter.
  std::vector<std::size_t> search(ProverbSearch kind, const char* typed, int screens) {
    // The search reads this line first; each kept screen must then be queued ahead of the Enter
    // that answers it, so that it shows the program waiting for that key.
    line(typed);
    std::vector<std::size_t> shots;
    for (int i = 0; i < screens; ++i) {
      shots.push_back(keepScreen());
      key("Enter");
    }
    const auto end = run([kind] { extras::searchProverbs(kind); });
    // These two checks fix the number of screens exactly. One screen more than scripted would run
    // out of input, one fewer would leave script items pending.
    EXPECT_FALSE(end.inputExhausted) << typed;
    EXPECT_EQ(script().pendingScriptItems(), 0u) << typed;
    return shots;
  }
};

// The typed name is in lower case and both authors are written with a capital, so this also covers
// case. Each proverb has to appear alone, with the prompt and the typed name still above it.
TEST_F(ProverbSearchTest, AnAuthorSearchShowsEveryProverbOfTheAuthorOnAScreenOfItsOwn) {
  const auto shots = search(ProverbSearch::author, "cicero", 2);
  testing_support::expectScreen(keptScreen(shots[0]), R"(
Alle Sprichworte eines Autors suchen

Bitte geben Sie den Namen des Autors ein:

cicero


Lat. Wort:                                                   O tempora, o mores!

Übers. 1 :                                                   O Zeiten, o Sitten!

Übers. 2 :                                       Was für Zeiten, was für Sitten!

Autor    :                                                                Cicero

Quelle   :                                                      In Catilinam 1,2








 Fortsetzung mit Return...                                       Drucken mit D
)",
                                R"(
tttttttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww.
.
wwwwww.
.
.
wwwwwwwwwwk
.
wwwwwwwwwwk
.
wwwwwwwwwwk
.
wwwwwwwwwwk
.
wwwwwwwwwwk
.
.
.
.
.
.
.
.
-wwwwwwwwwwwwwwwwwwwwwwwww_______________________________________wwwwwwwwwwwww.
)",
                                testing_support::roleLegend());
  // The attribute picture differs from the first one only in its filler, ':' in place of '.'. The
  // blank cells around the second proverb therefore carry another attribute than those around the
  // first.
  testing_support::expectScreen(keptScreen(shots[1]), R"(
Alle Sprichworte eines Autors suchen

Bitte geben Sie den Namen des Autors ein:

cicero


Lat. Wort:                                              Historia magistra vitae.

Übers. 1 :                      Die Geschichte ist die Lehrmeisterin des Lebens.

Übers. 2 :                                         Aus der Geschichte lernt man.

Autor    :                                                 Marcus Tullius Cicero

Quelle   :                                                       De oratore 2,36








 Fortsetzung mit Return...                                       Drucken mit D
)",
                                R"(
tttttttttttttttttttttttttttttttttttt:
:
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww:
:
wwwwww:
:
:
wwwwwwwwwwk
:
wwwwwwwwwwk
:
wwwwwwwwwwk
:
wwwwwwwwwwk
:
wwwwwwwwwwk
:
:
:
:
:
:
:
:
-wwwwwwwwwwwwwwwwwwwwwwwww_______________________________________wwwwwwwwwwwww:
)",
                                testing_support::roleLegend());
}

// The found lists show which field is searched. The Latin "O" matches record 1 and the "Historia"
// of record 2 but neither of the others; "zeiten, o" stands only in the first translation of
// record 1, "LERNT MAN" only in the second translation of record 2. The two spellings of "pflücke"
// show that umlauts ignore case as well.
TEST_F(ProverbSearchTest, EachKindSearchesItsFieldInAnyCaseAndGermanSearchesBothTranslations) {
  struct Case {
    ProverbSearch kind;
    const char* typed;
    // Must be in file order, since the shots are compared one by one with it. Its size is also the
    // number of screens scripted.
    std::vector<std::size_t> found;  // indexes into the lexicon
  };
  const Case cases[] = {
      {ProverbSearch::latin, "TEMPORA", {1}},        {ProverbSearch::latin, "O", {1, 2}},
      {ProverbSearch::german, "lehrmeisterin", {2}}, {ProverbSearch::german, "LERNT MAN", {2}},
      {ProverbSearch::german, "pflücke", {0}},       {ProverbSearch::german, "PFLÜCKE", {0}},
      {ProverbSearch::german, "zeiten, o", {1}},     {ProverbSearch::author, "Tullius", {2}},
      {ProverbSearch::source, "catilinam", {1}},     {ProverbSearch::source, "sprichwort", {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    restart();
    const auto shots = search(c.kind, c.typed, static_cast<int>(c.found.size()));
    // Every field of a found proverb readable, whichever field was searched.
    for (std::size_t i = 0; i < c.found.size(); ++i) {
      const Proverb& p = lexicon[c.found[i]];
      // All 80 columns are compared, blanks included, so remains of a longer field from the
      // proverb shown before would be noticed.
      EXPECT_EQ(keptText(shots[i], 1, 8, 80), rightAligned("Lat. Wort:", p.latin));
      EXPECT_EQ(keptText(shots[i], 1, 10, 80), rightAligned("Übers. 1 :", p.first));
      EXPECT_EQ(keptText(shots[i], 1, 12, 80), rightAligned("Übers. 2 :", p.second));
      EXPECT_EQ(keptText(shots[i], 1, 14, 80), rightAligned("Autor    :", p.author));
      EXPECT_EQ(keptText(shots[i], 1, 16, 80), rightAligned("Quelle   :", p.source));
    }
  }
}

// A search without a match still waits once for a key, hence the single screen per case. The
// message repeats the text as typed, without changing its case, and only the author search writes
// a second line.
TEST_F(ProverbSearchTest, NothingFoundShowsTheMessageOfTheKind) {
  struct Case {
    ProverbSearch kind;
    const char* typed;
    const char* row7;
    const char* row8;
  };
  const Case cases[] = {
      {ProverbSearch::latin, "alea", "Lateinisches Sprichwort alea wurde nicht gefunden", ""},
      {ProverbSearch::german, "Würfel", "Deutsches Sprichwort Würfel wurde nicht gefunden", ""},
      {ProverbSearch::author, "Caesar", "Caesar hat anscheinend nichts Kluges gesagt.",
       "(Will sagen: Nichts von Caesar gefunden.)"},
      {ProverbSearch::source, "Bellum Gallicum", "Aus der Quelle Bellum Gallicum wurde nichts gefunden.", ""},
      // An empty search text occurs nowhere.
      {ProverbSearch::latin, "", "Lateinisches Sprichwort  wurde nicht gefunden", ""},
      {ProverbSearch::author, "", " hat anscheinend nichts Kluges gesagt.", "(Will sagen: Nichts von  gefunden.)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    restart();
    const auto shots = search(c.kind, c.typed, 1);
    EXPECT_EQ(keptRow(shots[0], 5), c.typed);
    EXPECT_EQ(keptRow(shots[0], 7), c.row7);
    EXPECT_EQ(keptAttr(shots[0], 1, 7), yellowOnRed);
    EXPECT_EQ(keptRow(shots[0], 8), c.row8);
    // The message waits without the usual prompt for Return on the last row.
    EXPECT_EQ(keptRow(shots[0], 25), "");
  }
}

TEST_F(ProverbSearchTest, DPrintsTheProverbEachTimeAnd0LeavesItOnScreen) {
  line("horaz");
  keys({"d", "D"});
  const std::size_t after0 = keepScreen();
  keys({"0", "Enter"});
  const auto end = run([] { extras::searchProverbs(ProverbSearch::author); });
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(keptText(after0, 1, 8, 80), rightAligned("Lat. Wort:", lexicon[0].latin));
  EXPECT_EQ(keptText(after0, 1, 16, 80), rightAligned("Quelle   :", lexicon[0].source));
  // Both spellings of the key print the whole record again, and the form feed follows once at the
  // end of the search, not after each copy.
  EXPECT_EQ(testing_support::recordedPrintout(), printed(lexicon[0]) + printed(lexicon[0]) + "\f\r\n");
}

TEST_F(ProverbSearchTest, APrintoutStopsWithinItsRecordAndWithoutAFormFeedWhenThePrinterRefuses) {
  // The printer refuses from the third line on: the first record's printout
  // loses its last four lines, the second record's prints nothing, and the
  // search goes on to its end without a form feed.
  testing_support::refusePrinterLinesFrom(3);
  line("cicero");
  // The first D gets two of its six lines out and the later d none. The Enter after each one shows
  // that a refused printout still leaves the proverb waiting for its key.
  keys({"D", "Enter", "d", "Enter"});
  const auto end = run([] { extras::searchProverbs(ProverbSearch::author); });
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(testing_support::recordedPrintout(),
            cp("Lat.Wort: O tempora, o mores!\r\nÜbers.1 : O Zeiten, o Sitten!\r\n"));
  EXPECT_EQ(script().pendingScriptItems(), 0u);
}

// Here not even one line gets out. The first record is tried twice and the second once, so a
// failed attempt does not stop later ones from being asked for, and the printout stays empty down
// to the form feed.
TEST_F(ProverbSearchTest, APrintoutOfEveryRecordThatFailsSendsNoFormFeed) {
  testing_support::refusePrinterLinesFrom(1);
  line("cicero");
  keys({"D", "D", "Enter", "d", "Enter"});
  run([] { extras::searchProverbs(ProverbSearch::author); });
  EXPECT_EQ(testing_support::recordedPrintout(), "");
}

// The fifth record has only its Latin text and first translation. It must still be found and
// shown, with the labels of the other fields followed by 70 blanks and nothing carried over from
// the record before.
TEST_F(ProverbSearchTest, AFileThatEndsInsideARecordGivesEmptyFieldsForTheMissingLines) {
  writeFile("sprichwo.rte", lexiconFile(lexicon) + scrambled("Alea iacta est.") + "\r\n" +
                                scrambled("Der Würfel ist gefallen.") + "\r\n");
  const auto shots = search(ProverbSearch::latin, "alea", 1);
  EXPECT_EQ(keptText(shots[0], 1, 8, 80), rightAligned("Lat. Wort:", "Alea iacta est."));
  EXPECT_EQ(keptText(shots[0], 1, 12, 80), "Übers. 2 :" + std::string(70, ' '));
  EXPECT_EQ(keptText(shots[0], 1, 14, 80), "Autor    :" + std::string(70, ' '));
}

TEST_F(ProverbSearchTest, AFieldLongerThanSeventyColumnsIsWrittenWhole) {
  const std::string longLatin =
      "Eheu fugaces, Postume, Postume, labuntur anni, nec pietas moram rugis et instanti senectae adferet";
  // Guards the premise of the test and the substr(70) below, which needs at least that many
  // characters.
  ASSERT_GT(longLatin.size(), 70u);
  writeFile("sprichwo.rte", lexiconFile({{longLatin, "Ach, flüchtig, Postumus, gleiten die Jahre dahin.",
                                          "Die Jahre vergehen.", "Horaz", "Carmina 2,14"}}));
  const auto shots = search(ProverbSearch::latin, "postume", 1);
  EXPECT_EQ(keptText(shots[0], 1, 8, 80), "Lat. Wort:" + longLatin.substr(0, 70));
  // The text has 98 characters: 70 fill row 8 behind the label and the other 28 run on from the
  // first column of row 9. Row 10 must still hold the next field at its usual place.
  EXPECT_EQ(keptRow(shots[0], 9), longLatin.substr(70));
  EXPECT_EQ(keptText(shots[0], 1, 10, 80),
            rightAligned("Übers. 1 :", "Ach, flüchtig, Postumus, gleiten die Jahre dahin."));
}

}  // namespace
