#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "internal/fd_io.h"
#include "platform/cp437.h"

#ifdef LINGUATRIX_HAVE_CUPS
#include <cups/cups.h>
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
// A printout streamed to the default CUPS printer as one job.
struct CupsJob {
  std::string printer;
  int id = 0;
  bool open = false;
};
CupsJob job;

const char* defaultPrinter() {
  static bool looked = false;
  static std::string name;
  if (!looked) {
    looked = true;
    if (const char* found = cupsGetDefault()) name = found;
  }
  return name.empty() ? nullptr : name.c_str();
}

bool sendToCups(std::string_view cp437Bytes) {
  if (!job.open) {
    const char* printer = defaultPrinter();
    if (!printer) return false;
    job.printer = printer;
    job.id = cupsCreateJob(CUPS_HTTP_DEFAULT, printer, "Linguatrix", 0, nullptr);
    if (job.id <= 0) return false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, printer, job.id, "Linguatrix", "text/plain;charset=utf-8", 1) !=
        HTTP_STATUS_CONTINUE) {
      cupsCancelJob(printer, job.id);
      return false;
    }
    job.open = true;
  }
  const std::string text = cp437::toUtf8(cp437Bytes);
  return cupsWriteRequestData(CUPS_HTTP_DEFAULT, text.data(), text.size()) == HTTP_STATUS_CONTINUE;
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
    cupsFinishDocument(CUPS_HTTP_DEFAULT, job.printer.c_str());
    job.open = false;
  }
#endif
}

void setPrinterTarget(PrinterTarget t) { target = t; }
const std::string& recordedPrintout() { return recorded; }
void refusePrinterLinesFrom(int lineNumber) { refuseFrom = lineNumber; }

void resetPrinterRecorder() {
  recorded.clear();
  recordedLines = 0;
  refuseFrom = 0;
}

}  // namespace platform
