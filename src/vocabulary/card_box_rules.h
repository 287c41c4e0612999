// The rules of the card box, apart from files and screens: how an answer
// moves a word between the five boxes, and which word is asked next.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
using RandomBelow = int (*)(int range);
int chooseDueCard(std::span<const CardState> cards, DayNumber today, int lastAsked, RandomBelow randomBelow);

// A word as the card box finds it.
struct WordKey {
  std::string latin;
  std::string translation1;
};

// The cards of one dictionary, one a word, in the order of the dictionary,
// and what the quiz made of them since they were last stored. No files and
// no screens: the quiz's card box (card_box.h) reads and stores them.
class CardSet {
 public:
  CardSet() = default;
  // The words of the dictionary's entries in their order; a word twice is
  // one card. All are new until takeStored.
  CardSet(std::vector<WordKey> words, DayNumber today);

  bool empty() const { return cards_.empty(); }
  // The states of a card box's records, for the words of this set.
  void takeStored(const std::vector<formats::CardRecord>& records);
  // The entry (from 1) to ask next, 0 when none is due.
  int nextDueEntry(DayNumber today, RandomBelow randomBelow);
  // An answer to the word; a word the dictionary got since is added (and
  // stored, but asked only by chance).
  void answer(std::string_view latin, std::string_view translation1, CardAnswer answer, DayNumber today);

  // What to store: the records of storedBytes (another copy of the program
  // may have stored since) with the words answered here on top, for the
  // words of the dictionary in its order, each once.
  std::vector<formats::CardRecord> merged(std::string_view storedBytes, const std::vector<WordKey>& dictionary) const;
  // After a store of merged: nothing is left to store, and the states are
  // those stored (another copy's answers included).
  void stored(const std::vector<formats::CardRecord>& merged);

 private:
  struct Card {
    WordKey word;
    int entry = 0;  // the first entry (from 1) of the word; 0: not in the dictionary when the quiz began
    CardState state;
  };
  std::vector<Card> cards_;
  std::vector<CardState> states_;  // for the choice; a card of entry 0 is never due
  std::map<std::string, int> index_;
  std::vector<int> changed_;
  int lastAsked_ = -1;
};

}  // namespace vocabulary
