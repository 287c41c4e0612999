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
#include <cstdlib>
#include <ctime>
#include <string>

#include "internal/file_io.h"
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
// old file to the rename; it goes with the descriptor. Returns the
// descriptor, or -1 with the error.
int takeStoreLock(const Target& target, FileError& error) {
  const std::string path = target.folder + "/." + target.name + ".lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = FileError::accessDenied;
    return -1;
  }
  for (int waitedMs = 0;; waitedMs += lockPollMs) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    if (waitedMs >= lockWaitMs) break;
    const timespec pause{0, lockPollMs * 1'000'000L};
    ::nanosleep(&pause, nullptr);
  }
  ::close(fd);
  error = FileError::lockViolation;
  return -1;
}

std::string tempNameFor(const Target& target) {
  return target.folder + "/." + target.name + "." + std::to_string(::getpid()) + std::string(tempSuffix);
}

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

// The permission bits of a regular file, for the copy that replaces it.
bool regularFileMode(const std::string& path, mode_t& mode) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  mode = info.st_mode & 07777;
  return true;
}

// The permission bits of a new file: 0666 less the umask.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool tryAppendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines, FileError& error) {
  TextFileRewrite rewrite;
  if (rewrite.begin(fileName) && rewrite.appendLines(lines) && rewrite.commit()) return true;
  error = rewrite.error();
  return false;
}

void appendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines) {
  FileError error = FileError::none;
  if (!tryAppendLinesSafely(fileName, lines, error)) runtimeError(static_cast<int>(error), fileName);
}

bool tryReplaceFileSafely(std::string_view fileName, std::string_view content, FileError& error) {
  TextFileRewrite rewrite;
  if (rewrite.beginReplacing(fileName) && rewrite.write(content) && rewrite.commit()) return true;
  error = rewrite.error();
  return false;
}

void replaceFileSafely(std::string_view fileName, std::string_view content) {
  FileError error = FileError::none;
  if (!tryReplaceFileSafely(fileName, content, error)) runtimeError(static_cast<int>(error), fileName);
}

// ---- TextFileRewrite ----

TextFileRewrite::~TextFileRewrite() { abandon(); }

bool TextFileRewrite::failWith(FileError error) {
  error_ = error;
  abandon();
  return false;
}

bool TextFileRewrite::writeBytes(std::string_view bytes) {
  const FileFaults* faults = fileFaultsFor(fileName_);
  std::size_t allowed = bytes.size();
  if (faults && faults->failWriteAfterBytes >= 0) {
    const std::int64_t room = faults->failWriteAfterBytes - written_;
    allowed = room <= 0 ? 0 : std::min<std::size_t>(allowed, static_cast<std::size_t>(room));
  }
  const bool ok = writeAll(fd_, std::string_view(bytes.data(), allowed));
  written_ += static_cast<std::int64_t>(allowed);
  return ok && allowed == bytes.size();
}

bool TextFileRewrite::begin(std::string_view fileName) { return start(fileName, true); }

bool TextFileRewrite::beginReplacing(std::string_view fileName) { return start(fileName, false); }

bool TextFileRewrite::start(std::string_view fileName, bool keepOld) {
  abandon();
  fileName_ = fileName;
  error_ = FileError::none;
  sourceUnreadable_ = false;
  written_ = 0;
  tail_.clear();
  if (fileName.empty() || fileName.find('/') != std::string_view::npos) {
    sourceUnreadable_ = keepOld;
    error_ = FileError::pathNotFound;
    return false;
  }
  Target target;
  if (!resolve(fileName, target, error_)) {
    // A file that is replaced whole may be missing.
    if (keepOld || error_ != FileError::fileNotFound) {
      sourceUnreadable_ = keepOld;
      return false;
    }
    target = {".", hostName(fileName)};
  }
  lockFd_ = takeStoreLock(target, error_);
  if (lockFd_ < 0) return false;
  removeStaleTemporaryFiles(target);
  std::string content;
  mode_t mode = 0644;
  if (keepOld) {
    if (!readRegularFile(target.path(), content, mode, error_)) {
      sourceUnreadable_ = true;
      return failWith(error_);
    }
    // Readers stop at the first Ctrl+Z: the new lines go there, and whatever
    // stood behind it stays behind them. A last line without its end would
    // swallow the first new one.
    if (const auto mark = content.find(ctrlZ); mark != std::string::npos) {
      tail_ = content.substr(mark);
      content.resize(mark);
    }
    if (!content.empty() && content.back() != '\n') content += "\r\n";
  } else if (!regularFileMode(target.path(), mode)) {
    mode = newFileMode();
  }
  mode_ = mode;
  target_ = target.path();
  folder_ = target.folder;
  const FileFaults* faults = fileFaultsFor(fileName_);
  if (faults && faults->failCreate) return failWith(FileError::accessDenied);
  temp_ = tempNameFor(target);
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    const FileError error = errorOf(errno);
    temp_.clear();
    return failWith(error);
  }
  if (!writeBytes(content) || (faults && faults->failSync) || ::fsync(fd_) != 0) {
    return failWith(FileError::diskWrite);
  }
  return true;
}

bool TextFileRewrite::write(std::string_view bytes) {
  if (fd_ < 0) return failWith(FileError::fileNotOpen);
  if (!writeBytes(bytes)) return failWith(FileError::diskWrite);
  return true;
}

bool TextFileRewrite::appendLines(const std::vector<std::string>& lines) {
  if (fd_ < 0) return failWith(FileError::fileNotOpen);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  const FileFaults* faults = fileFaultsFor(fileName_);
  if (!writeBytes(bytes) || (faults && faults->failSync) || ::fsync(fd_) != 0) return failWith(FileError::diskWrite);
  return true;
}

bool TextFileRewrite::commit() {
  if (fd_ < 0) return failWith(FileError::fileNotOpen);
  const FileFaults* faults = fileFaultsFor(fileName_);
  if (!writeBytes(tail_) || ::fchmod(fd_, static_cast<mode_t>(mode_)) != 0 || (faults && faults->failSync) ||
      ::fsync(fd_) != 0) {
    return failWith(FileError::diskWrite);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return failWith(FileError::diskWrite);
  if (faults && faults->crashBeforeRename) {
    temp_.clear();  // as a killed program leaves it
    throw SimulatedCrash{};
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return failWith(errorOf(errno));
  temp_.clear();
  // The rename itself reaches the disk with the folder.
  if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  abandon();
  return true;
}

void TextFileRewrite::abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  if (lockFd_ >= 0) {
    ::close(lockFd_);
    lockFd_ = -1;
  }
}

}  // namespace platform
