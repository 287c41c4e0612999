// The one place that chooses the frontend of a real run.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "internal/frontend.h"
#include "platform/program.h"

#ifdef LINGUATRIX_HAVE_WEB
#include "platform/frontends/web/web_frontend.h"
#else
#include "platform/frontends/terminal/terminal_frontend.h"
#endif

#ifdef LINGUATRIX_HAVE_WINDOW
#include "platform/frontends/window/window_frontend.h"
#endif

namespace platform {

namespace {

// An argument as it can be shown: its control characters would act on the
// terminal.
std::string shown(std::string_view argument) {
  std::string visible(argument);
  for (char& c : visible) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return visible;
}

}  // namespace

std::unique_ptr<Console> createFrontend(int argc, const char* const* argv) {
#ifdef LINGUATRIX_HAVE_WEB
  // In the browser the page is the only frontend, and nothing passes arguments.
  if (argc > 1) {
    std::fprintf(stderr, "linguatrix: im Browser gibt es keine Angaben (\"%s\")\n", shown(argv[1]).c_str());
    return nullptr;
  }
  return web::createWebFrontend();
#else
  FrontendRequest request;
  std::string error;
  if (!readFrontendRequest(argc, argv, std::getenv("LINGUATRIX_GRAFIK"), request, error)) {
    std::fprintf(stderr, "linguatrix: %s\n", error.c_str());
    return nullptr;
  }
#ifdef LINGUATRIX_HAVE_WINDOW
  if (!request.terminalOnly) {
    if (auto window = window::createWindowFrontend()) return window;
  }
#endif
  return terminal::createTerminalFrontend(request.graphics);
#endif
}

namespace {

bool graphicsChoiceOf(std::string_view value, GraphicsChoice& choice) {
  if (value == "text") {
    choice = GraphicsChoice::text;
  } else if (value == "bild") {
    choice = GraphicsChoice::picture;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool readFrontendRequest(int argc, const char* const* argv, const char* graphicsVariable, FrontendRequest& request,
                         std::string& error) {
  request = FrontendRequest{};
  if (graphicsVariable && !graphicsChoiceOf(graphicsVariable, request.graphics)) {
    error = "LINGUATRIX_GRAFIK=\"" + shown(graphicsVariable) + "\" ist unbekannt (erlaubt sind text und bild)";
    return false;
  }
  constexpr std::string_view graphicsOption = "--grafik=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--terminal") {
      request.terminalOnly = true;
    } else if (argument == "--window") {
      request.terminalOnly = false;
    } else if (argument.starts_with(graphicsOption)) {
      if (!graphicsChoiceOf(argument.substr(graphicsOption.size()), request.graphics)) {
        error = "unbekannte Angabe \"" + shown(argument) + "\" (erlaubt sind --grafik=text und --grafik=bild)";
        return false;
      }
    } else {
      error = "unbekannte Angabe \"" + shown(argument) +
              "\" (erlaubt sind --window, --terminal, --grafik=text und --grafik=bild)";
      return false;
    }
  }
  return true;
}

int runOnScreen(int argc, const char* const* argv, const std::function<void()>& body) {
#ifndef LINGUATRIX_HAVE_WEB
  // Ctrl+Break is off for the whole run: Ctrl+C and Ctrl+\ typed before a
  // frontend has taken the terminal must not end the program either.
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGQUIT, SIG_IGN);
#endif
  auto chosen = createFrontend(argc, argv);
  if (!chosen) return 2;
  installFrontend(std::move(chosen));
  return runProgram(body);
}

}  // namespace platform
