// The one place that chooses the frontend of a real run.
#include <cstdio>
#include <string_view>

#include "internal/frontend.h"
#include "platform/frontends/terminal/terminal_frontend.h"
#include "platform/program.h"

#ifdef LINGUATRIX_HAVE_WINDOW
#include "platform/frontends/window/window_frontend.h"
#endif

namespace platform {

std::unique_ptr<Frontend> createFrontend(int argc, const char* const* argv) {
  bool terminalOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--terminal") {
      terminalOnly = true;
    } else if (argument == "--window") {
      terminalOnly = false;
    } else {
      std::fprintf(stderr, "linguatrix: unbekannte Angabe \"%s\" (erlaubt sind --window und --terminal)\n", argv[i]);
      return nullptr;
    }
  }
#ifdef LINGUATRIX_HAVE_WINDOW
  if (!terminalOnly) {
    if (auto window = window::createWindowFrontend()) return window;
  }
#endif
  return terminal::createTerminalFrontend();
}

int runOnScreen(int argc, const char* const* argv, const std::function<void()>& body) {
  auto chosen = createFrontend(argc, argv);
  if (!chosen) return 2;
  installFrontend(std::move(chosen));
  return runProgram(body);
}

}  // namespace platform
