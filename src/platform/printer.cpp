#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/cp437.h"
#include "shared/fd_io.h"

#ifdef LINGUATRIX_HAVE_CUPS
#include <cups/cups.h>

#include "internal/shared_library.h"
#endif

namespace platform {

namespace {

constexpr const char* printerFileName = "drucker.txt";

PrinterTarget target = PrinterTarget::automatic;
std::string recorded;
int recordedLines = 0;
int refuseFrom = 0;

bool appendToFile(std::string_view bytes) {
  const int fd = ::open(printerFileName, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = writeAll(fd, bytes);
  return ::close(fd) == 0 && ok;
}

#ifdef LINGUATRIX_HAVE_CUPS
// libcups, opened when the first printout is handed over: a run that never
// prints, or prints to drucker.txt, loads none of it.
struct Cups {
  decltype(&::cupsGetDefault) getDefault = nullptr;
  decltype(&::cupsCreateJob) createJob = nullptr;
  decltype(&::cupsStartDocument) startDocument = nullptr;
  decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&::cupsFinishDocument) finishDocument = nullptr;
  decltype(&::cupsCancelJob) cancelJob = nullptr;
};

std::string cupsLibraryName = "libcups.so.2";

// The default printer's name, looked up once with the library.
struct CupsState {
  std::string triedName;  // of the library last tried; empty: none yet
  std::unique_ptr<SharedLibrary> library;
  Cups functions;
  bool usable = false;
  std::string printer;
};
CupsState cupsState;

const Cups* cups() {
  CupsState& state = cupsState;
  if (state.triedName != cupsLibraryName) {
    state = {};
    state.triedName = cupsLibraryName;
    state.library = std::make_unique<SharedLibrary>(std::initializer_list<const char*>{cupsLibraryName.c_str()});
    SharedLibrary& library = *state.library;
    Cups& f = state.functions;
    state.usable = library.isOpen() && library.bind(f.getDefault, "cupsGetDefault") &&
                   library.bind(f.createJob, "cupsCreateJob") && library.bind(f.startDocument, "cupsStartDocument") &&
                   library.bind(f.writeRequestData, "cupsWriteRequestData") &&
                   library.bind(f.finishDocument, "cupsFinishDocument") && library.bind(f.cancelJob, "cupsCancelJob");
    if (state.usable) {
      if (const char* found = f.getDefault()) state.printer = found;
    } else {
      reportMissingFeature("Drucken über CUPS nicht möglich: " + library.name() + " lässt sich nicht laden (" +
                           library.error() + "). Ausdrucke stehen in drucker.txt.");
    }
  }
  return state.usable ? &state.functions : nullptr;
}

const char* defaultPrinter() {
  if (!cups() || cupsState.printer.empty()) return nullptr;
  return cupsState.printer.c_str();
}

// A printout streamed to the default CUPS printer as one job.
struct CupsJob {
  std::string printer;
  int id = 0;
  bool open = false;
};
CupsJob job;

bool sendToCups(std::string_view cp437Bytes) {
  const Cups& c = *cups();
  if (!job.open) {
    const char* printer = defaultPrinter();
    if (!printer) return false;
    job.printer = printer;
    job.id = c.createJob(CUPS_HTTP_DEFAULT, printer, "Linguatrix", 0, nullptr);
    if (job.id <= 0) return false;
    if (c.startDocument(CUPS_HTTP_DEFAULT, printer, job.id, "Linguatrix", "text/plain;charset=utf-8", 1) !=
        HTTP_STATUS_CONTINUE) {
      c.cancelJob(printer, job.id);
      return false;
    }
    job.open = true;
  }
  const std::string text = cp437::toUtf8(cp437Bytes);
  return c.writeRequestData(CUPS_HTTP_DEFAULT, text.data(), text.size()) == HTTP_STATUS_CONTINUE;
}

bool cupsAvailable() { return defaultPrinter() != nullptr; }
#endif

bool send(std::string_view bytes) {
  switch (target) {
    case PrinterTarget::recorder: {
      if (refuseFrom > 0 && recordedLines + 1 >= refuseFrom) return false;
      ++recordedLines;
      recorded.append(bytes);
      return true;
    }
    case PrinterTarget::file: return appendToFile(bytes);
    case PrinterTarget::automatic:
#ifdef LINGUATRIX_HAVE_CUPS
      if (cupsAvailable()) return sendToCups(bytes);
#endif
      return appendToFile(bytes);
  }
  return false;
}

}  // namespace

bool writePrinterLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  return send(line);
}

bool writeFormFeed() { return send("\f"); }

void finishPrintJob() {
#ifdef LINGUATRIX_HAVE_CUPS
  if (job.open) {
    cups()->finishDocument(CUPS_HTTP_DEFAULT, job.printer.c_str());
    job.open = false;
  }
#endif
}

void setPrinterTarget(PrinterTarget t) { target = t; }
const std::string& recordedPrintout() { return recorded; }
void refusePrinterLinesFrom(int lineNumber) { refuseFrom = lineNumber; }

void usePrinterLibrary(std::string_view fileName) {
#ifdef LINGUATRIX_HAVE_CUPS
  cupsLibraryName = fileName;
#else
  (void)fileName;
#endif
}

void resetPrinterRecorder() {
  recorded.clear();
  recordedLines = 0;
  refuseFrom = 0;
}

}  // namespace platform
