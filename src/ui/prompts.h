// The two ways a screen waits for the pupil outside a menu: the prompt under
// a page (continue, perhaps switch the printout, abort or ask for help) and
// a question answered with one key (J/N or any key).
#pragma once

#include <functional>
#include <string_view>

#include "ui/kit.h"

namespace ui {

// How the prompt line looks.
enum class PromptLook {
  // From the column: lead in black (in the text colour as it is), the
  // continue text in the white role on the green role, the gap in black,
  // then the right text in the white role on the green role (with an abort
  // key: in the yellow role on the red role); black background afterwards.
  bar,
  // Every text one after the other in the colours the caller set (the help
  // viewer's bottom line).
  currentColours,
  // The continue text alone as a menu prompt: blinking yellow role on the
  // blue role, then the white role on black; the cursor stays as it is.
  menuPrompt,
};

struct PagePrompt {
  int column = 1;
  int row = 25;
  PromptLook look = PromptLook::bar;
  std::string_view lead = " ";
  std::string_view continueText = "Fortsetzung mit Return...";
  std::string_view gap = {};
  std::string_view rightText = {};
  std::string_view trail = {};
  // The print switch, shown as "EIN" or "AUS" after the right text: D flips
  // it and draws the prompt again. Null for a prompt without a switch.
  bool* printSwitch = nullptr;
  // D runs this at once (a printout now, not at the end) and the next key
  // is read without drawing the prompt again.
  std::function<void()> printNow = {};
  // Keys, upper case, that are read over without drawing anything again.
  std::string_view ignoredKeys = {};
  // The key (upper case) that stops the pages; only its colours on the bar
  // depend on it, the caller compares the returned key with it.
  KeyCode abortKey = 0;
  // F1 shows this help topic, then draws the page and the prompt anew.
  std::string_view helpTopic = {};
  std::function<void()> drawPage = {};
  // The flush rules: before the first key read, before each later one (after
  // a D or an ignored key) and after the key that leaves.
  bool flushBeforeFirstKey = true;
  bool flushBeforeLaterKeys = true;
  bool flushAfterKey = false;
};

// Draws the prompt (after the page, when drawPage is given) and reads keys
// until one that does not stay: returns it upper-cased.
KeyCode pagePrompt(const PagePrompt& prompt);

// What a J/N question makes of a key.
enum class Answers {
  jIsYes,    // J is yes, every other key no
  nIsNo,     // N is no, every other key yes
  onlyJOrN,  // other keys are read over
};

struct Question {
  Answers answers = Answers::jIsYes;
  // Keys typed ahead are thrown away before each key is read.
  bool flushFirst = true;
};

// Reads the answer to a question the screen has written; true for yes.
bool askYesNo(const Question& question = {});

// Waits for any key after throwing away what was typed ahead.
void waitForAnyKey();

}  // namespace ui
