// Extending the current dictionary and creating a new one.
#pragma once

#include <string>
#include <string_view>

namespace vocabulary {

// Creates name + ".vok" without lines, replacing an existing one; when it
// cannot be written, the cause is shown and the pupil may try again. False
// when the pupil gave it up (an existing dictionary then stays as it was).
bool createDictionary(std::string_view name);

void extendDictionaryScreen();
void newDictionaryScreen();

}  // namespace vocabulary
