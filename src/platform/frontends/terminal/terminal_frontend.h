// The terminal frontend (ncursesw): the 80x25 screen at the terminal's
// top-left corner, keys decoded to PC scan codes.
#pragma once

#include <memory>

#include "platform/frontend.h"

namespace platform::terminal {

// Takes over the terminal; the frontend gives it back in shutdown() and on
// SIGTERM, SIGHUP and SIGINT-free ends alike.
std::unique_ptr<Frontend> createTerminalFrontend();

}  // namespace platform::terminal
