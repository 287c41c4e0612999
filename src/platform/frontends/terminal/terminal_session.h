// The terminal taken over by the terminal frontend: the ncurses screen on
// its own copies of the descriptors, the raw modes, the terminal's size and
// the cursor's visibility, and giving all of it back. Shared by the
// frontend's parts (terminal_frontend.cpp assembles them).
#pragma once

#define NCURSES_NOMACROS
#include <ncursesw/curses.h>
#include <termios.h>

#include <cstdio>
#include <string>

#include "platform/frontends/terminal/terminal_frontend.h"

namespace platform::terminal {

// A string capability of the terminal type, empty when it has none.
std::string capability(const char* name);

class TerminalSession {
 public:
  // Takes the terminal over (raw input, no echo, ...). Pre: screen was made
  // by newterm on in and out; modes are the terminal's modes before, if known.
  TerminalSession(const TerminalOptions& options, FILE* in, FILE* out, SCREEN* screen, const termios* modes);
  ~TerminalSession() { giveBack(""); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  const TerminalOptions& options() const { return options_; }
  int inputFd() const { return options_.inputFd; }
  int outputFd() const { return options_.outputFd; }
  bool ownProcess() const { return options_.ownProcess; }
  bool active() const { return active_; }
  // Makes this terminal the one ncurses draws on.
  void select() const { set_term(screen_); }

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Smaller than 80x25: the screen cannot be shown.
  bool tooSmall() const { return tooSmall_; }
  // Takes over the size the kernel reports now.
  void readSize();

  // The cursor: 0 hidden, 1 a line, 2 a block.
  void setCursorMode(int mode);
  int cursorMode() const { return cursorMode_; }

  // After a stop or a resize: whatever the terminal shows is unknown, the
  // screen is cleared and the cursor visible until the next drawing.
  void forgetScreen();

  // The emergency restore of the signal handlers and the continue after a
  // stop, for a frontend that owns the process. pictureReset: what ends a
  // picture cut short.
  void prepareSignals(const std::string& pictureReset);

  // Gives the terminal back; farewell (UTF-8 lines) is written to the normal
  // screen afterwards where the program had the alternate one, as the
  // program's last text stays on a DOS screen. Only the first call acts.
  void giveBack(const std::string& farewell);

 private:
  void applyInputModes();

  TerminalOptions options_;
  FILE* in_;
  FILE* out_;
  SCREEN* screen_;
  bool active_ = true;
  termios savedModes_{};
  bool haveModes_;
  int rows_ = 0;
  int columns_ = 0;
  bool tooSmall_ = false;
  int cursorMode_ = -1;
};

}  // namespace platform::terminal
