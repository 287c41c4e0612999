#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "internal/print_spooler.h"
#include "internal/services.h"
#include "platform/cp437.h"
#include "shared/fd_io.h"

namespace platform {

namespace {

constexpr const char* printerFileName = "drucker.txt";
#ifndef __EMSCRIPTEN__
// Where a CUPS server listens on this machine when nothing names another.
constexpr std::array<const char*, 2> localServerSockets = {"/run/cups/cups.sock", "/var/run/cups/cups.sock"};
#endif

std::unique_ptr<PrintSpooler> spooler = makeCupsSpooler();

// Why a printout of the automatic target went to drucker.txt.
enum class FileReason { noSpooler, noServer, noLibrary, noPrinter };

// The printout in progress, from its first write to finishPrintJob: where
// it goes, decided at its first write.
enum class Route { none, file, spooler, refused };

bool appendToFile(std::string_view bytes) {
  const int fd = ::open(printerFileName, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = writeAll(fd, bytes);
  return ::close(fd) == 0 && ok;
}

// What decides whether a printout can reach a printer, and which; in the
// browser printouts always go to drucker.txt, which the page offers.
#ifndef __EMSCRIPTEN__
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string readSmallFile(const std::string& path) {
  std::string content;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return content;
  if (!readAll(fd, content)) content.clear();
  ::close(fd);
  return content;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first word after the keyword on the first line that starts with it
// (compared without case, as CUPS does) in a file of CUPS's settings.
std::string settingOf(const std::string& path, std::string_view keyword) {
  const std::string content = readSmallFile(path);
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t end = content.find('\n', at);
    if (end == std::string::npos) end = content.size();
    std::string_view line(content.data() + at, end - at);
    at = end + 1;
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (line.size() <= keyword.size() || !isBlank(line[keyword.size()])) continue;
    bool same = true;
    for (std::size_t i = 0; i < keyword.size() && same; ++i) {
      same = (line[i] | 0x20) == (keyword[i] | 0x20);
    }
    if (!same) continue;
    line.remove_prefix(keyword.size());
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    std::size_t word = 0;
    while (word < line.size() && !isBlank(line[word])) ++word;
    return std::string(line.substr(0, word));
  }
  return {};
}

// A setting of the user's own CUPS files, else of the system's.
std::string cupsSetting(const char* fileName, std::string_view keyword) {
  const std::string home = variable("HOME");
  if (!home.empty()) {
    std::string own = settingOf(home + "/.cups/" + fileName, keyword);
    if (!own.empty()) return own;
  }
  std::string root = variable("CUPS_SERVERROOT");
  if (root.empty()) root = "/etc/cups";
  return settingOf(root + "/" + fileName, keyword);
}

bool isSocket(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Whether a CUPS server can be there at all: one named by CUPS_SERVER or by
// ServerName in client.conf (a local socket only when it exists), or the
// local server's socket. Without one, libcups is not even loaded.
bool printServerPossible() {
  std::string server = variable("CUPS_SERVER");
  if (server.empty()) server = cupsSetting("client.conf", "ServerName");
  if (!server.empty()) return server.front() != '/' || isSocket(server);
  for (const char* socket : localServerSockets) {
    if (isSocket(socket)) return true;
  }
  return false;
}

// The printer a printout goes to, in the order of the print commands: the
// variables LPDEST and PRINTER, the user's default (lpoptions -d, kept in
// lpoptions), the server's default. A name that the server does not know is
// passed over; an instance after "/" only carries options and is dropped.
std::string chooseDefaultPrinter(PrintSpooler& spooler) {
  for (std::string candidate : {variable("LPDEST"), variable("PRINTER"), cupsSetting("lpoptions", "Default")}) {
    candidate = candidate.substr(0, candidate.find('/'));
    if (!candidate.empty() && spooler.hasPrinter(candidate)) return candidate;
  }
  return spooler.serverDefault();
}

#endif

// Where the printout that begins now goes: to the spooler when it has a
// printer for it, else to drucker.txt, with the reason why. A printer that
// does not take the job refuses the printout.
Route startPrintout(FileReason& fileReason) {
  FileReason reason = FileReason::noSpooler;
#ifndef __EMSCRIPTEN__
  if (spooler) {
    reason = FileReason::noServer;
    if (printServerPossible()) {
      reason = FileReason::noLibrary;
      if (spooler->open()) {
        reason = FileReason::noPrinter;
        const std::string printer = chooseDefaultPrinter(*spooler);
        if (!printer.empty()) return spooler->startJob(printer) ? Route::spooler : Route::refused;
      }
    }
  }
#endif
  fileReason = reason;
  return Route::file;
}

}  // namespace

#ifndef __EMSCRIPTEN__
namespace {

std::string_view reasonText(FileReason reason) {
  switch (reason) {
    case FileReason::noSpooler: return "weil Linguatrix ohne CUPS übersetzt ist";
    case FileReason::noServer: return "weil kein Druckserver (CUPS) erreichbar ist";
    case FileReason::noLibrary: return "weil die CUPS-Bibliothek fehlt";
    case FileReason::noPrinter: return "weil kein Drucker eingerichtet ist";
  }
  return "";
}

// A path as the shell takes it: in single quotes where it has more than
// letters, digits and / . _ - + , :
std::string shellWord(const std::string& path) {
  bool plain = !path.empty();
  for (const char c : path) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      std::string_view("/._-+,:").find(c) != std::string_view::npos;
    plain = plain && safe;
  }
  if (plain) return path;
  std::string quoted = "'";
  for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string printerFilePath() {
  std::string folder(4096, '\0');
  if (::getcwd(folder.data(), folder.size()) == nullptr) return printerFileName;
  folder.resize(folder.find('\0'));
  return (folder == "/" ? "" : folder) + "/" + printerFileName;
}

}  // namespace
#endif

namespace {

// The printer of a real run: the user's default printer where the spooler
// has one, else drucker.txt; it counts the printouts that went to the file.
class SpoolerPrinter final : public PrinterPort {
 public:
  bool send(std::string_view bytes) override {
    if (route_ == Route::none) {
      route_ = startPrintout(lastFileReason_);
      if (route_ == Route::file) ++printoutsInFile_;
    }
    switch (route_) {
      case Route::file: return appendToFile(bytes);
      case Route::spooler: return spooler->writeJob(cp437::toUtf8(bytes));
      case Route::none:
      case Route::refused: break;
    }
    return false;
  }

  void finishJob() override {
    if (route_ == Route::spooler) spooler->finishJob();
    route_ = Route::none;
  }

  std::string fileNotice() const override {
#ifdef __EMSCRIPTEN__
    // The page offers every printout itself.
    return {};
#else
    if (printoutsInFile_ == 0) return {};
    const std::string path = printerFilePath();
    const std::string count = std::to_string(printoutsInFile_);
    const std::string printouts = printoutsInFile_ == 1 ? count + " Ausdruck steht" : count + " Ausdrucke stehen";
    return printouts + " in der Datei " + path + ", " + std::string(reasonText(lastFileReason_)) +
           ".\nZu lesen mit: iconv -f CP437 -t UTF-8 " + shellWord(path) + "\n";
#endif
  }

 private:
  Route route_ = Route::none;
  int printoutsInFile_ = 0;
  FileReason lastFileReason_ = FileReason::noServer;
};

// Always drucker.txt, without a notice at the end (the script runners).
class FilePrinter final : public PrinterPort {
 public:
  bool send(std::string_view bytes) override { return appendToFile(bytes); }
};

}  // namespace

std::unique_ptr<PrinterPort> spoolerPrinter() { return std::make_unique<SpoolerPrinter>(); }

std::unique_ptr<PrinterPort> filePrinter() { return std::make_unique<FilePrinter>(); }

bool writePrinterLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  return printerPort().send(line);
}

bool writeFormFeed() { return printerPort().send("\f"); }

void finishPrintJob() { printerPort().finishJob(); }

// Pre: installed before the printer whose printouts are to go to it.
void installPrintSpooler(std::unique_ptr<PrintSpooler> replacement) {
  spooler = replacement ? std::move(replacement) : makeCupsSpooler();
}

std::string printoutsInFileNotice() { return printerPort().fileNotice(); }

}  // namespace platform
