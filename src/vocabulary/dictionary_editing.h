// Extending the current dictionary and creating a new one.
#pragma once

#include <string>
#include <string_view>

namespace vocabulary {

// Creates name + ".vok" without lines, replacing an existing one; false when
// it cannot be written (an existing dictionary then stays as it was).
bool createDictionary(std::string_view name);

void extendDictionaryScreen();
void newDictionaryScreen();

}  // namespace vocabulary
