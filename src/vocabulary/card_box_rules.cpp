#include "vocabulary/card_box_rules.h"

#include <algorithm>
#include <cstddef>

namespace vocabulary {

CardState afterAnswer(CardState card, CardAnswer answer, DayNumber today) {
  switch (answer) {
    case CardAnswer::rightAtFirstAttempt: {
      const int box = std::min(card.box + 1, formats::cardBoxCount);
      return {box, today + formats::boxIntervalDays[static_cast<std::size_t>(box - 1)]};
    }
    case CardAnswer::rightLater: return {card.box, today + 1};
    case CardAnswer::failed: break;
  }
  return newCard(today);
}

int chooseDueCard(std::span<const CardState> cards, DayNumber today, int lastAsked,
                  const std::function<int(int)>& randomBelow) {
  auto before = [](const CardState& a, const CardState& b) { return a.box != b.box ? a.box < b.box : a.due < b.due; };
  const CardState* best = nullptr;
  int ties = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardState& card = cards[i];
    if (!isDue(card, today) || static_cast<int>(i) == lastAsked) continue;
    if (!best || before(card, *best)) {
      best = &card;
      ties = 1;
    } else if (!before(*best, card)) {
      ++ties;
    }
  }
  if (!best) {
    const bool lastIsDue = lastAsked >= 0 && static_cast<std::size_t>(lastAsked) < cards.size() &&
                           isDue(cards[static_cast<std::size_t>(lastAsked)], today);
    return lastIsDue ? lastAsked : -1;
  }
  int pick = ties > 1 ? randomBelow(ties) : 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardState& card = cards[i];
    if (!isDue(card, today) || static_cast<int>(i) == lastAsked) continue;
    if (card.box == best->box && card.due == best->due && pick-- == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vocabulary
