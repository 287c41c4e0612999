// The facts of the computer that the system information shows, each read
// fresh from the operating system when it is asked for, through the probes
// the program installed (internal/services.h): the real ones read Linux's
// /proc and /sys, a test installs a machine of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The answers of the version queries from which the system is recognised.
struct DosQueries {
  int reportedMajor = 0;
  int reportedMinor = 0;
  int oemNumber = 0;
  // The true-version query, when the system answers it.
  std::optional<std::pair<int, int>> trueVersion;
  // AX after the DR-DOS query, when it returns with the carry flag clear
  // and AX equal to DX.
  std::optional<std::uint16_t> drDosAnswer;
};

struct DosSystem {
  int reportedMajor = 0;
  int reportedMinor = 0;
  int oemNumber = 0;
  int realMajor = 0;
  int realMinor = 0;
  bool drDos = false;
  friend bool operator==(const DosSystem&, const DosSystem&) = default;
};

// The recognition rules: the true version where the system gives one,
// 4.0 of OEM FFh as 4.1, and DR-DOS behind a reported 3.31.
DosSystem recognizeDosSystem(const DosQueries& queries);

// Adapter and monitor codes: adapters 1 VGA, 2 EGA, 3 MDA, 4 Hercules,
// 5 CGA; monitors 1 monochrome, 2 colour, 3 enhanced colour, 4 analog
// monochrome, 5 analog colour; 0 is none.
struct VideoIdentity {
  std::uint8_t primaryAdapter = 0;
  std::uint8_t primaryMonitor = 0;
  std::uint8_t secondaryAdapter = 0;
  std::uint8_t secondaryMonitor = 0;
  friend bool operator==(const VideoIdentity&, const VideoIdentity&) = default;
};

// The adapter and monitor of a display combination code (0 to 8; every
// other code is none).
VideoIdentity videoIdentityFor(int activeCode, int inactiveCode = 0);

struct SoundCard {
  bool present = false;
  std::vector<int> ioPorts;  // the I/O bases the system names for it
};

struct DisketteTypes {
  int driveA = 0;  // the CMOS drive type, 0 to 15; 0 is none
  int driveB = 0;
};

struct DriveSpace {
  std::int64_t sizeBytes = -1;  // -1 when the drive cannot be asked
  std::int64_t freeBytes = 0;
};

// Processor classes and coprocessors, as indices of the screens' tables:
// 7 is the 80386, 8 the 80486 and every later processor; coprocessor 0 is
// none, 3 the 80387 or 80487 class.
inline constexpr int processor80386 = 7;
inline constexpr int processor80486 = 8;
inline constexpr int coprocessorNone = 0;
inline constexpr int coprocessor387 = 3;

DosSystem detectDosSystem();
std::int64_t freeMemoryBytes();
VideoIdentity detectVideo();
bool hasEnhancedKeyboard();
int countSerialPorts();    // 0 to 7
int countParallelPorts();  // 0 to 3
int detectProcessor();
int detectCoprocessor();
std::string readBiosDate();  // exactly 8 characters, blanks when unknown
SoundCard detectSoundCard();
DisketteTypes disketteTypes();
// The file system that holds the current folder stands for drive C.
DriveSpace driveC();

}  // namespace platform
