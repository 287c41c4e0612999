// Choosing the dictionary: the sub-menu of the standard or an own
// dictionary, the screen where an own one is named, and the graphics message
// when it cannot be found.
#pragma once

namespace vocabulary {

void dictionaryChoiceMenu();
void chooseOwnDictionary();
// Also sets currentDictionary back to "verba".
void showDictionaryMissing();

}  // namespace vocabulary
