// The terminal frontend: taking the terminal over and giving it back on
// every way out, the bell, and the choice of the terminal to use. Its other
// parts draw the text screen (terminal_output.cpp), read the input
// (terminal_input.cpp) and show the pictures (terminal_pictures.cpp).
#include "platform/frontends/terminal/terminal_frontend.h"

#include <fcntl.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/frontends/terminal/terminal_parts.h"

namespace platform::terminal {

namespace parts {

std::int64_t clockMs(clockid_t clock) {
  timespec ts{};
  ::clock_gettime(clock, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

std::string capability(const char* name) {
  char* value = tigetstr(name);
  // terminfo marks a capability that is not a string by the address -1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

namespace {
TerminalFrontend* processFrontend = nullptr;  // the one that owns the process's terminal
}  // namespace

TerminalFrontend::TerminalFrontend(const TerminalOptions& options, FILE* in, FILE* out, SCREEN* screen,
                                   const termios* modes)
    : options_(options), in_(in), out_(out), screen_(screen), haveModes_(modes != nullptr) {
  if (modes) savedModes_ = *modes;
  setUp();
}

TerminalFrontend::~TerminalFrontend() { restoreTerminal(false); }

void TerminalFrontend::setUp() {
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
  setUpColoursAndGlyphs();
  applyInputModes();
  getmaxyx(stdscr, rows_, columns_);
  tooSmall_ = rows_ < screenRows || columns_ < screenColumns;

  traits_.term = options_.terminalType;
  traits_.environment = options_.environment.value_or(TerminalEnvironment::ofProcess());
  readCellSize();
  chooseProtocol();
  askTerminal();
  openPictureOutput();

  if (options_.ownProcess) {
    const std::string reset = pictureResetBytes() + capability("sgr0") + capability("cnorm") + capability("rmcup");
    signals::prepareEmergencyRestore(reset, options_.outputFd, haveModes_ ? options_.inputFd : -1, savedModes_);
    termios programModes{};
    if (haveModes_ && ::tcgetattr(options_.inputFd, &programModes) == 0) {
      signals::prepareContinue(capability("smcup"), programModes);
    }
    signals::installStopHandlers();
  }
}

// Raw input on the input descriptor as well, in case it is not the one
// ncurses set up (it changes the modes of its output).
void TerminalFrontend::applyInputModes() {
  if (!haveModes_) return;
  termios raw = savedModes_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(options_.inputFd, TCSANOW, &raw);
}

void TerminalFrontend::restoreTerminal(bool showFinalScreen) {
  if (!active_) return;
  active_ = false;
  if (options_.ownProcess) signals::clearEmergencyRestore();
  set_term(screen_);
  // Still in raw mode, so that a late answer is not echoed.
  takeOutstandingAnswers();
  clearPictureAtExit();
  const bool alternateScreen = !capability("rmcup").empty();
  endwin();
  if (haveModes_) ::tcsetattr(options_.inputFd, TCSANOW, &savedModes_);
  if (showFinalScreen && alternateScreen && shownValid_ && !showingGraphics_) {
    const std::string text = finalScreenText();
    std::fputs(text.c_str(), out_);
  }
  std::fflush(out_);
  delscreen(screen_);
  if (pictureFd_ >= 0) ::close(pictureFd_);
  pictureFd_ = -1;
  std::fclose(in_);
  std::fclose(out_);
  if (processFrontend == this) processFrontend = nullptr;
}

void TerminalFrontend::tone(int) {
  // The terminal has no speaker of its own: the bell once per tone.
  if (sounding_ || !active_) return;
  sounding_ = true;
  const std::int64_t now = monotonicMs();
  if (now - lastBellMs_ < minBellGapMs) return;
  lastBellMs_ = now;
  set_term(screen_);
  finishPicture();
  beep();
}

namespace {

void setProcessFrontend(TerminalFrontend* frontend) { processFrontend = frontend; }

std::terminate_handler previousTerminate = nullptr;

// Makes the character type UTF-8, which ncursesw needs to show the glyphs.
void useUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

void restoreAtExit() {
  if (processFrontend) processFrontend->restoreTerminal(false);
}

[[noreturn]] void restoreAtTerminate() {
  restoreAtExit();
  if (previousTerminate) previousTerminate();
  std::abort();
}

}  // namespace

}  // namespace parts

using parts::capability;

std::unique_ptr<Frontend> openTerminalFrontend(const TerminalOptions& options, std::string& error) {
  parts::useUtf8Locale();
  if (options.ownProcess) signals::install();
  termios modes{};
  const bool haveModes = ::tcgetattr(options.inputFd, &modes) == 0;
  const int inFd = ::fcntl(options.inputFd, F_DUPFD_CLOEXEC, 3);
  const int outFd = ::fcntl(options.outputFd, F_DUPFD_CLOEXEC, 3);
  FILE* in = inFd >= 0 ? ::fdopen(inFd, "r") : nullptr;
  FILE* out = outFd >= 0 ? ::fdopen(outFd, "w") : nullptr;
  if (!in || !out) {
    if (in)
      std::fclose(in);
    else if (inFd >= 0)
      ::close(inFd);
    if (out)
      std::fclose(out);
    else if (outFd >= 0)
      ::close(outFd);
    error = "Linguatrix: Das Terminal lässt sich nicht öffnen.";
    return nullptr;
  }
  const char* type = options.terminalType.empty() ? std::getenv("TERM") : options.terminalType.c_str();
  if (type == nullptr || *type == '\0') {
    std::fclose(in);
    std::fclose(out);
    error = "Linguatrix: Der Terminaltyp ist nicht gesetzt (TERM). Bitte TERM setzen, z. B. TERM=xterm-256color.";
    return nullptr;
  }
  SCREEN* screen = newterm(type, out, in);
  if (!screen) {
    std::fclose(in);
    std::fclose(out);
    error = std::string("Linguatrix: Den Terminaltyp „") + type +
            "“ kennt dieser Rechner nicht. Bitte TERM setzen, z. B. TERM=xterm-256color.";
    return nullptr;
  }
  if (capability("cup").empty()) {
    // A terminal that cannot place the cursor cannot show a screen.
    endwin();
    delscreen(screen);
    if (haveModes) ::tcsetattr(options.inputFd, TCSANOW, &modes);
    std::fclose(in);
    std::fclose(out);
    error = std::string("Linguatrix: Das Terminal „") + type +
            "“ kann den Cursor nicht setzen und daher keine Bildschirmseite zeigen.";
    return nullptr;
  }
  TerminalOptions used = options;
  used.terminalType = type;
  auto frontend = std::make_unique<parts::TerminalFrontend>(used, in, out, screen, haveModes ? &modes : nullptr);
  if (options.ownProcess) {
    static bool hooked = false;
    if (!hooked) {
      hooked = true;
      std::atexit(parts::restoreAtExit);
      parts::previousTerminate = std::set_terminate(parts::restoreAtTerminate);
    }
    parts::setProcessFrontend(frontend.get());
  }
  return frontend;
}

std::unique_ptr<Frontend> createTerminalFrontend() {
  TerminalOptions options;
  int ttyFd = -1;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    // Redirected: talk to the controlling terminal itself where there is one.
    ttyFd = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (ttyFd >= 0) {
      if (!::isatty(STDIN_FILENO)) options.inputFd = ttyFd;
      if (!::isatty(STDOUT_FILENO)) options.outputFd = ttyFd;
    }
  }
  if (!::isatty(options.inputFd) || !::isatty(options.outputFd)) {
    std::fputs("Linguatrix braucht ein Terminal: Ein- und Ausgabe sind umgeleitet und es gibt kein /dev/tty.\n",
               stderr);
    std::exit(1);
  }
  std::string error;
  auto frontend = openTerminalFrontend(options, error);
  if (ttyFd >= 0) ::close(ttyFd);  // the frontend keeps copies of the descriptors it uses
  if (!frontend) {
    std::fputs((error + "\n").c_str(), stderr);
    std::exit(1);
  }
  return frontend;
}

}  // namespace platform::terminal

// ncurses keeps one block of its start-up state for the whole process and
// offers no call to free it; the leak checker of sanitizer builds is told so.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the sanitizer's name
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }
