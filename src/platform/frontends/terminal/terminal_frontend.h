// The terminal frontend (ncursesw): the 80x25 screen at the terminal's
// top-left corner, keys decoded to PC scan codes. An assembly of small parts
// (terminal_frontend.cpp puts them together): the session that takes the
// terminal over and gives it back (terminal_session.h), the display
// (terminal_display.h) with its text presenter (text_presenter.h) and
// graphics channels (picture_channel.h, half_block_channel.h), the key
// reader (terminal_keys.h, terminal_bytes.h) and the bell (terminal_bell.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "internal/frontend.h"
#include "platform/frontends/terminal/picture_support.h"

namespace platform::terminal {

struct TerminalOptions {
  int inputFd = 0;
  int outputFd = 1;
  // The terminal type; empty: $TERM.
  std::string terminalType;
  // Whether the frontend takes over the process's signals (SIGINT ignored,
  // SIGTERM and SIGHUP end the program, SIGWINCH redraws) and restores the
  // terminal at exit. Off for a frontend that runs beside others (benchmarks).
  bool ownProcess = true;
  // The variables that tell terminals apart (KITTY_WINDOW_ID, TMUX, ...);
  // empty: the process's own.
  std::optional<TerminalEnvironment> environment;
  // At the start the terminal is asked about its graphics (device
  // attributes, cell size); the first graphics screen waits for the answer
  // until this long after the start, then goes on without it.
  int replyWaitMs = 300;
  GraphicsChoice graphics = GraphicsChoice::automatic;
  // The clock the frontend goes by, shared with the one who gives it (a
  // test that stops time to see what the pacing of pictures does at one
  // instant); empty: the system's clock.
  std::shared_ptr<Clock> clock;
};

// Whether graphics screens are drawn with sixels, kitty graphics and fine
// block symbols: the build has libchafa's header and the library can be
// opened (which this does). Otherwise they are drawn in half blocks.
bool picturesWithChafa();

// Takes over the terminal on the given descriptors; nullptr with a German
// message in error when that is impossible (unknown terminal type, ...).
std::unique_ptr<Console> openTerminalFrontend(const TerminalOptions& options, std::string& error);

// The frontend of a real run on the controlling terminal: standard input and
// output when they are a terminal, else /dev/tty. nullptr with a German
// message in error when no terminal can be used, with noTerminal set when
// there is none at all. The frontend gives the terminal back in shutdown(),
// on SIGTERM and SIGHUP, and at exit.
std::unique_ptr<Console> createTerminalFrontend(GraphicsChoice graphics, std::string& error, bool& noTerminal);

}  // namespace platform::terminal
