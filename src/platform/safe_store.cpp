// Rewrites of the data files the pupil adds to (own nouns, own verbs,
// dictionaries) and of config.dat, such that no moment puts the file at risk
// and two copies of the program in one folder never lose each other's work.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "internal/file_io.h"
#include "internal/services.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/program.h"

namespace platform {

namespace {

constexpr char ctrlZ = 26;
constexpr std::string_view tempSuffix = ".neu";
constexpr int lockPollMs = 20;

StoreProblem problemOfOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return StoreProblem::unreadable;
    case ENOSPC:
    case EDQUOT: return StoreProblem::diskFull;
    case EIO: return StoreProblem::writeError;
    default: return StoreProblem::folderDenied;
  }
}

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

// The program's name (code page 437) of a file in the file system.
std::string programName(const std::string& hostPath) { return cp437::fromUtf8(hostPath).value_or(hostPath); }

// The file a rewrite really replaces: the data file, or the target of the
// link of that name, split into its folder and its name.
struct Target {
  std::string folder;
  std::string name;
  std::string path() const { return folder + "/" + name; }
  std::string lockPath() const { return folder + "/." + name + ".lock"; }
};

// How a name stands in the file system, looked at without opening it.
struct Looked {
  bool exists = false;   // anything of that name, a dangling link too
  bool regular = false;  // a regular file, directly or through a link
  bool link = false;
};

Looked lookAt(const std::string& path) {
  Looked looked;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return looked;
  looked.exists = true;
  looked.link = S_ISLNK(info.st_mode);
  if (looked.link && ::stat(path.c_str(), &info) != 0) return looked;
  looked.regular = S_ISREG(info.st_mode);
  return looked;
}

bool resolve(const std::string& name, const Looked& looked, Target& target) {
  std::string path = "./" + name;
  if (looked.link) {
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real) return false;
    path = real;
    std::free(real);
  }
  const auto slash = path.rfind('/');
  target.folder = slash == 0 ? "/" : path.substr(0, slash);
  target.name = path.substr(slash + 1);
  return true;
}

// No write permission at all counts for everyone, root included: that is
// how a teacher protects a file. Otherwise the permissions (and a read-only
// file system) as they apply to this user.
bool writeDenied(const std::string& path, mode_t mode) {
  if ((mode & 0222) == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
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
void removeTemporaryFilesOf(const Target& target) {
  DIR* dir = ::opendir(target.folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (isTempOf(entry->d_name, target)) ::unlink((target.folder + "/" + entry->d_name).c_str());
  }
  ::closedir(dir);
}

bool allDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary file of a store, from its name:
// ".NAME.PID.neu" (the program) or ".NAME.PID.XXXXXX.neu" (the starter's
// mktemp); 0 for any other name.
pid_t ownerOfTemporaryFile(std::string_view entry) {
  if (!entry.starts_with('.') || !entry.ends_with(tempSuffix)) return 0;
  std::string_view rest = entry.substr(1, entry.size() - 1 - tempSuffix.size());
  auto lastPart = [&rest] {
    const auto dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string_view{};
    const std::string_view part = rest.substr(dot + 1);
    rest = rest.substr(0, dot);
    return part;
  };
  std::string_view part = lastPart();
  if (!allDigits(part)) {
    const bool random = part.size() >= 6 &&
                        std::ranges::all_of(part, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (!random) return 0;
    part = lastPart();
    if (!allDigits(part)) return 0;
  }
  if (part.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(part)));
}

// The bytes of the old file, read from the regular file it must be, with its
// permission bits.
bool readRegularFile(const std::string& path, std::string& content, mode_t& mode, StoreFailure& failure) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure.problem = StoreProblem::unreadable;
    failure.error = errorOf(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    failure.problem = StoreProblem::unreadable;
    failure.error = FileError::fileNotFound;  // only regular files are data files
    return false;
  }
  mode = info.st_mode & 07777;
  if (!readAll(fd, content)) {
    ::close(fd);
    failure.problem = StoreProblem::unreadable;
    failure.error = FileError::diskRead;
    return false;
  }
  ::close(fd);
  return true;
}

// The permission bits of a new file: 0666 less the umask, but always
// readable and writable by its owner (the browser's file system reports a
// umask that would leave a new file unreadable).
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (0666 & ~mask) | S_IRUSR | S_IWUSR;
}

