#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "internal/file_io.h"
#include "internal/services.h"
#include "platform/cp437.h"
#include "platform/program.h"

namespace platform {

namespace {

constexpr std::size_t bufferSize = 64 * 1024;
constexpr char ctrlZ = 26;

FileError openError(int error) {
  switch (error) {
    case ENOENT: return FileError::fileNotFound;
    case ENOTDIR: return FileError::pathNotFound;
    case EMFILE:
    case ENFILE: return FileError::tooManyOpenFiles;
    default: return FileError::accessDenied;
  }
}

// Bare names of the current directory only: the program has no other files.
bool plainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

// The name in the file system: names are code page 437 inside the program
// and UTF-8 on the disk (plain ASCII names are the same in both).
std::string hostName(std::string_view name) { return cp437::toUtf8(name); }

namespace {

// Opens a regular file of the current folder. Opened without blocking, so a
// FIFO of that name cannot hang the program; a FIFO, a device or a folder
// counts as a file that is not there. A descriptor only looked at (whether
// the file is there, its size) keeps the flag.
enum class Use { io, lookOnly };
int openFile(std::string_view name, int flags, FileError& error, Use use = Use::io) {
  if (!plainName(name)) {
    error = FileError::pathNotFound;
    return -1;
  }
  const std::string path = hostName(name);
  const int fd = disk().open(name, path, flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    error = openError(errno == ENXIO ? ENOENT : errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = FileError::fileNotFound;
    return -1;
  }
  if (use == Use::io) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

// ---- TextFile ----

TextFile::~TextFile() {
  if (fd_ >= 0) {
    if (writing_) flushBuffer();
    ::close(fd_);
  }
}

void TextFile::fail(FileError error) const { runtimeError(static_cast<int>(error), name_); }

bool TextFile::tryOpenRead(std::string_view name) {
  if (fd_ >= 0) close();
  FileError error = FileError::none;
  const int fd = openFile(name, O_RDONLY, error);
  if (fd < 0) return false;
  fd_ = fd;
  name_ = name;
  writing_ = false;
  buffer_.resize(bufferSize);
  pos_ = end_ = ctrlZAt_ = 0;
  atEnd_ = false;
  return true;
}

void TextFile::openRead(std::string_view name) {
  if (!tryOpenRead(name)) {
    FileError error = FileError::none;
    const int fd = openFile(name, O_RDONLY, error);
    if (fd >= 0) {
      ::close(fd);
      error = FileError::accessDenied;
    }
    name_ = name;
    fail(error);
  }
}

void TextFile::create(std::string_view name) {
  if (fd_ >= 0) close();
  name_ = name;
  FileError error = FileError::none;
  const int fd = openFile(name, O_WRONLY | O_CREAT | O_TRUNC, error);
  if (fd < 0) fail(error);
  fd_ = fd;
  writing_ = true;
  buffer_.clear();
}

void TextFile::openAppend(std::string_view name) {
  if (fd_ >= 0) close();
  name_ = name;
  FileError error = FileError::none;
  const int fd = openFile(name, O_WRONLY | O_APPEND, error);
  if (fd < 0) fail(error);
  fd_ = fd;
  writing_ = true;
  buffer_.clear();
}

bool TextFile::fill() {
  if (atEnd_) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(FileError::diskRead);
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    // Looked for once a buffer, not once a line.
    const void* eofMark = std::memchr(buffer_.data(), ctrlZ, end_);
    ctrlZAt_ = eofMark ? static_cast<std::size_t>(static_cast<const char*>(eofMark) - buffer_.data()) : end_;
    if (n == 0) atEnd_ = true;
    return n > 0;
  }
}

bool TextFile::eof() {
  if (fd_ < 0) fail(FileError::fileNotOpen);
  if (writing_) fail(FileError::notOpenForInput);
  if (pos_ == end_ && !fill()) return true;
  return buffer_[pos_] == ctrlZ;
}

std::string TextFile::readLine() {
  std::string line;
  readLine(line);
  return line;
}

void TextFile::readLineOnwards(std::string& line) {
  if (fd_ < 0) fail(FileError::fileNotOpen);
  if (writing_) fail(FileError::notOpenForInput);
  line.clear();
  bool overlong = false;
  for (;;) {
    if (pos_ == end_ && !fill()) break;
    // The buffered part of the line in one piece: up to the LF, or up to a
    // Ctrl+Z, which ends the file and stays unread.
    const char* begin = buffer_.data() + pos_;
    const std::size_t available = ctrlZAt_ - pos_;
    const void* lf = std::memchr(begin, '\n', available);
    const std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : available;
    const std::size_t room = maxLineLength - line.size();
    if (length > room) overlong = true;
    line.append(begin, std::min(length, room));
    pos_ += length;
    if (lf) {
      ++pos_;  // the LF
      break;
    }
    if (ctrlZAt_ < end_) break;
  }
  // A CR before the LF belongs to the line end; on an overlong line it was
  // dropped with the rest.
  if (!overlong && !line.empty() && line.back() == '\r') line.pop_back();
}

void TextFile::flushBuffer() {
  if (buffer_.empty()) return;
  const bool ok = disk().write(name_, fd_, std::string_view(buffer_.data(), buffer_.size()));
  buffer_.clear();
  if (!ok) fail(FileError::diskWrite);
}

void TextFile::write(std::string_view text) {
  if (fd_ < 0) fail(FileError::fileNotOpen);
  if (!writing_) fail(FileError::notOpenForOutput);
  buffer_.insert(buffer_.end(), text.begin(), text.end());
  if (buffer_.size() >= bufferSize) flushBuffer();
}

void TextFile::writeLine(std::string_view text) {
  write(text);
  write("\r\n");
}

void TextFile::sync() {
  if (fd_ < 0) fail(FileError::fileNotOpen);
  if (!writing_) return;
  flushBuffer();
  if (!disk().sync(name_, fd_)) fail(FileError::diskWrite);
}

void TextFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  if (writing_) {
    flushBuffer();
  }
  fd_ = -1;
  if (::close(fd) != 0 && writing_) fail(FileError::diskWrite);
  buffer_.clear();
  buffer_.shrink_to_fit();
}

// ---- WordFile ----

WordFile::~WordFile() = default;

bool WordFile::tryOpenRead(std::string_view name) {
  name_ = name;
  FileError error = FileError::none;
  const int fd = openFile(name, O_RDONLY, error);
  if (fd < 0) return false;
  std::string bytes;
  const bool ok = readAll(fd, bytes);
  ::close(fd);
  if (!ok) runtimeError(static_cast<int>(FileError::diskRead), name_);
  data_.assign(bytes.begin(), bytes.end());
  pos_ = 0;
  writing_ = false;
  open_ = true;
  return true;
}

void WordFile::create(std::string_view name) {
  name_ = name;
  data_.clear();
  pos_ = 0;
  writing_ = true;
  open_ = true;
}

std::int16_t WordFile::read() {
  if (!open_) runtimeError(static_cast<int>(FileError::fileNotOpen), name_);
  if (pos_ + 2 > data_.size()) runtimeError(static_cast<int>(FileError::diskRead), name_);
  const auto value = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return static_cast<std::int16_t>(value);
}

void WordFile::write(std::int16_t value) {
  if (!open_ || !writing_) runtimeError(static_cast<int>(FileError::notOpenForOutput), name_);
  const auto bits = static_cast<std::uint16_t>(value);
  data_.push_back(static_cast<std::uint8_t>(bits & 0xFF));
  data_.push_back(static_cast<std::uint8_t>(bits >> 8));
}

void WordFile::close() {
  if (!open_) return;
  open_ = false;
  if (!writing_) return;
  // Written whole at the close, so a failure leaves the old file intact.
  replaceFileSafely(name_, std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size()));
}

// ---- directory operations ----

bool fileExists(std::string_view name) {
  FileError error = FileError::none;
  const int fd = openFile(name, O_RDONLY, error, Use::lookOnly);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::int64_t fileSize(std::string_view name) {
  FileError error = FileError::none;
  const int fd = openFile(name, O_RDONLY, error, Use::lookOnly);
  if (fd < 0) return -1;
  struct stat info {};
  const int rc = ::fstat(fd, &info);
  ::close(fd);
  return rc == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

bool tryDeleteFile(std::string_view name) {
  if (!plainName(name)) return false;
  return ::unlink(hostName(name).c_str()) == 0;
}

void deleteFile(std::string_view name) {
  if (!plainName(name)) runtimeError(static_cast<int>(FileError::pathNotFound), name);
  if (::unlink(hostName(name).c_str()) != 0) runtimeError(static_cast<int>(openError(errno)), name);
}

void renameFile(std::string_view from, std::string_view to) {
  if (!plainName(from) || !plainName(to)) runtimeError(static_cast<int>(FileError::pathNotFound), from);
  if (!disk().rename(from, hostName(from), hostName(to))) {
    runtimeError(static_cast<int>(openError(errno)), from);
  }
}

}  // namespace platform
