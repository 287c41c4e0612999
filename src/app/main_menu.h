// The main menu " HAUPTAUSWAHL " and the end of the program.
#pragma once

namespace app {

// Runs until the pupil confirms the exit with J.
void mainMenu();

// The farewell "Carpe diem!" and the orderly end.
[[noreturn]] void endAfterExit();

// The whole program: start-up, main menu, farewell.
[[noreturn]] void runLinguatrix();

}  // namespace app
