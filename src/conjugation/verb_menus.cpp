#include "conjugation/verb_menus.h"

#include <span>
#include <string_view>
#include <vector>

#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

namespace conjugation {

namespace {

constexpr int itemColumn = 33;
constexpr int promptColumn = 27;

struct SampleVerb {
  std::string_view itemText;  // 11 characters
  std::string_view infinitive;
};

struct VerbMenuPage {
  std::span<const SampleVerb> verbs;  // item k at row 2 + 2k
  int promptRow;
  std::string_view helpTopic;
};

constexpr SampleVerb aVerbs[] = {{" laudare   ", "laudare"}, {" dubitare  ", "dubitare"}};
constexpr SampleVerb eVerbs[] = {{" videre    ", "videre"}, {" monere    ", "monere"}};
constexpr SampleVerb longIVerbs[] = {{" audire    ", "audire"}, {" venire    ", "venire"}};
constexpr SampleVerb shortIVerbs[] = {{" capere    ", "capere"}};
constexpr SampleVerb consonantVerbs[] = {{" mittere   ", "mittere"}, {" metuere   ", "metuere"}};
constexpr SampleVerb irregularVerbs[] = {
    {" esse      ", "esse"},  {" posse     ", "posse"}, {" velle     ", "velle"},
    {" nolle     ", "nolle"}, {" malle     ", "malle"}, {" ire       ", "ire"},
};

const VerbMenuPage& pageOf(VerbGroup group) {
  static const VerbMenuPage pages[] = {
      {aVerbs, 8, "konju2.hlp"},      {eVerbs, 8, "konju2.hlp"},         {longIVerbs, 8, "konju2.hlp"},
      {shortIVerbs, 6, "konju2.hlp"}, {consonantVerbs, 8, "konju2.hlp"}, {irregularVerbs, 16, "konju7.hlp"},
  };
  return pages[static_cast<int>(group)];
}

}  // namespace

void verbMenu(VerbGroup group) {
  const VerbMenuPage& verbs = pageOf(group);
  std::vector<ui::MenuItem> items;
  for (std::size_t k = 1; k <= verbs.verbs.size(); ++k) {
    items.push_back({static_cast<char>('0' + k), 2 + 2 * static_cast<int>(k), verbs.verbs[k - 1].itemText});
  }
  const ui::MenuPage page{.heading = ui::Heading::verbChoice,
                          .itemColumn = itemColumn,
                          .items = items,
                          .promptColumn = promptColumn,
                          .promptRow = verbs.promptRow,
                          .helpTopic = verbs.helpTopic,
                          .helpClearing = ui::HelpClearing::black};
  ui::clearScreen();
  const ui::KeyCode key = ui::chooseMenuItem(page);
  ui::searchKey = verbs.verbs[static_cast<std::size_t>(key - '1')].infinitive;
  ui::flushKeyboard();
}

}  // namespace conjugation
