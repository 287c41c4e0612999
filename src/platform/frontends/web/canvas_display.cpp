/*
 * Renders the machine's screen into a 640x480 picture and hands it to the page as RGBA bytes.
 * present compares the damage and the blink phase with what was last drawn and calls draw only
 * when one of them matters, and msUntilRedraw uses the same blink test to say when the next
 * drawing is due. The pixel vectors are members, so their storage is reused from one drawing to
 * the next.
 */
#include "platform/frontends/web/canvas_display.h"

#include "platform/frontends/web/page_bridge.h"
#include "platform/frontends/window/picture.h"

namespace platform::web {

namespace {
constexpr int canvasWidth = VideoMemory::width;    // 640
constexpr int canvasHeight = VideoMemory::height;  // 480, the text screen is centred in it
}  // namespace

bool CanvasDisplay::blinkMatters(const Machine& state) {
  if (state.mode != VideoMode::text) return false;
  // The scan over the cells is repeated only when displayGeneration moves on; the cursor's shape
  // is looked at on each call.
  if (blinkGeneration_ != state.displayGeneration || !blinkKnown_) {
    anyBlink_ = window::anyCellBlinks(state.cells);
    blinkGeneration_ = state.displayGeneration;
    blinkKnown_ = true;
  }
  return anyBlink_ || window::cursorLines(state.cursorShape).visible;
}

std::int64_t CanvasDisplay::msUntilRedraw(const Machine& state, std::int64_t nowMs) {
  return blinkMatters(state) ? window::msUntilBlinkChange(nowMs) : -1;
}

bool CanvasDisplay::present(const Machine& state, const ScreenDamage& damage) {
  const bool blinkOn = window::blinkShown(clock_.monotonicMs());
  // A changed phase alone forces a drawing only if something blinks.
  const bool same = drawn_ && damage.none() && (drawnBlinkOn_ == blinkOn || !blinkMatters(state));
  if (!same) {
    draw(state, blinkOn);
    drawn_ = true;
    drawnBlinkOn_ = blinkOn;
  }
  files_->storeFiles();
  return true;
}

// The same picture as the window of 640x480 shows, as RGBA bytes.
void CanvasDisplay::draw(const Machine& state, bool blinkOn) {
  const window::PictureSize size = window::renderPicture(state, blinkOn, picture_);
  window::composeWindow(picture_, size, canvasWidth, canvasHeight, composed_);
  rgba_.resize(composed_.size() * 4);
  for (std::size_t i = 0; i < composed_.size(); ++i) {
    // The pixel holds red in bits 16 to 23: 0xAA5500 becomes the bytes 170, 85, 0 and the opaque
    // alpha 255.
    const std::uint32_t p = composed_[i];
    rgba_[i * 4] = static_cast<unsigned char>(p >> 16);
    rgba_[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
    rgba_[i * 4 + 2] = static_cast<unsigned char>(p);
    rgba_[i * 4 + 3] = 255;
  }
  page::draw(rgba_.data(), canvasWidth, canvasHeight);
}

}  // namespace platform::web
