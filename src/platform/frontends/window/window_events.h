// The window frontend's input: SDL's events as PC key strokes, the window's
// close button as the end of the program, and the one wait of the window
// (SDL's event wait, which uses no CPU).
#pragma once

#include "internal/input_source.h"
#include "platform/frontends/window/sdl_library.h"
#include "platform/frontends/window/window_display.h"

namespace platform::window {

class WindowEvents final : public InputSource {
 public:
  // display: told when the window needs drawing whole (exposed, resized,
  // full screen switched). Pre: it outlives every call.
  WindowEvents(const SdlFunctions& sdl, WindowDisplay& display) : sdl_(sdl), display_(display) {}

  // Closing the window ends the program the orderly way: the exception
  // unwinds through the program to runProgram. The program only ever waits
  // here between complete file operations, so no data is lost.
  void takeKeys(Machine& state) override;
  void await(Machine& state, int timeoutMs, WaitPurpose purpose) override;
  void discardPending() override { closeRequested_ = false; }

 private:
  void handleEvent(const SDL_Event& event, Machine& state);

  const SdlFunctions& sdl_;
  WindowDisplay& display_;
  bool closeRequested_ = false;
  // Text that the desktop makes of a key the program got as a keystroke
  // (Alt+letter) must not arrive a second time.
  bool suppressText_ = false;
};

}  // namespace platform::window
