// A fact of nomen.lat shared by the declension trainer's menus and its record
// loader, the data builder (tools/databuild), the tests and
// tools/check-latin-nouns: the key that each menu item puts into the search
// key, the keys of the records of a word's three genders, and the marked keys.
// The builder requires a record for every key that a menu can set.
// tools/check-latin-nouns reads the marked keys from this file: one quoted
// key per entry of genderMarkedKeys and interrogativePronounKeys.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace formats {

// The sample nouns, item 1, 2, ... of the menu of each declension class.
inline constexpr std::array<std::string_view, 5> oDeclensionKeys = {"dominus", "servus", "ager", "exemplum", "signum"};
inline constexpr std::array<std::string_view, 5> aDeclensionKeys = {"villa", "epistula", "silva", "memoria", "natura"};
inline constexpr std::array<std::string_view, 5> consonantDeclensionKeys = {"tempus", "opus", "lex", "pater", "labor"};
inline constexpr std::array<std::string_view, 5> iDeclensionKeys = {"calcar", "animal", "mare", "turris", "securis"};
inline constexpr std::array<std::string_view, 3> mixedDeclensionKeys = {"classis", "clades", "urbs"};
inline constexpr std::array<std::string_view, 5> uDeclensionKeys = {"cursus", "casus", "manus", "domus", "cornu"};
inline constexpr std::array<std::string_view, 3> eDeclensionKeys = {"dies", "spes", "res"};

// The menus of sample nouns in the order of the noun class menu's items 1 to 7.
inline constexpr std::array<std::span<const std::string_view>, 7> sampleNounKeys = {
    oDeclensionKeys,     aDeclensionKeys, consonantDeclensionKeys, iDeclensionKeys,
    mixedDeclensionKeys, uDeclensionKeys, eDeclensionKeys,
};

// The masculine keys of the adjective menu's items 1 to 5; the gender
// choice follows.
inline constexpr std::array<std::string_view, 5> adjectiveKeys = {"bonus", "liber", "audax", "omnis", "acer"};

// The pronoun menu: the person menu's items 1 and 2, the relative pronoun
// (item 2, the gender choice follows), the interrogative menu's items 1 to 5,
// the masculine keys of the demonstrative menu's items 1 to 6 (the gender
// choice follows) and the indefinite pronoun (item 5, the gender choice
// follows).
inline constexpr std::array<std::string_view, 2> personalPronounKeys = {"ego", "tu"};
inline constexpr std::string_view relativePronounKey = "qui";
inline constexpr std::array<std::string_view, 5> interrogativePronounKeys = {"quisf", "quidf", "quif", "quaef",
                                                                             "quodf"};
inline constexpr std::array<std::string_view, 6> demonstrativePronounKeys = {"is",   "ille", "hic",
                                                                             "iste", "ipse", "idem"};
inline constexpr std::string_view indefinitePronounKey = "quidam";

// The keys of a word's records in the three genders, by the key of the
// word's menu item. audax and omnis have one record for masculine and
// feminine; idem keeps its masculine and neuter apart by a marker letter.
struct GenderKeys {
  std::string_view word;
  std::string_view masculine, feminine, neuter;
};

inline constexpr std::array<GenderKeys, 13> genderKeys = {{
    {"bonus", "bonus", "bona", "bonum"},
    {"liber", "liber", "libera", "liberum"},
    {"audax", "audax", "audax", "audaxn"},
    {"omnis", "omnis", "omnis", "omne"},
    {"acer", "acer", "acris", "acre"},
    {"is", "is", "ea", "id"},
    {"ille", "ille", "illa", "illud"},
    {"hic", "hic", "haec", "hoc"},
    {"iste", "iste", "ista", "istud"},
    {"ipse", "ipse", "ipsa", "ipsum"},
    {"idem", "idemm", "eadem", "idemn"},
    {"qui", "qui", "quae", "quod"},
    {"quidam", "quidam", "quaedam", "quoddam"},
}};

// The genders of a word; none for a word without genders.
constexpr std::optional<GenderKeys> genderKeysOf(std::string_view word) {
  const auto keys = std::ranges::find(genderKeys, word, &GenderKeys::word);
  if (keys == genderKeys.end()) return std::nullopt;
  return *keys;
}

// Marked keys are the nominative singular plus one letter, which only keeps
// apart records with the same nominative. The letter of these is dropped when
// the record is loaded; that of the interrogative pronoun's keys when the
// pronoun exercise shows the word.
inline constexpr std::array<std::string_view, 3> genderMarkedKeys = {"audaxn", "idemm", "idemn"};

constexpr bool isGenderMarkedKey(std::string_view key) {
  return std::ranges::find(genderMarkedKeys, key) != genderMarkedKeys.end();
}

constexpr bool isInterrogativePronounKey(std::string_view key) {
  return std::ranges::find(interrogativePronounKeys, key) != interrogativePronounKeys.end();
}

constexpr bool isMarkedKey(std::string_view key) { return isGenderMarkedKey(key) || isInterrogativePronounKey(key); }

// A menu of the declension trainer as the key it sets: the keys of its
// items, and whether the gender choice replaces the key by that of a gender.
struct KeyMenu {
  std::string_view name;  // for messages
  std::span<const std::string_view> keys;
  bool genderChoice = false;
};

inline constexpr std::array<KeyMenu, 13> keyMenus = {{
    {"o-Deklination", oDeclensionKeys},
    {"a-Deklination", aDeclensionKeys},
    {"konsonantische Deklination", consonantDeclensionKeys},
    {"i-Deklination", iDeclensionKeys},
    {"gemischte Deklination", mixedDeclensionKeys},
    {"u-Deklination", uDeclensionKeys},
    {"e-Deklination", eDeclensionKeys},
    {"Adjektive", adjectiveKeys, true},
    {"Personalpronomen", personalPronounKeys},
    {"Relativpronomen", {&relativePronounKey, 1}, true},
    {"Interrogativpronomen", interrogativePronounKeys},
    {"Demonstrativpronomen", demonstrativePronounKeys, true},
    {"Indefinitpronomen", {&indefinitePronounKey, 1}, true},
}};

// Calls visit(menu, key) for every key that a menu can leave in the search
// key when the exercise loads its record: an item's key, or after the gender
// choice the key of each gender, each key once per item.
template <typename Visit>
constexpr void forEachMenuKey(Visit&& visit) {
  for (const KeyMenu& menu : keyMenus) {
    for (std::string_view key : menu.keys) {
      const std::optional<GenderKeys> genders = menu.genderChoice ? genderKeysOf(key) : std::nullopt;
      if (!genders) {
        visit(menu, key);
        continue;
      }
      visit(menu, genders->masculine);
      if (genders->feminine != genders->masculine) visit(menu, genders->feminine);
      if (genders->neuter != genders->masculine && genders->neuter != genders->feminine) visit(menu, genders->neuter);
    }
  }
}

// Every word followed by the gender choice has its genders, and every marked
// key is a key that a menu can set.
static_assert([] {
  for (const KeyMenu& menu : keyMenus) {
    for (std::string_view key : menu.keys) {
      if (menu.genderChoice && !genderKeysOf(key)) return false;
    }
  }
  for (std::string_view marked : genderMarkedKeys) {
    bool set = false;
    forEachMenuKey([&](const KeyMenu&, std::string_view key) { set = set || key == marked; });
    if (!set) return false;
  }
  return true;
}());

}  // namespace formats
