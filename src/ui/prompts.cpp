/*
 * Waits for the pupil's answer under a page, to a question, or for a bare key press. pagePrompt
 * draws the page and its prompt line, then reads keys; the help, the print switch and ignored keys
 * keep it in its loop, and another key is returned upper-cased. askYesNo reduces a key to true or
 * false by the question's rule. What happens to keys typed ahead is decided by the flush settings
 * the caller passes.
 */
#include "ui/prompts.h"

#include "platform/console.h"
#include "platform/video.h"
#include "ui/help_viewer.h"

namespace ui {

namespace {

// Empty without a switch, so the callers can write the result unconditionally.
std::string_view switchWord(const PagePrompt& prompt) {
  if (prompt.printSwitch == nullptr) return {};
  return *prompt.printSwitch ? "EIN" : "AUS";
}

void drawBar(const PagePrompt& prompt) {
  useBlackBackground();
  platform::write(prompt.lead);
  useWhiteText();
  useGreenBackground();
  platform::write(prompt.continueText);
  useBlackBackground();
  platform::write(prompt.gap);
  if (prompt.abortKey != 0) {
    useYellowText();
    useRedBackground();
  } else {
    // The white text colour of the continue text still holds here; only the background has to be
    // set again after the gap.
    useGreenBackground();
  }
  platform::write(prompt.rightText);
  platform::write(switchWord(prompt));
  useBlackBackground();
  if (prompt.abortKey != 0) useWhiteText();
}

void drawPromptLine(const PagePrompt& prompt) {
  platform::gotoXY(prompt.column, prompt.row);
  switch (prompt.look) {
    case PromptLook::bar: drawBar(prompt); break;
    case PromptLook::currentColours:
      platform::write(
          joined({prompt.lead, prompt.continueText, prompt.gap, prompt.rightText, switchWord(prompt), prompt.trail}));
      break;
    case PromptLook::menuPrompt:
      useBlueBackground();
      useBlinkingYellowText();
      platform::write(prompt.continueText);
      useWhiteText();
      useBlackBackground();
      break;
  }
}

bool listed(std::string_view keys, KeyCode key) {
  return key != 0 && keys.find(static_cast<char>(key)) != std::string_view::npos;
}

}  // namespace

KeyCode pagePrompt(const PagePrompt& prompt) {
  bool firstKey = true;
  bool drawPage = true;
  bool drawLine = true;
  for (;;) {
    if (drawPage && prompt.drawPage) prompt.drawPage();
    if (drawLine) drawPromptLine(prompt);
    // Both flags last for one pass. A key that needs a new drawing sets them again: F1 both, the
    // print switch only the line.
    drawPage = drawLine = false;
    if (firstKey ? prompt.flushBeforeFirstKey : prompt.flushBeforeLaterKeys) flushKeyboard();
    firstKey = false;
    const KeyCode key = upperAscii(readKey());
    // Without a help topic F1 is treated like any other key and leaves the prompt unless it is
    // listed as ignored.
    if (key == keyF1 && !prompt.helpTopic.empty()) {
      if (prompt.flushAfterKey) flushKeyboard();
      showHelp(prompt.helpTopic);
      drawPage = drawLine = true;
    } else if (key == 'D' && prompt.printSwitch != nullptr) {
      *prompt.printSwitch = !*prompt.printSwitch;
      drawLine = true;
    } else if (key == 'D' && prompt.printNow) {
      // Reached only without a print switch: when both are given, D flips the switch and printNow
      // does not run.
      prompt.printNow();
    } else if (!listed(prompt.ignoredKeys, key)) {
      if (prompt.flushAfterKey) flushKeyboard();
      return key;
    }
    // After F1 drawPage is set and this flush is skipped, as that branch has already flushed
    // before the help.
    if (prompt.flushAfterKey && !drawPage) flushKeyboard();
  }
}

// Return, for example, gives false under jIsYes and true under nIsNo; under onlyJOrN the loop
// reads the next key.
bool askYesNo(const Question& question) {
  for (;;) {
    if (question.flushFirst) flushKeyboard();
    const KeyCode key = upperAscii(readKey());
    switch (question.answers) {
      case Answers::jIsYes: return key == 'J';
      case Answers::nIsNo: return key != 'N';
      case Answers::onlyJOrN:
        if (key == 'J' || key == 'N') return key == 'J';
        break;
    }
  }
}

void waitForAnyKey() {
  flushKeyboard();
  platform::waitForKeyPress();
}

}  // namespace ui
