// Own verbs: the pupil stores a verb in one tense, mode and voice at the end
// of verben.lat, and later practises it by typing its infinitive.
#pragma once

namespace conjugation {

// Reads the infinitive of an own verb into ui::searchKey, exactly as typed.
void chooseOwnVerb();

// Asks the infinitive, the tense, mode and voice, and the six forms, and
// appends the record to verben.lat. The file is replaced only by a complete,
// flushed copy with the new record, so it is never incomplete or missing.
void addOwnVerb();

}  // namespace conjugation
