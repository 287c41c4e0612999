// Ending the program: orderly, or through the run-time error report.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Thrown to unwind to runProgram; nothing else catches it.
struct ProgramEnd {
  int exitCode = 0;
  std::string report;           // the run-time error report, empty on an orderly end
  bool inputExhausted = false;  // a headless script ran out while the program waited
};

[[noreturn]] void endProgram(int exitCode);
// The end that follows shows a message the user must be able to read (a data
// file or config.dat missing): a frontend whose screen goes away with the
// program (the window) keeps it until a key is pressed.
void holdScreenAtEnd();
// The start ends because data files or config.dat are missing: once the
// screen is given back, the folder that was searched is named, and the
// installed program points to its starter, which fills the user's folder.
void noteMissingDataFiles();
[[noreturn]] void runtimeError(int errorNumber, std::string_view fileName);

// The German text of a run-time error report.
std::string runtimeErrorReport(int errorNumber, std::string_view fileName);

// Runs the program body with the installed frontend; gives the screen back
// on every way out, then writes to standard error what could not be used,
// the notes of the end (missing data files, printouts in drucker.txt) and a
// run-time error report. Returns the exit code.
int runProgram(const std::function<void()>& body);

// A real run: chooses the frontend by the arguments (--window, --terminal;
// the window where a display is reachable), installs it and runs the body
// with runProgram. Returns 2 for an unknown argument.
int runOnScreen(int argc, const char* const* argv, const std::function<void()>& body);

}  // namespace platform
