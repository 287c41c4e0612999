/*
 * Runs the typing exercise for the verb held in verbRecord, which must be filled beforehand. The
 * head shows the verb with its tense, mode and voice; then each person is asked in turn on a row
 * of its own, and every attempt is passed to the practice statistics.
 */
#include "conjugation/conjugation_exercise.h"

#include <string>

#include "conjugation/verb_record.h"
#include "platform/console.h"
#include "stats/practice_stats.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace conjugation {

namespace {

constexpr int firstPersonRow = 13;
constexpr int answerColumn = 21;
constexpr int attemptsPerForm = 3;

// A header row: the 16-character label, a blank, the record's line.
void writeHeaderRow(int row, std::string_view label, std::string_view value) {
  platform::gotoXY(1, row);
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::write(label);
  ui::writeBackgroundBlank();
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine(value);
}

void writeHead() {
  ui::writeMenuTitle(31, "Konjugationen üben"_cp);
  writeHeaderRow(3, "Gewähltes Verb: "_cp, verbRecord.verb);
  writeHeaderRow(5, "Tempus:         ", verbRecord.tense);
  writeHeaderRow(7, "Modus:          ", verbRecord.mode);
  writeHeaderRow(9, "Genus:          ", verbRecord.voice);
  platform::gotoXY(1, 11);
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine("Bitte Formen eingeben:");
}

// Asks person i until it is right or failed three times.
void askPerson(int person) {
  // Persons count from 0, so the six forms stand on rows 13, 15, 17, 19, 21 and 23.
  const int row = firstPersonRow + 2 * person;
  const std::string& stored = verbRecord.forms[static_cast<std::size_t>(person)];
  int wrongAttempts = 0;
  bool finished = false;
  while (!finished) {
    platform::gotoXY(1, row);
    ui::useWhiteText();
    ui::useGreenBackground();
    platform::write(personLabels[static_cast<std::size_t>(person)]);
    ui::writeBackgroundBlank();
    // Wipes the previous wrong answer before the same row is asked again.
    ui::clearToLineEnd();
    ui::useYellowText();
    ui::useRedBackground();
    const std::string answer = platform::readLine();
    if (answerMatches(answer, stored)) {
      finished = true;
      // A form found on the second or third attempt counts as right here, in addition to the
      // errors already recorded for it.
      stats::recordConjugationRight();
    } else {
      // Persons 3 to 5 are the plural forms, which the second argument tells the statistics.
      stats::recordConjugationError(person, person >= 3);
      ++wrongAttempts;
    }
    if (wrongAttempts == attemptsPerForm) {
      finished = true;
      // Column 21 follows the 19-character label and its blank, so the solution replaces the last
      // wrong answer.
      platform::gotoXY(answerColumn, row);
      ui::clearToLineEnd();
      ui::useWhiteText();
      ui::useGreenBackground();
      platform::writeLine(stored);
    }
  }
}

}  // namespace

bool answerMatches(std::string_view answer, std::string_view storedForm) {
  return ui::upperGerman(answer) == ui::upperGerman(storedForm);
}

void runConjugationExercise() {
  ui::flushKeyboard();
  ui::clearScreen();
  writeHead();
  for (int person = 0; person < static_cast<int>(personLabels.size()); ++person) askPerson(person);
  ui::flushKeyboard();
}

}  // namespace conjugation