// One store from its lock to its rename. Nothing here ends the program: on
// every failure the file stays as it was, the copy is removed and failure
// names the cause.
class Rewrite {
 public:
  Rewrite(std::string_view fileName, int lockWaitMs) : fileName_(fileName), lockWaitMs_(lockWaitMs) {}
  Rewrite(const Rewrite&) = delete;
  Rewrite& operator=(const Rewrite&) = delete;
  ~Rewrite() { abandon(); }

  // keepOld: the old content stays in front of what is written (an
  // append); otherwise it is replaced whole and may be missing. With
  // oldContent, the bytes of a replaced file are read into it under the lock
  // (empty when it is missing).
  bool begin(bool keepOld, std::string* oldContent = nullptr);
  bool write(std::string_view bytes);
  bool commit();

  const StoreFailure& failure() const { return failure_; }

 private:
  bool takeLock(const Target& target);
  bool writeBytes(std::string_view bytes);
  bool fail(StoreProblem problem, FileError error);
  bool failWithErrno(int error);
  void abandon();

  std::string fileName_;  // as the program names it (and the disk is told)
  int lockWaitMs_;
  std::string target_;  // the file the copy replaces, in the file system
  std::string folder_;
  std::string temp_;
  std::string tail_;  // the bytes from the first Ctrl+Z on, kept behind the new lines
  mode_t mode_ = 0644;
  int fd_ = -1;
  int lockFd_ = -1;
  StoreFailure failure_;
};

bool Rewrite::fail(StoreProblem problem, FileError error) {
  failure_.problem = problem;
  failure_.error = error;
  if (failure_.fileName.empty()) failure_.fileName = fileName_;
  abandon();
  return false;
}

bool Rewrite::failWithErrno(int error) {
  return fail(error == ENOSPC || error == EDQUOT ? StoreProblem::diskFull : StoreProblem::writeError,
              FileError::diskWrite);
}

bool Rewrite::writeBytes(std::string_view bytes) {
  if (disk().write(fileName_, fd_, bytes)) return true;
  return failWithErrno(errno);
}

// An advisory lock on a lock file beside the data file, held from reading the
// old file to the rename; it goes with the descriptor. The lock file must be
// a regular file: a link planted there is never followed.
bool Rewrite::takeLock(const Target& target) {
  const std::string path = target.lockPath();
  auto inTheWay = [&] {
    failure_.fileName = target.folder == "." ? "." + fileName_ + ".lock" : programName(path);
    return fail(StoreProblem::lockFileInTheWay, FileError::accessDenied);
  };
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EMLINK) return inTheWay();
    return fail(problemOfOpen(errno), FileError::accessDenied);
  }
  lockFd_ = fd;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return inTheWay();
  for (int waitedMs = 0;; waitedMs += lockPollMs) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    if (waitedMs >= lockWaitMs_) break;
    const timespec pause{0, lockPollMs * 1'000'000L};
    ::nanosleep(&pause, nullptr);
  }
  return fail(StoreProblem::busy, FileError::lockViolation);
}

