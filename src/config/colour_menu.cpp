/*
 * Lets the user change the colour roles, one step for each key press. A key from 1 to 7 selects a
 * row of the cycles table, which names the entry in the shared settings and the range it may take.
 * The stepped value is written back and applied to the screen colours before the next choice, and
 * drawColourNames shows the current values beside the items.
 */
#include "config/config.h"
#include "config/config_menu.h"
#include "platform/console.h"
#include "ui/kit.h"
#include "ui/menu_page.h"

using namespace platform::literals;

namespace config {

namespace {

constexpr int itemColumn = 27;
// First column after an item: the key label and the 22-character item text.
constexpr int nameColumn = itemColumn + 5 + 22;

constexpr ui::MenuItem colourItems[] = {
    {'1', 6, " Gelb darstellen als: "},     {'2', 8, " Grün darstellen als: "_cp},  {'3', 10, " Rot darstellen als:  "},
    {'4', 12, " Weiß darstellen als: "_cp}, {'5', 14, " Blau darstellen als: "},    {'6', 16, " Hintergrundfarbe:    "},
    {'7', 18, " Titelhintergründe:   "_cp}, {'e', 20, " Farbenändern beenden "_cp},
};

// The colour role of each item 1 to 7, with the range its cycle runs through.
struct RoleCycle {
  // The index handed to Config::entry, for reading the value as well as for writing it.
  int entry;
  std::int16_t bottom;
  std::int16_t top;
};
// Must stand in the order of colourItems, since the same index is used for both: key 3 gives index
// 2, the red role, whose name is drawn on row 10.
constexpr RoleCycle cycles[] = {
    {yellowRoleEntry, 1, 15},         {greenRoleEntry, 0, 7}, {redRoleEntry, 0, 7},
    {whiteRoleEntry, 1, 15},          {blueRoleEntry, 0, 7},  {backgroundRoleEntry, 0, 7},
    {titleBackgroundRoleEntry, 0, 7},
};

constexpr ui::MenuText warning[] = {
    {10, 3, "Achten Sie bitte darauf,daß keine Farbkombinationen entstehen,"_cp},
    {15, 4, "durch die man eventuell nichts mehr erkennen würde!"_cp},
};

// Each colour's name in the colour it names, on black.
void drawColourNames(const Config& shown) {
  for (std::size_t i = 0; i < std::size(cycles); ++i) {
    platform::gotoXY(nameColumn, colourItems[i].row);
    ui::useBlackBackground();
    ui::useBlackText();
    // Wipes the old name first, as the new one may be shorter: from 13 to 14, " Hellmagenta" gives
    // way to " Gelb".
    ui::clearToLineEnd();
    platform::setTextColor(shown.entry(cycles[i].entry));
    writeColourName(shown.entry(cycles[i].entry));
  }
}

}  // namespace

std::string_view colourName(int colour) {
  static constexpr std::string_view names[] = {
      " Blau",     " Grün"_cp,     " Zyan",     " Rot",     " Magenta",     " Braun", " Hellgrau", " Dunkelgrau",
      " Hellblau", " Hellgrün"_cp, " Hellzyan", " Hellrot", " Hellmagenta", " Gelb",  " Weiß"_cp,
  };
  // Black (0) has no name, so a role set to 0, which five of the seven ranges allow, shows an
  // empty place. The names start at colour 1: 14 reads names[13], " Gelb".
  if (colour < 1 || colour > 15) return {};
  return names[colour - 1];
}

void writeColourName(int colour) {
  ui::flushKeyboard();
  platform::writeLine(colourName(colour));
  ui::flushKeyboard();
}

void colourMenu() {
  ui::clearScreen();
  const ui::MenuPage page{.title = "Farben ändern"_cp,
                          .titleColumn = 34,
                          .itemColumn = itemColumn,
                          .items = colourItems,
                          .promptColumn = 27,
                          .promptRow = 22,
                          .prompt = ui::compactPrompt,
                          .helpTopic = "colors.hlp",
                          .headingLines = warning,
                          .drawContents = ui::drawnFrom<drawColourNames>(settings)};
  for (;;) {
    const ui::KeyCode key = ui::chooseMenuItem(page);
    if (key == 'E') break;
    // Relies on chooseMenuItem returning only keys of the items: with E gone above, 1 to 7 give
    // the indexes 0 to 6. A new item before the last one needs its own row in cycles.
    const RoleCycle& cycle = cycles[key - '1'];
    settings.entry(cycle.entry) = cycleStep(settings.entry(cycle.entry), cycle.bottom, cycle.top);
    // Has to follow the store and precede the clearing below, so that the screen is cleared in the
    // new colours.
    applyColourRoles();
    // A new background shows at once over the whole screen.
    if (cycle.entry == backgroundRoleEntry || cycle.entry == titleBackgroundRoleEntry) ui::clearScreen();
    ui::useBlackBackground();
    ui::useBlackText();
  }
  ui::flushKeyboard();
  ui::clearScreen();
}

}  // namespace config
