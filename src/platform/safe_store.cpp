// Rewrites of the data files the pupil adds to (own nouns, own verbs,
// dictionaries) and of config.dat, such that no moment puts the file at risk
// and two copies of the program in one folder never lose each other's work.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/program.h"

namespace platform {

namespace {

constexpr char ctrlZ = 26;
constexpr std::string_view tempSuffix = ".neu";
// How long a store waits for another copy of the program to finish its own.
constexpr int lockWaitMs = 10'000;
constexpr int lockPollMs = 20;

FileError errorOf(int error) {
  switch (error) {
    case ENOENT: return FileError::fileNotFound;
    case ENOTDIR: return FileError::pathNotFound;
    case EMFILE:
    case ENFILE: return FileError::tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EIO: return FileError::diskWrite;
    default: return FileError::accessDenied;
  }
}

// The file a rewrite really replaces: the data file, or the target of the
// link of that name, split into its folder and its name.
struct Target {
  std::string folder;
  std::string name;
  std::string path() const { return folder + "/" + name; }
};

bool resolve(std::string_view fileName, Target& target, FileError& error) {
  const std::string name = hostName(fileName);
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) {
    error = errorOf(errno);
    return false;
  }
  std::string path = "./" + name;
  if (S_ISLNK(info.st_mode)) {
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real) {
      error = errorOf(errno);
      return false;
    }
    path = real;
    std::free(real);
  }
  const auto slash = path.rfind('/');
  target.folder = slash == 0 ? "/" : path.substr(0, slash);
  target.name = path.substr(slash + 1);
  return true;
}

// An advisory lock on a lock file beside the data file, held from reading the
// old file to the rename; released when the descriptor closes.
class StoreLock {
 public:
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  StoreLock() = default;
  ~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool take(const Target& target, FileError& error) {
    const std::string path = target.folder + "/." + target.name + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      error = FileError::accessDenied;
      return false;
    }
    for (int waitedMs = 0;; waitedMs += lockPollMs) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
      if (errno != EWOULDBLOCK && errno != EINTR) break;
      if (waitedMs >= lockWaitMs) break;
      const timespec pause{0, lockPollMs * 1'000'000L};
      ::nanosleep(&pause, nullptr);
    }
    error = FileError::lockViolation;
    return false;
  }

 private:
  int fd_ = -1;
};

bool isTempOf(std::string_view entry, const Target& target) {
  const std::string prefix = "." + target.name + ".";
  return entry.size() > prefix.size() + tempSuffix.size() && entry.starts_with(prefix) && entry.ends_with(tempSuffix);
}

// Under the lock no other store of this file is running, so a temporary file
// of it can only be left from a store that was killed: it goes.
void removeStaleTemporaryFiles(const Target& target) {
  DIR* dir = ::opendir(target.folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (isTempOf(entry->d_name, target)) ::unlink((target.folder + "/" + entry->d_name).c_str());
  }
  ::closedir(dir);
}

bool readRegularFile(const std::string& path, std::string& content, mode_t& mode, FileError& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errorOf(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = FileError::fileNotFound;  // only regular files are data files
    return false;
  }
  mode = info.st_mode & 07777;
  if (!readAll(fd, content)) {
    ::close(fd);
    error = FileError::diskRead;
    return false;
  }
  ::close(fd);
  return true;
}

// Writes the new content under a temporary name of its own beside the
// target, flushed and with the old file's permissions, and renames it over
// the target.
bool writeAndRename(std::string_view fileName, const Target& target, const std::string& content, mode_t mode,
                    FileError& error) {
  const std::string temp =
      target.folder + "/." + target.name + "." + std::to_string(::getpid()) + std::string(tempSuffix);
  const FileFaults* faults = fileFaultsFor(fileName);
  if (faults && faults->failCreate) {
    error = FileError::accessDenied;
    return false;
  }
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = errorOf(errno);
    return false;
  }
  std::size_t allowed = content.size();
  if (faults && faults->failWriteAfterBytes >= 0) {
    allowed = std::min(allowed, static_cast<std::size_t>(faults->failWriteAfterBytes));
  }
  bool ok = writeAll(fd, content.data(), allowed) && allowed == content.size();
  if (!ok) error = FileError::diskWrite;
  if (ok && ::fchmod(fd, mode) != 0) {
    ok = false;
    error = errorOf(errno);
  }
  if (ok && ((faults && faults->failSync) || ::fsync(fd) != 0)) {
    ok = false;
    error = FileError::diskWrite;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = FileError::diskWrite;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  if (faults && faults->crashBeforeRename) throw SimulatedCrash{};
  if (::rename(temp.c_str(), target.path().c_str()) != 0) {
    error = errorOf(errno);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = ::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// The whole rewrite: lock, old content, new content from it, store.
template <typename MakeContent>
bool rewrite(std::string_view fileName, bool mustExist, MakeContent makeContent, FileError& error) {
  if (fileName.empty() || fileName.find('/') != std::string_view::npos) {
    error = FileError::pathNotFound;
    return false;
  }
  Target target;
  if (!resolve(fileName, target, error)) {
    if (mustExist || error != FileError::fileNotFound) return false;
    target = {".", hostName(fileName)};
  }
  StoreLock lock;
  if (!lock.take(target, error)) return false;
  removeStaleTemporaryFiles(target);
  std::string old;
  mode_t mode = 0644;
  if (!readRegularFile(target.path(), old, mode, error)) {
    if (mustExist || error != FileError::fileNotFound) return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
    old.clear();
  }
  return writeAndRename(fileName, target, makeContent(old), mode, error);
}

}  // namespace

bool tryAppendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines, FileError& error) {
  auto appended = [&lines](const std::string& old) {
    // Readers stop at the first Ctrl+Z: the new lines go there, and whatever
    // stood behind it stays behind them.
    const auto mark = old.find(ctrlZ);
    std::string content = old.substr(0, mark);
    if (!content.empty() && content.back() != '\n') content += "\r\n";
    for (const std::string& line : lines) {
      content += line;
      content += "\r\n";
    }
    if (mark != std::string::npos) content += old.substr(mark);
    return content;
  };
  return rewrite(fileName, true, appended, error);
}

void appendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines) {
  FileError error = FileError::none;
  if (!tryAppendLinesSafely(fileName, lines, error)) runtimeError(static_cast<int>(error), fileName);
}

bool tryReplaceFileSafely(std::string_view fileName, std::string_view content, FileError& error) {
  return rewrite(
      fileName, false, [content](const std::string&) { return std::string(content); }, error);
}

void replaceFileSafely(std::string_view fileName, std::string_view content) {
  FileError error = FileError::none;
  if (!tryReplaceFileSafely(fileName, content, error)) runtimeError(static_cast<int>(error), fileName);
}

}  // namespace platform
