// Files of the current directory: text files read and written line by line,
// the file of 16-bit records, and the directory operations. A failed
// operation ends the program with the run-time error report unless the
// caller uses one of the try forms.
#pragma once

#include <cstdint>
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

  void write(std::string_view text);
  void writeLine(std::string_view text);  // text and CR LF
  // Writes the buffered text and flushes the file to the disk.
  void sync();
  void close();

 private:
  bool fill();
  void flushBuffer();
  [[noreturn]] void fail(FileError error) const;

  int fd_ = -1;
  bool writing_ = false;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  std::int64_t written_ = 0;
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

// Adds lines (each with CR LF) to the end of a data file without ever
// putting it at risk. Under an advisory lock on a lock file beside it (so a
// second copy of the program waits for the first), the file's bytes up to
// where readers stop (its first Ctrl+Z) are copied into a temporary file of
// its own, created new beside it, then the lines, then whatever stood from
// that Ctrl+Z on; the copy is flushed to the disk, given the old file's
// permissions and renamed over the file (over the link's target where the
// file is a link). A temporary file left by a store that was killed goes at
// the next store. The try form reports a failure in error; the other ends the
// program with the run-time error report. Either way the file is unchanged
// and no temporary file remains.
bool tryAppendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines, FileError& error);
void appendLinesSafely(std::string_view fileName, const std::vector<std::string>& lines);
// Replaces the whole content of a file in the same way (config.dat); the
// file may be missing before.
bool tryReplaceFileSafely(std::string_view fileName, std::string_view content, FileError& error);
void replaceFileSafely(std::string_view fileName, std::string_view content);

// A data file rewritten for an editing screen that appends while the pupil
// types (a dictionary extension), as appendLinesSafely does in one step:
// begin takes the lock, copies the file byte for byte up to where readers
// stop into a new temporary file of its own and flushes it; appendLines adds
// lines and flushes them; only commit puts the copy in the file's place (the
// link's target where the file is a link) and gives the lock back. Nothing
// here ends the program: on every failure the file stays as it was, the copy
// is removed and error() names the cause.
class TextFileRewrite {
 public:
  TextFileRewrite() = default;
  TextFileRewrite(const TextFileRewrite&) = delete;
  TextFileRewrite& operator=(const TextFileRewrite&) = delete;
  ~TextFileRewrite();  // abandons a copy not committed

  // False when the file cannot be read (sourceUnreadable()), another copy of
  // the program is storing into it for too long, or the copy is not written.
  bool begin(std::string_view fileName);
  // The same for a new content as a whole (config.dat): the old file is not
  // copied and may be missing.
  bool beginReplacing(std::string_view fileName);
  bool write(std::string_view bytes);                       // flushed by commit
  bool appendLines(const std::vector<std::string>& lines);  // each with CR LF, flushed at once
  bool commit();
  void abandon();

  FileError error() const { return error_; }
  bool sourceUnreadable() const { return sourceUnreadable_; }

 private:
  bool start(std::string_view fileName, bool keepOld);
  bool writeBytes(std::string_view bytes);
  bool failWith(FileError error);

  std::string fileName_;  // as the program names it (for injected faults)
  std::string target_;    // the file the copy replaces, in the file system
  std::string folder_;
  std::string temp_;
  std::string tail_;  // the bytes from the first Ctrl+Z on, kept behind the new lines
  unsigned mode_ = 0644;
  int fd_ = -1;
  int lockFd_ = -1;
  std::int64_t written_ = 0;
  FileError error_ = FileError::none;
  bool sourceUnreadable_ = false;
};

// Faults injected into the file layer by tests (root ignores permissions, so
// a full disk or an unwritable folder cannot be made for real there).
struct FileFaults {
  std::string fileName;                   // the file they apply to; for a safe store, the data file
  bool failCreate = false;                // creating it fails: access denied
  std::int64_t failWriteAfterBytes = -1;  // writing beyond this fails: disk full
  bool failSync = false;
  bool crashBeforeRename = false;  // renaming it away throws SimulatedCrash
};
struct SimulatedCrash {};
void injectFileFaults(const FileFaults& faults);
void clearFileFaults();

}  // namespace platform