bool Rewrite::begin(bool keepOld, std::string* oldContent) {
  if (fileName_.empty() || fileName_.find('/') != std::string::npos) {
    return fail(keepOld ? StoreProblem::unreadable : StoreProblem::notAFile, FileError::pathNotFound);
  }
  const std::string name = hostName(fileName_);
  const Looked looked = lookAt(name);
  Target target{".", name};
  if (keepOld && !looked.regular) return fail(StoreProblem::unreadable, FileError::fileNotFound);
  // A file that is replaced whole may be missing, but never is anything else
  // of that name replaced.
  if (!keepOld && looked.exists && !looked.regular) return fail(StoreProblem::notAFile, FileError::accessDenied);
  if (looked.exists && !resolve(name, looked, target)) return fail(StoreProblem::unreadable, FileError::fileNotFound);
  // Refused before anything is written, the lock file included.
  struct stat info {};
  if (looked.exists && ::stat(target.path().c_str(), &info) == 0 && writeDenied(target.path(), info.st_mode)) {
    return fail(StoreProblem::writeProtected, FileError::accessDenied);
  }
  if (!takeLock(target)) return false;
  removeTemporaryFilesOf(target);
  std::string content;
  mode_t mode = newFileMode();
  if (keepOld) {
    if (!readRegularFile(target.path(), content, mode, failure_)) return fail(failure_.problem, failure_.error);
    // Readers stop at the first Ctrl+Z: the new lines go there, and whatever
    // stood behind it stays behind them. A last line without its end would
    // swallow the first new one.
    if (const auto mark = content.find(ctrlZ); mark != std::string::npos) {
      tail_ = content.substr(mark);
      content.resize(mark);
    }
    if (!content.empty() && content.back() != '\n') content += "\r\n";
  } else if (::lstat(target.path().c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return fail(StoreProblem::notAFile, FileError::accessDenied);
    mode = info.st_mode & 07777;
    // A file that cannot be read is never replaced by what was built
    // without it.
    if (oldContent && !readRegularFile(target.path(), *oldContent, mode, failure_)) {
      return fail(failure_.problem, failure_.error);
    }
  }
  mode_ = mode;
  target_ = target.path();
  folder_ = target.folder;
  temp_ = tempNameFor(target);
  fd_ = disk().open(fileName_, temp_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    const int error = errno;
    temp_.clear();
    return fail(problemOfOpen(error), errorOf(error));
  }
  if (!writeBytes(content)) return false;
  if (!disk().sync(fileName_, fd_)) return failWithErrno(EIO);
  return true;
}

bool Rewrite::write(std::string_view bytes) { return fd_ >= 0 && writeBytes(bytes); }

bool Rewrite::commit() {
  if (fd_ < 0) return fail(StoreProblem::writeError, FileError::fileNotOpen);
  if (!writeBytes(tail_)) return false;
  if (::fchmod(fd_, mode_) != 0 || !disk().sync(fileName_, fd_)) {
    return failWithErrno(errno == ENOSPC ? ENOSPC : EIO);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return failWithErrno(errno);
  // The copy is complete: a program that ends in the rename (killed, or
  // stopped there by a test's disk) leaves it for the next store to clean up.
  const std::string temp = std::exchange(temp_, {});
  if (!disk().rename(fileName_, temp, target_)) {
    const int error = errno;
    temp_ = temp;
    return fail(problemOfOpen(error), errorOf(error));
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  abandon();
  return true;
}

void Rewrite::abandon() {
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

}  // namespace

bool tryAppendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines, StoreFailure& failure,
                          int lockWaitMs) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  Rewrite rewrite(fileName, lockWaitMs);
  if (rewrite.begin(true) && rewrite.write(bytes) && rewrite.commit()) return true;
  failure = rewrite.failure();
  return false;
}

void appendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines) {
  StoreFailure failure;
  if (!tryAppendLinesSafely(fileName, lines, failure)) runtimeError(static_cast<int>(failure.error), failure.fileName);
}

bool tryReplaceFileSafely(std::string_view fileName, std::string_view content, StoreFailure& failure, int lockWaitMs) {
  Rewrite rewrite(fileName, lockWaitMs);
  if (rewrite.begin(false) && rewrite.write(content) && rewrite.commit()) return true;
  failure = rewrite.failure();
  return false;
}

bool tryUpdateFileSafely(std::string_view fileName, const std::function<std::string(std::string_view)>& update,
                         StoreFailure& failure, int lockWaitMs) {
  Rewrite rewrite(fileName, lockWaitMs);
  std::string old;
  if (rewrite.begin(false, &old) && rewrite.write(update(old)) && rewrite.commit()) return true;
  failure = rewrite.failure();
  return false;
}

void replaceFileSafely(std::string_view fileName, std::string_view content) {
  StoreFailure failure;
  if (!tryReplaceFileSafely(fileName, content, failure))
    runtimeError(static_cast<int>(failure.error), failure.fileName);
}

bool fileWriteProtected(std::string_view fileName) {
  const std::string name = hostName(fileName);
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return false;
  return writeDenied(name, info.st_mode);
}

NameUse nameUse(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return NameUse::other;
  const Looked looked = lookAt(hostName(name));
  if (!looked.exists) return NameUse::free;
  return looked.regular ? NameUse::regularFile : NameUse::other;
}

void removeStaleTemporaryFiles() {
  DIR* dir = ::opendir(".");
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = ownerOfTemporaryFile(entry->d_name);
    if (owner <= 0 || owner == ::getpid()) continue;
    struct stat info {};
    if (::lstat(entry->d_name, &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::kill(owner, 0) != 0 && errno == ESRCH) ::unlink(entry->d_name);
  }
  ::closedir(dir);
}

}  // namespace platform
