// The answer feedback of the quizzes, "Stimmt!" and "Leider nicht
// richtig!" with a maxim, which counts into the practice statistics and
// keeps the attempt counter that the quizzes share.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vocabulary/dictionary.h"

namespace vocabulary {

// Wrong attempts at the item being asked; the quiz sets it to 0 for each
// item, every wrong-answer feedback adds one.
extern std::int16_t attemptCount;

// The entry the vocabulary quiz is asking, whose translations the
// wrong-answer feedback shows at the third attempt.
extern VocabEntry quizEntry;

extern const std::array<std::string_view, 35> maximTable;

// Each writes from the cursor (the start of the row below the answer), waits
// for a key and leaves the background black and the text in the white role.
void showRightFeedback();
void showWrongFeedback();
void showWrongFeedbackText(std::string_view correct);

}  // namespace vocabulary
