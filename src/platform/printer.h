// The printer on the first parallel port: plain text lines and form feeds.
// Each write reports whether the printer accepted it.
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

// Where printouts go.
enum class PrinterTarget {
  automatic,  // the user's default CUPS printer if one is set up, else drucker.txt
  file,       // appended to drucker.txt in the current directory
  recorder,   // kept in memory, for tests
};
void setPrinterTarget(PrinterTarget target);
// For the recorder: everything sent so far, and a refusal from the given
// write on (lines and form feeds counted from 1; 0 accepts all).
const std::string& recordedPrintout();
void refusePrinterLinesFrom(int lineNumber);
// Clears the recorder and forgets the printouts of the run so far.
void resetPrinterRecorder();
// The file name of libcups to open at the first printout (for tests of a
// missing library); takes effect only before that printout.
void usePrinterLibrary(std::string_view fileName);

// For the end of the program: how many printouts of the automatic target
// went to drucker.txt instead of a printer, the file's full path, why, and
// how to read it (German, UTF-8, two lines); empty when none did.
std::string printoutsInFileNotice();

}  // namespace platform
