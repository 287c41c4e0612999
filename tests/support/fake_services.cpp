/*
 * Replaces the platform's disk, printer and machine probes with fakes, each handed over through an
 * install call of the platform layer. The faulty disk wraps the host's disk and passes on whatever
 * its fault settings do not stop. The platform owns the printer fake, and a raw pointer kept here
 * gives the test functions access to its text and its refusal setting. A null pointer given to an
 * install call asks for the real service again.
 */
#include "support/fake_services.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>

#include "internal/services.h"

namespace testing_support {

namespace {

// The host's disk, with the faults of one file.
class FaultyDisk final : public platform::Disk {
 public:
  explicit FaultyDisk(FileFaults faults) : faults_(std::move(faults)), host_(platform::hostDisk()) {}

  int open(std::string_view file, const std::string& path, int flags, unsigned mode) override {
    // O_CREAT alone does not count as creating: an open with O_CREAT and O_APPEND but neither
    // O_TRUNC nor O_EXCL passes even when failCreate is set.
    const bool creates = (flags & O_CREAT) != 0 && (flags & (O_TRUNC | O_EXCL)) != 0;
    if (mine(file) && creates && faults_.failCreate) {
      errno = EACCES;
      return -1;
    }
    const int fd = host_->open(file, path, flags, mode);
    // The system reuses descriptor numbers, so the count restarts here; otherwise bytes written to
    // an earlier file with the same number would use up this one's room.
    if (fd >= 0) written_[fd] = 0;
    return fd;
  }

  bool write(std::string_view file, int fd, std::string_view bytes) override {
    if (!mine(file) || faults_.failWriteAfterBytes < 0) return host_->write(file, fd, bytes);
    std::int64_t& written = written_[fd];
    // With failWriteAfterBytes 10 and 8 bytes already written, a write of 5 has room for 2: those
    // 2 reach the host's disk, the count becomes 10 and the call fails. The file is left cut
    // short, as on a full disk.
    const std::int64_t room = std::max<std::int64_t>(0, faults_.failWriteAfterBytes - written);
    const std::size_t allowed = std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(room));
    const bool ok = host_->write(file, fd, bytes.substr(0, allowed));
    written += static_cast<std::int64_t>(allowed);
    if (ok && allowed == bytes.size()) return true;
    // Set only when the host's write succeeded, so a real error keeps its own errno.
    if (ok) errno = ENOSPC;
    return false;
  }

  bool sync(std::string_view file, int fd) override {
    if (mine(file) && faults_.failSync) {
      errno = EIO;
      return false;
    }
    return host_->sync(file, fd);
  }

  bool rename(std::string_view file, const std::string& from, const std::string& to) override {
    // Thrown before the host is asked, so the source keeps its name and the target stays
    // untouched.
    if (mine(file) && faults_.crashBeforeRename) throw SimulatedCrash{};
    return host_->rename(file, from, to);
  }

 private:
  bool mine(std::string_view file) const { return file == faults_.fileName; }

  FileFaults faults_;
  std::unique_ptr<platform::Disk> host_;
  std::map<int, std::int64_t> written_;  // bytes written through each descriptor since it was opened
};

class RecordingPrinter final : public platform::PrinterPort {
 public:
  bool send(std::string_view bytes) override {
    // With refuseFrom 3, two sends are accepted and the third is refused. A refused send is not
    // counted, so later ones stay refused until the setting changes.
    if (refuseFrom > 0 && lines + 1 >= refuseFrom) return false;
    ++lines;
    recorded.append(bytes);
    return true;
  }

  std::string recorded;
  int lines = 0;
  int refuseFrom = 0;
};
RecordingPrinter* recorder = nullptr;  // the one installed last

class FakeProbes final : public platform::MachineProbes {
 public:
  explicit FakeProbes(MachineFacts facts) : facts_(std::move(facts)) {}
  platform::DosQueries dosQueries() override { return facts_.dos; }
  std::int64_t freeMemoryBytes() override { return facts_.freeMemoryBytes; }
  int displayCombination() override { return facts_.displayCombination; }
  bool enhancedKeyboard() override { return facts_.enhancedKeyboard; }
  int serialPorts() override { return facts_.serialPorts; }
  int parallelPorts() override { return facts_.parallelPorts; }
  int processor() override { return facts_.processor; }
  int coprocessor() override { return facts_.coprocessor; }
  std::string biosDate() override { return facts_.biosDate; }
  platform::SoundCard soundCard() override { return facts_.soundCard; }
  platform::DisketteTypes diskettes() override { return facts_.diskettes; }
  platform::DriveSpace driveC() override { return facts_.driveC; }

 private:
  MachineFacts facts_;
};

// The recording printer installed, or a new one where another printer is.
RecordingPrinter& installedRecorder() {
  // The pointer may outlive its printer once another is installed, so its address is compared with
  // the port in use before it is dereferenced.
  if (!recorder || &platform::printerPort() != recorder) installRecordingPrinter();
  return *recorder;
}

}  // namespace

void injectFileFaults(const FileFaults& faults) { platform::installDisk(std::make_unique<FaultyDisk>(faults)); }

void clearFileFaults() { platform::installDisk(nullptr); }

void installRecordingPrinter() {
  auto printer = std::make_unique<RecordingPrinter>();
  recorder = printer.get();
  platform::installPrinter(std::move(printer));
}

const std::string& recordedPrintout() { return installedRecorder().recorded; }

void refusePrinterLinesFrom(int lineNumber) { installedRecorder().refuseFrom = lineNumber; }

void fakeMachineFacts(const MachineFacts& facts) { platform::installProbes(std::make_unique<FakeProbes>(facts)); }

void clearFakeMachineFacts() { platform::installProbes(nullptr); }

// Shares the one probe slot with fakeMachineFacts, so the later call replaces the earlier.
void setSystemRoot(const std::string& folder) { platform::installProbes(platform::linuxProbes(folder)); }

}  // namespace testing_support
