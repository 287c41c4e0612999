// The adjective menu "Auswahl der Adjektive".
#pragma once

namespace declension {

// An adjective group, then the gender, then the exercise; returns on E.
void adjectiveMenu();

}  // namespace declension
