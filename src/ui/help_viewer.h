// The help viewer: pages through one section of latein.hlp and prints it on
// request.
#pragma once

#include <string_view>

namespace ui {

inline constexpr std::string_view helpFileName = "latein.hlp";

// Shows the section of the topic (a key such as "haupt.hlp"). Leaves text and
// background black and the keyboard flushed; the caller redraws.
void showHelp(std::string_view topic);

// The help between two clearings in black, as the conjugation trainer's
// screens show it; the caller then draws its screen over the black one.
void showHelpOnBlack(std::string_view topic);

}  // namespace ui
