// The choice of tense, mode and voice on three screens, the summary that
// confirms it, and the practice sequence that follows a verb choice.
#pragma once

namespace conjugation {

// Each sets its choice variable and returns with an accepted digit that is
// not refused for ui::searchKey; nothing leaves them without a choice.
void chooseTense();
void chooseMode();
void chooseVoice();
void chooseTenseModeVoice();

// "Diese Zeit gibt es nicht !" on two rows; waits for any key.
void showTenseRefused(int firstRow, int secondRow);

// The summary of mode, tense and voice; returns once the pupil confirms with
// J, N chooses all three again.
void confirmChoice();

// After a verb menu has set ui::searchKey: tense, mode and voice, the
// summary, the record and the exercise.
void practiseVerb();

}  // namespace conjugation
