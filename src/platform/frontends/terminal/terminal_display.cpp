#include "platform/frontends/terminal/terminal_display.h"

#include "platform/frontends/terminal/signals.h"

namespace platform::terminal {

namespace {
TerminalDisplay* processOwner = nullptr;  // the display that owns the process's terminal
}  // namespace

TerminalDisplay::TerminalDisplay(std::shared_ptr<TerminalSession> session, std::shared_ptr<PictureChannel> picture)
    : session_(std::move(session)), picture_(std::move(picture)), text_(session_), halfBlocks_(session_, text_) {
  if (session_->ownProcess()) processOwner = this;
}

void TerminalDisplay::giveBackProcessTerminal() {
  if (processOwner) processOwner->giveBack(false);
}

// libchafa is opened for the first picture; where it cannot be, graphics
// screens are half blocks as in a build without it.
GraphicsChannel& TerminalDisplay::graphicsChannel() {
  if (PictureChannel::available()) return *picture_;
  return halfBlocks_;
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
  if (session_->tooSmall()) {
    if (shown_ != Shown::notice) {
      picture_->release();
      text_.drawTooSmallNotice();
      shown_ = Shown::notice;
    }
    return true;
  }
  if (state.mode == VideoMode::graphics) {
    const bool fresh = shown_ != Shown::graphics;
    shown_ = Shown::graphics;
    return graphicsChannel().present(state, damage, fresh);
  }
  const bool fresh = shown_ != Shown::text;
  if (fresh) picture_->release();
  shown_ = Shown::text;
  text_.present(state, damage, fresh);
  return true;
}

std::int64_t TerminalDisplay::msUntilRedraw(const Machine& state, std::int64_t nowMs) {
  return state.mode == VideoMode::graphics ? graphicsChannel().msUntilDue(nowMs) : -1;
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
