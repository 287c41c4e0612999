// The fakes of the host services the tests install in place of the real
// ones (internal/services.h): a disk that fails where a real one rarely does,
// a printer that records, and a machine of given facts. None of this is part
// of the program.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system_facts.h"

namespace testing_support {

// ---- the disk ----

// Faults of the disk for one of the program's files (root ignores
// permissions, so a full disk or an unwritable folder cannot be made for
// real there).
struct FileFaults {
  std::string fileName;                   // the file they apply to; for a safe store, the data file
  bool failCreate = false;                // creating it fails: access denied
  std::int64_t failWriteAfterBytes = -1;  // writing beyond this fails: disk full
  bool failSync = false;
  bool crashBeforeRename = false;  // renaming it away throws SimulatedCrash
};
// What the faulty disk throws where a killed program would have stopped.
struct SimulatedCrash {};

// Installs a disk with these faults (the host's disk for every other file).
void injectFileFaults(const FileFaults& faults);
// The host's disk again.
void clearFileFaults();

// ---- the printer ----

// Installs a printer that keeps in memory what it is sent, accepting all.
void installRecordingPrinter();
// For the recording printer: everything sent so far, and a refusal from the
// given write on (lines and form feeds counted from 1; 0 accepts all).
const std::string& recordedPrintout();
void refusePrinterLinesFrom(int lineNumber);

// ---- the machine's facts ----

// A whole machine: while installed, every probe gives its part of it.
struct MachineFacts {
  platform::DosQueries dos;
  std::int64_t freeMemoryBytes = 0;
  int displayCombination = 0;  // the active display's combination code
  bool enhancedKeyboard = false;
  int serialPorts = 0;
  int parallelPorts = 0;
  int processor = 0;
  int coprocessor = 0;
  std::string biosDate = "        ";
  platform::SoundCard soundCard;
  platform::DisketteTypes diskettes;
  platform::DriveSpace driveC;
};
void fakeMachineFacts(const MachineFacts& facts);
// The real probes again.
void clearFakeMachineFacts();
// The real probes, reading the Linux files below this folder instead of
// below / (empty: below / again).
void setSystemRoot(const std::string& folder);

}  // namespace testing_support
