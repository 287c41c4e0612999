#include "config/config_menu.h"

#include "config/config.h"
#include "config/config_loader.h"
#include "platform/console.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/program_state.h"
#include "ui/store_dialog.h"

using namespace platform::literals;

namespace config {

namespace {

// The configuration of a run starts as the defaults until config.dat is
// read (registered here: config.cpp stays below the screen kit).
const ui::ProgramStateReset resetSettings{[] { settings = Config{}; }};

constexpr int itemColumn = 30;
// First column after an item: the key label and the 17-character item text.
constexpr int valueColumn = itemColumn + 5 + 17;

constexpr ui::MenuItem configItems[] = {
    {'1', 5, " Vorspann:       "},     {'2', 7, " Anfangsgrafik:  "},  {'3', 9, " Drucker:        "},
    {'4', 11, " Farben ändern   "_cp}, {'5', 13, " Datenbericht    "}, {'e', 15, " Konf. beenden   "},
};

std::string_view onOff(std::int16_t value) { return value == 1 ? "EIN" : "AUS"; }

// A value after its item: a blank in the background role, then the value in
// the yellow role on the red role.
void writeValue(int row, std::string_view value, bool clearRest) {
  platform::gotoXY(valueColumn, row);
  ui::useBlackBackground();
  ui::writeBackgroundBlank();
  if (clearRest) ui::clearToLineEnd();
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine(value);
}

constexpr ui::MenuText statusHeading[] = {{18, 3, "Momentaner Status:  (Änderung durch auswählen)"_cp}};

void drawValues(const Config& shown) {
  writeValue(5, onOff(shown.presentationAtStart()), false);
  writeValue(7, onOff(shown.titlePictureAtStart()), false);
  // The rest of the line is cleared first, so a shorter name leaves nothing
  // of a longer one.
  writeValue(9, printerModelName(shown.printerModel()), true);
}

void toggle(int entryNumber) {
  std::int16_t& value = settings.entry(entryNumber);
  value = value == 1 ? 0 : 1;
}

}  // namespace

std::int16_t cycleStep(std::int16_t value, std::int16_t bottom, std::int16_t top) {
  return value == top ? bottom : static_cast<std::int16_t>(value + 1);
}

void configMenu() {
  ui::clearScreen();
  loadConfigOrEnd();
  const ui::MenuPage page{.title = "Konfigurations-Auswahl",
                          .titleColumn = 30,
                          .itemColumn = itemColumn,
                          .items = configItems,
                          .promptColumn = 27,
                          .promptRow = 17,
                          .helpTopic = "konfig.hlp",
                          .headingLines = statusHeading,
                          .drawContents = ui::drawnFrom<drawValues>(settings)};
  for (;;) {
    switch (ui::chooseMenuItem(page)) {
      case '1': toggle(1); break;
      case '2': toggle(2); break;
      case '3': settings.entry(3) = cycleStep(settings.entry(3), 1, 10); break;
      case '4': colourMenu(); break;
      case '5': dataReport(); break;
      default:
        ui::useWhiteText();
        ui::useBlackBackground();
        // A failure says why and keeps the settings of this run; the pupil
        // may try again.
        ui::flushKeyboard();
        ui::storeContent({configFileName, "Die Datei config.dat", "Die Einstellungen sind noch nicht gespeichert."},
                         configFileContent());
        ui::flushKeyboard();
        return;
    }
  }
}

}  // namespace config
