/*
 * Checks the word list library behind the dictionaries: import of text tables, export, the check
 * of a finished dictionary, and the small rules for lessons, names, numbers and part sizes. Import
 * turns a table into entries and sorts what it noticed into problems, notes or one error for the
 * whole file; the entries then become dictionary bytes of five lines each. Several tests close the
 * circle from dictionary through export and import back to the same bytes. Findings are mostly
 * compared by line number, counted from 1, with 0 for the whole file.
 */
#include "vok/vok.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "formats/dictionary_layout.h"

namespace {

// One row of the import table. The last member can be left out by a row whose file is accepted,
// since 0 means that no error is expected.
struct ImportCase {
  const char* name;
  std::string input;
  // Expected entries as "latin|german1|german2|remark|lesson", in order.
  std::vector<std::string> entries;
  std::vector<int> problemLines;  // entries left out
  std::vector<int> noteLines;     // entries written otherwise than they stand; 0: the whole file
  int errorLine = 0;              // the file refused as a whole
};

// Puts an entry on one line so that a failed comparison shows all its fields; the line number is
// not part of it.
std::string joined(const vok::WordEntry& e) {
  return e.latin + "|" + e.german1 + "|" + e.german2 + "|" + e.remark + "|" + e.lesson;
}

class ImportTable : public testing::TestWithParam<ImportCase> {};

// Compares the line lists exactly, so an additional finding fails a row just as a missing one
// does.
TEST_P(ImportTable, GivesTheEntriesAndReportsTheRest) {
  const ImportCase& c = GetParam();
  const vok::ImportResult result = vok::importWordList(c.input, {});
  std::vector<std::string> got;
  for (const auto& e : result.entries) got.push_back(joined(e));
  EXPECT_EQ(got, c.entries);
  std::vector<int> lines;
  for (const auto& p : result.problems) lines.push_back(p.line);
  EXPECT_EQ(lines, c.problemLines);
  std::vector<int> notes;
  for (const auto& n : result.notes) notes.push_back(n.line);
  EXPECT_EQ(notes, c.noteLines);
  EXPECT_EQ(result.error ? result.error->line : 0, c.errorLine);
  // An error refuses the file as a whole, so entries read before the faulty line must not be
  // handed out either.
  if (result.error) {
    EXPECT_TRUE(result.entries.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportTable,
    testing::Values(
        ImportCase{"comma_no_header",
                   "amicus,Freund,-,\"amici, m.\",1\nvilla,Landhaus,Gutshof,\"villae, f.\",2\n",
                   {"amicus|Freund|-|amici, m.|1", "villa|Landhaus|Gutshof|villae, f.|2"},
                   {},
                   {}},
        ImportCase{"semicolon_with_header",
                   "Latein;Deutsch;Deutsch2;Hinweis;Lektion\nservus;Sklave;Diener;servi, m.;1\n",
                   {"servus|Sklave|Diener|servi, m.|1"},
                   {},
                   {}},
        ImportCase{"tab_three_columns_without_lessons", "puella\tMädchen\t-\n", {"puella|Mädchen|-||1"}, {}, {0}},
        ImportCase{
            "header_in_other_order_english_names", "lesson,german,latin\n3,Straße,via\n", {"via|Straße|-||3"}, {}, {}},
        ImportCase{"quotes_with_commas_quotes_and_line_breaks",
                   "\"res publica\",\"Staat, Gemeinwesen\",\"der \"\"Staat\"\"\",\"rei publicae,\nf.\",4\n",
                   {"res publica|Staat, Gemeinwesen|der \"Staat\"|rei publicae, f.|4"},
                   {},
                   {1}},
        ImportCase{"byte_order_mark_and_windows_line_ends",
                   "\xEF\xBB\xBFlatein,deutsch\r\nrosa,Rose\r\nsol,Sonne\r\n",
                   {"rosa|Rose|-||1", "sol|Sonne|-||1"},
                   {},
                   {0}},
        ImportCase{"umlauts_and_sharp_s",
                   "laetus;fröhlich;froh\nmagnus;groß;-\n",
                   {"laetus|fröhlich|froh||1", "magnus|groß|-||1"},
                   {},
                   {0}},
        ImportCase{"character_outside_code_page_is_reported_with_its_line",
                   "amor,Liebe\nāla,Flügel\nrosa,Rose\n",
                   {"amor|Liebe|-||1", "rosa|Rose|-||1"},
                   {2},
                   {0}},
        ImportCase{"missing_latin_or_german", "amor,Liebe\n,Leere\nrosa,\n", {"amor|Liebe|-||1"}, {2, 3}, {0}},
        ImportCase{"empty_file", "", {}, {}, {}},
        ImportCase{"only_a_header", "latein,deutsch,deutsch2,hinweis,lektion\r\n", {}, {}, {}},
        ImportCase{"flash_cards_with_html_and_sound",
                   "#separator:tab\n#html:true\n<b>amicus</b> [sound:amicus.mp3]\tFreund; Verbündeter\n"
                   "dies\tTag<br>Termin\nvia\tWeg, Straße, Reise\n",
                   {"amicus|Freund|Verbündeter||1", "dies|Tag|Termin||1", "via|Weg|Straße, Reise||1"},
                   {},
                   {0}},
        ImportCase{"more_than_five_columns_is_refused", "amor,Liebe,-,,1,zu viel\n", {}, {1}, {}},
        ImportCase{"not_utf8", "amor,Liebe\nmagnus,gro\xDF\n", {}, {}, {}, 2},
        ImportCase{"flash_card_header_lines_with_blanks_and_file_tags",
                   "#separator:Semicolon\n#html:false\n#notetype column:1\n#tags:Latein::Lektion_9\n"
                   "Basic;amor <Gott>;Liebe\n",
                   {"amor <Gott>|Liebe|-||9"},
                   {},
                   {}},
        ImportCase{"flash_card_columns_named_with_tags",
                   "#separator:tab\n#columns:Latein\tDeutsch\tHinweis\tTags\n"
                   "amor\tLiebe\tamoris, m.\tL3\nrosa\tRose; Blume\t\t\n",
                   {"amor|Liebe|-|amoris, m.|3", "rosa|Rose|Blume||1"},
                   {},
                   {4}},
        ImportCase{
            "unknown_header_line_is_named", "#Kommentar: Klasse 7a\namor,Liebe,-,,2\n", {"amor|Liebe|-||2"}, {}, {1}},
        ImportCase{"bad_header_values_are_named",
                   "#separator:Doppelpunkt\n#html:vielleicht\n#tags column:x\namor\tLiebe\n",
                   {"amor|Liebe|-||1"},
                   {},
                   {0, 1, 2, 3}},
        ImportCase{"quote_closed_in_the_middle_of_a_field",
                   "amor,Liebe,-,,1\n\"quo vadis\" Domine,wohin,-,,1\n",
                   {},
                   {},
                   {},
                   2},
        ImportCase{"quote_never_closed", "amor,Liebe\nrosa,\"Rose\nsol,Sonne\n", {}, {}, {}, 2},
        ImportCase{"line_break_in_a_quoted_field_is_named",
                   "amor,\"Liebe,\nZuneigung\",-,,1\nsol,Sonne,-,,1\n",
                   {"amor|Liebe, Zuneigung|-||1", "sol|Sonne|-||1"},
                   {},
                   {1}},
        ImportCase{"apostrophe_before_a_formula_is_taken_away",
                   "'=1+1,Formel,'-,'@x,1\n'-que,und,-,,1\n''+,zwei,-,,1\n's,eins,-,,1\n",
                   {"=1+1|Formel|-|@x|1", "-que|und|-||1", "'+|zwei|-||1", "'s|eins|-||1"},
                   {},
                   {}},
        ImportCase{"lessons_out_of_range_and_missing",
                   "a,A,-,,abc\nb,B,-,,-5\nc,C,-,,99999999999999999999\nd,D,-,,0\ne,E,-,,\nf,F,-,,9999\n",
                   {"e|E|-||1", "f|F|-||9999"},
                   {1, 2, 3, 4},
                   {5}}),
    [](const testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

// A comma found in one line only loses to the tab found in both, a semicolon inside quotes does
// not count, and a separator header decides even if no tab follows.
TEST(ImportTest, SeparatorIsDetectedAndCanBeGiven) {
  EXPECT_EQ(vok::detectSeparator("a;b;c\nd;e;f\n"), ';');
  EXPECT_EQ(vok::detectSeparator("a\tb, c\nd\te\n"), '\t');
  EXPECT_EQ(vok::detectSeparator("\"a;b\",c\n"), ',');
  EXPECT_EQ(vok::detectSeparator("#separator:tab\nein wort\n"), '\t');
  vok::ImportOptions options;
  // With the separator given, the comma in "pax, pacis" stays part of the Latin field.
  options.separator = ';';
  const auto result = vok::importWordList("pax, pacis;Frieden\n", options);
  ASSERT_EQ(result.entries.size(), 1U);
  EXPECT_EQ(result.entries[0].latin, "pax, pacis");
}

TEST(ImportTest, ReplaceTakesTheNearestLetterAndKeepsWhatHasNone) {
  vok::ImportOptions options;
  options.replace = true;
  const auto result = vok::importWordList("āla,Flügel – Arm\nrosa,Rose 🌹\n", options);
  ASSERT_EQ(result.entries.size(), 1U);
  EXPECT_EQ(result.entries[0].latin, "āla");  // the entry keeps UTF-8 until it is written
  std::vector<vok::Finding> problems;
  const std::string bytes = vok::dictionaryBytes(result.entries, true, problems);
  // \x81 is ü in code page 437; the escape ends there because g is no hexadecimal digit. The long
  // dash becomes a plain hyphen, and the empty remark still takes up a line.
  EXPECT_EQ(bytes, "ala\r\nFl\x81gel - Arm\r\n-\r\n\r\n1\r\n");
  ASSERT_EQ(result.problems.size(), 1U);
  EXPECT_EQ(result.problems[0].line, 2);
}

TEST(ImportTest, MessagesShowNoControlCharactersOfTheFile) {
  // A terminal would take these as commands: the first sequence clears the screen, the second sets
  // the window title and ends with the bell character. U+009B, used further down, is the
  // one-character form of ESC and "[".
  const std::string escape = "\x1B[2J\x1B]0;x\x07";
  const auto result =
      vok::importWordList("#" + std::string("kopf: ") + escape + "\namor,Liebe,-,," + escape + "\nrosa,Ro" + escape +
                              "se,-,,1\n"
                              "sol,Sonne,-,,\u009B1\n",
                          {});
  // The notes come first and the problems after them; the index 2 used below depends on this
  // order.
  std::vector<vok::Finding> messages = result.notes;
  messages.insert(messages.end(), result.problems.begin(), result.problems.end());
  ASSERT_EQ(messages.size(), 4U);
  for (const vok::Finding& f : messages) {
    EXPECT_EQ(f.message.find_first_of("\x1B\x07"), std::string::npos) << f.message;
    // This character has two bytes in UTF-8, so it is searched for as a string. A search for
    // either byte alone would also hit other characters that contain it.
    EXPECT_EQ(f.message.find("\u009B"), std::string::npos) << f.message;
  }
  EXPECT_NE(messages[2].message.find("U+001B"), std::string::npos) << messages[2].message;
}

// A field of 256 characters costs only its own entry; the short one before it is kept.
TEST(ImportTest, LinesOverTheLimitAreRefused) {
  const std::string longWord(256, 'a');
  const auto result = vok::importWordList("amor,Liebe\n" + longWord + ",lang\n", {});
  EXPECT_EQ(result.entries.size(), 1U);
  ASSERT_EQ(result.problems.size(), 1U);
  EXPECT_EQ(result.problems[0].line, 2);
}

// The entries hold what could be mistaken on the way back: quotes, a leading blank, separators
// inside a field, beginnings of formulas, apostrophes of their own and a Latin word that looks
// like a separator header. Each must return unchanged.
TEST(DictionaryTest, ExportAndImportGiveTheSameBytesInEveryFormat) {
  const std::string dictionary =
      "res publica\r\nStaat\r\nGemeinwesen\r\nrei publicae, f.\r\n1\r\n"
      "\"quo vadis\"\r\nwohin gehst du?\r\n-\r\n\r\n12\r\n"
      " servus\r\nSklave; Diener\r\n-\r\nservi, m.\r\n2\r\n"
      "-que\r\nund\r\n=SUMME(A1)\r\n@x\r\n3\r\n"
      "'=x\r\n+1\r\n''-\r\n#nicht:kopf\r\n4\r\n"
      "#separator:comma\r\nKopfzeile?\r\n-\r\n'\r\n5\r\n";
  const struct {
    const char* name;
    vok::ExportFormat format;
  } formats[] = {{"csv", vok::csvFormat},
                 {"excel", vok::excelFormat},
                 {"tsv", vok::tsvFormat},
                 {"tab with header", {'\t', true, false, true}},
                 {"semicolon", {';', true, false, false}}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.name);
    std::vector<vok::Finding> problems;
    const auto entries = vok::readDictionary(dictionary, problems);
    EXPECT_TRUE(problems.empty());
    const std::string text = vok::exportText(entries, f.format);
    // Imported without options, so separator and heading must be recognised from the text itself.
    const auto back = vok::importWordList(text, {});
    // Even a note would mean that an entry was read otherwise than it was written.
    EXPECT_TRUE(back.problems.empty() && back.notes.empty() && !back.error) << text;
    std::vector<vok::Finding> writeProblems;
    EXPECT_EQ(vok::dictionaryBytes(back.entries, false, writeProblems), dictionary) << text;
  }
}

// The remark holds a semicolon: both formats with a heading quote it, even where the comma
// separates, while the tab format leaves it bare. The Excel format alone starts with a byte order
// mark, and the tab format ends its lines with LF only.
TEST(ExportTest, FormatsForSpreadsheetsAndFlashCards) {
  std::vector<vok::WordEntry> entries(1);
  entries[0] = {"puella", "Mädchen", "-", "puellae, f.; Dat.", "1", 1};
  EXPECT_EQ(vok::exportText(entries, vok::csvFormat),
            "latein,deutsch,deutsch2,hinweis,lektion\r\npuella,Mädchen,-,\"puellae, f.; Dat.\",1\r\n");
  EXPECT_EQ(vok::exportText(entries, vok::excelFormat),
            "\xEF\xBB\xBFlatein;deutsch;deutsch2;hinweis;lektion\r\npuella;Mädchen;-;\"puellae, f.; Dat.\";1\r\n");
  EXPECT_EQ(vok::exportText(entries, vok::tsvFormat), "puella\tMädchen\t-\tpuellae, f.; Dat.\t1\n");
}

// An apostrophe goes in front if the text, after any apostrophes of its own, starts a formula. So
// "'=x" must become "''=x": left alone, it would look the same as an exported "=x", and import
// could not tell them apart. "'s" starts no formula and stays as it is in both directions.
TEST(ExportTest, FormulaCellsGetAnApostropheThatImportTakesAway) {
  const struct {
    const char* field;
    const char* safe;
  } cases[] = {{"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
               {"+1", "'+1"},
               {"-que", "'-que"},
               {"@SUMME(A1)", "'@SUMME(A1)"},
               {"\tx", "'\tx"},
               {"\rx", "'\rx"},
               {"-", "-"},  // no second meaning
               {"'=x", "''=x"},
               {"''-", "'''-"},
               {"'s", "'s"},
               {"'", "'"},
               {"", ""},
               {"a=b", "a=b"},
               {" =x", " =x"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vok::spreadsheetSafe(c.field), c.safe) << c.field;
    EXPECT_EQ(vok::fromSpreadsheetSafe(c.safe), c.field) << c.safe;
  }
  // Every text of up to five characters from the ones that matter comes
  // back, and none that a spreadsheet would run goes out.
  const std::string alphabet = "'=-a";
  // Builds the texts by length: each round appends the four characters to every text of the round
  // before. This gives 1 + 4 + 16 + 64 + 256 + 1024 = 1365 texts.
  std::vector<std::string> texts = {""};
  for (std::size_t start = 0, length = 0; length < 5; ++length) {
    // Fixed before the inner loop, because the vector grows while it runs; otherwise the new texts
    // would be extended in the same round without end.
    const std::size_t end = texts.size();
    for (std::size_t i = start; i < end; ++i) {
      for (char c : alphabet) texts.push_back(texts[i] + c);
    }
    start = end;
  }
  for (const std::string& text : texts) {
    const std::string safe = vok::spreadsheetSafe(text);
    EXPECT_EQ(vok::fromSpreadsheetSafe(safe), text);
    // The lone hyphen is the one text that goes out bare although it begins like a formula.
    if (text != "-") {
      // Only position 0 matters: these characters may stand later in the text, and a text without
      // them passes too.
      EXPECT_NE(safe.find_first_of("=+-@\t\r"), 0U) << text;
    }
  }
}

// Leading zeros are allowed as long as the value is not 0, so "05" passes and "0000" fails. The
// number of twenty digits exceeds 64 bits and must be refused, not wrapped round into the range.
TEST(LessonTest, WholeNumbersFromOneTo9999) {
  for (const char* good : {"1", "12", "9999", "05"}) EXPECT_TRUE(vok::validLesson(good)) << good;
  for (const char* bad : {"", "0", "0000", "10000", "-5", "abc", "1a", " 1", "99999999999999999999", "1.5"}) {
    EXPECT_FALSE(vok::validLesson(bad)) << bad;
  }
}

// The lesson is passed as text but compared as a number, so "57" is not in 5-7, and text that is
// no number is in no selection. Blanks after a comma are accepted; a reversed range, an empty item
// or a bound above 9999 makes the whole selection invalid.
TEST(LessonTest, SelectionOfOneARangeOrAList) {
  const auto range = vok::LessonSelection::parse("5-7");
  ASSERT_TRUE(range);
  for (const char* in : {"5", "6", "7"}) EXPECT_TRUE(range->contains(in)) << in;
  for (const char* out : {"4", "8", "", "abc", "57"}) EXPECT_FALSE(range->contains(out)) << out;
  const auto list = vok::LessonSelection::parse("3, 5,8-10");
  ASSERT_TRUE(list);
  for (const char* in : {"3", "5", "8", "9", "10"}) EXPECT_TRUE(list->contains(in)) << in;
  for (const char* out : {"4", "6", "7", "11"}) EXPECT_FALSE(list->contains(out)) << out;
  for (const char* bad : {"", "7-5", "0", "1-", "-3", "a", "3,,4", "1-10000"}) {
    EXPECT_FALSE(vok::LessonSelection::parse(bad)) << bad;
  }
}

// Gives the number as it stands in the tag, without checking its range: "lektion0" yields "0",
// which validLesson refuses. A word that only begins like a lesson tag, such as "level5", yields
// nothing.
TEST(LessonTest, FlashCardTagsNameTheLesson) {
  const struct {
    const char* tags;
    std::optional<std::string> lesson;
  } cases[] = {{"lektion12", "12"},        {"Lesson_3 wichtig", "3"}, {"verben L7", "7"},
               {"Latein::Lektion-4", "4"}, {"lektion0", "0"},         {"lektionen vokabeln", std::nullopt},
               {"level5", std::nullopt},   {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(vok::lessonOfTags(c.tags), c.lesson) << c.tags;
}

TEST(DictionaryTest, IncompleteLastEntryIsReported) {
  std::vector<vok::Finding> problems;
  const auto entries = vok::readDictionary("rosa\nRose\n-\nrosae, f.\n1\nsol\nSonne\n", problems);
  EXPECT_EQ(entries.size(), 1U);
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(problems[0].line, 6);
}

std::string dictionaryOf(int entries) {
  std::string text;
  for (int i = 1; i <= entries; ++i) {
    text += "verbum" + std::to_string(i) + "\r\nWort " + std::to_string(i) + "\r\n-\r\nverbi, n.\r\n" +
            std::to_string((i + 9) / 10) + "\r\n";
  }
  return text;
}

std::vector<int> findingLines(const vok::CheckResult& result) {
  std::vector<int> lines;
  for (const auto& f : result.findings) lines.push_back(f.line);
  return lines;
}

TEST(CheckTest, CleanDictionaryHasNoFindings) {
  const auto result = vok::checkDictionary(dictionaryOf(30));
  EXPECT_TRUE(result.findings.empty());
  EXPECT_EQ(result.soundEntries, 30U);
}

// With one line gone, every later field moves up by one. The check must name the entry where this
// begins, not report each entry after it.
TEST(CheckTest, MissingLineIsFoundWhereTheShiftBegins) {
  std::string text = dictionaryOf(30);
  const auto lines = vok::splitLines(text);
  std::string cut;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != 5 * 11 + 2) cut += lines[i] + "\r\n";  // the "-" of entry 12
  }
  const auto result = vok::checkDictionary(cut);
  EXPECT_EQ(result.soundEntries, 11U);
  ASSERT_EQ(findingLines(result), (std::vector<int>{0, 56}));
  EXPECT_NE(result.findings[1].message.find("Eintrag 12"), std::string::npos) << result.findings[1].message;
  EXPECT_NE(result.findings[1].message.find("fehlt eine Zeile"), std::string::npos);
}

TEST(CheckTest, ExtraLineIsFoundToo) {
  std::string text = dictionaryOf(10);
  // "verbum4" and its CR LF are 9 characters, so the new line lands directly after the Latin line
  // of entry 4 and three entries before it stay sound.
  text.insert(text.find("verbum4\r\n") + 9, "Wort\r\n");
  const auto result = vok::checkDictionary(text);
  EXPECT_EQ(result.soundEntries, 3U);
  ASSERT_EQ(result.findings.size(), 2U);
  EXPECT_NE(result.findings[1].message.find("zu viel"), std::string::npos) << result.findings[1].message;
}

TEST(CheckTest, FieldProblemsAreReportedWithTheirLines) {
  const std::string text =
      "rosa\r\nRose\r\n-\r\nrosae, f.\r\n1\r\n"                // lines 1-5
      "\r\nleer\r\n-\r\n\r\n1\r\n"                             // 6: no Latin
      "sol\r\n\r\n\r\n\r\nzwei\r\n"                            // 12, 13: empty German, 15: lesson
      "Rosa\r\nrose\r\nBlume\r\n\r\n3\r\n"                     // 16: twice (case does not count)
      + std::string(300, 'x') + "\r\nlang\r\n-\r\n\r\n3\r\n";  // 21: too long
  EXPECT_EQ(findingLines(vok::checkDictionary(text)), (std::vector<int>{6, 12, 13, 15, 16, 21}));
}

// A lesson that the import refuses must also be a finding in a finished dictionary, at the fifth
// line of its entry.
TEST(CheckTest, LessonsAgreeWithImport) {
  for (const char* bad : {"0", "10000", "99999999999999999999", "-5", "abc"}) {
    const std::string text = std::string("rosa\r\nRose\r\n-\r\n\r\n") + bad + "\r\n";
    EXPECT_EQ(findingLines(vok::checkDictionary(text)), (std::vector<int>{5})) << bad;
    EXPECT_TRUE(vok::importWordList("rosa,Rose,-,," + std::string(bad) + "\n", {}).entries.empty()) << bad;
  }
}

// 13107 entries of five lines are exactly 65535 lines, and this full size must pass. One more line
// must fail, and so must one more complete entry, which gives just one finding for the whole file.
TEST(CheckTest, MoreLinesThanTheProgramReadsFail) {
  const std::string whole = dictionaryOf(static_cast<int>(formats::maxDictionaryEntries));
  EXPECT_TRUE(vok::checkDictionary(whole).findings.empty());
  const auto over = vok::checkDictionary(whole + "x\r\n");
  ASSERT_FALSE(over.findings.empty());
  EXPECT_NE(over.findings.back().message.find("65.535"), std::string::npos) << over.findings.back().message;
  const auto entryOver = vok::checkDictionary(dictionaryOf(static_cast<int>(formats::maxDictionaryEntries) + 1));
  EXPECT_EQ(findingLines(entryOver), (std::vector<int>{0}));
}

// The number of parts is the quotient rounded up, and the remainder is spread one by one from the
// front: 30001 entries need three parts, and the odd entry goes to the first. For 1000000 the
// quotient is about 76.3, hence 77 parts.
TEST(LimitTest, PartsAsFewAndEvenAsTheLimitAllows) {
  EXPECT_EQ(formats::maxDictionaryEntries, 13107U);
  EXPECT_EQ(vok::partSizes(13107), (std::vector<std::size_t>{13107}));
  EXPECT_EQ(vok::partSizes(13108), (std::vector<std::size_t>{6554, 6554}));
  EXPECT_EQ(vok::partSizes(30001), (std::vector<std::size_t>{10001, 10000, 10000}));
  EXPECT_EQ(vok::partSizes(1000000).size(), 77U);
  for (std::size_t size : vok::partSizes(1000000)) EXPECT_LE(size, formats::maxDictionaryEntries);
}

// The dot groups thousands only from four digits on. An error code without a text of its own falls
// back to its number.
TEST(MessageTest, NumbersAndSystemErrorsInGerman) {
  EXPECT_EQ(vok::germanNumber(0), "0");
  EXPECT_EQ(vok::germanNumber(999), "999");
  EXPECT_EQ(vok::germanNumber(13107), "13.107");
  EXPECT_EQ(vok::germanNumber(1000000), "1.000.000");
  EXPECT_EQ(vok::systemErrorText(ENOENT), "die Datei oder der Ordner existiert nicht");
  EXPECT_EQ(vok::systemErrorText(EACCES), "keine Berechtigung");
  EXPECT_EQ(vok::systemErrorText(ENOSPC), "auf dem Datenträger ist kein Platz mehr");
  EXPECT_EQ(vok::systemErrorText(4242), "Systemfehler 4242");
}

// Words are split at blanks and commas, put in lower case and sorted, so "res" and "Res" count
// once. The single letter "a" is left out.
TEST(CheckTest, LatinWordsAreCollectedOnce) {
  std::vector<vok::WordEntry> entries(3);
  entries[0].latin = "res publica";
  entries[1].latin = "Res, rei";
  entries[2].latin = "a";
  EXPECT_EQ(vok::latinWords(entries), (std::vector<std::string>{"publica", "rei", "res"}));
}

// Letters outside ASCII are accepted, and a hyphen may stand inside a name but not at its start.
// Slashes, a leading dot, blanks and tabs are refused, so a name cannot lead into another folder.
TEST(NameTest, OnlyNamesOfTheCurrentFolder) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {{"verba", true},     {"Klasse_7b", true},   {"Übung-3", true},   {"straße", true},
               {"", false},         {".versteckt", false}, {"../verba", false}, {"a/b", false},
               {"mit leer", false}, {"tab\there", false},  {"-", false},        {"-x", false}};
  for (const Case& c : cases) EXPECT_EQ(vok::validDictionaryName(c.name), c.valid) << c.name;
}

}  // namespace
