// The card box file NAME.kar: its dates, its round trip and what a damaged
// or foreign file leaves.
#include "formats/card_box_file.h"

#include <gtest/gtest.h>

namespace {

using formats::CardRecord;

// Day numbers count from 1970-01-01 as day 0, so earlier dates are negative and must survive the
// round trip too. 2000 is a leap year because 400 divides it; 1900 is not, which is why its 29
// February is among the refused dates.
TEST(CardBoxDates, ValidDatesComeBackAsWrittenAndInvalidOnesAreRefused) {
  EXPECT_EQ(formats::dayNumber(1970, 1, 1), 0);
  EXPECT_EQ(formats::dayNumber(2026, 9, 15) - formats::dayNumber(2026, 9, 14), 1);
  // The span contains 29 February 2024, hence 366 days.
  EXPECT_EQ(formats::dayNumber(2025, 1, 1) - formats::dayNumber(2024, 1, 1), 366);
  for (const char* date : {"2026-09-14", "2024-02-29", "2000-02-29", "1969-12-31", "0001-01-01", "9999-12-31",
                           "2026-12-31", "2027-01-01"}) {
    SCOPED_TRACE(date);
    const auto day = formats::parseDate(date);
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(formats::formatDate(*day), date);
  }
  // Adding to a day number carries over month and year: 14 days after 31 December is 14 January.
  EXPECT_EQ(formats::formatDate(formats::dayNumber(2026, 12, 31) + 14), "2027-01-14");
  for (const char* bad :
       {"", "2026-9-14", "2026-09-14 ", " 2026-09-14", "2026/09/14", "2026-13-01", "2026-00-10", "2026-02-29",
        "1900-02-29", "2026-04-31", "0000-01-01", "14.09.2026", "2026-09-1x", "+026-09-14"}) {
    // Only the exact ten-character form is accepted. "+026-09-14" has the right length and its
    // dashes in the right places, so it shows that each place of the year must be a digit and a
    // sign is not enough.
    SCOPED_TRACE(bad);
    EXPECT_FALSE(formats::parseDate(bad).has_value());
  }
}

// The last record has two empty texts. They still take a line each, otherwise the four-line
// grouping would shift.
TEST(CardBoxFile, RecordsComeBackFromTheirBytes) {
  const std::vector<CardRecord> records = {
      {"via", "Weg", 1, formats::dayNumber(2026, 9, 14)},
      {"puer", "Junge", 5, formats::dayNumber(2026, 10, 1)},
      {"laetus, a, um", "fr\x94h", 3, formats::dayNumber(2027, 1, 2)},  // code page 437 ö
      {"", "", 2, formats::dayNumber(2026, 9, 15)},
  };
  const std::string bytes = formats::cardBoxBytes(records);
  // The first 31 bytes are the whole first record, 25 bytes, and the first line of the next. This
  // fixes the order of the lines and the absence of a header, which a round trip alone would not
  // notice.
  EXPECT_EQ(bytes.substr(0, 31), "via\r\nWeg\r\n1\r\n2026-09-14\r\npuer\r\n");
  const formats::CardBoxContent content = formats::parseCardBox(bytes);
  EXPECT_EQ(content.badRecords, 0u);
  ASSERT_EQ(content.records.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(content.records[i].latin, records[i].latin);
    EXPECT_EQ(content.records[i].translation1, records[i].translation1);
    EXPECT_EQ(content.records[i].box, records[i].box);
    EXPECT_EQ(content.records[i].due, records[i].due);
  }
  // Writing the parsed records again must give the same bytes, so loading and saving a card box
  // changes nothing in it.
  EXPECT_EQ(formats::cardBoxBytes(content.records), bytes);
  // LF alone is read as well, as in every text file of the program.
  EXPECT_EQ(formats::parseCardBox(std::string_view("via\nWeg\n4\n2026-09-20\n")).records.size(), 1u);
}

// Lines are taken in groups of four, and an incomplete group at the end counts as one bad record.
// A bad but complete group does not disturb the good one behind it.
TEST(CardBoxFile, DamagedAndForeignFilesKeepTheirGoodRecordsAndCountTheRest) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t good;
    std::size_t bad;
  };
  const std::string good = "via\r\nWeg\r\n2\r\n2026-09-15\r\n";
  // The dictionary case has five lines: the first four fail on their box and the fifth is an
  // incomplete group, so two are bad. Its literal is split because the e would otherwise be read
  // as part of the hex escape. The binary case needs its length of 7, as the string would end at
  // the first zero byte without it. What follows Ctrl+Z is not even counted as bad.
  const Case cases[] = {
      {"empty", "", 0, 0},
      {"one line missing at the end", good + "puer\r\nJunge\r\n3\r\n", 1, 1},
      {"a single stray line", good + "x\r\n", 1, 1},
      {"box 0", "puer\r\nJunge\r\n0\r\n2026-09-15\r\n" + good, 1, 1},
      {"box 6", "puer\r\nJunge\r\n6\r\n2026-09-15\r\n" + good, 1, 1},
      {"box 12", "puer\r\nJunge\r\n12\r\n2026-09-15\r\n" + good, 1, 1},
      {"box with a blank", "puer\r\nJunge\r\n 2\r\n2026-09-15\r\n" + good, 1, 1},
      {"box not a number", "puer\r\nJunge\r\nzwei\r\n2026-09-15\r\n" + good, 1, 1},
      {"a day that does not exist", "puer\r\nJunge\r\n2\r\n2026-02-30\r\n" + good, 1, 1},
      {"a German date", "puer\r\nJunge\r\n2\r\n15.09.2026\r\n" + good, 1, 1},
      {"the same word twice", good + "via\r\nWeg\r\n5\r\n2026-10-01\r\n", 1, 1},
      {"a dictionary saved under the name",
       "via\r\nWeg\r\nStra\xe1"
       "e\r\nf.\r\n3\r\n",
       0, 2},
      {"binary bytes", std::string("\x01\x02\xff\r\n\x00\x00", 7), 0, 1},
      {"Ctrl+Z ends the file", good + "\x1a" + "puer\r\nJunge\r\n0\r\n", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const formats::CardBoxContent content = formats::parseCardBox(std::string_view(c.bytes));
    EXPECT_EQ(content.records.size(), c.good);
    EXPECT_EQ(content.badRecords, c.bad);
    // A file without a good record has no first element to look at. Box 2 also shows that of two
    // records for the same word the earlier one stays, since the repeated one has box 5.
    if (c.good > 0) {
      EXPECT_EQ(content.records[0].latin, "via");
      EXPECT_EQ(content.records[0].box, 2);
    }
  }
  // A line longer than the program reads is kept to its first 255 characters.
  const auto lines = formats::cardBoxLines(std::string(300, 'a') + "\r\nb\r\n");
  // Also shows that the cut-off rest of the long line is dropped and does not become a line of its
  // own.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 255u);
}

}  // namespace
