/*
 * Reads a file of the current directory whole into bytes and turns a failure into a run-time
 * error, which ends the program.
 */
#include "platform/binary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files.h"
#include "platform/program.h"
#include "shared/fd_io.h"

namespace platform {

std::vector<std::uint8_t> readBinaryFile(std::string_view name) {
  // A slash could lead out of the current directory, and a NUL would cut the name short in
  // c_str(), so that another file is opened.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    runtimeError(static_cast<int>(FileError::pathNotFound), name);
  }
  const std::string path(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    runtimeError(static_cast<int>(errno == ENOENT ? FileError::fileNotFound : FileError::accessDenied), name);
  }
  std::string content;
  if (!readAll(fd, content)) {
    ::close(fd);
    runtimeError(static_cast<int>(FileError::diskRead), name);
  }
  std::vector<std::uint8_t> bytes(content.begin(), content.end());
  ::close(fd);
  return bytes;
}

}  // namespace platform
