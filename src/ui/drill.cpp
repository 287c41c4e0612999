/*
 * Runs the question loop of one drill item and writes the feedback to each answer. askDrillItem
 * gets the answer, judges it and counts it through the callbacks of the item, then shows the right
 * or the wrong feedback, which waits for a key before the next question. The Attempts count
 * belongs to the caller and decides between another try and the solution.
 */
#include "ui/drill.h"

#include "platform/console.h"
#include "platform/timing.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace ui {

// clang-format off
const std::array<std::string_view, 35> maximTable = {
    "Nil tam difficile est,qiun quaerendo investigari possiet.",
    "Si tacuisses,philosophus mansisses.",
    "Quod non est in actis,non est in mundo.",
    "Nil admirari.",
    "Non vitae,sed scholae discimus.",
    "Experto credite.",
    "Errare humanum est.",
    "Omnis homo mendose.",
    "Ignoramus - ignorabimus.",
    "O quae mutatio rerum.",
    "Perfer,obdura.",
    "Poetica licentia.",
    "Non omnia possumus ones.",
    "Sapere aude.",
    "Dictum sapienti sat est.",
    "Quod scripsit,scriptsit.",
    "Quot homines,tot sententiae.",
    "Dum spiro,spero.",
    "Saepe stilum vertas.",
    "Plenus venter non studet liberare.",
    "O tempora,o mores.",
    "Variatio delectat.",
    "Sit venia verbo.",
    "In vino veritas.",
    "Ad absurdum.",
    "Non ad litteram.",
    "Ad rem.",
    "Alias.",
    "Non communis opinio.",
    "Creatio ex nihil.",
    "Cum grano salis.",
    "Homo novus.",
    "Mutatis mutandis.",
    "Pereat,pereant.",
    "Praeter propter.",
};
// clang-format on

namespace {

void waitAfterFeedback() {
  waitForAnyKey();
  // Keys left over from the wait would otherwise run into the next answer.
  flushKeyboard();
  useBlackBackground();
  useWhiteText();
}

void writeMaxim() {
  useYellowText();
  platform::randomize();
  // The limit follows the size of the table; random must return a value below it to be a valid
  // index.
  platform::writeLine(maximTable[static_cast<std::size_t>(platform::random(static_cast<int>(maximTable.size())))]);
}

}  // namespace

void showRightFeedback() {
  flushKeyboard();
  useWhiteText();
  useBlueBackground();
  platform::writeLine();
  platform::writeLine("Stimmt!");
  waitAfterFeedback();
}

void showWrongFeedback(const Attempts& attempts, const std::function<void()>& writeCorrect) {
  flushKeyboard();
  useWhiteText();
  useBlueBackground();
  platform::writeLine();
  platform::writeLine("Leider nicht richtig!");
  // The count already includes this answer: 1 and 2 invite another try, 3 brings the solution, and
  // a higher count gets neither text.
  if (!attempts.exhausted()) {
    platform::writeLine("Versuchen Sie es nochmal!");
    platform::writeLine();
    writeMaxim();
  } else if (attempts.wrong == Attempts::allowed) {
    platform::write("Korrekt wäre "_cp);
    writeCorrect();
    platform::writeLine(" gewesen!");
    platform::writeLine();
    writeMaxim();
  }
  waitAfterFeedback();
}

void writeCorrectAnswer(std::string_view correct) {
  useYellowText();
  platform::write(correct);
  useWhiteText();
}

// ask and isRight must be set, and writeCorrect for the third wrong answer; the other callbacks
// are tested first, because calling an empty std::function throws.
ItemEnd askDrillItem(const DrillItem& item, Attempts& attempts) {
  for (;;) {
    const std::string answer = item.ask();
    // Tested before isRight and in any mix of cases, so giving up counts neither as right nor as
    // wrong.
    if (upperGerman(answer) == "DADA") {
      if (item.answerOnDada && item.showAnswer) item.showAnswer();
      return ItemEnd::dada;
    }
    if (item.isRight(answer)) {
      if (item.recordRight) item.recordRight();
      showRightFeedback();
      return ItemEnd::right;
    }
    // Must precede the feedback, which reads the new count.
    ++attempts.wrong;
    if (item.recordWrong) item.recordWrong();
    showWrongFeedback(attempts, item.writeCorrect);
    if (attempts.exhausted()) {
      if (item.showAnswer) item.showAnswer();
      return ItemEnd::failed;
    }
  }
}

}  // namespace ui
