#include "vok/vok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ImportCase {
  const char* name;
  std::string input;
  // Expected entries as "latin|german1|german2|remark|lesson", in order.
  std::vector<std::string> entries;
  std::vector<int> problemLines;
};

std::string joined(const vok::WordEntry& e) {
  return e.latin + "|" + e.german1 + "|" + e.german2 + "|" + e.remark + "|" + e.lesson;
}

class ImportTable : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportTable, GivesTheEntriesAndReportsTheRest) {
  const ImportCase& c = GetParam();
  const vok::ImportResult result = vok::importWordList(c.input, {});
  std::vector<std::string> got;
  for (const auto& e : result.entries) got.push_back(joined(e));
  EXPECT_EQ(got, c.entries);
  std::vector<int> lines;
  for (const auto& p : result.problems) lines.push_back(p.line);
  EXPECT_EQ(lines, c.problemLines);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportTable,
    testing::Values(ImportCase{"comma_no_header",
                               "amicus,Freund,-,\"amici, m.\",1\nvilla,Landhaus,Gutshof,\"villae, f.\",2\n",
                               {"amicus|Freund|-|amici, m.|1", "villa|Landhaus|Gutshof|villae, f.|2"},
                               {}},
                    ImportCase{"semicolon_with_header",
                               "Latein;Deutsch;Deutsch2;Hinweis;Lektion\nservus;Sklave;Diener;servi, m.;1\n",
                               {"servus|Sklave|Diener|servi, m.|1"},
                               {}},
                    ImportCase{"tab_three_columns", "puella\tMädchen\t-\n", {"puella|Mädchen|-||1"}, {}},
                    ImportCase{"header_in_other_order_english_names",
                               "lesson,german,latin\n3,Straße,via\n",
                               {"via|Straße|-||3"},
                               {}},
                    ImportCase{"quotes_with_commas_quotes_and_line_breaks",
                               "\"res publica\",\"Staat, Gemeinwesen\",\"der \"\"Staat\"\"\",\"rei publicae,\nf.\",4\n",
                               {"res publica|Staat, Gemeinwesen|der \"Staat\"|rei publicae, f.|4"},
                               {}},
                    ImportCase{"byte_order_mark_and_windows_line_ends",
                               "\xEF\xBB\xBFlatein,deutsch\r\nrosa,Rose\r\nsol,Sonne\r\n",
                               {"rosa|Rose|-||1", "sol|Sonne|-||1"},
                               {}},
                    ImportCase{"umlauts_and_sharp_s",
                               "laetus;fröhlich;froh\nmagnus;groß;-\n",
                               {"laetus|fröhlich|froh||1", "magnus|groß|-||1"},
                               {}},
                    ImportCase{"character_outside_code_page_is_reported_with_its_line",
                               "amor,Liebe\nāla,Flügel\nrosa,Rose\n",
                               {"amor|Liebe|-||1", "rosa|Rose|-||1"},
                               {2}},
                    ImportCase{"missing_latin_or_german", "amor,Liebe\n,Leere\nrosa,\n", {"amor|Liebe|-||1"}, {2, 3}},
                    ImportCase{"empty_file", "", {}, {}},
                    ImportCase{"only_a_header", "latein,deutsch,deutsch2,hinweis,lektion\r\n", {}, {}},
                    ImportCase{"flash_cards_with_html_and_sound",
                               "#separator:tab\n#html:true\n<b>amicus</b> [sound:amicus.mp3]\tFreund; Verbündeter\n"
                               "dies\tTag<br>Termin\nvia\tWeg, Straße, Reise\n",
                               {"amicus|Freund|Verbündeter||1", "dies|Tag|Termin||1", "via|Weg|Straße, Reise||1"},
                               {}},
                    ImportCase{"more_than_five_columns_is_refused", "amor,Liebe,-,,1,zu viel\n", {}, {1}},
                    ImportCase{"not_utf8", "amor,Liebe\nmagnus,gro\xDF\n", {}, {2}}),
    [](const testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

TEST(ImportTest, SeparatorIsDetectedAndCanBeGiven) {
  EXPECT_EQ(vok::detectSeparator("a;b;c\nd;e;f\n"), ';');
  EXPECT_EQ(vok::detectSeparator("a\tb, c\nd\te\n"), '\t');
  EXPECT_EQ(vok::detectSeparator("\"a;b\",c\n"), ',');
  EXPECT_EQ(vok::detectSeparator("#separator:tab\nein wort\n"), '\t');
  vok::ImportOptions options;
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
  EXPECT_EQ(bytes, "ala\r\nFl\x81gel - Arm\r\n-\r\n\r\n1\r\n");
  ASSERT_EQ(result.problems.size(), 1U);
  EXPECT_EQ(result.problems[0].line, 2);
}

TEST(ImportTest, LinesOverTheLimitAreRefused) {
  const std::string longWord(256, 'a');
  const auto result = vok::importWordList("amor,Liebe\n" + longWord + ",lang\n", {});
  EXPECT_EQ(result.entries.size(), 1U);
  ASSERT_EQ(result.problems.size(), 1U);
  EXPECT_EQ(result.problems[0].line, 2);
}

TEST(DictionaryTest, ExportAndImportGiveTheSameBytes) {
  const std::string dictionary =
      "res publica\r\nStaat\r\nGemeinwesen\r\nrei publicae, f.\r\n1\r\n"
      "\"quo vadis\"\r\nwohin gehst du?\r\n-\r\n\r\n12\r\n"
      " servus\r\nSklave; Diener\r\n-\r\nservi, m.\r\n2\r\n";
  for (bool tsv : {false, true}) {
    std::vector<vok::Finding> problems;
    const auto entries = vok::readDictionary(dictionary, problems);
    EXPECT_TRUE(problems.empty());
    const std::string text = vok::exportText(entries, tsv);
    const auto back = vok::importWordList(text, {});
    EXPECT_TRUE(back.problems.empty()) << text;
    std::vector<vok::Finding> writeProblems;
    EXPECT_EQ(vok::dictionaryBytes(back.entries, false, writeProblems), dictionary) << (tsv ? "tsv" : "csv");
  }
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

TEST(CheckTest, LatinWordsAreCollectedOnce) {
  std::vector<vok::WordEntry> entries(3);
  entries[0].latin = "res publica";
  entries[1].latin = "Res, rei";
  entries[2].latin = "a";
  EXPECT_EQ(vok::latinWords(entries), (std::vector<std::string>{"publica", "rei", "res"}));
}

TEST(NameTest, OnlyNamesOfTheCurrentFolder) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {{"verba", true},     {"Klasse_7b", true},   {"Übung-3", true},   {"straße", true},
               {"", false},         {".versteckt", false}, {"../verba", false}, {"a/b", false},
               {"mit leer", false}, {"tab\there", false}};
  for (const Case& c : cases) EXPECT_EQ(vok::validDictionaryName(c.name), c.valid) << c.name;
}

}  // namespace
