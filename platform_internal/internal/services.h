// The host services the platform's calls go through where a test needs a
// machine other than the real one: the disk under the file layer, the
// printer's port and the probes of the machine's facts. The program installs
// the real ones when it starts on a frontend (runOnScreen, the runners); a
// test installs fakes of its own, which live under tests/support/, so no
// test machinery is part of the program. A service that was never installed
// is the real one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system_facts.h"

namespace platform {

// The calls of the operating system through which the file layer creates,
// writes, flushes and renames the program's files. Each call names the
// program's file it is made for (code page 437; for a safe store the data
// file, while the call reaches its temporary file). On failure errno says why.
class Disk {
 public:
  virtual ~Disk() = default;
  // open(2) of a host path.
  virtual int open(std::string_view file, const std::string& path, int flags, unsigned mode) = 0;
  // Writes all of the bytes; false when the disk took not all of them.
  virtual bool write(std::string_view file, int fd, std::string_view bytes) = 0;
  // fsync(2).
  virtual bool sync(std::string_view file, int fd) = 0;
  // rename(2) of host paths.
  virtual bool rename(std::string_view file, const std::string& from, const std::string& to) = 0;
};

// Where the printer's bytes go. Each send reports whether the printer took
// them; finishJob hands a printout in progress over as one job; fileNotice
// says at the end how many printouts went to drucker.txt instead of a
// printer, and why (empty when none did).
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual bool send(std::string_view bytes) = 0;
  virtual void finishJob() {}
  virtual std::string fileNotice() const { return {}; }
};

// The facts of the machine that the system information shows, each asked
// for when it is shown.
class MachineProbes {
 public:
  virtual ~MachineProbes() = default;
  virtual DosQueries dosQueries() = 0;
  virtual std::int64_t freeMemoryBytes() = 0;
  virtual int displayCombination() = 0;  // the active display's combination code
  virtual bool enhancedKeyboard() = 0;
  virtual int serialPorts() = 0;
  virtual int parallelPorts() = 0;
  virtual int processor() = 0;
  virtual int coprocessor() = 0;
  virtual std::string biosDate() = 0;
  virtual SoundCard soundCard() = 0;
  virtual DisketteTypes diskettes() = 0;
  virtual DriveSpace driveC() = 0;
};

// The real services.
std::unique_ptr<Disk> hostDisk();
// The user's default printer where the installed spooler (internal/
// print_spooler.h) has one, drucker.txt in the current folder otherwise.
std::unique_ptr<PrinterPort> spoolerPrinter();
// Always drucker.txt in the current folder (the script runners).
std::unique_ptr<PrinterPort> filePrinter();
// Linux: /proc, /sys and the file system of the current folder, read below
// root (empty: below /).
std::unique_ptr<MachineProbes> linuxProbes(std::string root = {});

// Installing replaces the service (nullptr: the real one again).
void installDisk(std::unique_ptr<Disk> disk);
void installPrinter(std::unique_ptr<PrinterPort> printer);
void installProbes(std::unique_ptr<MachineProbes> probes);
// All three real ones, as a run of the program starts.
void installHostServices();

Disk& disk();
PrinterPort& printerPort();
MachineProbes& probes();

}  // namespace platform
