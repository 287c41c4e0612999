// The print server's side of a printout: which printers it knows, its own
// default, and one job at a time. The printer (printer.cpp) decides whether
// a printout goes to the spooler at all and to which printer; the spooler of
// a real run is libcups (cups_spooler.cpp), tests install a fake.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class PrintSpooler {
 public:
  virtual ~PrintSpooler() = default;

  // Whether the spooler can be used; the first call may load its library
  // (and report it as a missing feature when it cannot).
  virtual bool open() = 0;
  // Whether the server knows a printer (or class) of that name.
  virtual bool hasPrinter(const std::string& name) = 0;
  // The server's own default printer; empty when it has none.
  virtual std::string serverDefault() = 0;

  // One job on a printer: started, given text (UTF-8) in pieces, finished.
  // A start or a piece that is not accepted returns false.
  virtual bool startJob(const std::string& printer) = 0;
  virtual bool writeJob(std::string_view utf8Text) = 0;
  virtual void finishJob() = 0;
};

// The spooler printouts go to; nullptr installs the one of a real run
// again (libcups, or none in a build without it).
void installPrintSpooler(std::unique_ptr<PrintSpooler> replacement);

// libcups as the spooler; nullptr in a build without its header.
std::unique_ptr<PrintSpooler> makeCupsSpooler();
// The file name of libcups to open at the first printout (for tests of a
// missing library); takes effect only before that printout.
void usePrinterLibrary(std::string_view fileName);

}  // namespace platform
