// What the command line chose for this run besides the frontend: the card
// box of the vocabulary quiz (--karteikasten). Set once before the program
// runs; off unless asked for.
#pragma once

#include <string_view>

namespace platform {

inline constexpr std::string_view cardBoxOption = "--karteikasten";

struct RunOptions {
  bool cardBox = false;
};

RunOptions& runOptions();

}  // namespace platform
