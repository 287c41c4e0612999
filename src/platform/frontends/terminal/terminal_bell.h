// The terminal frontend's speaker: the terminal has none of its own, so
// each tone rings the bell once (not more often than every 100 ms).
#pragma once

#include <cstdint>
#include <memory>

#include "internal/clock.h"
#include "internal/speaker.h"
#include "platform/frontends/terminal/picture_channel.h"
#include "platform/frontends/terminal/terminal_session.h"

namespace platform::terminal {

class TerminalBell final : public Speaker {
 public:
  static constexpr std::int64_t minBellGapMs = 100;

  TerminalBell(std::shared_ptr<TerminalSession> session, std::shared_ptr<PictureChannel> picture, Clock& clock)
      : session_(std::move(session)), picture_(std::move(picture)), clock_(clock) {}

  void tone(int frequencyHz) override;
  void silence() override { sounding_ = false; }

 private:
  std::shared_ptr<TerminalSession> session_;
  std::shared_ptr<PictureChannel> picture_;
  Clock& clock_;
  bool sounding_ = false;
  std::int64_t lastBellMs_ = -minBellGapMs;
};

}  // namespace platform::terminal
