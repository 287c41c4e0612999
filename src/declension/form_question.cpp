/*
 * Asks for one form in a fixed screen row, judges the typed line and reports every attempt to the
 * statistics, until the answer is right or the attempts are used up.
 */
#include "declension/form_question.h"

#include <string>

#include "platform/console.h"
#include "stats/practice_stats.h"
#include "ui/kit.h"

namespace declension {

bool answerIsRight(std::string_view answer, std::string_view storedForm) {
  return ui::upperGerman(answer) == ui::upperGerman(storedForm);
}

void askForm(const FormQuestion& question) {
  int wrongAttempts = 0;
  bool finished = false;
  while (!finished) {
    // Each attempt writes the label again and wipes the answer before it.
    platform::gotoXY(1, question.row);
    ui::useWhiteText();
    ui::useGreenBackground();
    platform::write(question.label);
    ui::writeBackgroundBlank();
    ui::clearToLineEnd();
    ui::useYellowText();
    ui::useRedBackground();
    if (question.flushBeforeAnswer) ui::flushKeyboard();
    const std::string answer = platform::readLine();
    if (answerIsRight(answer, question.storedForm)) {
      finished = true;
      stats::recordDeclensionRight();
    } else {
      // Counts each wrong attempt, so one form can add three errors; a right answer at the third
      // try adds two errors and one right answer.
      stats::recordDeclensionError(question.formSlot, question.plural);
      ++wrongAttempts;
    }
    // Only a wrong answer can reach the limit, since a right one leaves the counter at 2 at most
    // and ends the loop.
    if (wrongAttempts == attemptsPerForm) {
      finished = true;
      platform::gotoXY(answerColumn, question.row);
      ui::clearToLineEnd();
      ui::useWhiteText();
      ui::useGreenBackground();
      platform::write(question.storedForm);
    }
  }
}

}  // namespace declension
