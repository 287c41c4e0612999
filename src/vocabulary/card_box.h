// The card box of the vocabulary quiz (--karteikasten): NAME.kar beside the
// dictionary NAME.vok keeps each word's box and the day it is due again, so
// that the quiz asks due words first. Without the option a CardBox does
// nothing, reads nothing and writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "vocabulary/card_box_rules.h"
#include "vocabulary/dictionary.h"

namespace vocabulary {

// NAME.kar for the dictionary NAME.
std::string cardBoxFileName(std::string_view dictionaryName);

class CardBox {
 public:
  // The card box of the current dictionary, whose first `entries` entries
  // the quiz asks; a damaged or foreign file is told of once here, and its
  // unreadable words count as new. Inactive without --karteikasten.
  static CardBox open(std::uint16_t entries);

  // The entry (from 1) to ask next, 0 when no word is due or there is no
  // card box: the quiz then draws one at random.
  int nextDueEntry();
  // What became of the entry asked; each stores the card box. dada reports
  // nothing.
  void answeredRight(const VocabEntry& entry, int attempt);
  void failedThreeTimes(const VocabEntry& entry);

 private:
  struct Card {
    std::string latin;
    std::string translation1;
    int entry = 0;  // the first entry (from 1) of the word
    CardState state;
  };

  void record(const VocabEntry& entry, CardAnswer answer);
  int cardOf(const VocabEntry& entry);
  void store();
  void takeStored(const std::vector<formats::CardRecord>& records);

  bool active_ = false;
  std::string fileName_;
  std::vector<Card> cards_;
  std::vector<CardState> states_;  // the states of cards_, for the choice
  std::unordered_map<std::string, int> index_;
  std::vector<int> changed_;  // cards answered since the last store
  int lastAsked_ = -1;
  bool storeProblemTold_ = false;
};

}  // namespace vocabulary
