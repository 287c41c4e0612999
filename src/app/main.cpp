// Linguatrix: the Latin tutor. Its only arguments choose the frontend
// (--window, --terminal).
#include "app/main_menu.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  return platform::runOnScreen(argc, argv, [] { app::runLinguatrix(); });
}
