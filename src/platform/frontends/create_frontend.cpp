// The one place that chooses the frontend of a real run.
#include "platform/frontend.h"
#include "platform/frontends/terminal/terminal_frontend.h"

#ifdef LINGUATRIX_HAVE_WINDOW
#include "platform/frontends/window/window_frontend.h"
#endif

namespace platform {

std::unique_ptr<Frontend> createFrontend() {
#ifdef LINGUATRIX_HAVE_WINDOW
  if (auto window = window::createWindowFrontend()) return window;
#endif
  return terminal::createTerminalFrontend();
}

}  // namespace platform
