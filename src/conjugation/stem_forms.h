// The stem-form quiz and the stem-form lookup of the conjugation menu, on
// stammfor.men: six scrambled lines an entry (verb, present, perfect and
// supine stem, translation, one unused line).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace conjugation {

inline constexpr std::string_view stemFormFileName = "stammfor.men";

using StemFormEntry = std::array<std::string, 6>;

// Whether an entry matches a search text in its verb or its translation
// (case ignored for a to z and ä, ö, ü; an empty text matches nothing).
bool stemFormMatches(const StemFormEntry& entry, std::string_view searchText);

void runStemFormQuiz();
void showStemForms();

}  // namespace conjugation
