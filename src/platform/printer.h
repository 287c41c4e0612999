// The printer on the first parallel port: plain text lines and form feeds.
// Each write reports whether the printer accepted it. What stands behind the
// port is the installed printer (internal/services.h): the user's default
// CUPS printer or drucker.txt for a real run, a recorder in the tests.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Sends the text and CR LF.
bool writePrinterLine(std::string_view text);
// Sends character 12.
bool writeFormFeed();

// Hands a printout in progress to the spooler; called when the program
// waits for a key, so each printout becomes one job.
void finishPrintJob();

// For the end of the program: how many printouts of the installed printer
// went to drucker.txt instead of a printer, the file's full path, why, and
// how to read it (German, UTF-8, two lines); empty when none did.
std::string printoutsInFileNotice();

}  // namespace platform
