#include "platform/program.h"

#include <sys/stat.h>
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

#ifndef __EMSCRIPTEN__
std::string currentFolder() {
  std::string folder(4096, '\0');
  if (::getcwd(folder.data(), folder.size()) == nullptr) return ".";
  folder.resize(folder.find('\0'));
  return folder;
}

// The installed program has its delivered data files beside it, in
// ../share/linguatrix of its own folder.
bool installedProgram() {
  std::string self(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length <= 0) return false;
  self.resize(static_cast<std::size_t>(length));
  const std::string folder = self.substr(0, self.rfind('/'));
  struct stat info {};
  return ::stat((folder + "/../share/linguatrix/nomen.lat").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
#endif

// The notes of the end, UTF-8 lines: the folder searched for missing data
// files, and the printouts in drucker.txt. The browser's page shows its own.
std::string endNotes() {
#ifdef __EMSCRIPTEN__
  return {};
#else
  std::string notes;
  if (machine().dataFilesMissing) {
    notes += "Die Datendateien wurden im Ordner " + currentFolder() + " gesucht.\n";
    if (installedProgram()) {
      notes +=
          "Starten Sie das Programm mit dem Befehl latein; er richtet Ihren eigenen Datenordner mit allen "
          "Dateien ein.\n";
    }
  }
  return notes + printoutsInFileNotice();
#endif
}

}  // namespace

void endProgram(int exitCode) { throw ProgramEnd{exitCode, {}}; }

void holdScreenAtEnd() { machine().holdScreenAtEnd = true; }

void noteMissingDataFiles() { machine().dataFilesMissing = true; }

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
  // Requests of an earlier body that was run without this (screen tests).
  machine().holdScreenAtEnd = false;
  machine().dataFilesMissing = false;
  ProgramEnd end;
  try {
    body();
  } catch (const ProgramEnd& e) {
    end = e;
  } catch (const std::exception& e) {
    end = ProgramEnd{1, std::string("Interner Fehler: ") + e.what() + "\n"};
  }
  finishPrintJob();
  const std::string notes = endNotes();
  if (hasFrontend()) {
    frontend().silence();
    // What the program wrote last (the farewell, the data check's message)
    // is shown: the frontends present only when the program waits.
    frontend().present(machine());
    // A message, a note or a run-time error would otherwise close with the
    // window; its title says the error or the first note.
    if (machine().holdScreenAtEnd || !end.report.empty() || !notes.empty()) {
      frontend().holdAtEnd(machine(), !end.report.empty() ? end.report : notes.substr(0, notes.find('\n')));
    }
    frontend().shutdown();
  }
  // What could not be used because a library is missing, and the notes of
  // the end, once the screen is the shell's again.
  for (const std::string& missing : missingFeatureReports()) writeStandardError("Linguatrix: " + missing + "\n");
  for (std::size_t at = 0; at < notes.size();) {
    const std::size_t lineEnd = notes.find('\n', at);
    writeStandardError("Linguatrix: " + notes.substr(at, lineEnd - at) + "\n");
    at = lineEnd == std::string::npos ? notes.size() : lineEnd + 1;
  }
  if (!end.report.empty()) writeStandardError(end.report);
  return end.exitCode;
}

}  // namespace platform
