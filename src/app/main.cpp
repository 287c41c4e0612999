// Linguatrix: the Latin tutor. Its only arguments choose the frontend
// (--window, --terminal).
#include "app/main_menu.h"
#include "platform/frontend.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  auto frontend = platform::createFrontend(argc, argv);
  if (!frontend) return 2;
  platform::installFrontend(std::move(frontend));
  return platform::runProgram([] { app::runLinguatrix(); });
}
