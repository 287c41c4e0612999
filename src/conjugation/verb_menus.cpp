/*
 * Builds a numbered menu from the infinitives of one verb group and stores the chosen infinitive
 * in ui::searchKey, where the later steps look for the verb.
 */
#include "conjugation/verb_menus.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/verb_keys.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

namespace conjugation {

namespace {

constexpr int itemColumn = 33;
constexpr int promptColumn = 27;

constexpr std::size_t itemTextLength = 11;  // a blank, the infinitive, blanks

std::string itemText(std::string_view infinitive) {
  std::string text = " " + std::string(infinitive);
  // Pads short texts to 11 characters so that the item bars are equally wide; a longer infinitive
  // is kept whole, not cut.
  text.resize(std::max(text.size(), itemTextLength), ' ');
  return text;
}

}  // namespace

void verbMenu(VerbGroup group) {
  // The menus are in the order of VerbGroup.
  const std::span<const std::string_view> infinitives = formats::verbMenus[static_cast<std::size_t>(group)].infinitives;
  // Owns the item strings and is filled completely before items is built, so that no reallocation
  // moves them while the page is in use.
  std::vector<std::string> texts;
  for (std::string_view infinitive : infinitives) texts.push_back(itemText(infinitive));
  std::vector<ui::MenuItem> items;
  for (std::size_t k = 1; k <= texts.size(); ++k) {
    // The first verb gets '1' in row 4, the third '3' in row 8. A single digit limits a group to
    // nine verbs.
    items.push_back({static_cast<char>('0' + k), 2 + 2 * static_cast<int>(k), texts[k - 1]});
  }
  // Needs at least one verb in the group, as back() of an empty vector is undefined.
  const int promptRow = items.back().row + 2;
  const ui::MenuPage page{.heading = ui::Heading::verbChoice,
                          .itemColumn = itemColumn,
                          .items = items,
                          .promptColumn = promptColumn,
                          .promptRow = promptRow,
                          .helpTopic = group == VerbGroup::irregular ? "konju7.hlp" : "konju2.hlp",
                          .helpClearing = ui::HelpClearing::black};
  ui::clearScreen();
  const ui::KeyCode key = ui::chooseMenuItem(page);
  ui::searchKey = infinitives[static_cast<std::size_t>(key - '1')];
  ui::flushKeyboard();
}

}  // namespace conjugation
