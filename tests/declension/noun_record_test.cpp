/*
 * Tests the lookup of an eleven-line noun record in nomen.lat and the removal of the marker
 * letters some keys carry. A typical test writes a small nomen.lat, sets the search key through
 * the fixture's load, and reads the result back from the global nounRecord. That record is shared
 * state which a load may leave partly unchanged, so the order of loads within a test matters. The
 * last test checks the delivered file against the menu keys.
 */
#include "declension/noun_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "declension/declension_fixture.h"
#include "formats/noun_keys.h"
#include "platform/cp437.h"
#include "ui/search_key.h"

namespace {

using declension::nounRecord;
using declension_testing::Forms;
using declension_testing::nounFile;
using declension_testing::numberedForms;
using testing_support::cp;

class NounRecordTest : public declension_testing::DeclensionTest {
 protected:
  // The loader takes no argument but reads ui::searchKey, so the key must be set, in code page
  // 437, before the call.
  void load(std::string_view key) {
    ui::searchKey = cp(key);
    run([] { declension::loadNounRecord(); });
  }
  // Converts back to UTF-8 so that expectations can be plain literals; at() throws on an index
  // outside the record.
  std::string loadedLine(std::size_t i) const { return platform::cp437::toUtf8(nounRecord.lines.at(i)); }
};

TEST_F(NounRecordTest, FindsTheFirstRecordWhoseFirstLineIsExactlyTheKey) {
  writeFile("nomen.lat", nounFile({numberedForms("rosa"), numberedForms("Rosa"), numberedForms("rosa "),
                                   numberedForms("rosa"), numberedForms("letztes")}));
  struct Case {
    std::string_view key;
    std::string_view expectedGenitive;
  };
  const Case cases[] = {
      {"rosa", "rosa-1"},        // the first of two records with this key
      {"Rosa", "Rosa-1"},        // upper and lower case are distinct
      {"rosa ", "rosa -1"},      // blanks count
      {"ROSA", "letztes-1"},     // no record: the last one is used
      {" rosa", "letztes-1"},    // a leading blank: no record
      {"", "letztes-1"},         // an empty key: no record
      {"letztes", "letztes-1"},  // the last record itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key '") + std::string(c.key) + "'");
    load(c.key);
    EXPECT_EQ(loadedLine(1), c.expectedGenitive);
  }
  // The whole record, separator included.
  load("Rosa");
  const Forms expected = numberedForms("Rosa");
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(loadedLine(i), expected[i]) << i;
  EXPECT_EQ(loadedLine(10), "");
}

TEST_F(NounRecordTest, MarkerLetterOfAudaxnIdemmAndIdemnIsRemovedAfterLoading) {
  writeFile("nomen.lat", nounFile({numberedForms("audaxn"), numberedForms("idemm"), numberedForms("idemn"),
                                   numberedForms("quisf"), numberedForms("ende")}));
  struct Case {
    std::string_view key, firstLine, genitive;
  };
  const Case cases[] = {
      {"audaxn", "audax", "audaxn-1"},
      {"idemm", "idem", "idemm-1"},
      {"idemn", "idem", "idemn-1"},
      // The interrogative keys keep their letter until an exercise shows them.
      {"quisf", "quisf", "quisf-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    load(c.key);
    EXPECT_EQ(loadedLine(0), c.firstLine);
    EXPECT_EQ(loadedLine(1), c.genitive);
  }
}

TEST_F(NounRecordTest, InterrogativeMarkerIsRemovedOnlyFromTheFiveInterrogativeKeys) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"quisf", "quis"}, {"quidf", "quid"}, {"quif", "qui"},    {"quaef", "quae"},
      {"quodf", "quod"}, {"qui", "qui"},    {"audax", "audax"}, {"", ""},
  };
  for (const auto& [firstLine, shown] : cases) {
    nounRecord.lines[0] = firstLine;
    declension::removeInterrogativeMarker();
    EXPECT_EQ(nounRecord.lines[0], shown) << firstLine;
  }
}

TEST_F(NounRecordTest, EmptyFileLeavesABlankKeyAndTheLinesOfTheLoadBefore) {
  writeFile("nomen.lat", nounFile({numberedForms("rosa")}));
  load("rosa");
  writeFile("nomen.lat", "");
  load("rosa");
  EXPECT_EQ(loadedLine(0), " ");
  EXPECT_EQ(loadedLine(1), "rosa-1");
  EXPECT_EQ(loadedLine(9), "rosa-9");
}

