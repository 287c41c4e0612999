/*
 * Writes the verdict on a quiz answer below the typed text, adds it to the practice statistics and
 * holds the screen until a key is pressed. Both wrong-answer functions hand showWrong a small
 * callable that prints the solution, so the attempt logic stands in one place. The shared
 * attemptCount is raised before it is tested: a quiz that zeroes it for an item gets two
 * invitations to retry, then the solution on the third call.
 */
#include "vocabulary/answer_feedback.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "stats/practice_stats.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace vocabulary {

std::int16_t attemptCount = 0;
VocabEntry quizEntry;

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

// Any key, read directly; an extended key's scan code goes with the flush.
void waitForAnyKey() {
  // Keys typed ahead are dropped first, or one of them would dismiss the feedback before it is
  // read.
  ui::flushKeyboard();
  platform::readKeyDirect();
  ui::flushKeyboard();
  ui::useBlackBackground();
  ui::useWhiteText();
}

void writeMaxim() {
  ui::useYellowText();
  platform::randomize();
  // The bound comes from the table itself, so the index runs from 0 to 34 and follows the table if
  // its size changes.
  platform::writeLine(maximTable[static_cast<std::size_t>(platform::random(static_cast<int>(maximTable.size())))]);
}

// The wrong-answer feedback; writeCorrect writes the correct answer in the
// colours it needs and leaves the white role.
template <typename WriteCorrect>
void showWrong(WriteCorrect writeCorrect) {
  ui::flushKeyboard();
  ++attemptCount;
  ui::useWhiteText();
  ui::useBlueBackground();
  platform::writeLine();
  platform::writeLine("Leider nicht richtig!");
  // Counts 1 and 2 invite a retry, 3 names the solution; above 3 just the heading appears.
  if (attemptCount < 3) {
    platform::writeLine("Versuchen Sie es nochmal!");
    platform::writeLine();
    writeMaxim();
  } else if (attemptCount == 3) {
    platform::write("Korrekt wäre "_cp);
    writeCorrect();
    platform::writeLine(" gewesen!");
    platform::writeLine();
    writeMaxim();
  }
  // Counts attempts, not words: a word missed three times adds 3.
  ++stats::practiceStats.vocabWrong;
  waitForAnyKey();
}

}  // namespace

void showRightFeedback() {
  ui::flushKeyboard();
  ui::useWhiteText();
  ui::useBlueBackground();
  platform::writeLine();
  platform::writeLine("Stimmt!");
  ++stats::practiceStats.vocabRight;
  waitForAnyKey();
}

void showWrongFeedback() {
  showWrong([] {
    ui::useYellowText();
    // With translations a and b the line reads "Korrekt wäre a oder b gewesen!", with "-" as the
    // second "Korrekt wäre a gewesen!".
    platform::write(quizEntry.translation1);
    if (quizEntry.translation2 != "-") {
      ui::useWhiteText();
      platform::write(" oder ");
      ui::useYellowText();
      platform::write(quizEntry.translation2);
    }
    ui::useWhiteText();
  });
}

// The view is used before showWrong returns, so the caller's text need not outlive this call.
void showWrongFeedbackText(std::string_view correct) {
  showWrong([correct] {
    ui::useYellowText();
    platform::write(correct);
    ui::useWhiteText();
  });
}

}  // namespace vocabulary
