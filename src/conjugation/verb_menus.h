// The six menus of sample verbs, one per conjugation class and one of the
// irregular verbs.
#pragma once

namespace conjugation {

enum class VerbGroup {
  aConjugation,          // conjugation menu key 1
  eConjugation,          // 2
  longIConjugation,      // 3
  shortIConjugation,     // 4, with the mixed conjugation
  consonantConjugation,  // 5
  irregular,             // 8
};

// Shows the group's verbs and returns once one is chosen, with ui::searchKey
// set to its infinitive; no key leaves it without a choice.
void verbMenu(VerbGroup group);

}  // namespace conjugation
