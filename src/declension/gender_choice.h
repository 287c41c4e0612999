// The choice of gender for adjectives and pronouns.
#pragma once

#include <string>
#include <string_view>

namespace declension {

enum class Gender { masculine = 1, feminine = 2, neuter = 3 };

// The key of the record of a word in a gender, from the word's masculine key
// (the key of the word's menu item). A key without genders stays unchanged.
std::string genderKey(std::string_view masculineKey, Gender gender);

// Asks for the gender (Maskulinum, Femininum, Neutra) until one is chosen and
// replaces ui::searchKey by the key of its record. No key leaves it without a
// choice.
void chooseGender();

}  // namespace declension
