// latein-script: runs the whole program headless in the current folder on a
// script read from standard input and prints the screen where the script asks
// for it and at the end. --karteikasten as for the program.
#include <unistd.h>

#include <iostream>
#include <iterator>
#include <string>

#include "app/main_menu.h"
#include "internal/services.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"
#include "platform/run_options.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == platform::cardBoxOption) {
      platform::runOptions().cardBox = true;
    } else {
      std::cerr << "latein-script: unbekannte Angabe \"" << argv[i] << "\" (erlaubt ist --karteikasten)\n";
      return 2;
    }
  }
  const std::string script((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  auto& frontend = *owned;
  std::string error;
  if (!platform::headless::parseScript(script, frontend, error)) {
    std::cerr << "latein-script: " << error << "\n";
    return 2;
  }
  frontend.onScreenRequest = [](const platform::Machine& state, bool withAttributes) {
    // Flushed at once, so that a script watching the output sees the screen
    // while the program still waits.
    std::cout << platform::headless::screenText(state.cells, withAttributes) << "\n" << std::flush;
  };
  platform::installHostServices();
  platform::installPrinter(platform::filePrinter());
  platform::installFrontend(std::move(owned));
  platform::machine().reset();
  const int exitCode = platform::runProgram([] { app::runLinguatrix(); });
  std::cout << platform::headless::screenText(platform::machine().cells) << std::flush;
  return exitCode;
}
