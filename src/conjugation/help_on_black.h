// F1 on the screens of the conjugation trainer: the help topic between two
// clearings in black; the caller then draws its screen over the black one.
#pragma once

#include <string_view>

namespace conjugation {

void showHelpOnBlack(std::string_view topic);

}  // namespace conjugation
