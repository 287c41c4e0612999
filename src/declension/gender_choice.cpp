#include "declension/gender_choice.h"

#include <array>

#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

using namespace platform::literals;

namespace declension {

namespace {

struct GenderKeys {
  std::string_view masculine;  // the key on entry
  std::string_view masculineRecord, feminineRecord, neuterRecord;
};

// audax and omnis have one record for masculine and feminine; idem keeps its
// masculine and neuter apart by a marker letter.
constexpr GenderKeys genderTable[] = {
    {"bonus", "bonus", "bona", "bonum"},        {"liber", "liber", "libera", "liberum"},
    {"audax", "audax", "audax", "audaxn"},      {"omnis", "omnis", "omnis", "omne"},
    {"acer", "acer", "acris", "acre"},          {"is", "is", "ea", "id"},
    {"ille", "ille", "illa", "illud"},          {"hic", "hic", "haec", "hoc"},
    {"iste", "iste", "ista", "istud"},          {"ipse", "ipse", "ipsa", "ipsum"},
    {"idem", "idemm", "eadem", "idemn"},        {"qui", "qui", "quae", "quod"},
    {"quidam", "quidam", "quaedam", "quoddam"},
};

constexpr ui::MenuItem genderItems[] = {
    {'1', 4, " Maskulinum   "},
    {'2', 6, " Femininum    "},
    {'3', 8, " Neutra       "},
};

}  // namespace

std::string genderKey(std::string_view masculineKey, Gender gender) {
  for (const GenderKeys& word : genderTable) {
    if (word.masculine != masculineKey) continue;
    switch (gender) {
      case Gender::masculine: return std::string(word.masculineRecord);
      case Gender::feminine: return std::string(word.feminineRecord);
      case Gender::neuter: return std::string(word.neuterRecord);
    }
  }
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
  ui::searchKey = genderKey(ui::searchKey, static_cast<Gender>(key - '0'));
  ui::flushKeyboard();
}

}  // namespace declension
