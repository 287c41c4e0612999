// The card box of the vocabulary quiz (--karteikasten): NAME.kar beside the
// dictionary NAME.vok keeps each word's box and the day it is due again, so
// that the quiz asks due words first. Without the option a CardBox does
// nothing, reads nothing and writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
  void record(const VocabEntry& entry, CardAnswer answer);

  bool active_ = false;
  std::string fileName_;
  CardSet cards_;
  bool storeProblemTold_ = false;
};

}  // namespace vocabulary
