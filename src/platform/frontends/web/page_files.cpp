/*
 * Writes changed files through to the page's storage and hands over the newly printed part of the
 * printer file. printedBytes_ marks how far the file has been dealt with; it starts at the file's
 * present size, so older printouts are not offered again.
 */
#include "platform/frontends/web/page_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/cp437.h"
#include "platform/frontends/web/page_bridge.h"
#include "shared/fd_io.h"

namespace platform::web {

namespace {

// Where the printer puts printouts in a browser (printer.cpp: no CUPS here).
constexpr const char* printerFileName = "drucker.txt";

std::int64_t fileBytes(const char* name) {
  struct stat info {};
  return ::stat(name, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<std::int64_t>(info.st_size) : 0;
}

}  // namespace

PageFiles::PageFiles() : printedBytes_(fileBytes(printerFileName)) {}

void PageFiles::storeFiles() {
  if (page::filesChanged()) page::storeFiles();
}

void PageFiles::offerPrintout() {
  const std::int64_t size = fileBytes(printerFileName);
  // A file that shrank or vanished pulls the mark back, so that later output counts from there.
  if (size <= printedBytes_) {
    printedBytes_ = size;
    return;
  }
  std::string bytes;
  const int fd = ::open(printerFileName, O_RDONLY | O_CLOEXEC);
  const bool read = fd >= 0 && ::lseek(fd, static_cast<off_t>(printedBytes_), SEEK_SET) >= 0 && readAll(fd, bytes);
  if (fd >= 0) ::close(fd);
  if (!read) return;
  // With the mark at 100 and 150 bytes read it moves to 250; a failed read leaves it in place.
  printedBytes_ += static_cast<std::int64_t>(bytes.size());
  const std::string text = cp437::toUtf8(bytes);
  page::printout(text.data(), static_cast<int>(text.size()));
}

}  // namespace platform::web
