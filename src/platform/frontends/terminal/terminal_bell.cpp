#include "platform/frontends/terminal/terminal_bell.h"

namespace platform::terminal {

void TerminalBell::tone(int /*frequencyHz*/) {
  if (sounding_ || !session_->active()) return;
  sounding_ = true;
  const std::int64_t now = clock_.monotonicMs();
  if (now - lastBellMs_ < minBellGapMs) return;
  lastBellMs_ = now;
  session_->select();
  picture_->finishPicture();  // the bell must not land inside a picture's escape sequence
  beep();
}

}  // namespace platform::terminal
