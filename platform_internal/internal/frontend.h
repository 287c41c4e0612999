// The frontend the platform calls talk to: one console assembled from small
// parts (a display that presents cells and pictures, an input source, a
// speaker and a clock). The console keeps the damage tracking and runs the
// waits; the parts only show, read, sound and tell the time. Frontends
// (src/platform/frontends/) are the only polymorphic part of the program:
// each is a set of such parts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "internal/clock.h"
#include "internal/display.h"
#include "internal/input_source.h"
#include "internal/machine.h"
#include "internal/screen_damage.h"
#include "internal/speaker.h"

namespace platform {

// The parts of one frontend; none may be missing. They go in the reverse
// order: the display first (giving the screen back may still read the
// clock), the clock last.
struct FrontendParts {
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Speaker> speaker;
  std::unique_ptr<InputSource> input;
  std::unique_ptr<Display> display;
};

class Console {
 public:
  explicit Console(FrontendParts parts);
  // A frontend that offers more than its parts (the headless one, to script
  // and read it) derives from the console.
  virtual ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Brings what is shown up to date with the machine state.
  void present(const Machine& state);

  // Blocks until a key is in state.keys or timeoutMs has passed (negative:
  // no limit). Presents the state before it blocks, and again whenever the
  // picture changes by itself. Returns true when a key is waiting.
  bool waitForKey(Machine& state, int timeoutMs);

  // Moves input that has already arrived into state.keys without blocking.
  // The screen is not presented here (unless the display can only be seen
  // that way): what the program draws between two waits for a key would only
  // be drawn over at once.
  void pollInput(Machine& state);

  // Waits delayMs while keeping the display and input alive.
  void delay(Machine& state, int delayMs);

  // Speaker: a square wave of frequencyHz until silence().
  void tone(int frequencyHz) { parts_.speaker->tone(frequencyHz); }
  void silence() { parts_.speaker->silence(); }

  std::int64_t monotonicMs() { return parts_.clock->monotonicMs(); }
  std::int64_t wallClockMs() { return parts_.clock->wallClockMs(); }

  // Before shutdown, when the program ends with a message or a run-time
  // error report (UTF-8, may be empty): a display whose picture goes with
  // the program keeps the last screen until a key.
  void holdAtEnd(Machine& state, std::string_view report);

  // Gives the terminal or window back; called once on every way out.
  void shutdown();

  // The display as the video BIOS names it (see Display).
  int displayCombinationCode() const { return parts_.display->displayCombinationCode(); }

 private:
  // How long a wait may block: until the deadline (negative: none) or until
  // a part wants to be called again, whichever comes first.
  int waitMs(const Machine& state, std::int64_t deadlineMs);

  FrontendParts parts_;
  DamageTracker damage_;
};

// Installs the frontend the platform calls talk to; the platform owns it.
void installFrontend(std::unique_ptr<Console> frontend);
Console& frontend();
bool hasFrontend();

// Why createFrontend gave no frontend: the exit code, a message for
// standard error, and text for standard output (--help, --version).
struct FrontendRefusal {
  int exitCode = 0;
  std::string message;
  std::string output;
};
inline constexpr int exitUnknownArgument = 2;
// Neither a window nor a terminal: the starter then opens a terminal.
inline constexpr int exitNoScreen = 3;

// The frontend for a real run: the window when a display is reachable and the
// program was built with it, the terminal otherwise. "--terminal" on the
// command line takes the terminal at once, "--window" asks for the window as
// by default; "--grafik=text" and "--grafik=bild" (or LINGUATRIX_GRAFIK) say
// how the terminal shows graphics screens. "--help", "--version" and any
// other argument give nullptr and what to say in refusal, and so does a run
// without a screen to use.
std::unique_ptr<Console> createFrontend(int argc, const char* const* argv, FrontendRefusal& refusal);

// How a terminal shows the graphics screens of tables, charts and messages.
// A screen that is mainly a picture (the title picture) is always a picture:
// in pixels where the terminal draws them, in symbols elsewhere.
enum class GraphicsChoice {
  automatic,  // pixels where the terminal draws sixel or kitty graphics, text everywhere else
  text,       // drawn as text from what the graphics operations recorded, also where pixels could be drawn
  picture,    // the picture: pixels, or symbols where the terminal draws no pixels
};

// What the command line and the value of LINGUATRIX_GRAFIK (nullptr: not
// set) ask of the frontend; the command line has the last word. False with
// a German message for an argument or a value that is not known.
struct FrontendRequest {
  bool terminalOnly = false;
  GraphicsChoice graphics = GraphicsChoice::automatic;
  bool help = false;     // --help: the help text instead of a run
  bool version = false;  // --version: the version instead of a run
  bool cardBox = false;  // --karteikasten, for the program (platform/run_options.h)
};
bool readFrontendRequest(int argc, const char* const* argv, const char* graphicsVariable, FrontendRequest& request,
                         std::string& error);

}  // namespace platform
