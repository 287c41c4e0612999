// Files of the current directory: text files read and written line by line,
// the file of 16-bit records, and the directory operations. A failed
// operation ends the program with the run-time error report unless the
// caller uses one of the try forms.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// DOS error numbers, as the run-time error report names them.
enum class FileError : int {
  none = 0,
  fileNotFound = 2,
  pathNotFound = 3,
  tooManyOpenFiles = 4,
  accessDenied = 5,
  invalidHandle = 6,
  diskRead = 100,
  diskWrite = 101,
  fileNotOpen = 103,
  notOpenForInput = 104,
  notOpenForOutput = 105,
  lockViolation = 33,  // another copy of the program is storing into the file
};

inline constexpr std::size_t maxLineLength = 255;

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  void openRead(std::string_view name);
  bool tryOpenRead(std::string_view name);  // false when it cannot be opened
  void create(std::string_view name);       // an existing file is replaced
  void openAppend(std::string_view name);

  bool isOpen() const { return fd_ >= 0; }
  // True at the end of the file (DOS text semantics: Ctrl+Z ends it too).
  bool eof();
  // The next line without its end (LF or CR LF), at most 255 characters; the
  // rest of a longer line is skipped. At the end of the file: empty.
  std::string readLine();
  // The same into line, whose storage is kept: a loop over a whole file
  // allocates nothing for each line. Most lines stand whole in the buffer,
  // line end and all: those are taken here, the rest by readLineOnwards.
  void readLine(std::string& line) {
    std::string_view whole;
    if (readable() && wholeLineAt(pos_, whole)) {
      line.assign(whole);
      return;
    }
    readLineOnwards(line);
  }

  // For a scan through a whole file: the next lines, as many as the span
  // holds, as they stand in the buffer, each without its end, when the
  // buffer holds all of them whole; they are then taken exactly as readLine
  // would take them. Otherwise false, and nothing is taken. The views last
  // until the next read.
  bool takeBufferedLines(std::span<std::string_view> lines) {
    if (!readable()) return false;
    std::size_t pos = pos_;
    for (std::string_view& line : lines) {
      if (!wholeLineAt(pos, line)) return false;
    }
    pos_ = pos;
    return true;
  }

  void write(std::string_view text);
  void writeLine(std::string_view text);  // text and CR LF
  // Writes the buffered text and flushes the file to the disk.
  void sync();
  void close();

 private:
  bool readable() const { return fd_ >= 0 && !writing_; }
  // The line at pos when the buffer holds it whole, line end and all, and it
  // is not over-long: its text without the end, and pos moved past it.
  bool wholeLineAt(std::size_t& pos, std::string_view& line) const {
    if (pos >= ctrlZAt_) return false;
    const char* begin = buffer_.data() + pos;
    const void* lf = std::memchr(begin, '\n', ctrlZAt_ - pos);
    if (!lf) return false;
    std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - begin);
    if (length > maxLineLength) return false;
    pos += length + 1;
    if (length > 0 && begin[length - 1] == '\r') --length;
    line = std::string_view(begin, length);
    return true;
  }
  void readLineOnwards(std::string& line);
  bool fill();
  void flushBuffer();
  [[noreturn]] void fail(FileError error) const;

  int fd_ = -1;
  bool writing_ = false;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t ctrlZAt_ = 0;  // the first Ctrl+Z in the buffer, or end_
  bool atEnd_ = false;
};

// config.dat: a file of signed 16-bit little-endian records.
class WordFile {
 public:
  WordFile() = default;
  WordFile(const WordFile&) = delete;
  WordFile& operator=(const WordFile&) = delete;
  ~WordFile();

  bool tryOpenRead(std::string_view name);
  void create(std::string_view name);
  bool eof() const { return pos_ >= data_.size(); }
  std::int16_t read();  // reading past the end is a run-time error
  void write(std::int16_t value);
  void close();

 private:
  std::string name_;
  std::vector<std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool writing_ = false;
  bool open_ = false;
};

// Present when it is a regular file that opening for reading succeeds on (a
// folder, a FIFO or a device of that name counts as missing).
bool fileExists(std::string_view name);
// Size in bytes, -1 when it cannot be opened.
std::int64_t fileSize(std::string_view name);
void deleteFile(std::string_view name);
bool tryDeleteFile(std::string_view name);
// Renames, replacing an existing target in one step.
void renameFile(std::string_view from, std::string_view to);

// Why a safe store did not happen, for the screen that names the cause.
enum class StoreProblem {
  none,
  writeProtected,    // the file's permissions deny writing it
  busy,              // another copy of the program held the lock for the whole wait
  lockFileInTheWay,  // the lock file is a link, a folder or anything but a file
  notAFile,          // the name is taken by something that is no regular file
  unreadable,        // the file is missing or cannot be read
  folderDenied,      // no new file can be made in the folder
  diskFull,
  writeError,
};
struct StoreFailure {
  StoreProblem problem = StoreProblem::none;
  FileError error = FileError::none;  // the number the run-time error report names
  std::string fileName;               // what the problem is about: the data file or its lock file
};

// How long a store waits for another copy of the program to finish its own.
inline constexpr int storeLockWaitMs = 10'000;

// Adds lines (each with CR LF) to the end of a data file without ever
// putting it at risk, in one short step. Under an advisory lock on a lock
// file beside it (so a second copy of the program waits for the first, at
// most lockWaitMs), the file's bytes up to where readers stop (its first
// Ctrl+Z) are copied into a temporary file of its own, created new beside
// it, then the lines, then whatever stood from that Ctrl+Z on; the copy is
// flushed to the disk, given the old file's permissions and renamed over the
// file (over the link's target where the file is a link). A file the user
// may not write (see fileWriteProtected) is refused before anything is
// written. A temporary file left by a store that was killed goes at the next
// store. The try form reports a failure; the other ends the program with the
// run-time error report. Either way the file is unchanged and no temporary
// file remains.
bool tryAppendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines, StoreFailure& failure,
                          int lockWaitMs = storeLockWaitMs);
void appendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines);
// Replaces the whole content of a file in the same way (config.dat, a new
// dictionary); the file may be missing before, but a name taken by anything
// other than a regular file (a folder, a FIFO, a device, a dangling link) is
// refused.
bool tryReplaceFileSafely(std::string_view fileName, std::string_view content, StoreFailure& failure,
                          int lockWaitMs = storeLockWaitMs);
void replaceFileSafely(std::string_view fileName, std::string_view content);
// Rewrites a file from its own content in the same way: under the lock its
// bytes are read (empty when it is missing) and update makes the new content
// from them, so that two copies of the program storing at once each build on
// what the other stored. A file that exists but cannot be read is not
// replaced.
bool tryUpdateFileSafely(std::string_view fileName, const std::function<std::string(std::string_view)>& update,
                         StoreFailure& failure, int lockWaitMs = storeLockWaitMs);

// Whether the user may not write an existing file: it has no write
// permission at all (chmod a-w: protected even for root, who could write it
// anyway), or its permissions or a read-only file system deny it to this
// user. Follows a link; false for a name that is missing.
bool fileWriteProtected(std::string_view fileName);

// What a name of the current folder stands for: nothing, a regular file
// (directly or through a link), or something else (a folder, a FIFO, a
// device, a dangling link), which is never taken for a data file.
enum class NameUse { free, regularFile, other };
NameUse nameUse(std::string_view name);

// Removes the temporary files of safe stores in the current folder whose
// process is gone (killed in the middle of a store). Those of a running
// process stay.
void removeStaleTemporaryFiles();

}  // namespace platform
