// The window frontend (SDL2): the text screen from the embedded 8x16 font,
// the graphics screen pixel exact, whole-number scaling, the speaker as a
// square wave.
#pragma once

#include <memory>

#include "internal/frontend.h"

namespace platform::window {

// Opens the window; nullptr when no graphical display is reachable, so that
// the terminal is used instead.
std::unique_ptr<Frontend> createWindowFrontend();

}  // namespace platform::window
