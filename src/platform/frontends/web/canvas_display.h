// The browser frontend's display: the same picture as the window of 640x480
// shows (text in the 8x16 font with blinking and the cursor, graphics pixel
// exact), drawn on the page's canvas; after each drawing the working folder
// is written through to the browser's storage.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "internal/clock.h"
#include "internal/display.h"
#include "platform/frontends/web/page_files.h"
#include "platform/frontends/window/text_render.h"

namespace platform::web {

class CanvasDisplay final : public Display {
 public:
  CanvasDisplay(Clock& clock, std::shared_ptr<PageFiles> files) : clock_(clock), files_(std::move(files)) {}

  // The picture first, so that the writing through to the storage does not
  // hold it up.
  bool present(const Machine& state, const ScreenDamage& damage) override;
  // The next blink phase, where it changes the picture.
  std::int64_t msUntilRedraw(const Machine& state, std::int64_t nowMs) override;
  // The page shows only what was drawn when the program gives the browser
  // its turn, also while it only polls the keyboard.
  bool presentsWhilePolling() const override { return true; }

 private:
  bool blinkMatters(const Machine& state);
  void draw(const Machine& state, bool blinkOn);

  Clock& clock_;
  std::shared_ptr<PageFiles> files_;
  bool drawn_ = false;
  bool drawnBlinkOn_ = true;
  std::vector<std::uint32_t> picture_;
  std::vector<std::uint32_t> composed_;
  std::vector<unsigned char> rgba_;
  // Whether any cell blinks, for the display generation it was found for.
  std::uint64_t blinkGeneration_ = 0;
  bool blinkKnown_ = false;
  bool anyBlink_ = false;
};

}  // namespace platform::web
