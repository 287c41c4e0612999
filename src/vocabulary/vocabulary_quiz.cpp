#include "vocabulary/vocabulary_quiz.h"

#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/timing.h"
#include "ui/kit.h"
#include "vocabulary/answer_feedback.h"
#include "vocabulary/dictionary.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

void drawAttemptScreen(std::uint16_t count) {
  ui::writeQuizHead("Vokabeln abhören"_cp,
                    ui::joined({"Im Wörterbuch befinden sich "_cp, ui::rightAligned(count, 5), " Einträge."_cp}));
  ui::useYellowText();
  platform::gotoXY(1, 8);
  platform::writeLine("Bitte geben Sie nun die deutsche Entsprechung");
  platform::gotoXY(1, 9);
  platform::write("für das lateinische "_cp);
  ui::useWhiteText();
  platform::write(quizEntry.latin + " (" + quizEntry.remark + ") aus der " + quizEntry.lesson + ".Lektion");
  ui::useYellowText();
  platform::write(" ein:");
  ui::useRedBackground();
}

bool isRight(const std::string& upperAnswer) {
  return upperAnswer == ui::upperGerman(quizEntry.translation1) ||
         upperAnswer == ui::upperGerman(quizEntry.translation2);
}

void leaveQuiz() {
  ui::useWhiteText();
  ui::useBlackBackground();
  ui::flushKeyboard();
}

}  // namespace

void runVocabularyQuiz() {
  ui::flushKeyboard();
  const EntryCount count = countEntries();
  if (!count.opened) {
    reportDictionaryUnreadable();
    return;
  }
  for (;;) {
    attemptCount = 0;
    platform::TextFile dictionary;
    // A dictionary deleted or locked while the program runs ends the quiz in
    // order.
    if (!dictionary.tryOpenRead(currentDictionaryFile())) {
      reportDictionaryUnreadable();
      return;
    }
    platform::randomize();
    quizEntry = readEntryAt(dictionary, platform::random(count.entries) + 1);
    for (;;) {
      drawAttemptScreen(count.entries);
      const std::string answer = ui::upperGerman(platform::readLine());
      if (answer == "DADA") {
        dictionary.close();
        leaveQuiz();
        return;
      }
      if (isRight(answer)) {
        showRightFeedback();
        break;
      }
      showWrongFeedback();
      if (attemptCount >= 3) break;
    }
    dictionary.close();
  }
}

}  // namespace vocabulary
