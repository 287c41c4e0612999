/*
 * Moves the cursor, writes text and then reads cells, colours and cursor position back through the
 * fixture, on a screen of 80 columns and 25 rows counted from 1. The input tests queue their keys
 * before run starts readLine, then compare the returned string with what is left on the screen,
 * since the two must agree after every correction.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/program_fixture.h"

namespace {

using testing_support::attr;

class ConsoleTest : public testing_support::ProgramTest {};

TEST_F(ConsoleTest, WritingWrapsAfterColumn80) {
  platform::gotoXY(78, 3);
  platform::write("abcd");
  EXPECT_EQ(textAt(78, 3, 3), "abc");
  EXPECT_EQ(textAt(1, 4, 1), "d");
  EXPECT_EQ(platform::whereX(), 2);
  EXPECT_EQ(platform::whereY(), 4);
}

TEST_F(ConsoleTest, WritingPastTheLastRowScrollsUp) {
  platform::gotoXY(1, 1);
  platform::write("oben");
  platform::gotoXY(1, 25);
  platform::setTextBackground(3);
  platform::writeLine("unten");
  EXPECT_EQ(textAt(1, 24, 5), "unten");
  EXPECT_EQ(rowText(25), std::string(80, ' '));
  EXPECT_EQ(attrAt(1, 25), attr(7, 3));  // the new row has the current colours
  EXPECT_NE(rowText(1).substr(0, 4), "oben");
  EXPECT_EQ(platform::whereY(), 25);
}

TEST_F(ConsoleTest, TheLastCellScrollsTheScreen) {
  platform::gotoXY(1, 2);
  platform::write("zwei");
  platform::gotoXY(80, 25);
  // Filling column 80 of row 25 scrolls at once, without waiting for a further character: "zwei"
  // moves from row 2 to row 1 and the x from row 25 to row 24.
  platform::write("x");
  EXPECT_EQ(textAt(1, 1, 4), "zwei");
  EXPECT_EQ(textAt(80, 24, 1), "x");
}

TEST_F(ConsoleTest, ClearToLineEndKeepsTheCursor) {
  platform::gotoXY(1, 5);
  // Only 79 characters, because an 80th would wrap the cursor onto row 6.
  platform::write(std::string(80, '#').substr(0, 79));
  platform::gotoXY(10, 5);
  platform::clearToLineEnd();
  // Columns 1 to 9 keep their signs; the cell under the cursor, column 10, is cleared too.
  EXPECT_EQ(textAt(1, 5, 10), "#########" + std::string(" "));
  EXPECT_EQ(platform::whereX(), 10);
}

TEST_F(ConsoleTest, GotoOutsideTheScreenIsIgnored) {
  platform::gotoXY(5, 6);
  platform::gotoXY(81, 1);
  platform::gotoXY(0, 3);
  platform::gotoXY(1, 26);
  EXPECT_EQ(platform::whereX(), 5);
  EXPECT_EQ(platform::whereY(), 6);
}

TEST_F(ConsoleTest, ReadLineEchoesEditsAndEndsOnTheNextRow) {
  // The Backspace {8, 14} removes the x, {0, 72} and {27, 1} add nothing to the line, and {13, 28}
  // ends it.
  script().addKeys({{'a', 0}, {'m', 0}, {'x', 0}, {8, 14}, {0, 72}, {27, 1}, {'o', 0}, {13, 28}});
  platform::gotoXY(24, 7);
  platform::setTextColor(14);
  platform::setTextBackground(4);
  std::string line;
  run([&] { line = platform::readLine(); });
  EXPECT_EQ(line, "amo");
  EXPECT_EQ(textAt(24, 7, 4), "amo ");
  EXPECT_EQ(attrAt(24, 7), attr(14, 4));
  EXPECT_EQ(platform::whereX(), 1);
  EXPECT_EQ(platform::whereY(), 8);
}

TEST_F(ConsoleTest, BackspaceOverAWrappedAnswerGoesBackToTheRowAbove) {
  // 60 letters from column 30 fill row 10 and nine cells of row 11; nine
  // Backspaces empty row 11, one more takes the last letter of row 10.
  const std::string typed = std::string(51, 'a') + std::string(9, 'b');
  for (char c : typed) script().addKeys({{static_cast<std::uint8_t>(c), 0}});
  for (int i = 0; i < 10; ++i) script().addKeys({{8, 14}});
  script().addKeys({{'c', 0}, {13, 28}});
  platform::gotoXY(30, 10);
  std::string got;
  run([&] { got = platform::readLine(); });
  EXPECT_EQ(got, std::string(50, 'a') + "c");
  EXPECT_EQ(textAt(30, 10, 51), std::string(50, 'a') + "c");
  EXPECT_EQ(rowText(11), std::string(80, ' '));
  // The 51 letters fill row 10 to column 80, so the cursor already stands on row 11 when Enter
  // moves it down once more.
  EXPECT_EQ(platform::whereY(), 12);
}

TEST_F(ConsoleTest, ShownAndKeptAgreeAfterBackspacesAcrossTheWrap) {
  for (int i = 0; i < 60; ++i) script().addKeys({{'x', 0}});
  for (int i = 0; i < 5; ++i) script().addKeys({{8, 14}});
  script().addKeys({{13, 28}});
  platform::gotoXY(25, 3);
  std::string got;
  run([&] { got = platform::readLine(); });
  EXPECT_EQ(got.size(), 55u);
  // From column 25, row 3 holds 56 letters and row 4 the other four; five Backspaces clear row 4
  // and one cell of row 3.
  std::string shown = rowText(3).substr(24) + rowText(4);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 'x'), 55);
}

TEST_F(ConsoleTest, ReadLineKeepsAtMost255Characters) {
  line(std::string(300, 'v'));
  std::string got;
  run([&] { got = platform::readLine(); });
  EXPECT_EQ(got, std::string(255, 'v'));
}

}  // namespace
