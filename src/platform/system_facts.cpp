#include "platform/system_facts.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "internal/frontend.h"
#include "internal/services.h"
#include "shared/fd_io.h"

namespace platform {

namespace {

// The files of /proc and /sys, below a folder that stands for / (empty: / itself).
struct SystemFiles {
  std::string root;
  std::string underRoot(const std::string& path) const { return root + path; }
};

// The whole of a small system file, empty when it cannot be read.
// (Plain descriptors rather than file streams: the browser build would
// otherwise carry the streams' whole locale machinery.)
std::string readSystemFile(const SystemFiles& files, const std::string& path) {
  const int fd = ::open(files.underRoot(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string content;
  const bool read = readAll(fd, content);
  ::close(fd);
  return read ? content : std::string();
}

// The lines of a text without their line ends; a last line without one
// counts as well.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    result.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return result;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The value of a "key : value" line of /proc/cpuinfo or /proc/driver/nvram.
std::optional<std::string> fieldValue(const std::string& text, const std::string& key) {
  for (const std::string& line : lines(text)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    if (trimmed(line.substr(0, colon)) == key) return trimmed(line.substr(colon + 1));
  }
  return std::nullopt;
}

std::vector<std::string> folderEntries(const SystemFiles& files, const std::string& path) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(files.underRoot(path).c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool startsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

// A number at the start of a text, or the fallback.
long leadingNumber(const std::string& text, long fallback = 0) {
  std::size_t used = 0;
  try {
    const long value = std::stol(text, &used, 0);
    return used > 0 ? value : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

// The words of a text, as separated by white space.
std::vector<std::string> words(const std::string& text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  std::vector<std::string> result;
  for (std::size_t at = text.find_first_not_of(space); at != std::string::npos;
       at = text.find_first_not_of(space, at)) {
    const std::size_t end = std::min(text.find_first_of(space, at), text.size());
    result.push_back(text.substr(at, end - at));
    at = end;
  }
  return result;
}

// ---- the Linux readers ----

DosQueries linuxVersion(const SystemFiles& files) {
  DosQueries queries;
  // "6.1.0-18-amd64": the kernel's version and patch level.
  const std::string release = trimmed(readSystemFile(files, "/proc/sys/kernel/osrelease"));
  const auto dot = release.find('.');
  queries.reportedMajor = static_cast<int>(leadingNumber(release));
  if (dot != std::string::npos) queries.reportedMinor = static_cast<int>(leadingNumber(release.substr(dot + 1)));
  return queries;
}

std::int64_t linuxFreeMemory(const SystemFiles& files) {
  const std::string meminfo = readSystemFile(files, "/proc/meminfo");
  auto value = fieldValue(meminfo, "MemAvailable");
  if (!value) value = fieldValue(meminfo, "MemFree");
  if (!value) return 0;
  return static_cast<std::int64_t>(leadingNumber(*value)) * 1024;  // given in kB
}

// Bit n of a bitmap of /proc/bus/input/devices: hexadecimal words of the
// kernel's long, the highest first.
bool bitmapBit(const std::vector<std::string>& hexWords, unsigned n) {
  constexpr unsigned wordBits = 8 * sizeof(long);
  const std::size_t fromLowest = n / wordBits;
  if (fromLowest >= hexWords.size()) return false;
  const unsigned long long word = std::stoull(hexWords[hexWords.size() - 1 - fromLowest], nullptr, 16);
  return ((word >> (n % wordBits)) & 1) != 0;
}

// A keyboard among the input devices with the keys F11 and F12 (codes 87
// and 88) is an enhanced one.
bool linuxEnhancedKeyboard(const SystemFiles& files) {
  bool keyboard = false;
  bool f11AndF12 = false;
  for (const std::string& line : lines(readSystemFile(files, "/proc/bus/input/devices") + "\n")) {
    if (trimmed(line).empty()) {
      if (keyboard && f11AndF12) return true;
      keyboard = f11AndF12 = false;
    } else if (startsWith(line, "H: Handlers=")) {
      for (const std::string& handler : words(line.substr(12))) keyboard = keyboard || handler == "kbd";
    } else if (startsWith(line, "B: KEY=")) {
      try {
        const std::vector<std::string> bitmap = words(line.substr(7));
        f11AndF12 = bitmapBit(bitmap, 87) && bitmapBit(bitmap, 88);
      } catch (const std::exception&) {
        f11AndF12 = false;
      }
    }
  }
  return false;
}

int linuxSerialPorts(const SystemFiles& files) {
  int count = 0;
  for (const std::string& name : folderEntries(files, "/sys/class/tty")) {
    if (startsWith(name, "ttyS")) {
      // Port type 0 is a port the kernel reserved but found no chip for.
      if (leadingNumber(trimmed(readSystemFile(files, "/sys/class/tty/" + name + "/type"))) != 0) ++count;
    } else if (startsWith(name, "ttyUSB") || startsWith(name, "ttyACM")) {
      ++count;
    }
  }
  return std::min(count, 7);
}

int linuxParallelPorts(const SystemFiles& files) {
  int count = 0;
  for (const std::string& name : folderEntries(files, "/proc/sys/dev/parport")) count += startsWith(name, "parport");
  for (const std::string& name : folderEntries(files, "/sys/class/usbmisc")) count += startsWith(name, "lp");
  return std::min(count, 3);
}

int linuxProcessor(const SystemFiles& files) {
  const auto family = fieldValue(readSystemFile(files, "/proc/cpuinfo"), "cpu family");
  // Linux runs on nothing older than the 80386; every processor that is not
  // of the x86 family is a modern one.
  if (family && leadingNumber(*family) == 3) return processor80386;
  return processor80486;
}

int linuxCoprocessor(const SystemFiles& files) {
  const std::string cpuinfo = readSystemFile(files, "/proc/cpuinfo");
  if (const auto fpu = fieldValue(cpuinfo, "fpu")) return *fpu == "yes" ? coprocessor387 : coprocessorNone;
  for (const char* key : {"Features", "flags"}) {
    if (const auto features = fieldValue(cpuinfo, key)) {
      for (const std::string& feature : words(*features)) {
        if (feature == "fp" || feature == "fpu" || startsWith(feature, "vfp")) return coprocessor387;
      }
    }
  }
  return coprocessorNone;
}

// The firmware date of the DMI data, "MM/DD/YYYY", as the BIOS writes it:
// "MM/DD/YY".
std::string linuxBiosDate(const SystemFiles& files) {
  std::string date = trimmed(readSystemFile(files, "/sys/class/dmi/id/bios_date"));
  if (date.size() == 10 && date[2] == '/' && date[5] == '/') return date.substr(0, 6) + date.substr(8, 2);
  if (date.size() == 8) return date;
  return std::string(8, ' ');
}

// The first I/O port among the resources of a sound card's device: PCI
// regions ("start end flags", flag 0x100 for I/O) or Plug and Play
// resources ("io 0x220-0x22f").
std::optional<int> soundPort(const SystemFiles& files, const std::string& card) {
  for (const std::string& line : lines(readSystemFile(files, "/sys/class/sound/" + card + "/device/resource"))) {
    const std::vector<std::string> parts = words(line);
    if (parts.size() < 3) continue;
    const long start = leadingNumber(parts[0]);
    const long flags = leadingNumber(parts[2]);
    if ((flags & 0x100) != 0 && start != 0) return static_cast<int>(start);
  }
  for (const std::string& line : lines(readSystemFile(files, "/sys/class/sound/" + card + "/device/resources"))) {
    const std::vector<std::string> parts = words(line);
    if (parts.size() >= 2 && parts[0] == "io") return static_cast<int>(leadingNumber(parts[1]));
  }
  return std::nullopt;
}

SoundCard linuxSoundCard(const SystemFiles& files) {
  SoundCard card;
  for (const std::string& name : folderEntries(files, "/sys/class/sound")) {
    if (!startsWith(name, "card")) continue;
    card.present = true;
    if (const auto port = soundPort(files, name)) card.ioPorts.push_back(*port);
  }
  return card;
}

// The drive types that the kernel reads from the CMOS, by their names.
int floppyType(const std::string& name) {
  static const char* const names[] = {"none", "5.25'' 360k", "5.25'' 1.2M", "3.5'' 720k", "3.5'' 1.44M", "3.5'' 2.88M"};
  for (int type = 0; type < 6; ++type) {
    if (name == names[type]) return type;
  }
  // Named otherwise ("unknown", or the second name of type 6): a type of
  // its own beyond the five known ones.
  return 6;
}

DisketteTypes linuxDiskettes(const SystemFiles& files) {
  DisketteTypes types;
  const std::string nvram = readSystemFile(files, "/proc/driver/nvram");
  if (const auto a = fieldValue(nvram, "Floppy 0 type")) types.driveA = floppyType(*a);
  if (const auto b = fieldValue(nvram, "Floppy 1 type")) types.driveB = floppyType(*b);
  return types;
}

DriveSpace linuxDriveC() {
  struct statvfs info {};
  if (::statvfs(".", &info) != 0) return {};
  return {static_cast<std::int64_t>(info.f_blocks) * static_cast<std::int64_t>(info.f_frsize),
          static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize)};
}

}  // namespace

DosSystem recognizeDosSystem(const DosQueries& q) {
  DosSystem system{q.reportedMajor, q.reportedMinor, q.oemNumber, q.reportedMajor, q.reportedMinor, false};
  if (q.trueVersion) {
    system.realMajor = q.trueVersion->first;
    system.realMinor = q.trueVersion->second;
  }
  if (q.oemNumber == 0xFF && system.realMajor == 4 && system.realMinor == 0) system.realMinor = 1;
  if (system.realMajor == 3 && system.realMinor == 31 && q.drDosAnswer) {
    switch (*q.drDosAnswer) {
      case 0x1063: system = {system.reportedMajor, system.reportedMinor, system.oemNumber, 3, 41, true}; break;
      case 0x1065: system = {system.reportedMajor, system.reportedMinor, system.oemNumber, 5, 0, true}; break;
      case 0x1067: system = {system.reportedMajor, system.reportedMinor, system.oemNumber, 6, 0, true}; break;
      default: break;
    }
  }
  return system;
}

VideoIdentity videoIdentityFor(int activeCode, int inactiveCode) {
  struct Pair {
    std::uint8_t adapter, monitor;
  };
  // By display combination code 0 to 8.
  static constexpr Pair table[] = {{0, 0}, {3, 1}, {5, 2}, {0, 0}, {2, 3}, {2, 1}, {0, 0}, {1, 4}, {1, 5}};
  const auto lookUp = [](int code) { return code >= 0 && code <= 8 ? table[code] : Pair{0, 0}; };
  const Pair active = lookUp(activeCode);
  const Pair inactive = lookUp(inactiveCode);
  return {active.adapter, active.monitor, inactive.adapter, inactive.monitor};
}

namespace {

// The real probes: the Linux readers above.
class LinuxProbes final : public MachineProbes {
 public:
  explicit LinuxProbes(std::string root) : files_{std::move(root)} {}
  DosQueries dosQueries() override { return linuxVersion(files_); }
  std::int64_t freeMemoryBytes() override { return linuxFreeMemory(files_); }
  int displayCombination() override { return hasFrontend() ? frontend().displayCombinationCode() : 0; }
  bool enhancedKeyboard() override { return linuxEnhancedKeyboard(files_); }
  int serialPorts() override { return linuxSerialPorts(files_); }
  int parallelPorts() override { return linuxParallelPorts(files_); }
  int processor() override { return linuxProcessor(files_); }
  int coprocessor() override { return linuxCoprocessor(files_); }
  std::string biosDate() override { return linuxBiosDate(files_); }
  SoundCard soundCard() override { return linuxSoundCard(files_); }
  DisketteTypes diskettes() override { return linuxDiskettes(files_); }
  DriveSpace driveC() override { return linuxDriveC(); }

 private:
  SystemFiles files_;
};

}  // namespace

std::unique_ptr<MachineProbes> linuxProbes(std::string root) { return std::make_unique<LinuxProbes>(std::move(root)); }

DosSystem detectDosSystem() { return recognizeDosSystem(probes().dosQueries()); }
std::int64_t freeMemoryBytes() { return probes().freeMemoryBytes(); }
VideoIdentity detectVideo() { return videoIdentityFor(probes().displayCombination()); }
bool hasEnhancedKeyboard() { return probes().enhancedKeyboard(); }
int countSerialPorts() { return probes().serialPorts(); }
int countParallelPorts() { return probes().parallelPorts(); }
int detectProcessor() { return probes().processor(); }
int detectCoprocessor() { return probes().coprocessor(); }

std::string readBiosDate() {
  std::string date = probes().biosDate();
  date.resize(8, ' ');
  return date;
}

SoundCard detectSoundCard() { return probes().soundCard(); }
DisketteTypes disketteTypes() { return probes().diskettes(); }
DriveSpace driveC() { return probes().driveC(); }

}  // namespace platform
