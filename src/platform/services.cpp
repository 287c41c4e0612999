/*
 * Holds the program's disk, printer port and probes in one shared object and hands them out by
 * reference. Each install function replaces one service, with a null pointer selecting the
 * default. The accessors install that default themselves when none is there yet, so
 * installHostServices() need not run first. Replacing a service destroys the old one, so a
 * reference taken earlier must not be used afterwards.
 */
#include "internal/services.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "shared/fd_io.h"

namespace platform {

namespace {

// The operating system's own calls.
class HostDisk final : public Disk {
 public:
  // The file argument is ignored throughout this class; only the path or descriptor reaches the
  // system.
  int open(std::string_view /*file*/, const std::string& path, int flags, unsigned mode) override {
    return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
  }
  bool write(std::string_view /*file*/, int fd, std::string_view bytes) override { return writeAll(fd, bytes); }
  bool sync(std::string_view /*file*/, int fd) override { return ::fsync(fd) == 0; }
  // On POSIX an existing file at the target is replaced in one step.
  bool rename(std::string_view /*file*/, const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
};

struct Installed {
  std::unique_ptr<Disk> disk;
  std::unique_ptr<PrinterPort> printer;
  std::unique_ptr<MachineProbes> probes;
};
Installed installed;

}  // namespace

std::unique_ptr<Disk> hostDisk() { return std::make_unique<HostDisk>(); }

void installDisk(std::unique_ptr<Disk> disk) { installed.disk = disk ? std::move(disk) : hostDisk(); }

void installPrinter(std::unique_ptr<PrinterPort> printer) {
  // A printout in progress goes out as its own job before the port changes.
  if (installed.printer) installed.printer->finishJob();
  installed.printer = printer ? std::move(printer) : spoolerPrinter();
}

void installProbes(std::unique_ptr<MachineProbes> probes) {
  installed.probes = probes ? std::move(probes) : linuxProbes();
}

void installHostServices() {
  installDisk(nullptr);
  installPrinter(nullptr);
  installProbes(nullptr);
}

Disk& disk() {
  if (!installed.disk) installDisk(nullptr);
  return *installed.disk;
}

PrinterPort& printerPort() {
  if (!installed.printer) installPrinter(nullptr);
  return *installed.printer;
}

MachineProbes& probes() {
  if (!installed.probes) installProbes(nullptr);
  return *installed.probes;
}

}  // namespace platform
