/*
 * Asks entries of the current dictionary one after another until the pupil ends the quiz or the
 * file can no longer be opened. The entries are counted once and the card box is opened with that
 * count; each round then takes a due entry from the box or draws one, lets ui::askDrillItem run
 * the attempts through the callbacks, and reports the outcome back to the box.
 */
#include "vocabulary/vocabulary_quiz.h"

#include <string>

#include "formats/dictionary_layout.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/timing.h"
#include "stats/practice_stats.h"
#include "ui/drill.h"
#include "ui/kit.h"
#include "vocabulary/card_box.h"
#include "vocabulary/dictionary.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

// Called from the ask callback right before the reading, so the question is drawn anew each time
// an answer is asked for. The red background set last stays on for the pupil's typing.
void drawAttemptScreen(std::uint16_t count, const VocabEntry& quizEntry) {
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

// Either translation will do, but it must be complete: for "Haus" the answer "haus" is right, "das
// Haus" is not.
bool isRight(const VocabEntry& entry, const std::string& answer) {
  const std::string upperAnswer = ui::upperGerman(answer);
  return upperAnswer == ui::upperGerman(entry.translation1) || upperAnswer == ui::upperGerman(entry.translation2);
}

// The translations as the feedback of the last wrong attempt gives them.
void writeTranslations(const VocabEntry& entry) {
  ui::writeCorrectAnswer(entry.translation1);
  // A missing second translation is stored as a marker, which must not be shown to the pupil as an
  // answer.
  if (entry.translation2 != formats::noSecondTranslation) {
    platform::write(" oder ");
    ui::writeCorrectAnswer(entry.translation2);
  }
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
  CardBox cardBox = CardBox::open(count.entries);
  for (;;) {
    platform::TextFile dictionary;
    // A dictionary deleted or locked while the program runs ends the quiz in
    // order.
    if (!dictionary.tryOpenRead(currentDictionaryFile())) {
      reportDictionaryUnreadable();
      return;
    }
    // A number above 0 names the entry to repeat and goes before chance: 7 reads entry 7.
    // Otherwise a draw of 4 reads entry 5.
    const int due = cardBox.nextDueEntry();
    platform::randomize();
    const VocabEntry entry = readEntryAt(dictionary, due > 0 ? due : platform::random(count.entries) + 1);
    ui::Attempts attempts;
    // The callbacks hold references to count and entry, which live until the end of this round.
    const ui::ItemEnd end =
        ui::askDrillItem({.ask =
                              [&] {
                                drawAttemptScreen(count.entries, entry);
                                return platform::readLine();
                              },
                          .isRight = [&](const std::string& answer) { return isRight(entry, answer); },
                          .writeCorrect = [&] { writeTranslations(entry); },
                          .recordRight = stats::recordVocabularyRight,
                          .recordWrong = stats::recordVocabularyError},
                         attempts);
    dictionary.close();
    // The box gets the number of the successful attempt: two wrong answers before the right one
    // give 3.
    if (end == ui::ItemEnd::right) cardBox.answeredRight(entry, attempts.wrong + 1);
    if (end == ui::ItemEnd::failed) cardBox.failedThreeTimes(entry);
    if (end == ui::ItemEnd::dada) {
      leaveQuiz();
      return;
    }
  }
}

}  // namespace vocabulary
