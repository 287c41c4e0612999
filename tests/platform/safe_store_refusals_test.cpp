// What a safe store refuses before it writes anything (a write-protected
// file, a lock file or a name that is no regular file), how long it waits
// for another copy of the program, and which leftovers the start removes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::StoreProblem;

class SafeStoreRefusals : public testing_support::ProgramTest {
 protected:
  fs::perms modeOf(std::string_view name) const { return fs::status(workDir() / name).permissions(); }
  void chmod(std::string_view name, unsigned mode) {
    ASSERT_EQ(::chmod((workDir() / name).c_str(), static_cast<mode_t>(mode)), 0);
  }
  // The folder's names, the lock files and temporary files among them.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(workDir())) all.push_back(entry.path().filename().string());
    std::ranges::sort(all);
    return all;
  }
};

struct Store {
  const char* what;
  std::function<bool(platform::StoreFailure&)> run;
};

const Store appendToDaten{
    "append", [](platform::StoreFailure& f) { return platform::tryAppendLinesSafely("daten.lat", {"x"}, f); }};
const Store replaceDaten{
    "replace", [](platform::StoreFailure& f) { return platform::tryReplaceFileSafely("daten.lat", "neu", f); }};

// A teacher's chmod a-w protects the file even where root could write it:
// the store is refused before anything is written, the lock file included.
TEST_F(SafeStoreRefusals, AWriteProtectedFileIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    unsigned mode;
    bool throughLink;
  };
  const Case cases[] = {
      {"0444", 0444, false}, {"0400", 0400, false}, {"0555", 0555, false}, {"0444 behind a link", 0444, true}};
  for (const Store& store : {appendToDaten, replaceDaten}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(store.what) + ", " + c.what);
      restart();
      const std::string file = c.throughLink ? "ziel.lat" : "daten.lat";
      writeFile(file, "eins\r\n");
      if (c.throughLink) fs::create_symlink(workDir() / "ziel.lat", workDir() / "daten.lat");
      chmod(file, c.mode);
      const auto before = names();
      EXPECT_TRUE(platform::fileWriteProtected("daten.lat"));
      platform::StoreFailure failure;
      EXPECT_FALSE(store.run(failure));
      EXPECT_EQ(failure.problem, StoreProblem::writeProtected);
      EXPECT_EQ(failure.fileName, "daten.lat");
      EXPECT_EQ(failure.error, platform::FileError::accessDenied);
      EXPECT_EQ(readFile(file), "eins\r\n");
      EXPECT_EQ(modeOf(file), fs::perms(c.mode));
      EXPECT_EQ(names(), before);
    }
  }
  // The run-time error form names the file too.
  restart();
  writeFile("daten.lat", "eins\r\n");
  chmod("daten.lat", 0444);
  const auto end = run([] { platform::appendLinesSafely("daten.lat", {"x"}); });
  EXPECT_EQ(end.exitCode, 5);
  EXPECT_NE(end.report.find("daten.lat"), std::string::npos);
}

// For a user other than root the permissions of that user count: a file of
// root's that others may only read is protected for them, and one they may
// write is not.
TEST_F(SafeStoreRefusals, AnotherUsersPermissionsAreThoseOfThatUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a store as another user";
  writeFile("nur-lesen.lat", "eins\r\n");
  writeFile("fuer-alle.lat", "eins\r\n");
  chmod("nur-lesen.lat", 0644);
  chmod("fuer-alle.lat", 0666);
  chmod(".", 0777);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
    platform::StoreFailure failure;
    if (!platform::fileWriteProtected("nur-lesen.lat")) ::_exit(1);
    if (platform::fileWriteProtected("fuer-alle.lat")) ::_exit(2);
    if (platform::tryAppendLinesSafely("nur-lesen.lat", {"x"}, failure)) ::_exit(3);
    if (failure.problem != StoreProblem::writeProtected) ::_exit(4);
    if (!platform::tryAppendLinesSafely("fuer-alle.lat", {"x"}, failure)) ::_exit(5);
    ::_exit(0);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readFile("nur-lesen.lat"), "eins\r\n");
  EXPECT_EQ(readFile("fuer-alle.lat"), "eins\r\nx\r\n");
  EXPECT_FALSE(platform::fileWriteProtected("fuer-alle.lat"));
  EXPECT_FALSE(platform::fileWriteProtected("fehlt.lat"));
}

