// The noun class menu and the seven menus of sample nouns.
#pragma once

namespace declension {

enum class NounClass { o, a, consonant, i, mixed, u, e };

// The seven declension classes and own nouns; returns on E.
void nounClassMenu();

// The sample nouns of one class: a choice runs the exercise on it, E returns
// without one.
void sampleNounMenu(NounClass nounClass);

}  // namespace declension
