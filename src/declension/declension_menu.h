// The declension menu "Deklinieren üben", main-menu item 1.
#pragma once

namespace declension {

// Nouns, adjectives, pronouns or the entry of an own noun; returns to the
// main menu on E.
void declensionMenu();

}  // namespace declension
