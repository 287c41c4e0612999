/*
 * Checks how text files are read and written, which error number ends the program when an
 * operation fails, and how lines are stored through a temporary copy under a lock. A test puts raw
 * bytes on disk, performs the operation inside run, which turns an early end into an exit code and
 * a report, and then compares the bytes left behind. Injected faults must be set before the
 * operation they are to hit. The store tests also look for leftover temporary files, because a
 * store has to leave either the old content or the complete new one.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "support/fake_services.h"
#include "support/program_fixture.h"

namespace {

class FilesTest : public testing_support::ProgramTest {
 protected:
  // Lines are collected by reference, so a read that ends the program early returns what was
  // gathered until then, and a failed open gives an empty list.
  std::vector<std::string> readAllLines(std::string_view name) {
    std::vector<std::string> lines;
    run([&] {
      platform::TextFile file;
      file.openRead(name);
      while (!file.eof()) lines.push_back(file.readLine());
      file.close();
    });
    return lines;
  }
};

TEST_F(FilesTest, LineEndsCrLfLfAndAMissingFinalEnd) {
  writeFile("a.txt", "eins\r\nzwei\nund drei\r\nvier");
  EXPECT_EQ(readAllLines("a.txt"), (std::vector<std::string>{"eins", "zwei", "und drei", "vier"}));
}

TEST_F(FilesTest, LongLinesKeep255CharactersAndSkipTheRest) {
  // Lengths just below, at and above the limit: of the 400 characters the last 145 are skipped up
  // to the line end, so the fourth line is "next" and not a remainder.
  writeFile("a.txt",
            std::string(254, 'a') + "\r\n" + std::string(255, 'b') + "\r\n" + std::string(400, 'c') + "\r\nnext\r\n");
  const auto lines = readAllLines("a.txt");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(254, 'a'));
  EXPECT_EQ(lines[1], std::string(255, 'b'));
  EXPECT_EQ(lines[2], std::string(255, 'c'));
  EXPECT_EQ(lines[3], "next");
}

TEST_F(FilesTest, CtrlZEndsTheTextAndOtherBytesAreKept) {
  // The lengths are given because the text holds a null byte, where a plain C string would stop.
  // Nine bytes reach as far as the CR, so Ctrl+Z follows it directly, and the line consists of the
  // eight bytes before it.
  writeFile("a.txt", std::string("\x01\x7f\xff\x00zwei\r\n", 9) + "\x1a" + "dahinter\r\n");
  const auto lines = readAllLines("a.txt");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], std::string("\x01\x7f\xff\x00zwei", 8));
}

// Lines of every kind across several buffers of the reader (64 KiB each),
// read into one reused string and into fresh ones: both give the lines a
// plain reading of the bytes gives, also where a line or its CR LF is split
// between two buffers, and nothing after the Ctrl+Z that ends the text.
TEST_F(FilesTest, LinesAcrossBuffersReadTheSameIntoAReusedString) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; bytes.size() < 3 * 64 * 1024; ++i) {
    // 37 and 300 share no factor, so 300 successive lines take every length from 0 to 299 once,
    // including empty lines and lines beyond the limit.
    const std::size_t length = static_cast<std::size_t>((i * 37) % 300);
    const std::string text(length, static_cast<char>('a' + i % 26));
    const bool crlf = i % 3 != 0;
    bytes += text + (crlf ? "\r\n" : "\n");
    expected.push_back(text.substr(0, platform::maxLineLength));
  }
  // The last line has no line end of its own; the Ctrl+Z written behind it has to end it.
  bytes += "ohne Ende";
  expected.push_back("ohne Ende");
  writeFile("lang.txt", bytes + "\x1a" + "dahinter\r\n");
  std::vector<std::string> fresh;
  std::vector<std::string> reused;
  run([&] {
    platform::TextFile file;
    file.openRead("lang.txt");
    while (!file.eof()) fresh.push_back(file.readLine());
    file.close();
    file.openRead("lang.txt");
    // Starts longer than any line in the file, while the first line is empty, so characters left
    // over from the previous content would show at once.
    std::string line(300, 'x');
    while (!file.eof()) {
      file.readLine(line);
      reused.push_back(line);
    }
    file.readLine(line);
    EXPECT_EQ(line, "") << "a line read after the end";
    file.close();
  });
  EXPECT_EQ(fresh, expected);
  EXPECT_EQ(reused, expected);

  // The same file five lines at a time, as the searches scan: taken from the
  // buffer where all five stand whole there, else line by line; both ways
  // together give the same lines, and each way is taken.
  std::vector<std::string> grouped;
  int taken = 0;
  int byLine = 0;
  run([&] {
    platform::TextFile file;
    file.openRead("lang.txt");
    std::array<std::string_view, 5> group;
    while (!file.eof()) {
      // Takes all five lines or none: after a refusal the position is unchanged, and the loop
      // below reads the same lines singly.
      if (file.takeBufferedLines(group)) {
        ++taken;
        // The views are copied into strings here, before another read can refill the buffer they
        // point into.
        grouped.insert(grouped.end(), group.begin(), group.end());
        continue;
      }
      ++byLine;
      // The end is tested for each line as well, since the last group may hold fewer than five.
      for (std::size_t i = 0; i < group.size() && !file.eof(); ++i) grouped.push_back(file.readLine());
    }
    EXPECT_FALSE(file.takeBufferedLines(group)) << "lines taken after the end";
    file.close();
  });
  EXPECT_EQ(grouped, expected);
  // About 1,300 lines make some 260 groups. Reading line by line is needed where a group crosses
  // one of the three buffer boundaries and again at the end of the text.
  EXPECT_GT(taken, 50);
  EXPECT_GT(byLine, 3);
}

TEST_F(FilesTest, WrittenLinesEndWithCrLf) {
  run([] {
    platform::TextFile file;
    file.create("neu.txt");
    file.writeLine("dominus");
    file.writeLine("");
    file.sync();
    file.close();
    file.openAppend("neu.txt");
    file.writeLine("domini");
    file.close();
  });
  EXPECT_EQ(readFile("neu.txt"), "dominus\r\n\r\ndomini\r\n");
}

// The errorNumber is expected twice: as the exit code and after "Laufzeitfehler" in the report.
struct ErrorCase {
  const char* what;
  std::function<void()> operation;
  int errorNumber;
};

TEST_F(FilesTest, FailuresEndTheProgramWithTheirErrorNumber) {
  const ErrorCase cases[] = {
      {"open a missing file",
       [] {
         platform::TextFile f;
         f.openRead("fehlt.txt");
       },
       2},
      {"a path outside the folder",
       [] {
         platform::TextFile f;
         f.openRead("../x");
       },
       3},
      {"read a file open for writing",
       [] {
         platform::TextFile f;
         f.create("w.txt");
         f.readLine();
       },
       104},
      {"write a file open for reading",
       [] {
         platform::TextFile f;
         // This file comes from the fixture; if it were missing, the case would end with 2 before
         // it reached the write.
         f.openRead("nomen.lat");
         f.writeLine("x");
       },
       105},
      {"delete a missing file", [] { platform::deleteFile("fehlt.txt"); }, 2},
      {"rename a missing file", [] { platform::renameFile("fehlt.txt", "b.txt"); }, 2},
  };
  for (const auto& c : cases) {
    const auto end = run(c.operation);
    EXPECT_EQ(end.exitCode, c.errorNumber) << c.what;
    EXPECT_NE(end.report.find("Laufzeitfehler " + std::to_string(c.errorNumber)), std::string::npos) << c.what;
  }
}

TEST_F(FilesTest, InjectedFaults) {
  // The values after the name are: refuse to open, number of bytes that fit (-1 for no limit),
  // fail the flush, and crash during the store. Here ten of the 29 bytes fit, and they stay on
  // disk, because a plain TextFile takes nothing back.
  testing_support::injectFileFaults({"voll.txt", false, 10, false, false});
  auto end = run([] {
    platform::TextFile f;
    f.create("voll.txt");
    f.writeLine("eine Zeile, die zu lang ist");
    f.sync();
  });
  EXPECT_EQ(end.exitCode, 101);
  EXPECT_EQ(readFile("voll.txt").size(), 10u);

  testing_support::injectFileFaults({"gesperrt.txt", true, -1, false, false});
  end = run([] {
    platform::TextFile f;
    f.create("gesperrt.txt");
  });
  EXPECT_EQ(end.exitCode, 5);
}

TEST_F(FilesTest, SizeExistenceAndRenameOverAnExistingFile) {
  writeFile("alt.txt", "alt");
  writeFile("neu.txt", "neu!");
  EXPECT_TRUE(platform::fileExists("alt.txt"));
  EXPECT_EQ(platform::fileSize("neu.txt"), 4);
  // A missing file gives -1, which keeps it apart from an empty one with size 0.
  EXPECT_EQ(platform::fileSize("fehlt.txt"), -1);
  run([] { platform::renameFile("neu.txt", "alt.txt"); });
  EXPECT_EQ(readFile("alt.txt"), "neu!");
  EXPECT_FALSE(platform::fileExists("neu.txt"));
}

}  // namespace

namespace {

class AppendSafelyTest : public testing_support::ProgramTest {};

TEST_F(AppendSafelyTest, AppendsAfterTheExistingBytes) {
  writeFile("daten.lat", "eins\r\nzwei");  // no final line end
  // The missing line end after "zwei" is supplied first, otherwise "zwei" and "drei" would become
  // one line. The empty string still adds a CR LF of its own.
  run([] { platform::appendLinesSafely("daten.lat", {"drei", ""}); });
  EXPECT_EQ(readFile("daten.lat"), "eins\r\nzwei\r\ndrei\r\n\r\n");
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(AppendSafelyTest, NewLinesGoWhereReadersStopAndTheHiddenRestStaysBehindThem) {
  writeFile("daten.lat",
            "eins\r\n\x1a"
            "versteckt\r\n");
  run([] { platform::appendLinesSafely("daten.lat", {"zwei"}); });
  EXPECT_EQ(readFile("daten.lat"),
            "eins\r\nzwei\r\n\x1a"
            "versteckt\r\n");
  // Reading back shows that the new line is visible; placed after the Ctrl+Z it would be on disk
  // but never read.
  std::vector<std::string> lines;
  run([&] {
    platform::TextFile file;
    file.openRead("daten.lat");
    while (!file.eof()) lines.push_back(file.readLine());
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei"}));
}

// The faults name the data file although they strike while its temporary copy is being made.
struct AppendFault {
  const char* what;
  testing_support::FileFaults faults;
  int errorNumber;
};

TEST_F(AppendSafelyTest, AFailureLeavesTheFileUnchangedAndNoCopy) {
  // The file holds 12 bytes. A limit of 7 therefore fails while the old content is copied, and 14
  // lets all of it through plus two bytes of the new line.
  const AppendFault cases[] = {
      {"copy cannot be created", {"daten.lat", true, -1, false, false}, 5},
      {"disk full while copying", {"daten.lat", false, 7, false, false}, 101},
      {"disk full at the new lines", {"daten.lat", false, 14, false, false}, 101},
      {"flush fails", {"daten.lat", false, -1, true, false}, 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("daten.lat", "eins\r\nzwei\r\n");
    testing_support::injectFileFaults(c.faults);
    const auto end = run([] { platform::appendLinesSafely("daten.lat", {"drei"}); });
    EXPECT_EQ(end.exitCode, c.errorNumber);
    EXPECT_NE(end.report.find("daten.lat"), std::string::npos);
    EXPECT_EQ(readFile("daten.lat"), "eins\r\nzwei\r\n");
    EXPECT_TRUE(temporaryFiles().empty());
    testing_support::clearFileFaults();
  }
  platform::StoreFailure failure;
  // The variant with "try" returns false and fills in the failure instead of ending the program,
  // and it does not create a missing file.
  EXPECT_FALSE(platform::tryAppendLinesSafely("fehlt.lat", {"x"}, failure));
  EXPECT_EQ(failure.error, platform::FileError::fileNotFound);
  EXPECT_EQ(failure.problem, platform::StoreProblem::unreadable);
  EXPECT_FALSE(std::filesystem::exists(workDir() / "fehlt.lat"));
}

TEST_F(AppendSafelyTest, ACopyLeftByAKilledStoreGoesAtTheNextStore) {
  writeFile("daten.lat", "eins\r\n");
  testing_support::injectFileFaults({"daten.lat", false, -1, false, true});
  // Called outside run so that the exception arrives here. It interrupts the store before its copy
  // is removed, as a killed process would.
  EXPECT_THROW(platform::appendLinesSafely("daten.lat", {"zwei"}), testing_support::SimulatedCrash);
  testing_support::clearFileFaults();
  EXPECT_EQ(readFile("daten.lat"), "eins\r\n");
  ASSERT_EQ(temporaryFiles().size(), 1u);
  // The leftover copy is discarded, not adopted: "zwei" does not appear in the result.
  run([] { platform::appendLinesSafely("daten.lat", {"drei"}); });
  EXPECT_EQ(readFile("daten.lat"), "eins\r\ndrei\r\n");
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(AppendSafelyTest, ALinkedFileGetsTheLinesInItsTargetAndKeepsItsPermissions) {
  const auto shared = workDir() / "gemeinsam";
  std::filesystem::create_directory(shared);
  { std::ofstream(shared / "daten.lat", std::ios::binary) << "eins\r\n"; }
  // Differs from the mode a new file usually gets, so a replacement that did not take over the
  // permissions would be noticed.
  std::filesystem::permissions(shared / "daten.lat", std::filesystem::perms(0640));
  std::filesystem::create_symlink(shared / "daten.lat", workDir() / "daten.lat");
  run([] { platform::appendLinesSafely("daten.lat", {"zwei"}); });
  // Renaming the copy over the link itself would turn it into a regular file and leave the shared
  // target without the new line.
  EXPECT_TRUE(std::filesystem::is_symlink(workDir() / "daten.lat"));
  std::ifstream in(shared / "daten.lat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "eins\r\nzwei\r\n");
  EXPECT_EQ(std::filesystem::status(shared / "daten.lat").permissions(), std::filesystem::perms(0640));
}

TEST_F(AppendSafelyTest, APlantedLinkAtTheOldTemporaryNamesIsNeverWrittenThrough) {
  writeFile("daten.lat", "eins\r\n");
  const auto outside = workDir() / "draussen.txt";
  writeFile("draussen.txt", "unberuehrt");
  for (const char* planted : {"daten2.lat", ".daten.lat.lock"}) {
    std::filesystem::create_symlink(outside, workDir() / planted);
  }
  const auto end = run([] { platform::appendLinesSafely("daten.lat", {"zwei"}); });
  // The lock file that is a link is refused; nothing went through it.
  EXPECT_EQ(end.exitCode, 5);
  EXPECT_EQ(readFile("draussen.txt"), "unberuehrt");
  EXPECT_EQ(readFile("daten.lat"), "eins\r\n");
  // Only the lock link is removed. The link daten2.lat stays, and the second store succeeds
  // without touching its target.
  std::filesystem::remove(workDir() / ".daten.lat.lock");
  run([] { platform::appendLinesSafely("daten.lat", {"zwei"}); });
  EXPECT_EQ(readFile("daten.lat"), "eins\r\nzwei\r\n");
  EXPECT_EQ(readFile("draussen.txt"), "unberuehrt");
}

TEST_F(AppendSafelyTest, TwoStoresAtOnceKeepBothRecords) {
  writeFile("daten.lat", "");
  // Another process holds the lock, as a second copy of the program in the
  // middle of its store would, and writes its record only once our store
  // has opened the lock file to wait for it: a store that read the file
  // before it held the lock would lose that record.
  const auto lockPath = workDir() / ".daten.lat.lock";
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  const int opened = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(opened, 0);
  // The watch needs an existing file and is set after the test's own open, so the first open it
  // reports is the store's.
  ASSERT_GE(::inotify_add_watch(opened, lockPath.c_str(), IN_OPEN), 0);
  int locked[2];
  ASSERT_EQ(::pipe(locked), 0);
  // Parent and child share one open file description, and the flock belongs to it. The child must
  // unlock explicitly, because the parent's descriptor would otherwise keep the lock while the
  // parent's own store waits for it.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(locked[0]);
    ::flock(fd, LOCK_EX);
    // The store begins only once the lock is held.
    (void)::write(locked[1], "l", 1);
    pollfd event{opened, POLLIN, 0};
    // The limit of 60 seconds keeps the child from hanging if no store comes; its exit code then
    // reports that.
    const bool storeWaits = ::poll(&event, 1, 60'000) == 1;
    // The temporary stream is flushed and closed at the end of this statement, thus before the
    // unlock; _exit would not flush it.
    std::ofstream("daten.lat", std::ios::binary | std::ios::app) << "vom anderen\r\n";
    ::flock(fd, LOCK_UN);
    ::_exit(storeWaits ? 0 : 1);
  }
  ::close(locked[1]);
  char byte = 0;
  // Blocks until the child holds the lock. With the parent's write end closed, a child that died
  // early gives 0 bytes here instead of an endless wait.
  ASSERT_EQ(::read(locked[0], &byte, 1), 1);
  ::close(locked[0]);
  const auto end = run([] { platform::appendLinesSafely("daten.lat", {"meins"}); });
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(fd);
  ::close(opened);
  EXPECT_EQ(end.exitCode, 0) << "the store gave up on the held lock: " << end.report;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the store never opened the lock file";
  EXPECT_EQ(readFile("daten.lat"), "vom anderen\r\nmeins\r\n");
}

TEST_F(AppendSafelyTest, OnlyRegularFilesAreDataFiles) {
  removeFile("nomen.lat");
  removeFile("verben.lat");
  // Opening a pipe for reading can block until a writer comes, and /dev/zero never ends, so both
  // must count as missing before any read begins.
  ASSERT_EQ(::mkfifo((workDir() / "nomen.lat").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", workDir() / "verben.lat");
  EXPECT_FALSE(platform::fileExists("nomen.lat"));
  EXPECT_FALSE(platform::fileExists("verben.lat"));
  EXPECT_EQ(platform::fileSize("verben.lat"), -1);
  platform::StoreFailure failure;
  EXPECT_FALSE(platform::tryAppendLinesSafely("nomen.lat", {"x"}, failure));
  EXPECT_EQ(failure.error, platform::FileError::fileNotFound);
  const auto end = run([] {
    platform::TextFile file;
    file.openRead("nomen.lat");
  });
  EXPECT_EQ(end.exitCode, 2);
}

TEST_F(AppendSafelyTest, ReplacingKeepsNothingOfTheOldContentAndMakesAMissingFile) {
  writeFile("config.dat", "alt");
  run([] { platform::replaceFileSafely("config.dat", "neu"); });
  EXPECT_EQ(readFile("config.dat"), "neu");
  // Unlike appending, replacing needs no old content, so a missing file is simply created.
  run([] { platform::replaceFileSafely("frisch.dat", "ganz neu"); });
  EXPECT_EQ(readFile("frisch.dat"), "ganz neu");
  EXPECT_TRUE(temporaryFiles().empty());
}

}  // namespace
