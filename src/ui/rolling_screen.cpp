/*
 * Shows texts on a graphics screen that rolls in by moving the display start, waits for a key and
 * rolls out. showRollingScreen switches graphics on and off itself, so it is called from text mode
 * and returns to it.
 */
#include "ui/rolling_screen.h"

#include "platform/timing.h"
#include "platform/video.h"
#include "ui/kit.h"
#include "ui/prompts.h"

namespace ui {

namespace {

void roll(int firstStep, int lastStep) {
  for (int i = firstStep; i <= lastStep; ++i) {
    platform::delayMs(rollStepDelayMs);
    platform::setDisplayOrigin(0, rollStepLines * i);
  }
}

}  // namespace

void drawGraphicsText(const GraphicsText& text) {
  platform::setTextJustify(text.horizontal, text.vertical);
  platform::setTextStyle(text.font, text.direction, text.size);
  if (text.size == platform::userCharSize) platform::setUserCharSize(1, 1, 1, 1);
  platform::setColor(text.colour);
  platform::outTextXY(text.x, text.y, text.text);
}

void showRollingScreen(std::span<const GraphicsText> texts, platform::ScreenContent content) {
  flushKeyboard();
  platform::initGraph();
  platform::clearDevice();
  platform::setScreenContent(content);
  platform::screenOff();
  for (const GraphicsText& text : texts) drawGraphicsText(text);
  platform::screenOn();
  roll(0, rollInLastStep);
  waitForAnyKey();
  flushKeyboard();
  // Begins with the step already showing, so the picture does not jump.
  roll(rollInLastStep, rollOutLastStep);
  platform::clearDevice();
  platform::closeGraph();
  flushKeyboard();
}

}  // namespace ui
