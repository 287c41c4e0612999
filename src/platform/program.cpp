#include "platform/program.h"

#include <unistd.h>

#include <exception>

#include "internal/frontend.h"
#include "internal/shared_library.h"
#include "platform/cp437.h"
#include "platform/printer.h"
#include "platform/timing.h"
#include "shared/fd_io.h"

namespace platform {

namespace {

std::string_view errorText(int errorNumber) {
  switch (errorNumber) {
    case 2: return "Datei nicht gefunden";
    case 3: return "Pfad nicht gefunden";
    case 4: return "Zu viele offene Dateien";
    case 5: return "Zugriff verweigert";
    case 6: return "Ungültige Dateikennung";
    case 100: return "Lesefehler";
    case 101: return "Schreibfehler (Datenträger voll?)";
    case 103: return "Datei nicht geöffnet";
    case 104: return "Datei nicht zum Lesen geöffnet";
    case 105: return "Datei nicht zum Schreiben geöffnet";
    default: return "Ein-/Ausgabefehler";
  }
}

void writeStandardError(std::string_view text) { writeAll(STDERR_FILENO, text); }

}  // namespace

namespace {
bool holdAtEnd = false;
}  // namespace

void endProgram(int exitCode) { throw ProgramEnd{exitCode, {}}; }

void holdScreenAtEnd() { holdAtEnd = true; }

std::string runtimeErrorReport(int errorNumber, std::string_view fileName) {
  std::string report = "Laufzeitfehler " + std::to_string(errorNumber) + ": " + std::string(errorText(errorNumber));
  if (!fileName.empty()) report += " (Datei " + cp437::toUtf8(fileName) + ")";
  report += ".\n";
  return report;
}

void runtimeError(int errorNumber, std::string_view fileName) {
  throw ProgramEnd{errorNumber, runtimeErrorReport(errorNumber, fileName)};
}

int runProgram(const std::function<void()>& body) {
  ProgramEnd end;
  try {
    body();
  } catch (const ProgramEnd& e) {
    end = e;
  } catch (const std::exception& e) {
    end = ProgramEnd{1, std::string("Interner Fehler: ") + e.what() + "\n"};
  }
  finishPrintJob();
  if (hasFrontend()) {
    frontend().silence();
    // What the program wrote last (the farewell, the data check's message)
    // is shown: the frontends present only when the program waits.
    frontend().present(machine());
    // A message or a run-time error would otherwise close with the window.
    if (holdAtEnd || !end.report.empty()) frontend().holdAtEnd(machine(), end.report);
    holdAtEnd = false;
    frontend().shutdown();
  }
  // What could not be used because a library is missing, once the screen is
  // the shell's again.
  for (const std::string& missing : missingFeatureReports()) writeStandardError("Linguatrix: " + missing + "\n");
  if (!end.report.empty()) writeStandardError(end.report);
  return end.exitCode;
}

}  // namespace platform
