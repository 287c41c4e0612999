#include "platform/frontends/terminal/terminal_frontend.h"

#include <stdexcept>

namespace platform::terminal {

std::unique_ptr<Frontend> createTerminalFrontend() { throw std::runtime_error("terminal frontend missing"); }

}  // namespace platform::terminal