TEST_F(NounRecordTest, LinesWithLfAloneAndOverlongLinesAreRead) {
  const std::string longForm(300, 'x');
  std::string text = "rosa\nrosae\r\n" + longForm + "\r\nrosam\nrosa\nrosae\nrosarum\nrosis\nrosas\nrosis\n\n";
  text += nounFile({numberedForms("folgt")});
  writeFile("nomen.lat", text);
  load("rosa");
  EXPECT_EQ(loadedLine(1), "rosae");
  EXPECT_EQ(loadedLine(2), std::string(255, 'x'));  // cut to 255, the rest skipped
  EXPECT_EQ(loadedLine(3), "rosam");
  EXPECT_EQ(loadedLine(9), "rosis");
  // Finding the next record shows that the overlong line counted as one line and the eleven-line
  // step stayed aligned.
  load("folgt");
  EXPECT_EQ(loadedLine(1), "folgt-1");
}

// Records, CR LF pairs and an overlong line that straddle the 64 KB blocks in
// which the file is read.
TEST_F(NounRecordTest, RecordsOfALargeFileAreReadWholeAcrossItsReadBlocks) {
  std::string text;
  std::vector<Forms> records;
  bool longLinePlaced = false;
  for (int n = 0; text.size() < 300000; ++n) {
    Forms forms = numberedForms("wort" + std::to_string(n));
    // The long genitive starts 100 bytes before the first block ends.
    if (!longLinePlaced && text.size() + 200 > 65536) {
      // Pads the key so that key plus CR LF end at byte 65436. The 300-byte genitive then runs to
      // 65736, across the block end at 65536. As text already exceeds 65336 bytes, the padded key
      // stays below 98 bytes and escapes the cut to 255.
      std::string filler(65536 - 100 - text.size() - forms[0].size() - 2, 'f');
      forms[0] += "-" + filler.substr(1);
      forms[1] = std::string(300, 'g');
      longLinePlaced = true;
    }
    records.push_back(forms);
    text += nounFile({forms});
  }
  writeFile("nomen.lat", text);
  ASSERT_TRUE(longLinePlaced);
  std::size_t checked = 0;
  // Samples at least 40 records evenly; the step would be zero with fewer than 40 records, but
  // 300000 bytes of short records give far more.
  for (std::size_t r = 0; r < records.size(); r += records.size() / 40) {
    Forms expected = records[r];
    if (expected[1].size() > 255) expected[1].resize(255);
    SCOPED_TRACE(expected[0]);
    load(expected[0]);
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(loadedLine(i), expected[i]) << i;
    ++checked;
  }
  // The sampling may miss the long record, so it is looked up here; its extra count lifts checked
  // above 40.
  for (const Forms& record : records) {
    if (record[1].size() != 300) continue;
    load(record[0]);
    EXPECT_EQ(loadedLine(1), std::string(255, 'g'));
    EXPECT_EQ(loadedLine(2), record[2]);
    ++checked;
  }
  load(records.back()[0]);
  EXPECT_EQ(loadedLine(9), records.back()[9]);
  EXPECT_GT(checked, 40u);
}

TEST_F(NounRecordTest, UmlautsInKeysAreCodePage437) {
  writeFile("nomen.lat", nounFile({numberedForms("Bär"), numberedForms("ende")}));
  load("Bär");
  EXPECT_EQ(loadedLine(1), "Bär-1");
  // Compares the raw bytes, since loadedLine would hide the stored encoding: ä is the single byte
  // 0x84.
  EXPECT_EQ(nounRecord.lines[0], "B\x84r");
}

// The delivered nomen.lat: every key that a menu can set finds its own record
// (none falls through to the last record), and the file has nothing else.
TEST_F(NounRecordTest, DeliveredFileHasARecordForEveryKeyThatAMenuCanSet) {
  std::vector<std::string> keys;
  formats::forEachMenuKey([&](const formats::KeyMenu&, std::string_view key) {
    // Menus may share a key, so each is kept once.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.emplace_back(key);
  });
  EXPECT_EQ(keys.size(), 75u);
  const std::vector<std::string> lines = fileLines("nomen.lat");
  // Ten forms and an empty separator per key make 825 lines; with every key found below, no room
  // is left for other records.
  EXPECT_EQ(lines.size(), 75u * 11u);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    load(key);
    std::string expectedFirst = key;
    if (formats::isGenderMarkedKey(key)) expectedFirst.pop_back();
    EXPECT_EQ(loadedLine(0), expectedFirst);
    EXPECT_EQ(loadedLine(10), "");
    for (std::size_t i = 0; i < 10; ++i) EXPECT_FALSE(loadedLine(i).empty()) << i;
  }
}

}  // namespace
