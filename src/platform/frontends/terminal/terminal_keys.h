// The terminal frontend's input: the keys decoded from the terminal's bytes,
// and its one wait, on the terminal, the signals' self-pipe and (while a
// picture is still being sent) the terminal taking more of it.
#pragma once

#include <memory>

#include "internal/input_source.h"
#include "platform/frontends/terminal/picture_channel.h"
#include "platform/frontends/terminal/terminal_bytes.h"
#include "platform/frontends/terminal/terminal_session.h"

namespace platform::terminal {

class TerminalKeys final : public InputSource {
 public:
  TerminalKeys(std::shared_ptr<TerminalSession> session, std::shared_ptr<TerminalBytes> bytes,
               std::shared_ptr<PictureChannel> picture)
      : session_(std::move(session)), bytes_(std::move(bytes)), picture_(std::move(picture)) {}

  // Throws ProgramEnd when SIGTERM or SIGHUP came.
  void takeKeys(Machine& state) override;
  // A wait for a key without an end on a terminal that went away ends the
  // program.
  void await(Machine& state, int timeoutMs, WaitPurpose purpose) override;

 private:
  void checkEndSignal();
  // One poll of at most waitMs (-1: no limit) and what it found.
  void pollOnce(int waitMs);

  std::shared_ptr<TerminalSession> session_;
  std::shared_ptr<TerminalBytes> bytes_;
  std::shared_ptr<PictureChannel> picture_;
};

}  // namespace platform::terminal
