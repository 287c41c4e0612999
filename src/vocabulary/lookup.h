// The four searches of the current dictionary, listed nine entries a page,
// with the found entries printed at the end if the pupil asks for it.
#pragma once

#include <string_view>

#include "vocabulary/dictionary.h"

namespace vocabulary {

enum class LookupMode { latinWord, germanWord, lesson, remark };

// Whether an entry matches a search text: case (a to z, ä, ö, ü) is ignored,
// everything else must match; the lesson must be equal, the other fields
// contain the text, which an empty text never does.
bool entryMatches(LookupMode mode, const VocabEntry& entry, std::string_view searchText);

void lookupDictionary(LookupMode mode);

}  // namespace vocabulary