// A lock file that is not a plain file is reported as the lock file, never
// followed, and left as it is.
TEST_F(SafeStoreRefusals, ALockFileInTheWayIsNamedAsTheLockFile) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a link to a file", [&](const fs::path& lock) { fs::create_symlink(workDir() / "draussen.txt", lock); }},
      {"a dangling link", [](const fs::path& lock) { fs::create_symlink("/nirgends/da", lock); }},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
  };
  for (const Store& store : {appendToDaten, replaceDaten}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(store.what) + ", " + c.what);
      restart();
      writeFile("daten.lat", "eins\r\n");
      writeFile("draussen.txt", "unberührt");
      c.plant(workDir() / ".daten.lat.lock");
      platform::StoreFailure failure;
      EXPECT_FALSE(store.run(failure));
      EXPECT_EQ(failure.problem, StoreProblem::lockFileInTheWay);
      EXPECT_EQ(failure.fileName, ".daten.lat.lock");
      EXPECT_EQ(readFile("daten.lat"), "eins\r\n");
      EXPECT_EQ(readFile("draussen.txt"), "unberührt");
      EXPECT_TRUE(fs::exists(fs::symlink_status(workDir() / ".daten.lat.lock")));
      EXPECT_TRUE(temporaryFiles().empty());
    }
  }
}

// Only regular files are data files: a whole replacement (a new dictionary,
// config.dat) never replaces a folder, a FIFO, a device or a dangling link
// of that name, and an append finds nothing to read there.
TEST_F(SafeStoreRefusals, ANameTakenByAnythingButAFileIsLeftAsItIs) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink("/nirgends/da", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    c.plant(workDir() / "daten.lat");
    const auto kind = fs::symlink_status(workDir() / "daten.lat").type();
    EXPECT_EQ(platform::nameUse("daten.lat"), platform::NameUse::other);
    platform::StoreFailure failure;
    EXPECT_FALSE(replaceDaten.run(failure));
    EXPECT_EQ(failure.problem, StoreProblem::notAFile);
    EXPECT_EQ(failure.fileName, "daten.lat");
    EXPECT_FALSE(appendToDaten.run(failure));
    EXPECT_EQ(failure.problem, StoreProblem::unreadable);
    EXPECT_EQ(fs::symlink_status(workDir() / "daten.lat").type(), kind);
    EXPECT_TRUE(temporaryFiles().empty());
  }
  EXPECT_EQ(platform::nameUse("fehlt.lat"), platform::NameUse::free);
  writeFile("da.lat", "");
  EXPECT_EQ(platform::nameUse("da.lat"), platform::NameUse::regularFile);
}

// Another copy of the program holding the lock: the store waits as long as
// it is told, then says so, and the file is untouched.
TEST_F(SafeStoreRefusals, ALockHeldLongerThanTheWaitIsReportedAsBusy) {
  writeFile("daten.lat", "eins\r\n");
  const int holder = ::open((workDir() / ".daten.lat.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  for (const int waitMs : {0, 300}) {
    SCOPED_TRACE(waitMs);
    const auto start = std::chrono::steady_clock::now();
    platform::StoreFailure failure;
    EXPECT_FALSE(platform::tryAppendLinesSafely("daten.lat", {"x"}, failure, waitMs));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(failure.problem, StoreProblem::busy);
    EXPECT_EQ(failure.error, platform::FileError::lockViolation);
    EXPECT_GE(waited, std::chrono::milliseconds(waitMs));
    EXPECT_LT(waited, std::chrono::milliseconds(waitMs + 1000));
  }
  ::close(holder);
  platform::StoreFailure failure;
  EXPECT_TRUE(platform::tryAppendLinesSafely("daten.lat", {"x"}, failure, 0));
  EXPECT_EQ(readFile("daten.lat"), "eins\r\nx\r\n");
}

// The start removes what stores killed in their middle left behind, for
// every file and in the starter's naming too, but nothing of a running
// process and nothing that is not such a copy.
TEST_F(SafeStoreRefusals, TheStartRemovesTemporaryFilesOfProcessesThatAreGone) {
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const pid_t living = ::fork();
  if (living == 0) {
    ::pause();
    ::_exit(0);
  }
  const std::string deadPid = std::to_string(dead);
  const std::string livingPid = std::to_string(living);
  const std::string myPid = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool goes;
  };
  const Case cases[] = {
      {".nomen.lat." + deadPid + ".neu", true},
      {".klasse7.vok." + deadPid + ".neu", true},
      {".verba.vok." + deadPid + ".aB3xY9.neu", true},  // the starter's mktemp
      {".nomen.lat." + livingPid + ".neu", false},
      {".nomen.lat." + myPid + ".neu", false},
      {".verba.vok." + livingPid + ".aB3xY9.neu", false},
      {"nomen.lat.neu", false},
      {".nomen.lat.neu", false},
      {".nomen.lat.abc.neu", false},
      {"verba.vok", false},
  };
  for (const Case& c : cases) writeFile(c.name, "halb");
  fs::create_directory(workDir() / (".ordner." + deadPid + ".neu"));
  run([] { platform::removeStaleTemporaryFiles(); });
  ::kill(living, SIGKILL);
  ::waitpid(living, nullptr, 0);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(workDir() / c.name), !c.goes) << c.name;
  EXPECT_TRUE(fs::is_directory(workDir() / (".ordner." + deadPid + ".neu")));
}

}  // namespace
