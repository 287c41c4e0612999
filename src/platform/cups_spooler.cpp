// libcups as the print spooler, opened when the first printout is handed to
// it: a run that never prints, or prints to drucker.txt, loads none of it.
#include "internal/print_spooler.h"
#include "platform/printer.h"

#ifdef LINGUATRIX_HAVE_CUPS
#include <cups/cups.h>

#include "internal/shared_library.h"
#endif

namespace platform {

#ifdef LINGUATRIX_HAVE_CUPS

namespace {

std::string cupsLibraryName = "libcups.so.2";

// The types come from the CUPS header through decltype, so a pointer fits its function without the
// program being linked to the library. Each is null until open() binds it.
struct CupsFunctions {
  decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&::cupsFreeDests) freeDests = nullptr;
  decltype(&::ippNewRequest) newRequest = nullptr;
  decltype(&::cupsDoRequest) doRequest = nullptr;
  decltype(&::ippFindAttribute) findAttribute = nullptr;
  decltype(&::ippGetString) getString = nullptr;
  decltype(&::ippDelete) deleteMessage = nullptr;
  decltype(&::cupsCreateJob) createJob = nullptr;
  decltype(&::cupsStartDocument) startDocument = nullptr;
  decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&::cupsFinishDocument) finishDocument = nullptr;
  decltype(&::cupsCancelJob) cancelJob = nullptr;
};

// open() has to return true before any other method is called, since they call through f_ without
// a check. A job then runs from startJob through writeJob, as often as needed, to finishJob;
// printer_ holds a single name, so one job at a time.
class CupsSpooler final : public PrintSpooler {
 public:
  bool open() override {
    // The outcome for the name tried last is kept, failure included, so a missing library is
    // reported once and not at every printout; a new name from usePrinterLibrary makes the next
    // call try again.
    if (triedName_ == cupsLibraryName) return usable_;
    triedName_ = cupsLibraryName;
    library_ = std::make_unique<SharedLibrary>(std::initializer_list<const char*>{cupsLibraryName.c_str()});
    SharedLibrary& l = *library_;
    CupsFunctions& f = f_;
    usable_ = l.isOpen() && l.bind(f.getNamedDest, "cupsGetNamedDest") && l.bind(f.freeDests, "cupsFreeDests") &&
              l.bind(f.newRequest, "ippNewRequest") && l.bind(f.doRequest, "cupsDoRequest") &&
              l.bind(f.findAttribute, "ippFindAttribute") && l.bind(f.getString, "ippGetString") &&
              l.bind(f.deleteMessage, "ippDelete") && l.bind(f.createJob, "cupsCreateJob") &&
              l.bind(f.startDocument, "cupsStartDocument") && l.bind(f.writeRequestData, "cupsWriteRequestData") &&
              l.bind(f.finishDocument, "cupsFinishDocument") && l.bind(f.cancelJob, "cupsCancelJob");
    if (!usable_) {
      reportMissingFeature("Drucken über CUPS nicht möglich: " + l.name() +
                           " (Paket libcups2) lässt sich nicht laden (" + l.error() + ").");
    }
    return usable_;
  }

  bool hasPrinter(const std::string& name) override {
    cups_dest_t* dest = f_.getNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (!dest) return false;
    // cupsGetNamedDest hands over a copy that the caller must free.
    f_.freeDests(1, dest);
    return true;
  }

  // Asked of the server itself: libcups's own lookup of the default would
  // answer with the variables LPDEST and PRINTER first.
  std::string serverDefault() override {
    // cupsDoRequest frees the request itself, so only the response is left to delete.
    ipp_t* response = f_.doRequest(CUPS_HTTP_DEFAULT, f_.newRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (!response) return {};
    std::string name;
    if (ipp_attribute_t* attribute = f_.findAttribute(response, "printer-name", IPP_TAG_NAME)) {
      // The string belongs to the response, so it is copied into name before deleteMessage frees
      // it.
      if (const char* value = f_.getString(attribute, 0, nullptr)) name = value;
    }
    f_.deleteMessage(response);
    return name;
  }

  bool startJob(const std::string& printer) override {
    const int id = f_.createJob(CUPS_HTTP_DEFAULT, printer.c_str(), "Linguatrix", 0, nullptr);
    if (id <= 0) return false;
    if (f_.startDocument(CUPS_HTTP_DEFAULT, printer.c_str(), id, "Linguatrix", "text/plain;charset=utf-8", 1) !=
        HTTP_STATUS_CONTINUE) {
      // The job already exists on the server at this point and would stay there without a
      // document.
      f_.cancelJob(printer.c_str(), id);
      return false;
    }
    // finishJob needs the printer's name again but gets no argument.
    printer_ = printer;
    return true;
  }

  bool writeJob(std::string_view utf8Text) override {
    // HTTP_STATUS_CONTINUE means that the server takes further data.
    return f_.writeRequestData(CUPS_HTTP_DEFAULT, utf8Text.data(), utf8Text.size()) == HTTP_STATUS_CONTINUE;
  }

  void finishJob() override { f_.finishDocument(CUPS_HTTP_DEFAULT, printer_.c_str()); }

 private:
  std::string triedName_;  // of the library last tried; empty: none yet
  std::unique_ptr<SharedLibrary> library_;
  CupsFunctions f_;
  bool usable_ = false;
  std::string printer_;  // of the job in progress
};

}  // namespace

std::unique_ptr<PrintSpooler> makeCupsSpooler() { return std::make_unique<CupsSpooler>(); }

void usePrinterLibrary(std::string_view fileName) { cupsLibraryName = fileName; }

#else

// Without LINGUATRIX_HAVE_CUPS there is no spooler, so a caller has to reckon with null.
std::unique_ptr<PrintSpooler> makeCupsSpooler() { return nullptr; }

void usePrinterLibrary(std::string_view) {}

#endif

}  // namespace platform
