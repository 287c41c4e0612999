// The two screens of system information: this computer's facts as the
// platform reports them.
#pragma once

#include <string_view>

namespace sysinfo {

void systemInfoScreens();

// The texts of the tables, empty outside them.
std::string_view processorName(int index);
std::string_view coprocessorName(int index);
std::string_view adapterText(int code);
std::string_view monitorText(int code);
// Every drive type has a text: types 6 to 15 (and any other value) share one.
std::string_view disketteTypeText(int type);
// The coprocessor row: a coprocessor of the 80387/80487 class is named
// after the processor it works with, and unnamed beside any other.
std::string_view coprocessorText(int coprocessor, int processor);

}  // namespace sysinfo
