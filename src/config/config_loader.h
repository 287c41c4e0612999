// Reading config.dat where the program cannot go on without it: at the start
// and when the configuration menu opens.
#pragma once

namespace config {

// Reads config.dat; when it cannot be opened, ends the program with the
// message that it was not found.
void loadConfigOrEnd();

}  // namespace config
