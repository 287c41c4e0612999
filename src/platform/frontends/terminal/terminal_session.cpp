#include "platform/frontends/terminal/terminal_session.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/frontends/terminal/signals.h"

namespace platform::terminal {

std::string capability(const char* name) {
  char* value = tigetstr(name);
  // terminfo marks a capability that is not a string by the address -1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

TerminalSession::TerminalSession(const TerminalOptions& options, FILE* in, FILE* out, SCREEN* screen,
                                 const termios* modes)
    : options_(options), in_(in), out_(out), screen_(screen), haveModes_(modes != nullptr) {
  if (modes) savedModes_ = *modes;
  // From here on the frontend works on its own copies of the descriptors.
  options_.inputFd = fileno(in_);
  options_.outputFd = fileno(out_);
  set_term(screen_);
  raw();
  noecho();
  nonl();
  typeahead(-1);  // never cut a drawing short because keys are waiting
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  applyInputModes();
  getmaxyx(stdscr, rows_, columns_);
  tooSmall_ = rows_ < screenRows || columns_ < screenColumns;
}

// Raw input on the input descriptor as well, in case it is not the one
// ncurses set up (it changes the modes of its output).
void TerminalSession::applyInputModes() {
  if (!haveModes_) return;
  termios raw = savedModes_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(options_.inputFd, TCSANOW, &raw);
}

void TerminalSession::prepareSignals(const std::string& pictureReset) {
  const std::string reset = pictureReset + capability("sgr0") + capability("cnorm") + capability("rmcup");
  signals::prepareEmergencyRestore(reset, options_.outputFd, haveModes_ ? options_.inputFd : -1, savedModes_);
  termios programModes{};
  if (haveModes_ && ::tcgetattr(options_.inputFd, &programModes) == 0) {
    signals::prepareContinue(capability("smcup"), programModes);
  }
  signals::installStopHandlers();
}

void TerminalSession::readSize() {
  winsize size{};
  if (::ioctl(fileno(out_), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    if (size.ws_row != rows_ || size.ws_col != columns_) {
      rows_ = size.ws_row;
      columns_ = size.ws_col;
      resize_term(rows_, columns_);
    }
  }
  tooSmall_ = rows_ < screenRows || columns_ < screenColumns;
}

void TerminalSession::setCursorMode(int mode) {
  if (mode == cursorMode_) return;
  cursorMode_ = mode;
  curs_set(mode);
}

void TerminalSession::forgetScreen() {
  // After a stop the cursor is whatever the shell left (visible): made
  // visible here too, the next drawing sets the one the program wants.
  wclear(stdscr);
  curs_set(1);
  cursorMode_ = 1;
}

void TerminalSession::giveBack(const std::string& farewell) {
  if (!active_) return;
  active_ = false;
  if (options_.ownProcess) signals::clearEmergencyRestore();
  set_term(screen_);
  const bool alternateScreen = !capability("rmcup").empty();
  endwin();
  if (haveModes_) ::tcsetattr(options_.inputFd, TCSANOW, &savedModes_);
  if (alternateScreen && !farewell.empty()) std::fputs(farewell.c_str(), out_);
  std::fflush(out_);
  delscreen(screen_);
  std::fclose(in_);
  std::fclose(out_);
}

}  // namespace platform::terminal
