// Reading a descriptor to its end and writing all of a buffer: the loops
// that resume after interrupted and partial transfers, shared by the file
// layer, the printer, the error report, the terminal and the tools.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Appends everything up to the end of the descriptor; false on a read error
// (what was read before it is kept).
bool readAll(int fd, std::string& content);

// Writes the whole buffer; on a non-blocking descriptor it waits while the
// other side is busy. False when the descriptor fails or takes nothing.
bool writeAll(int fd, std::string_view bytes);

}  // namespace platform
