#include "platform/frontends/terminal/terminal_display.h"

#include "platform/frontends/terminal/signals.h"

namespace platform::terminal {

namespace {
TerminalDisplay* processOwner = nullptr;  // the display that owns the process's terminal
}  // namespace

TerminalDisplay::TerminalDisplay(std::shared_ptr<TerminalSession> session, std::shared_ptr<PictureChannel> picture)
    : session_(std::move(session)),
      picture_(std::move(picture)),
      text_(session_),
      halfBlocks_(session_, text_),
      textGraphics_(session_, text_) {
  if (session_->ownProcess()) processOwner = this;
  // Where black is drawn in the terminal's own background, a light one
  // (tmux on a light terminal sets no COLORFGBG) makes black real black.
  picture_->askTerminal(text_.blackIsTerminalBackground());
}

void TerminalDisplay::giveBackProcessTerminal() {
  if (processOwner) processOwner->giveBack(false);
}

// libchafa is opened for the first picture; where it cannot be, pictures
// are half blocks as in a build without it. A terminal that draws no pixels
// gets the text, without the library.
GraphicsChannel& TerminalDisplay::graphicsChannel(const Machine& state) {
  const GraphicsChoice choice = session_->options().graphics;
  if (choice != GraphicsChoice::picture && !state.drawing.picture) {
    if (choice == GraphicsChoice::text || !picture_->drawsPixels() || !PictureChannel::available()) {
      return textGraphics_;
    }
  }
  if (PictureChannel::available()) return *picture_;
  return halfBlocks_;
}

void TerminalDisplay::releaseGraphics() {
  picture_->release();
  if (graphicsShown_ && graphicsShown_ != picture_.get()) graphicsShown_->release();
  graphicsShown_ = nullptr;
}

void TerminalDisplay::handleResize() {
  session_->readSize();
  picture_->readCellSize();
  // Whatever the terminal did with the old picture: draw everything anew.
  session_->forgetScreen();
  shown_ = Shown::nothing;
}

bool TerminalDisplay::present(const Machine& state, const ScreenDamage& damage) {
  if (!session_->active()) return true;
  session_->select();
  if (session_->ownProcess() && signals::takeResize()) handleResize();
  // The answer about the background, before the first screen or after it:
  // then everything is drawn anew in the new colours.
  if (picture_->takeLightBackground() && text_.useRealBlack()) shown_ = Shown::nothing;
  if (session_->tooSmall()) {
    if (shown_ != Shown::notice) {
      releaseGraphics();
      text_.drawTooSmallNotice();
      shown_ = Shown::notice;
    }
    return true;
  }
  if (state.mode == VideoMode::graphics) {
    GraphicsChannel& channel = graphicsChannel(state);
    // Another channel than the one that drew the screen shown (the next
    // screen is of the other kind) draws afresh.
    if (shown_ == Shown::graphics && &channel != graphicsShown_) releaseGraphics();
    const bool fresh = shown_ != Shown::graphics || &channel != graphicsShown_;
    shown_ = Shown::graphics;
    graphicsShown_ = &channel;
    return channel.present(state, damage, fresh);
  }
  const bool fresh = shown_ != Shown::text;
  if (fresh) releaseGraphics();
  shown_ = Shown::text;
  text_.present(state, damage, fresh);
  return true;
}

std::int64_t TerminalDisplay::msUntilRedraw(const Machine& state, std::int64_t nowMs) {
  return state.mode == VideoMode::graphics && graphicsShown_ ? graphicsShown_->msUntilDue(nowMs) : -1;
}

void TerminalDisplay::shutdown() { giveBack(signals::endSignal() == 0); }

void TerminalDisplay::giveBack(bool showFinalScreen) {
  if (processOwner == this && !session_->active()) processOwner = nullptr;
  if (!session_->active()) return;
  session_->select();
  // Still in raw mode, so that a late answer is not echoed.
  picture_->tidyUpForShell();
  session_->giveBack(showFinalScreen && shown_ == Shown::text ? text_.farewellText() : std::string());
  if (processOwner == this) processOwner = nullptr;
}

}  // namespace platform::terminal
