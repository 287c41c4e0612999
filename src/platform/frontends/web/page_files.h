// The browser frontend's files: the working folder written through to the
// browser's storage, and what was printed offered to the page as a printout.
#pragma once

#include <cstdint>

namespace platform::web {

class PageFiles {
 public:
  PageFiles();

  // Every store of the program reaches the browser's storage before the
  // program goes on: a flush to the disk (fsync) writes the folder through at
  // once (emscripten does that under asyncify), and whatever else changed
  // (the printer file, which is not flushed) is written through here, before
  // the program shows, waits or reads a key again.
  static void storeFiles();

  // What was printed since the last wait for a key, as one printout.
  void offerPrintout();

 private:
  std::int64_t printedBytes_;
};

}  // namespace platform::web
