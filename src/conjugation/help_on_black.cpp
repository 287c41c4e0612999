/*
 * Shows a help topic and selects black again before the second clearing, whatever colours the
 * viewer left.
 */
#include "conjugation/help_on_black.h"

#include "platform/console.h"
#include "ui/help_viewer.h"
#include "ui/kit.h"

namespace conjugation {

void showHelpOnBlack(std::string_view topic) {
  ui::useBlackBackground();
  platform::clearScreen();
  ui::showHelp(topic);
  ui::useBlackBackground();
  platform::clearScreen();
}

}  // namespace conjugation
