// One form of an exercise: asked up to three times, judged, counted, and
// shown as stored after the third wrong attempt.
#pragma once

#include <string_view>

namespace declension {

inline constexpr int answerColumn = 24;
inline constexpr int attemptsPerForm = 3;

// Case does not count (a to z and ä, ö, ü through upperGerman on both
// sides); every other character, blanks included, must match exactly.
bool answerIsRight(std::string_view answer, std::string_view storedForm);

struct FormQuestion {
  int row;
  std::string_view label;  // 22 characters; the answer starts at column 24
  std::string_view storedForm;
  int formSlot;                    // 0 to 9, the statistics' slot of the form
  bool plural;                     // counted as a plural form
  bool flushBeforeAnswer = false;  // the pronoun exercise discards typed-ahead keys first
};

// Asks the form until it is answered right or failed three times.
void askForm(const FormQuestion& question);

}  // namespace declension
