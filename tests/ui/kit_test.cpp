/*
 * Tests the small helpers that the text screens share: the key table, German upper case, padding
 * and joining, colours, the saved cursor and the reading of scrambled lines. Helpers that only
 * compute are called directly in plain tests. Those that use the screen, the keyboard or files run
 * inside the program fixture, where scripted keys are queued first and the simulated screen is
 * read afterwards. Where single bytes matter, texts are written as UTF-8 and turned by cp into
 * code page 437, in which an umlaut is one byte.
 */
#include "ui/kit.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "support/program_fixture.h"

namespace {

using testing_support::attr;
using testing_support::cp;

struct ScanCase {
  std::uint8_t scan;
  ui::KeyCode code;
};

// Both ends of every range of the key table, and the single keys.
TEST(KeyTable, ExtendedKeysMapToTheirCodes) {
  const ScanCase cases[] = {
      {16, 209},  {25, 200},  {30, 199},  {38, 191},  {44, 190},  {50, 184},  {59, 250},  {68, 241},  {71, 173},
      {72, 161},  {73, 172},  {75, 158},  {77, 159},  {79, 171},  {80, 160},  {81, 170},  {82, 163},  {83, 162},
      {84, 240},  {93, 231},  {94, 230},  {98, 226},  {99, 224},  {103, 220}, {104, 219}, {113, 210}, {114, 165},
      {115, 169}, {116, 168}, {117, 167}, {118, 166}, {119, 157}, {120, 183}, {129, 174},
  };
  // The cast makes a failure print the scan code as a number; an 8-bit value would come out as a
  // character.
  for (const auto& c : cases) EXPECT_EQ(ui::keyCodeForScan(c.scan), c.code) << "scan code " << int(c.scan);
}

TEST(KeyTable, CodesFallByOnePerScanCodeAndGapsGiveZero) {
  // F1 to F10: scan code 59 gives 250, and 68 gives 250 - 9 = 241.
  for (int scan = 59; scan <= 68; ++scan)
    EXPECT_EQ(ui::keyCodeForScan(static_cast<std::uint8_t>(scan)), 250 - (scan - 59));
  // The Alt digits: scan code 120 gives 183, and 129, which is Alt+0, gives 174.
  for (int scan = 120; scan <= 129; ++scan)
    EXPECT_EQ(ui::keyCodeForScan(static_cast<std::uint8_t>(scan)), 183 - (scan - 120));
  // Many of these lie right beside a range, such as 15 and 26 around 16 to 25, so a range that is
  // one too long is noticed.
  const std::uint8_t unlisted[] = {0, 1, 14, 15, 26, 28, 39, 43, 51, 58, 69, 70, 74, 76, 78, 130, 132, 133, 255};
  for (auto scan : unlisted) EXPECT_EQ(ui::keyCodeForScan(scan), 0) << "scan code " << int(scan);
}

TEST(KeyTable, NoExtendedKeyGivesSharpS) {
  // 225 is ß in code page 437 and is what the ß key itself returns. An extended key with that code
  // could not be told from the letter, so the codes step from 226 to 224.
  for (int scan = 0; scan < 256; ++scan) EXPECT_NE(ui::keyCodeForScan(static_cast<std::uint8_t>(scan)), 225);
  EXPECT_EQ(ui::keyCodeForScan(98), 226);  // Ctrl+F5
  EXPECT_EQ(ui::keyCodeForScan(99), 224);  // Ctrl+F6
}

TEST(UpperGerman, UpperCasesLettersAndUmlautsOnly) {
  // ß has no capital in the code page and stays. Accented letters other than the umlauts stay too,
  // even é, for which the code page has a capital.
  EXPECT_EQ(ui::upperGerman(cp("straße für Öl")), cp("STRAßE FÜR ÖL"));
  EXPECT_EQ(ui::upperGerman(cp("äöü ÄÖÜ")), cp("ÄÖÜ ÄÖÜ"));
  EXPECT_EQ(ui::upperGerman(cp("é à ç ñ 1-z")), cp("é à ç ñ 1-Z"));
  EXPECT_EQ(ui::upperGerman(""), "");
}

TEST(TextFormat, RightAlignedPadsInFrontAndKeepsLongerTextsWhole) {
  struct Case {
    std::string_view text;
    std::size_t width;
    std::string_view expected;
  };
  // The width is a minimum: a text that is longer is neither cut nor padded, and width 0 leaves
  // the text as it is.
  const Case cases[] = {
      {"amo", 6, "   amo"}, {"amare", 5, "amare"}, {"amavisse", 5, "amavisse"}, {"", 3, "   "}, {"x", 0, "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::rightAligned(c.text, c.width), c.expected) << c.text << " in " << c.width;
  EXPECT_EQ(ui::rightAligned(7, 2), " 7");
  // The minus sign counts towards the width, so -5 in 4 columns gets two blanks.
  EXPECT_EQ(ui::rightAligned(-5, 4), "  -5");
  EXPECT_EQ(ui::rightAligned(13107, 5), "13107");
  EXPECT_EQ(ui::rightAligned(123456, 3), "123456");
}

TEST(TextFormat, JoinedKeepsEveryPartInOrder) {
  EXPECT_EQ(ui::joined({"Das Wörterbuch ", "", "verba.vok", " fehlt."}), "Das Wörterbuch verba.vok fehlt.");
  EXPECT_EQ(ui::joined({}), "");
}

// The searches compare without copying: the same answer as upperGerman of
// the field and find (or ==), for every case and every byte value.
TEST(UpperGerman, ContainsAndEqualsAnswerAsTheCopyWould) {
  struct Case {
    const char* text;
    const char* search;
  };
  // Only the text is raised, never the search word, so a search in lower case such as "über" does
  // not even match "ÜBER". An empty search is contained in every text but equals only the empty
  // one.
  const Case cases[] = {
      {"Straße", "STRAßE"},
      {"Straße", "ASS"},
      {"über", "ÜBER"},
      {"Über", "ÜBER"},
      {"ÜBER", "über"},
      {"grüßen", "GRÜß"},
      {"grüssen", "GRÜß"},
      {"lupus", "LUPUS"},
      {"lupus", "UPU"},
      {"lupus", "LUPUSX"},
      {"", "A"},
      {"a", ""},
      {"", ""},
      {"aaab", "AAB"},
      {"abab", "BAB"},
      {"é à", "É"},
      {"1-z", "1-Z"},
      {"Ärger", "ÄR"},
      {"mäßig", "ÄßIG"},
      {"Öl", "ÖL"},
  };
  for (const Case& c : cases) {
    const std::string text = cp(c.text);
    const std::string search = cp(c.search);
    const std::string upper = ui::upperGerman(text);
    // "aaab" with "AAB" needs a fresh start after a partial match: the attempt at position 0 fails
    // on its third letter, the one at position 1 succeeds.
    EXPECT_EQ(ui::containsUpperGerman(text, search), upper.find(search) != std::string::npos)
        << c.text << " / " << c.search;
    EXPECT_EQ(ui::equalsUpperGerman(text, search), upper == search) << c.text << " / " << c.search;
  }
  // From 128 on a byte may be negative as a char, so these values show whether the comparison
  // treats it as unsigned.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const std::string upper = ui::upperGerman(one);
    EXPECT_TRUE(ui::equalsUpperGerman(one, upper)) << byte;
    EXPECT_TRUE(ui::containsUpperGerman("x" + one + "y", ui::upperGerman("x" + one))) << byte;
  }
}

class KitScreenTest : public testing_support::ProgramTest {};

TEST_F(KitScreenTest, ReadKeyTranslatesEscAndExtendedKeys) {
  keys({"Esc", "Enter", "F1", "F10", "Alt+F10", "Ctrl+F6", "Alt+0", "Shift+Tab", "ß", "Backspace", "a"});
  // Esc comes back as 164 instead of its ASCII code 27, and Shift+Tab, which is in no range of the
  // table, as 0. Ordinary keys keep their character code.
  const ui::KeyCode expected[] = {164, 13, 250, 241, 210, 224, 174, 0, 225, 8, 'a'};
  run([&] {
    for (ui::KeyCode code : expected) EXPECT_EQ(ui::readKey(), code);
  });
}

TEST_F(KitScreenTest, ClearScreenUsesTheBackgroundRoleThenBlack) {
  ui::setColourRoles({.background = 1});
  platform::setTextColor(15);
  // The cleared cells take the background role, 1, and afterwards the background is black. The x
  // written into the first cell therefore stands on 0 while the cells around it keep 1.
  ui::clearScreen();
  platform::write("x");
  EXPECT_EQ(attrAt(1, 1), attr(15, 0));
  EXPECT_EQ(attrAt(2, 1), attr(15, 1));
  EXPECT_EQ(attrAt(80, 25), attr(15, 1));
}

TEST_F(KitScreenTest, HideTwiceRestoreOnceLeavesTheCursorHidden) {
  platform::setCursorShape({6, 7});
  ui::hideCursor();
  EXPECT_FALSE(platform::cursorShape().visible());
  ui::restoreCursor();
  EXPECT_TRUE(platform::cursorShape().visible());
  ui::hideCursor();
  // There is room for one saved cursor only. The second call saves the shape that is already
  // hidden, so the restore brings back a hidden cursor.
  ui::hideCursor();
  ui::restoreCursor();
  EXPECT_FALSE(platform::cursorShape().visible());
}

TEST_F(KitScreenTest, RestoreCursorPutsBackThePosition) {
  platform::gotoXY(12, 7);
  ui::hideCursor();
  platform::gotoXY(1, 25);
  ui::restoreCursor();
  EXPECT_EQ(platform::whereX(), 12);
  EXPECT_EQ(platform::whereY(), 7);
}

TEST_F(KitScreenTest, MenuItemColoursFollowTheRoles) {
  ui::setColourRoles({.yellow = 14, .green = 2, .red = 4, .white = 15});
  // The key part " (1) " fills columns 27 to 31 and the text starts at 32. Afterwards the cursor
  // is at the start of the next row, which callers can rely on.
  ui::writeMenuItem(27, 3, '1', " Item ");
  EXPECT_EQ(textAt(27, 3, 11), " (1)  Item ");
  EXPECT_EQ(attrAt(27, 3), attr(14, 4));
  EXPECT_EQ(attrAt(31, 3), attr(14, 4));
  EXPECT_EQ(attrAt(32, 3), attr(15, 2));
  EXPECT_EQ(platform::whereY(), 4);
  EXPECT_EQ(platform::whereX(), 1);
}

TEST_F(KitScreenTest, ColourValuesOutOfRangeAreReduced) {
  platform::setTextColor(14 + 16 + 128);
  platform::setTextBackground(9);
  // The foreground keeps its low four bits, 14, and the blink bit is set. The background has three
  // bits, so 9 becomes 1; together that is 0x9E.
  EXPECT_EQ(platform::textAttribute(), 0x80 | (1 << 4) | 14);
}

// readScrambledLine over fixture files of the scrambled kind.
TEST_F(KitScreenTest, ReadScrambledLineKeepsLengthAndCutsLongLines) {
  const std::string longLine(300, 'q');
  // The second line is longer than the 255 characters a read returns, and the third ends in a bare
  // line feed.
  writeFile("probe.txt", testing_support::scrambled("") + "\r\n" + testing_support::scrambled(longLine) + "\r\n" +
                             testing_support::scrambled(" Ende ") + "\n");
  run([] {
    platform::TextFile file;
    file.openRead("probe.txt");
    EXPECT_EQ(ui::readScrambledLine(file, 0xAA), "");
    EXPECT_EQ(ui::readScrambledLine(file, 0xAA), std::string(255, 'q'));
    // The 45 characters cut from the long line are gone: this read gets the next line and not the
    // remainder.
    EXPECT_EQ(ui::readScrambledLine(file, 0xAA), " Ende ");
    EXPECT_TRUE(file.eof());
    // Reading past the end gives an empty text and no error, so a loop has to ask eof itself.
    EXPECT_EQ(ui::readScrambledLine(file, 0xAA), "");
  });
}

TEST_F(KitScreenTest, ReadScrambledLineOnAClosedFileIsARuntimeError) {
  const auto end = run([] {
    platform::TextFile file;
    ui::readScrambledLine(file, 0xAA);
  });
  // 103 is Turbo Pascal's runtime error for a file that is not open.
  EXPECT_EQ(end.exitCode, 103);
  EXPECT_NE(end.report.find("Laufzeitfehler 103"), std::string::npos);
}

}  // namespace
