/*
 * Moves words between boxes, picks the next due one and merges the answers of a running quiz with
 * what the file holds by then. CardSet keeps cards_ and states_ in step, position for position,
 * and index_ leads from a word's key to that position. An answer updates the card and notes its
 * position in changed_; merged lays those cards over the stored records without altering the set,
 * and stored then clears changed_ and takes the merged states over. Until stored is called the
 * answers stay pending, so a failed store loses nothing.
 */
#include "vocabulary/card_box_rules.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace vocabulary {

CardState afterAnswer(CardState card, CardAnswer answer, DayNumber today) {
  switch (answer) {
    case CardAnswer::rightAtFirstAttempt: {
      // The box stops at 5, and box - 1 indexes the interval table: from box 4 or 5 a word lands
      // in box 5 and waits boxIntervalDays[4] days. Boxes must count from 1.
      const int box = std::min(card.box + 1, formats::cardBoxCount);
      return {box, today + formats::boxIntervalDays[static_cast<std::size_t>(box - 1)]};
    }
    case CardAnswer::rightLater: return {card.box, today + 1};
    case CardAnswer::failed: break;
  }
  // A failed word restarts as a new card, due today, so it can come up again in the same quiz.
  return newCard(today);
}

// Two passes: the first finds the best card and counts its equals, the second walks to the drawn
// one. With today 12 and cards (box 2, due 10), (box 1, due 12), (box 1, due 9), (box 1, due 9),
// the third is best with ties 2; a draw of 1 passes over it and returns index 3.
int chooseDueCard(std::span<const CardState> cards, DayNumber today, int lastAsked, RandomBelow randomBelow) {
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
  // The last card was left out above to avoid an immediate repeat; it returns here when it is the
  // sole due card.
  if (!best) {
    const bool lastIsDue = lastAsked >= 0 && static_cast<std::size_t>(lastAsked) < cards.size() &&
                           isDue(cards[static_cast<std::size_t>(lastAsked)], today);
    return lastIsDue ? lastAsked : -1;
  }
  int pick = ties > 1 ? randomBelow(ties) : 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardState& card = cards[i];
    if (!isDue(card, today) || static_cast<int>(i) == lastAsked) continue;
    // pick counts down on matching cards alone, since && stops before it on the others.
    if (card.box == best->box && card.due == best->due && pick-- == 0) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// The choice's state of a card the quiz cannot ask by its number.
constexpr CardState notAsked{formats::cardBoxCount, std::numeric_limits<DayNumber>::max()};

}  // namespace

CardSet::CardSet(std::vector<WordKey> words, DayNumber today) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    WordKey& word = words[i];
    // The key is built before the word is moved from below. A repeated word adds no card, so
    // positions and entry numbers drift apart: for a, b, a, c the cards are a, b, c with entries
    // 1, 2, 4.
    if (!index_.try_emplace(formats::cardKey(word.latin, word.translation1), static_cast<int>(cards_.size())).second) {
      continue;
    }
    cards_.push_back({std::move(word), static_cast<int>(i + 1), newCard(today)});
    states_.push_back(cards_.back().state);
  }
}

void CardSet::takeStored(const std::vector<formats::CardRecord>& records) {
  for (const formats::CardRecord& r : records) {
    const auto found = index_.find(formats::cardKey(r.latin, r.translation1));
    if (found == index_.end()) continue;
    const auto card = static_cast<std::size_t>(found->second);
    cards_[card].state = {r.box, r.due};
    // A word outside the quiz's entries keeps its stored state in cards_, but the choice must go
    // on seeing notAsked.
    states_[card] = cards_[card].entry > 0 ? cards_[card].state : notAsked;
  }
}

int CardSet::nextDueEntry(DayNumber today, RandomBelow randomBelow) {
  const int chosen = chooseDueCard(states_, today, lastAsked_, randomBelow);
  return chosen < 0 ? 0 : cards_[static_cast<std::size_t>(chosen)].entry;
}

void CardSet::answer(std::string_view latin, std::string_view translation1, CardAnswer answer, DayNumber today) {
  const auto [where, added] =
      index_.try_emplace(formats::cardKey(latin, translation1), static_cast<int>(cards_.size()));
  // Entry 0 would read as "none due" to the caller of nextDueEntry, so notAsked keeps the new card
  // out of the choice.
  if (added) {
    cards_.push_back({{std::string(latin), std::string(translation1)}, 0, newCard(today)});
    states_.push_back(notAsked);
  }
  const int card = where->second;
  Card& c = cards_[static_cast<std::size_t>(card)];
  c.state = afterAnswer(c.state, answer, today);
  if (c.entry > 0) states_[static_cast<std::size_t>(card)] = c.state;
  lastAsked_ = card;
  // A position is noted once however often its word is answered; merged reads the latest state
  // from the card.
  if (std::ranges::find(changed_, card) == changed_.end()) changed_.push_back(card);
}

std::vector<formats::CardRecord> CardSet::merged(std::string_view storedBytes,
                                                 const std::vector<WordKey>& dictionary) const {
  std::vector<formats::CardRecord> records = formats::parseCardBox(storedBytes).records;
  std::map<std::string, int> where;
  for (std::size_t i = 0; i < records.size(); ++i) {
    where.try_emplace(formats::cardKey(records[i].latin, records[i].translation1), static_cast<int>(i));
  }
  for (int changed : changed_) {
    const Card& c = cards_[static_cast<std::size_t>(changed)];
    formats::CardRecord record{c.word.latin, c.word.translation1, c.state.box, c.state.due};
    const auto [found, added] =
        where.try_emplace(formats::cardKey(c.word.latin, c.word.translation1), static_cast<int>(records.size()));
    if (added) {
      records.push_back(std::move(record));
    } else {
      records[static_cast<std::size_t>(found->second)] = std::move(record);
    }
  }
  std::vector<formats::CardRecord> result;
  for (const WordKey& word : dictionary) {
    const auto found = where.find(formats::cardKey(word.latin, word.translation1));
    if (found == where.end() || found->second < 0) continue;
    result.push_back(std::move(records[static_cast<std::size_t>(found->second)]));
    // The record has been moved out, so -1 also keeps a second match from storing an emptied one.
    found->second = -1;  // a word twice in the dictionary is stored once
  }
  return result;
}

void CardSet::stored(const std::vector<formats::CardRecord>& merged) {
  changed_.clear();
  takeStored(merged);
}

}  // namespace vocabulary
