/*
 * Runs the two conversion screens on scripted lines and keys and checks the kept screens in text
 * and colour. Each screen is a loop: it reads a line, shows a result or a refusal, and asks
 * whether to go again, so one run can serve many cases as long as the last answer is N. The whole
 * script has to be queued before run, and the shots are read after it.
 */
#include "extras/roman_screens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/trainer_fixture.h"

namespace {

using namespace testing_support::roles;

class RomanScreensTest : public testing_support::TrainerTest {};

// The roles' letters, and the black text that a pass leaves for the next
// one to clear the screen with.
testing_support::AttributeLegend legend() {
  testing_support::AttributeLegend letters = testing_support::roleLegend();
  // Added to this copy only; the pictures use the comma for the blank cells of a later pass.
  letters[','] = testing_support::attr(0, backgroundRole);
  return letters;
}

// The decimal prompt is 38 columns long and the Roman one 40, so typed text begins at column 39 or
// 41. The widths and columns in the checks below follow from that.
const std::string decimalPrompt = "Bitte geben Sie eine Dezimalzahl ein: ";
const std::string romanPrompt = "Bitte geben Sie eine römische Zahl ein: ";

// The inputs fail in different ways: 0, 4000 and -5 are whole numbers outside the range, "zwölf"
// and the empty line are no numbers, and 40000 no longer fits into 16 signed bits.
TEST_F(RomanScreensTest, DecimalInputOutsideOneTo3999OrNotANumberIsAskedAgain) {
  std::vector<std::size_t> askedAgain;
  for (const char* typed : {"0", "4000", "-5", "zwölf", "", "40000"}) {
    line(typed);
    // Queued behind the refused line and ahead of the next one, so it shows the screen as it waits
    // for the new number.
    askedAgain.push_back(keepScreen());
  }
  line("3999");
  const std::size_t answer = keepScreen();
  key("n");
  const auto end = run(extras::decimalToRomanScreen);
  EXPECT_FALSE(end.inputExhausted);

  // Each refusal writes the prompt again over the typed number, nothing else.
  for (std::size_t shot : askedAgain) {
    // 38 columns of prompt and 42 blanks make up the full row; a digit left over from the refused
    // input would break the match.
    EXPECT_EQ(keptText(shot, 1, 5, 80), decimalPrompt + std::string(42, ' '));
    EXPECT_EQ(keptAttr(shot, 1, 5), whiteOnGreen);
    // Column 39 is the first cell behind the prompt. It is blank, so only its background can be
    // seen and only that is compared.
    EXPECT_EQ(backgroundOf(keptAttr(shot, 39, 5)), backgroundRole);
    // The numeral would appear on row 7, so a refusal must not have written there.
    EXPECT_EQ(keptRow(shot, 7), "");
  }
  testing_support::expectScreen(keptScreen(answer), R"(
Dezimalzahlen in Römische Zahlen umwandeln

Nur natürliche Zahlen zwischen 1 und 3999 erlaubt!

Bitte geben Sie eine Dezimalzahl ein: 3999

MMMCMXCIX


Nochmal (J/N) ?
)",
                                R"(
tttttttttttttttttttttttttttttttttttttttttt.
.
tttttttttttttttttttttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkk:
;
kkkkkkkkk.
.
.
kkkkkkkkkkkkkkk.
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
)",
                                legend());
}

// A refused line typed past the end of row 5 broke onto row 6; asking again
// takes that rest away too, so nothing stands between the number and its
// numeral.
TEST_F(RomanScreensTest, ARefusedLongLineLeavesNothingOnTheRowBelow) {
  // From column 39 there is room for 42 of the 60 characters; the other 18 land on row 6.
  line(std::string(60, 'x'));
  const std::size_t refused = keepScreen();
  line("12");
  const std::size_t answer = keepScreen();
  key("n");
  run(extras::decimalToRomanScreen);
  EXPECT_EQ(keptText(refused, 1, 5, 80), decimalPrompt + std::string(42, ' '));
  EXPECT_EQ(keptRow(refused, 6), "");
  EXPECT_EQ(backgroundOf(keptAttr(refused, 1, 6)), backgroundRole);
  EXPECT_EQ(keptRow(answer, 5), decimalPrompt + "12");
  EXPECT_EQ(keptRow(answer, 6), "");
  EXPECT_EQ(keptRow(answer, 7), "XII");
}

