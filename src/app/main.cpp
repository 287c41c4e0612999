// Linguatrix: the Latin tutor. The program reads no command line.
#include "app/main_menu.h"
#include "platform/frontend.h"
#include "platform/program.h"

int main() {
  platform::installFrontend(platform::createFrontend());
  return platform::runProgram([] { app::runLinguatrix(); });
}
