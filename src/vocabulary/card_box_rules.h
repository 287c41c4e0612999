// The rules of the card box, apart from files and screens: how an answer
// moves a word between the five boxes, and which word is asked next.
#pragma once

#include <functional>
#include <span>

#include "formats/card_box_file.h"

namespace vocabulary {

using formats::DayNumber;

struct CardState {
  int box = 1;  // 1 to 5
  DayNumber due = 0;
};

// A word not yet in the card box: box 1, due today.
inline CardState newCard(DayNumber today) { return {1, today}; }

enum class CardAnswer {
  rightAtFirstAttempt,  // one box up (at most 5), due after that box's interval
  rightLater,           // at the second or third attempt: same box, due tomorrow
  failed,               // three wrong attempts: box 1, due today
};
CardState afterAnswer(CardState card, CardAnswer answer, DayNumber today);

inline bool isDue(const CardState& card, DayNumber today) { return card.due <= today; }

// The card to ask next, or -1 when none is due: the lowest box first, within
// it the one due longest, ties drawn with randomBelow(n) (0 to n - 1, called
// only for a tie); lastAsked (-1 for none) only when no other card is due.
int chooseDueCard(std::span<const CardState> cards, DayNumber today, int lastAsked,
                  const std::function<int(int)>& randomBelow);

}  // namespace vocabulary