// All cases go through a single run, one pass of the screen for each. The colour tells a value
// from a refusal, and an empty line counts as a refused numeral instead of being asked again.
TEST_F(RomanScreensTest, RomanInputGivesItsValueOrIsNotAValidNumeral) {
  struct Case {
    std::string typed;
    std::string row5;
    std::uint8_t colour;
  };
  // Sixty symbols that would make a numeral if the parser's tables held them.
  std::string sixty;
  while (sixty.size() < 60) sixty += "MDCLXVI";
  // Eight groups and "MDCL" keep every rule on order and repetition, so only the length can be the
  // reason for the refusal.
  sixty.resize(60);
  const Case cases[] = {
      {"mcmxciv", "1994", yellowOnRed},
      {"IM", "999", yellowOnRed},
      {"IIX", "IIX ist keine gültige Römische Zahl !", yellowOnTitle},
      {"", " ist keine gültige Römische Zahl !", yellowOnTitle},
      {sixty, sixty + " ist keine gültige R", yellowOnTitle},
  };
  std::vector<std::size_t> shots;
  for (const Case& c : cases) {
    line(c.typed);
    shots.push_back(keepScreen());
    // Comparing addresses finds the last case. Only that one answers N, since an earlier N would
    // leave the remaining cases unread.
    key(&c == &cases[std::size(cases) - 1] ? "N" : "j");
  }
  const auto end = run(extras::romanToDecimalScreen);
  EXPECT_FALSE(end.inputExhausted);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(keptText(shots[i], 1, 3, 40), romanPrompt);
    // The sixty symbols leave 20 columns on row 5, enough for the message up to the R of
    // "Römische"; the rest is checked on row 6 at the end of the test.
    EXPECT_EQ(keptRow(shots[i], 5), c.row5);
    EXPECT_EQ(keptAttr(shots[i], 1, 5), c.colour);
    EXPECT_EQ(keptRow(shots[i], 7), "Nochmal (J/N) ?");
  }
  // A value and a refusal as the pupil sees them.
  testing_support::expectScreen(keptScreen(shots[0]), R"(
Römische Zahlen in Dezimalzahlen umwandeln

Bitte geben Sie eine römische Zahl ein: mcmxciv

1994

Nochmal (J/N) ?
)",
                                R"(
tttttttttttttttttttttttttttttttttttttttttt.
.
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkk:
.
kkkk.
.
kkkkkkkkkkkkkkk.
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
.
)",
                                legend());
  // This is the third pass. Its blank cells are drawn with the comma, black on the background,
  // where the first pass had the dot.
  testing_support::expectScreen(keptScreen(shots[2]), R"(
Römische Zahlen in Dezimalzahlen umwandeln

Bitte geben Sie eine römische Zahl ein: IIX

IIX ist keine gültige Römische Zahl !

Nochmal (J/N) ?
)",
                                R"(
tttttttttttttttttttttttttttttttttttttttttt,
,
wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkk:
,
ttttttttttttttttttttttttttttttttttttt,
,
kkkkkkkkkkkkkkk,
,
,
,
,
,
,
,
,
,
,
,
,
,
,
,
,
,
,
)",
                                legend());
  // The sixty symbols and the message run on into row 6.
  EXPECT_EQ(keptRow(shots[4], 6), "ömische Zahl !");
}

// "12" is a number to the first screen and no numeral to the second, so the question is reached
// once after a result and once after a refusal, and both must treat the keys alike.
TEST_F(RomanScreensTest, OnlyNEndsEitherScreenAndEveryOtherKeyStartsAgain) {
  const std::pair<const char*, std::function<void()>> screens[] = {
      {"Dezimalzahlen in Römische Zahlen umwandeln", extras::decimalToRomanScreen},
      {"Römische Zahlen in Dezimalzahlen umwandeln", extras::romanToDecimalScreen},
  };
  for (const auto& [title, screen] : screens) {
    SCOPED_TRACE(title);
    restart();
    for (const char* answer : {"Enter", "j", "Esc", "F1", "x"}) {
      line("12");
      key(answer);
    }
    line("12");
    // Queued after the last line and before N, so the mark is on the screen when N is read. Any
    // clearing on the way out would wipe it.
    markScreen(20);
    key("n");
    const auto end = run(screen);
    EXPECT_FALSE(end.inputExhausted);
    // An answer that ended the screen too early would leave the later lines of the script unread.
    EXPECT_EQ(script().pendingScriptItems(), 0u);
    EXPECT_EQ(trimmedRow(1), title);
    EXPECT_EQ(trimmedRow(20), "MARKE");  // N leaves without clearing: the menu does that
  }
}

}  // namespace
