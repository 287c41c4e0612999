// Binary files of the current directory, read whole (the title picture).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of a file; a file that cannot be opened or read ends the program
// with the run-time error report.
std::vector<std::uint8_t> readBinaryFile(std::string_view name);

}  // namespace platform
