/*
 * Runs the two converter screens, each as a loop of passes that ends when anotherPass returns
 * false. Each pass starts with startPass, reads a line, converts it through the Roman numeral
 * functions and writes the result below. The decimal screen repeats its question until the number
 * is usable, while the Roman screen takes one line and shows either the value or a message.
 */
#include "extras/roman_screens.h"

#include <charconv>
#include <string>

#include "extras/roman_numerals.h"
#include "platform/console.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace extras {

namespace {

constexpr int minDecimal = 1;
constexpr int maxDecimal = 3999;

// "Nochmal (J/N) ?" has been written: reads one key directly, without the
// translation of extended keys. True when the pupil wants another pass.
bool anotherPass() {
  const bool again = ui::askYesNo({.answers = ui::Answers::nIsNo});
  ui::useBlackBackground();
  ui::useBlackText();
  return again;
}

// A fresh screen for one pass, with the title on row 1.
void startPass(std::string_view title) {
  ui::flushKeyboard();
  ui::clearScreen();
  platform::gotoXY(1, 1);
  ui::useYellowText();
  ui::useTitleBackground();
  platform::writeLine(title);
}

}  // namespace

bool readWholeNumber(std::string_view line, int& number) {
  // Only blanks are trimmed, so a tab makes the line invalid. number is written only on success
  // and keeps its old value otherwise.
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  line = line.substr(first, line.find_last_not_of(' ') - first + 1);
  // A plus sign is allowed as well as a minus sign, but not both.
  if (line.front() == '+') {
    line.remove_prefix(1);
    // from_chars reads a minus sign but no plus sign, so the plus is removed by hand. Asking for a
    // digit after it refuses a lone + and also +-5, which from_chars would read as -5.
    if (line.empty() || line.front() < '0' || line.front() > '9') return false;
  }
  // The 16-bit type sets the range: 40000 makes from_chars report an error instead of giving a cut
  // value.
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // from_chars stops at the first character that does not fit, so 12a would pass as 12 without the
  // test of the end.
  if (error != std::errc{} || end != line.data() + line.size()) return false;
  number = value;
  return true;
}

void decimalToRomanScreen() {
  for (;;) {
    startPass("Dezimalzahlen in Römische Zahlen umwandeln"_cp);
    platform::writeLine();
    platform::writeLine("Nur natürliche Zahlen zwischen 1 und 3999 erlaubt!"_cp);

    int number = 0;
    bool accepted = false;
    while (!accepted) {
      // A refused line typed past column 80 broke onto row 6.
      platform::gotoXY(1, 6);
      ui::clearToLineEnd();
      platform::gotoXY(1, 5);
      ui::useWhiteText();
      ui::useGreenBackground();
      platform::write("Bitte geben Sie eine Dezimalzahl ein: ");
      ui::clearToLineEnd();
      ui::useYellowText();
      ui::useRedBackground();
      // The range is tested only after the line has been read as a number. Leaving the loop
      // therefore means 1 to 3999, the range for which toRoman gives a text.
      accepted = readWholeNumber(platform::readLine(), number) && number >= minDecimal && number <= maxDecimal;
    }

    platform::writeLine();
    platform::writeLine(toRoman(number));
    platform::writeLine();
    platform::writeLine();
    platform::writeLine("Nochmal (J/N) ?");
    const bool again = anotherPass();
    ui::flushKeyboard();
    if (!again) return;
  }
}

void romanToDecimalScreen() {
  for (;;) {
    startPass("Römische Zahlen in Dezimalzahlen umwandeln"_cp);

    platform::gotoXY(1, 3);
    ui::useWhiteText();
    ui::useGreenBackground();
    platform::write("Bitte geben Sie eine römische Zahl ein: "_cp);
    ui::clearToLineEnd();
    ui::useYellowText();
    ui::useRedBackground();
    const std::string typed = platform::readLine();
    // The line goes to the parser untrimmed, so a blank before or after the numeral makes it
    // invalid, unlike on the decimal screen.
    const std::uint16_t value = parseRoman(typed);
    platform::writeLine();

    // The result has a fixed row, wherever the typed line left the cursor.
    platform::gotoXY(1, 5);
    if (value == romanInvalid) {
      ui::useYellowText();
      ui::useTitleBackground();
      platform::write(typed);
      platform::write(" ist keine gültige Römische Zahl !"_cp);
    } else {
      ui::useYellowText();
      ui::useRedBackground();
      platform::write(std::to_string(value));
    }
    platform::writeLine();

    platform::gotoXY(1, 7);
    ui::useRedBackground();
    platform::writeLine("Nochmal (J/N) ?");
    if (!anotherPass()) {
      ui::flushKeyboard();
      ui::useWhiteText();
      ui::useBlackBackground();
      return;
    }
  }
}

}  // namespace extras
