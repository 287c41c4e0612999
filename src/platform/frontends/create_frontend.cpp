// The one place that chooses the frontend of a real run, from the
// arguments (--window, --terminal, --help, --version).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "internal/frontend.h"
#include "internal/services.h"
#include "internal/shared_library.h"
#include "platform/program.h"
#include "platform/run_options.h"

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
  // Works byte by byte: a line feed or an escape becomes a question mark, while bytes from 128 up
  // stay, so UTF-8 letters survive. Without the cast to unsigned those bytes would be negative
  // where char is signed, and would be replaced too.
  std::string visible(argument);
  for (char& c : visible) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return visible;
}

#ifndef LINGUATRIX_HAVE_WEB
constexpr std::string_view helpText =
    "Aufruf: linguatrix [--window | --terminal] [--grafik=text | --grafik=bild]\n"
    "                   [--karteikasten]\n"
    "        linguatrix --help | --version\n"
    "\n"
    "Startet Linguatrix, den Lateintrainer, im aktuellen Ordner; dort müssen\n"
    "seine Datendateien liegen. Gewöhnlich startet man es mit dem Befehl latein,\n"
    "der den eigenen Datenordner einrichtet (latein --help).\n"
    "\n"
    "  --window     im eigenen Fenster (so, wenn ein Bildschirm erreichbar ist)\n"
    "  --terminal   im Terminal (mindestens 80 × 25 Zeichen)\n"
    "  --grafik=text  im Terminal Tabellen, Statistiken und Meldungen als Text,\n"
    "                 auch wo das Terminal Bilder zeigen kann\n"
    "  --grafik=bild  im Terminal alle Grafikbildschirme als Bild (ohne Sixel- oder\n"
    "                 Kitty-Grafik aus Blocksymbolen)\n"
    "  --karteikasten die Vokabelabfrage mit Karteikasten: fällige Wörter zuerst,\n"
    "                 der Stand in NAME.kar neben dem Wörterbuch NAME.vok\n"
    "  --help       diese Hilfe\n"
    "  --version    die Version\n"
    "\n"
    "Anleitung: man linguatrix.\n";
#endif

}  // namespace

// Returns the frontend, or null with the refusal filled in: help and version carry exit code 0 and
// a text in output, while a wrong argument or a missing screen carries a non-zero code and a text
// in message.
std::unique_ptr<Console> createFrontend(int argc, const char* const* argv, FrontendRefusal& refusal) {
  refusal = {};
#ifdef LINGUATRIX_HAVE_WEB
  // In the browser the page is the only frontend; it passes only the card
  // box, its checkbox.
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == cardBoxOption) {
      runOptions().cardBox = true;
      continue;
    }
    refusal = {exitUnknownArgument, "linguatrix: im Browser gibt es keine Angaben (\"" + shown(argv[i]) + "\")", {}};
    return nullptr;
  }
  return web::createWebFrontend();
#else
  FrontendRequest request;
  std::string error;
  if (!readFrontendRequest(argc, argv, std::getenv("LINGUATRIX_GRAFIK"), request, error)) {
    refusal = {exitUnknownArgument, "linguatrix: " + error, {}};
    return nullptr;
  }
  if (request.help) {
    refusal = {0, {}, std::string(helpText)};
    return nullptr;
  }
  if (request.version) {
    refusal = {0, {}, "Linguatrix " LINGUATRIX_VERSION "\n"};
    return nullptr;
  }
  // Stored only once all arguments have been accepted and neither help nor version was asked for.
  runOptions().cardBox = request.cardBox;
#ifdef LINGUATRIX_HAVE_WINDOW
  // The window is tried first unless --terminal was the last word. When none can be created,
  // control falls through to the terminal, even if --window was given.
  if (!request.terminalOnly) {
    if (auto window = window::createWindowFrontend()) return window;
  }
#endif
  std::string terminalError;
  bool noTerminal = false;
  auto terminal = terminal::createTerminalFrontend(request.graphics, terminalError, noTerminal);
  if (!terminal) {
    refusal.exitCode = noTerminal ? exitNoScreen : 1;
    refusal.message = terminalError;
    // Why no window opened, where a library was missing.
    for (const std::string& missing : missingFeatureReports()) refusal.message += "\nLinguatrix: " + missing;
    // The reports now stand in the message, so they are dropped here rather than kept for a second
    // telling.
    clearMissingFeatureReports();
  }
  return terminal;
#endif
}

namespace {

// The comparison is exact, so "Text" is refused, and an unknown value leaves choice as it was.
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

// The environment variable is read first and the arguments follow from left to right, so
// --grafik=bild overrides a variable set to text. A bad variable, even one set but empty, is
// refused before any argument is looked at, --help included. On false, error holds the reason and
// request may be partly filled.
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
      // Only takes back an earlier --terminal; of the two options the last one given wins.
      request.terminalOnly = false;
    } else if (argument == "--help") {
      request.help = true;
      // Ends the reading at once, so later arguments go unchecked: "--help --x" shows the help,
      // while "--x --help" is refused.
      return true;
    } else if (argument == "--version") {
      request.version = true;
      return true;
    } else if (argument == cardBoxOption) {
      request.cardBox = true;
    } else if (argument.starts_with(graphicsOption)) {
      // What follows the equals sign must be a known value; a bare "--grafik=" leaves an empty one
      // and is refused.
      if (!graphicsChoiceOf(argument.substr(graphicsOption.size()), request.graphics)) {
        error = "unbekannte Angabe \"" + shown(argument) + "\" (erlaubt sind --grafik=text und --grafik=bild)";
        return false;
      }
    } else {
      error = "unbekannte Angabe \"" + shown(argument) +
              "\" (erlaubt sind --window, --terminal, --grafik=text, --grafik=bild, --karteikasten, --help und "
              "--version)";
      return false;
    }
  }
  return true;
}

// Runs body on the chosen frontend and returns the exit code. Without a frontend body is never
// called, and the code is the refusal's, which is 0 after help or version.
int runOnScreen(int argc, const char* const* argv, const std::function<void()>& body) {
#ifndef LINGUATRIX_HAVE_WEB
  // Ctrl+Break is off for the whole run: Ctrl+C and Ctrl+\ typed before a
  // frontend has taken the terminal must not end the program either.
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGQUIT, SIG_IGN);
#endif
  FrontendRefusal refusal;
  auto chosen = createFrontend(argc, argv, refusal);
  if (!chosen) {
    // The requested text goes to standard output, where it can be piped, and complaints go to
    // standard error.
    if (!refusal.output.empty()) std::fputs(refusal.output.c_str(), stdout);
    if (!refusal.message.empty()) std::fprintf(stderr, "%s\n", refusal.message.c_str());
    return refusal.exitCode;
  }
  installHostServices();
  // Ownership of the frontend passes on here, so chosen is empty afterwards. The services and the
  // frontend are in place and the machine is reset before body starts.
  installFrontend(std::move(chosen));
  machine().reset();
  return runProgram(body);
}

}  // namespace platform
