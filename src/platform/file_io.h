// Low-level helpers of the file layer, for the platform's own files only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

// Reads everything from a descriptor to its end; false on a read error.
bool readAll(int fd, std::string& content);
// Writes the whole buffer, resuming after interrupted or partial writes.
bool writeAll(int fd, const char* data, std::size_t size);
// The name in the file system (UTF-8) of a name of the program (code page 437).
std::string hostName(std::string_view name);
// The faults a test injected for this file, or nullptr.
const FileFaults* fileFaultsFor(std::string_view name);

}  // namespace platform
