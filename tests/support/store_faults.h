// The causes a safe store of a screen can fail on, planted for real where a
// test can (a write-protected file, a lock file in the way) and injected
// where root could not make them (a full disk, a folder it may not write),
// each with the lines the screen's message must show and a way to mend it.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/fake_services.h"

namespace testing_support {

struct StoreFault {
  std::string name;
  // Plants the fault for the data file of this name in the folder.
  std::function<void(const std::filesystem::path& folder, const std::string& file)> plant;
  // Takes it away again (run while the screen asks J or N).
  std::function<void(const std::filesystem::path& folder, const std::string& file)> mend;
  std::string first;   // the message's first line, with FILE for the subject
  std::string second;  // its second line, empty when it has none
};

inline std::string lockFileOf(const std::string& file) { return "." + file + ".lock"; }

// fileSize: the data file's size before the store.
inline std::vector<StoreFault> storeFaults(std::size_t fileSize) {
  namespace fs = std::filesystem;
  auto inject = [](testing_support::FileFaults faults) {
    return [faults](const fs::path&, const std::string& file) {
      testing_support::FileFaults f = faults;
      f.fileName = file;
      testing_support::injectFileFaults(f);
    };
  };
  auto clear = [](const fs::path&, const std::string&) { testing_support::clearFileFaults(); };
  const std::string cannot = "SUBJECT kann nicht geschrieben werden:";
  return {
      {"write-protected",
       [](const fs::path& folder, const std::string& file) { ::chmod((folder / file).c_str(), 0444); },
       [](const fs::path& folder, const std::string& file) { ::chmod((folder / file).c_str(), 0644); },
       "SUBJECT ist schreibgeschützt.", ""},
      {"the lock file a folder",
       [](const fs::path& folder, const std::string& file) {
         fs::remove(folder / lockFileOf(file));  // the lock file an earlier store left
         fs::create_directory(folder / lockFileOf(file));
       },
       [](const fs::path& folder, const std::string& file) { fs::remove(folder / lockFileOf(file)); },
       "Die Sperrdatei .FILE.lock ist keine gewöhnliche Datei.", "Bitte entfernen Sie, was unter diesem Namen steht."},
      {"the lock file a link",
       [](const fs::path& folder, const std::string& file) {
         fs::remove(folder / lockFileOf(file));
         fs::create_symlink(folder / "draussen.txt", folder / lockFileOf(file));
       },
       [](const fs::path& folder, const std::string& file) { fs::remove(folder / lockFileOf(file)); },
       "Die Sperrdatei .FILE.lock ist keine gewöhnliche Datei.", "Bitte entfernen Sie, was unter diesem Namen steht."},
      {"the folder not writable", inject({.fileName = {}, .failCreate = true}), clear, cannot,
       "Der Ordner ist schreibgeschützt."},
      {"the disk full at once", inject({.fileName = {}, .failWriteAfterBytes = 0}), clear, cannot,
       "Der Datenträger ist voll."},
      {"the disk full in the new record",
       inject({.fileName = {}, .failWriteAfterBytes = static_cast<std::int64_t>(fileSize) + 3}), clear, cannot,
       "Der Datenträger ist voll."},
      {"the flush failing", inject({.fileName = {}, .failSync = true}), clear, cannot,
       "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten."},
  };
}

// The line with SUBJECT and FILE filled in.
inline std::string filledIn(std::string line, const std::string& subject, const std::string& file) {
  for (auto [mark, value] : {std::pair<std::string, std::string>{"SUBJECT", subject}, {"FILE", file}}) {
    for (auto at = line.find(mark); at != std::string::npos; at = line.find(mark)) line.replace(at, mark.size(), value);
  }
  return line;
}

// Holds the store lock of a data file as another copy of the program in the
// middle of its store would, until release or the end of the scope.
class HeldLock {
 public:
  HeldLock(const std::filesystem::path& folder, const std::string& file)
      : fd_(::open((folder / lockFileOf(file)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~HeldLock() { release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Whether the store lock of a data file is free now (no store in progress).
inline bool lockFree(const std::filesystem::path& folder, const std::string& file) {
  const int fd = ::open((folder / lockFileOf(file)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

}  // namespace testing_support
