// The one menu engine of the program: a page described by a table (title,
// items, extra lines, prompt, help topic and the few ways menus differ) and a
// key read until one of the items or answer keys is chosen.
#pragma once

#include <span>
#include <string_view>

#include "ui/kit.h"

namespace ui {

struct MenuItem {
  char label;  // '1' to '9', '0', or 'e' for the exit item
  int row;
  std::string_view text;
  // What choosing the item does, for menus that run it through runChosenItem;
  // none for the exit item.
  void (*action)() = nullptr;
};

// What stands at the top of the page: the title lines, or the two fixed
// heading lines of the sample-word menus of nouns or verbs.
enum class Heading { title, nounChoice, verbChoice };

// What a key that chooses nothing does before the page is drawn again: draw
// it over the old picture, unless it is a clearing key (most menus), or
// clear the screen first whatever the key.
enum class OtherKeys { drawOver, clearAndDraw };

// A line of fixed text at a column and row, written with a line end.
struct MenuText {
  int column;
  int row;
  std::string_view text;
};

// What a page draws that a table cannot say (the values of a summary): a
// function and the values it draws, given by the page's owner, so the
// drawing reads what it is handed. Made by drawnFrom.
struct MenuContents {
  void (*draw)(const void* values) = nullptr;
  const void* values = nullptr;
};

// The contents that draw(values) draws at each drawing of the page; draw
// takes a const Values&. Pre: values outlives every drawing of the page.
template <auto draw, typename Values>
constexpr MenuContents drawnFrom(const Values& values) {
  return {[](const void* given) { draw(*static_cast<const Values*>(given)); }, &values};
}
// Values that end with the expression would be gone before the drawing.
template <auto draw, typename Values>
MenuContents drawnFrom(const Values&& values) = delete;

// How F1 leaves the screen around the help: cleared in the background role
// (most menus) or in black (the conjugation trainer's screens).
enum class HelpClearing { backgroundRole, black };

// When the prompt hides the cursor, which decides the position that
// restoreCursor goes back to: before moving to the prompt (the standard
// menu prompt), once at the prompt's start, or after the prompt's text.
enum class CursorHiding { beforePrompt, atPrompt, afterPrompt };

struct MenuPage {
  // Title lines at titleColumn of rows 1 and 2 (the second may be empty),
  // or the heading lines of a sample-word menu instead.
  Heading heading = Heading::title;
  std::string_view title = {};
  std::string_view titleSecondLine = {};
  int titleColumn = 1;
  // Items, each as a key label and its text; the keys that choose them are
  // their labels upper-cased. A screen without an 'e' item has no way out
  // but its digits.
  int itemColumn = 1;
  std::span<const MenuItem> items = {};
  // The prompt in the blue role, blinking; an empty prompt draws nothing and
  // leaves the cursor as it is.
  int promptColumn = 27;
  int promptRow = 1;
  std::string_view prompt = standardPrompt;
  std::string_view helpTopic = {};

  // Further lines in the title's colours, drawn after the title.
  std::span<const MenuText> headingLines = {};
  // Further lines in the item texts' colours (white role on green role),
  // drawn after the items.
  std::span<const MenuText> itemLines = {};
  // Drawn after the items and before the prompt.
  MenuContents drawContents = {};
  // Keys, upper case, that end the choice like an item (the J and N of a
  // question).
  std::string_view answerKeys = {};
  // Keys, upper case, that clear the screen and draw the page anew.
  std::string_view clearingKeys = {};
  OtherKeys otherKeys = OtherKeys::drawOver;
  HelpClearing helpClearing = HelpClearing::backgroundRole;
  CursorHiding cursorHiding = CursorHiding::beforePrompt;
};

// Draws the page over the screen as it is and reads keys until one names an
// item or an answer key: before each drawing and before each key the
// keyboard is flushed; F1 shows the help topic between two clearings and
// draws the page anew; a clearing key clears and draws anew; any other key
// draws it again without clearing. Returns the chosen key upper-cased ('1'
// to '9', '0', 'E' or an answer key).
KeyCode chooseMenuItem(const MenuPage& page);

// The item a chosen key names, or null (an answer key).
const MenuItem* chosenItem(const MenuPage& page, KeyCode key);

// Chooses an item and runs its action; returns the chosen key.
KeyCode runChosenItem(const MenuPage& page);

}  // namespace ui
