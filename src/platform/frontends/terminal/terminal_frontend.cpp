// The terminal frontend put together from its parts, the choice of the
// terminal to use, and the terminal given back on every way out of the
// process.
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
#include <utility>

#include "platform/frontends/terminal/picture_channel.h"
#include "platform/frontends/terminal/signals.h"
#include "platform/frontends/terminal/terminal_bell.h"
#include "platform/frontends/terminal/terminal_bytes.h"
#include "platform/frontends/terminal/terminal_display.h"
#include "platform/frontends/terminal/terminal_keys.h"
#include "platform/frontends/terminal/terminal_session.h"

namespace platform::terminal {

bool picturesWithChafa() { return PictureChannel::available(); }

namespace {

std::terminate_handler previousTerminate = nullptr;

// The clock given with the options, kept alive by the frontend as well.
class GivenClock final : public Clock {
 public:
  explicit GivenClock(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}
  std::int64_t monotonicMs() override { return clock_->monotonicMs(); }
  std::int64_t wallClockMs() override { return clock_->wallClockMs(); }

 private:
  std::shared_ptr<Clock> clock_;
};

std::unique_ptr<Clock> frontendClock(const TerminalOptions& options) {
  if (options.clock) return std::make_unique<GivenClock>(options.clock);
  return std::make_unique<SystemClock>();
}

// Makes the character type UTF-8, which ncursesw needs to show the glyphs.
void useUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

void restoreAtExit() { TerminalDisplay::giveBackProcessTerminal(); }

[[noreturn]] void restoreAtTerminate() {
  restoreAtExit();
  if (previousTerminate) previousTerminate();
  std::abort();
}

// The parts on a terminal taken over by newterm.
std::unique_ptr<Console> assemble(const TerminalOptions& options, FILE* in, FILE* out, SCREEN* screen,
                                  const termios* modes) {
  auto session = std::make_shared<TerminalSession>(options, in, out, screen, modes);
  auto clock = frontendClock(options);
  auto bytes = std::make_shared<TerminalBytes>(session->inputFd(), *clock);
  auto picture = std::make_shared<PictureChannel>(session, bytes, *clock);
  bytes->onReply = [weak = std::weak_ptr<PictureChannel>(picture)](const TerminalReply& reply) {
    if (auto channel = weak.lock()) channel->noteReply(reply);
  };
  if (options.ownProcess) session->prepareSignals(picture->resetBytes());
  auto display = std::make_unique<TerminalDisplay>(session, picture);
  FrontendParts parts;
  parts.speaker = std::make_unique<TerminalBell>(session, picture, *clock);
  parts.input = std::make_unique<TerminalKeys>(session, bytes, picture);
  parts.display = std::move(display);
  parts.clock = std::move(clock);
  return std::make_unique<Console>(std::move(parts));
}

}  // namespace

std::unique_ptr<Console> openTerminalFrontend(const TerminalOptions& options, std::string& error) {
  useUtf8Locale();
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
  auto frontend = assemble(used, in, out, screen, haveModes ? &modes : nullptr);
  if (options.ownProcess) {
    static bool hooked = false;
    if (!hooked) {
      hooked = true;
      std::atexit(restoreAtExit);
      previousTerminate = std::set_terminate(restoreAtTerminate);
    }
  }
  return frontend;
}

std::unique_ptr<Console> createTerminalFrontend(GraphicsChoice graphics, std::string& error, bool& noTerminal) {
  TerminalOptions options;
  options.graphics = graphics;
  noTerminal = false;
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
    if (ttyFd >= 0) ::close(ttyFd);
    noTerminal = true;
    error = "Linguatrix braucht ein Terminal: Ein- und Ausgabe sind umgeleitet und es gibt kein /dev/tty.";
    return nullptr;
  }
  auto frontend = openTerminalFrontend(options, error);
  if (ttyFd >= 0) ::close(ttyFd);  // the frontend keeps copies of the descriptors it uses
  return frontend;
}

}  // namespace platform::terminal

// ncurses keeps one block of its start-up state for the whole process and
// offers no call to free it; the leak checker of sanitizer builds is told so.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the sanitizer's name
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }
