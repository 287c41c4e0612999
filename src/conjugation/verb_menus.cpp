#include "conjugation/verb_menus.h"

#include <array>
#include <span>
#include <string_view>

#include "conjugation/help_on_black.h"
#include "ui/kit.h"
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

void drawVerbMenu(const VerbMenuPage& page) {
  ui::useYellowText();
  ui::useTitleBackground();
  ui::writeVerbMenuHeading();
  for (std::size_t k = 1; k <= page.verbs.size(); ++k) {
    ui::writeMenuItem(itemColumn, 2 + 2 * static_cast<int>(k), static_cast<char>('0' + k), page.verbs[k - 1].itemText);
  }
  ui::menuPrompt(promptColumn, page.promptRow);
}

}  // namespace

void verbMenu(VerbGroup group) {
  const VerbMenuPage& page = pageOf(group);
  ui::clearScreen();
  for (;;) {
    ui::flushKeyboard();
    drawVerbMenu(page);
    ui::flushKeyboard();
    const ui::KeyCode key = ui::upperAscii(ui::readKey());
    if (key >= '1' && key < '1' + page.verbs.size()) {
      ui::searchKey = page.verbs[key - '1'].infinitive;
      ui::flushKeyboard();
      return;
    }
    if (key == ui::keyF1) showHelpOnBlack(page.helpTopic);
  }
}

}  // namespace conjugation
