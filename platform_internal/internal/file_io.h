// Low-level helpers of the file layer, for the platform's own files only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "shared/fd_io.h"

namespace platform {

// The name in the file system (UTF-8) of a name of the program (code page 437).
std::string hostName(std::string_view name);

}  // namespace platform
