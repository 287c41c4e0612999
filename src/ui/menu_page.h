// A menu page as most menus draw it: a title, items every second row, the
// prompt, and a key read until one of the items is chosen.
#pragma once

#include <span>
#include <string_view>

#include "ui/kit.h"

namespace ui {

struct MenuItem {
  char label;  // '1' to '9', or 'e' for the exit item
  int row;
  std::string_view text;
};

struct MenuPage {
  // Title lines at titleColumn of rows 1 and 2 (the second may be empty);
  // nounHeading draws the two heading lines of the sample-noun menus instead.
  std::string_view title = {};
  std::string_view titleSecondLine = {};
  int titleColumn = 1;
  bool nounHeading = false;
  int itemColumn = 1;
  std::span<const MenuItem> items = {};
  int promptColumn = 27;
  int promptRow = 1;
  std::string_view prompt = standardPrompt;
  std::string_view helpTopic = {};
};

// Draws the page over the screen as it is and reads keys until one names an
// item: F1 shows the help topic between two clearings and draws the page
// anew, any other key draws it again without clearing. Returns the chosen
// item's label upper-cased ('1' to '9' or 'E').
KeyCode chooseMenuItem(const MenuPage& page);

}  // namespace ui
