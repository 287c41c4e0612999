/*
 * Asks for a gender and exchanges the masculine key in ui::searchKey for the key of that gender,
 * so that the exercise finds the matching record.
 */
#include "declension/gender_choice.h"

#include <optional>

#include "formats/noun_keys.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

using namespace platform::literals;

namespace declension {

namespace {

constexpr ui::MenuItem genderItems[] = {
    {'1', 4, " Maskulinum   "},
    {'2', 6, " Femininum    "},
    {'3', 8, " Neutra       "},
};

}  // namespace

// A key without a gender entry comes back unchanged. The result is a string of its own, so it can
// be assigned to the variable that masculineKey views.
std::string genderKey(std::string_view masculineKey, Gender gender) {
  const std::optional<formats::GenderKeys> keys = formats::genderKeysOf(masculineKey);
  if (!keys) return std::string(masculineKey);
  switch (gender) {
    case Gender::masculine: return std::string(keys->masculine);
    case Gender::feminine: return std::string(keys->feminine);
    case Gender::neuter: return std::string(keys->neuter);
  }
  // Reached only with a value that is none of the three enumerators.
  return std::string(masculineKey);
}

void chooseGender() {
  ui::flushKeyboard();
  ui::clearScreen();
  const ui::MenuPage page{.title = "Bitte wählen Sie das Genus aus,"_cp,
                          .titleSecondLine = "in dem Sie deklinieren möchten!"_cp,
                          .titleColumn = 25,
                          .itemColumn = 31,
                          .items = genderItems,
                          .promptColumn = 27,
                          .promptRow = 10,
                          .prompt = ui::compactPrompt,
                          .helpTopic = "dekladj.hlp"};
  const ui::KeyCode key = ui::chooseMenuItem(page);
  // '2' becomes the value 2, so the Gender values must match the item digits. ui::searchKey must
  // still hold the masculine key here, as the lookup starts from it.
  ui::searchKey = genderKey(ui::searchKey, static_cast<Gender>(key - '0'));
  ui::flushKeyboard();
}

}  // namespace declension
