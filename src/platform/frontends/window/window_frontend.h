// The window frontend (SDL2): the text screen from the embedded 8x16 font,
// the graphics screen pixel exact, whole-number scaling, the speaker as a
// square wave. SDL is opened only when a window is to be opened. An assembly
// of small parts (window_frontend.cpp): the display (window_display.h), the
// events (window_events.h) and the speaker (sdl_speaker.h).
#pragma once

#include <memory>
#include <vector>

#include "internal/frontend.h"
#include "platform/frontends/window/picture.h"

namespace platform::window {

struct WindowOptions {
  // When set, every area of the window handed to the display is appended
  // here, in window pixels (for tests of what a redraw costs).
  std::vector<PixelArea>* updateLog = nullptr;
  // The process goes on after shutdown() (tests): SDL is shut down wholly,
  // so that a later window can be opened on another display.
  bool processContinues = false;
};

// Opens the window; nullptr when no graphical display is reachable or SDL
// cannot be opened, so that the terminal is used instead.
std::unique_ptr<Console> createWindowFrontend(const WindowOptions& options = {});

}  // namespace platform::window
