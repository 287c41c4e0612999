#include "platform/files.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/program_fixture.h"

namespace {

class FilesTest : public testing_support::ProgramTest {
 protected:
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
  writeFile("a.txt", std::string("\x01\x7f\xff\x00zwei\r\n", 9) + "\x1a" + "dahinter\r\n");
  const auto lines = readAllLines("a.txt");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], std::string("\x01\x7f\xff\x00zwei", 8));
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
  platform::injectFileFaults({"voll.txt", false, 10, false, false});
  auto end = run([] {
    platform::TextFile f;
    f.create("voll.txt");
    f.writeLine("eine Zeile, die zu lang ist");
    f.sync();
  });
  EXPECT_EQ(end.exitCode, 101);
  EXPECT_EQ(readFile("voll.txt").size(), 10u);

  platform::injectFileFaults({"gesperrt.txt", true, -1, false, false});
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
  run([] { platform::appendLinesSafely("daten.lat", "daten2.lat", {"drei", ""}); });
  EXPECT_EQ(readFile("daten.lat"), "eins\r\nzwei\r\ndrei\r\n\r\n");
  EXPECT_FALSE(platform::fileExists("daten2.lat"));
}

TEST_F(AppendSafelyTest, ADosEndOfFileMarkIsDropped) {
  writeFile("daten.lat", "eins\r\n\x1a");
  run([] { platform::appendLinesSafely("daten.lat", "daten2.lat", {"zwei"}); });
  EXPECT_EQ(readFile("daten.lat"), "eins\r\nzwei\r\n");
}

struct AppendFault {
  const char* what;
  platform::FileFaults faults;
  int errorNumber;
};

TEST_F(AppendSafelyTest, AFailureLeavesTheFileUnchangedAndNoCopy) {
  const AppendFault cases[] = {
      {"copy cannot be created", {"daten2.lat", true, -1, false, false}, 5},
      {"disk full while copying", {"daten2.lat", false, 7, false, false}, 101},
      {"disk full at the new lines", {"daten2.lat", false, 14, false, false}, 101},
      {"flush fails", {"daten2.lat", false, -1, true, false}, 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("daten.lat", "eins\r\nzwei\r\n");
    platform::injectFileFaults(c.faults);
    const auto end = run([] { platform::appendLinesSafely("daten.lat", "daten2.lat", {"drei"}); });
    EXPECT_EQ(end.exitCode, c.errorNumber);
    EXPECT_NE(end.report.find("daten2.lat"), std::string::npos);
    EXPECT_EQ(readFile("daten.lat"), "eins\r\nzwei\r\n");
    EXPECT_FALSE(platform::fileExists("daten2.lat"));
  }
}

TEST_F(AppendSafelyTest, ACrashBeforeTheRenameLeavesTheOldFileComplete) {
  writeFile("daten.lat", "eins\r\n");
  platform::injectFileFaults({"daten2.lat", false, -1, false, true});
  EXPECT_THROW(platform::appendLinesSafely("daten.lat", "daten2.lat", {"zwei"}), platform::SimulatedCrash);
  EXPECT_EQ(readFile("daten.lat"), "eins\r\n");
  EXPECT_EQ(readFile("daten2.lat"), "eins\r\nzwei\r\n");  // complete, and harmless
}

}  // namespace
