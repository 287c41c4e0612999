// Dictionary files: counting, reading entries and the rule of names.
#include "vocabulary/dictionary.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "vocabulary/vocabulary_fixture.h"

namespace {

using testing_support::cp;

// Here the functions beneath the screens are called directly, without a scripted dialogue: a test
// writes a file, then either names it in currentDictionary for countEntries() or opens it and
// passes it to readEntry().
class DictionaryFileTest : public vocabulary_testing::VocabularyTest {
 protected:
  // Writes the numbered lines z1, z2 and so on, each closed by CR LF. With 0 lines the file exists
  // but is empty, which is not the same as a missing one.
  void writeLines(std::string_view name, int lines) {
    std::string bytes;
    for (int i = 1; i <= lines; ++i) bytes += "z" + std::to_string(i) + "\r\n";
    writeFile(name, bytes);
  }
};

TEST_F(DictionaryFileTest, CountEntriesIsTheLinesDivFive) {
  struct Case {
    int lines;
    std::uint16_t entries;
  };
  // Lines of an unfinished entry do not count: 12 lines give 2 entries. 65,540 lines would give
  // 13,108, but the result stays at the 13,107 of 65,535 lines, the largest number 16 bits hold.
  for (const Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{12, 2}, Case{65'535, 13'107}, Case{65'540, 13'107}}) {
    SCOPED_TRACE(c.lines);
    writeLines("zahl.vok", c.lines);
    vocabulary::currentDictionary = "zahl";
    const vocabulary::EntryCount count = vocabulary::countEntries();
    EXPECT_TRUE(count.opened);
    EXPECT_EQ(count.entries, c.entries);
  }
  // A missing file is reported through opened and not by ending the program.
  vocabulary::currentDictionary = "fehlt";
  EXPECT_FALSE(vocabulary::countEntries().opened);
}

TEST_F(DictionaryFileTest, AnEntryCutOffAtTheEndOfTheFileHasEmptyFields) {
  writeFile("kurz.vok", "via\r\nWeg\r\nStraße\r\nf.\r\n3\r\nporta\nTor");  // LF alone and no last line end
  platform::TextFile file;
  file.openRead("kurz.vok");
  // The three calls share one file and go on where the last one stopped, so their order decides
  // which entry each gets. The third starts at the end of the file and still returns an entry,
  // with empty fields.
  const vocabulary::VocabEntry first = vocabulary::readEntry(file);
  const vocabulary::VocabEntry cut = vocabulary::readEntry(file);
  const vocabulary::VocabEntry beyond = vocabulary::readEntry(file);
  EXPECT_EQ(first.latin, "via");
  EXPECT_EQ(first.lesson, "3");
  EXPECT_EQ(cut.latin, "porta");
  EXPECT_EQ(cut.translation1, "Tor");
  EXPECT_EQ(cut.translation2, "");
  EXPECT_EQ(cut.remark, "");
  EXPECT_EQ(cut.lesson, "");
  EXPECT_EQ(beyond.latin, "");
}

TEST_F(DictionaryFileTest, LinesOverTheLimitKeepTheirFirst255Characters) {
  // The other 45 characters of the first line must be skipped. If they were taken as the next
  // line, b would land in the second translation and e would be lost.
  writeFile("lang.vok", std::string(300, 'a') + "\r\nb\r\nc\r\nd\r\ne\r\n");
  platform::TextFile file;
  file.openRead("lang.vok");
  const vocabulary::VocabEntry entry = vocabulary::readEntry(file);
  EXPECT_EQ(entry.latin, std::string(255, 'a'));
  EXPECT_EQ(entry.translation1, "b");
  EXPECT_EQ(entry.lesson, "e");
}

TEST(DictionaryNames, LettersDigitsHyphenAndUnderscoreOnly) {
  struct Case {
    const char* utf8;
    bool valid;
  };
  // The length is not part of this rule: Wörterbuch has ten letters and is valid, while the screen
  // for new dictionaries cuts to eight before it asks. Of the letters outside ASCII, the umlauts
  // and ß pass and é does not.
  const Case cases[] = {
      {"verba", true},   {"VERBA", true}, {"mein-wb_2", true}, {"Wörterbuch", true}, {"ÄÖÜäöüß", true}, {"", false},
      {".verba", false}, {"a.b", false},  {"../verba", false}, {"a/b", false},       {"a\\b", false},   {"a b", false},
      {" verba", false}, {"a\tb", false}, {"a\x01z", false},   {"é", false},         {"verba*", false}, {"~", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(vocabulary::isDictionaryName(cp(c.utf8)), c.valid);
  }
}

}  // namespace
