#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/main_menu.h"
#include "config/config_loader.h"
#include "platform/console.h"
#include "support/program_fixture.h"

namespace {

using testing_support::attr;

class StartupTest : public testing_support::ProgramTest {};

TEST_F(StartupTest, AllFilesPresentListsElevenSmilingFaces) {
  bool allPresent = false;
  run([&] { allPresent = app::checkDataFiles(); });
  EXPECT_TRUE(allPresent);
  EXPECT_EQ(rowText(1).substr(0, 21), "Linguatrix Datencheck");
  EXPECT_EQ(rowText(2).substr(0, 22), std::string(21, '-') + " ");
  EXPECT_EQ(attrAt(1, 1), attr(14, 0));
  for (int i = 0; i < 11; ++i) {
    const int row = 3 + i;
    std::string name(app::dataFiles[static_cast<std::size_t>(i)]);
    name.resize(14, ' ');
    EXPECT_EQ(textAt(1, row, 15), name + "☻") << row;
    EXPECT_EQ(attrAt(1, row), attr(3, 0));
    EXPECT_EQ(attrAt(15, row), attr(10, 0));
  }
  EXPECT_EQ(platform::whereY(), 14);
}

TEST_F(StartupTest, TwoMissingFilesEndTheProgramWithTheMessage) {
  removeFile("verben.lat");
  removeFile("latein.doc");
  platform::setCursorShape({6, 7});
  const auto end = runWholeProgram();
  EXPECT_EQ(end.exitCode, 1);  // a failed start, for the shell and the starter
  EXPECT_TRUE(end.report.empty());
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(textAt(1, 5, 15), "verben.lat    X");
  EXPECT_EQ(attrAt(15, 5), attr(12, 0));
  EXPECT_EQ(textAt(1, 13, 15), "latein.doc    X");
  EXPECT_EQ(textAt(1, 3, 15), "nomen.lat     ☻");
  EXPECT_EQ(rowText(14), std::string(80, ' '));
  EXPECT_EQ(rowText(15).substr(0, 72), "Die mit X gekennzeichnete(n) Datei(en) konnte(n) nicht gefunden werden !");
  EXPECT_EQ(attrAt(9, 15), attr(12, 0));
  EXPECT_EQ(attrAt(1, 15), attr(14, 0));
  EXPECT_EQ(rowText(16).substr(0, 73), "Stellen Sie sicher,daß die Dateien im vom Programm gesuchten Verzeichnis");
  EXPECT_EQ(rowText(17).substr(0, 40), "auffindbar sind.(Ggf. neu installieren.)");
  ASSERT_EQ(script().tones().size(), 1u);
  EXPECT_EQ(script().tones()[0].frequencyHz, 200);
  EXPECT_TRUE(platform::cursorShape().visible());
  EXPECT_TRUE(script().snapshots().empty());  // the program never waited for a key
}

// A FIFO or a device in place of a data file would hang the check; it is
// reported like a missing file.
TEST_F(StartupTest, AFifoOrADeviceCountsAsMissing) {
  removeFile("nomen.lat");
  removeFile("verben.lat");
  ASSERT_EQ(::mkfifo((workDir() / "nomen.lat").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", workDir() / "verben.lat");
  const auto end = runWholeProgram();
  EXPECT_EQ(end.exitCode, 1);
  EXPECT_EQ(textAt(1, 3, 15), "nomen.lat     X");
  EXPECT_EQ(textAt(1, 5, 15), "verben.lat    X");
  EXPECT_EQ(textAt(1, 4, 15), "latein.hlp    ☻");
}

// A dictionary creation killed in its middle left its copy; the next start
// takes it away, whichever file it was for.
TEST_F(StartupTest, TheStartRemovesTheCopyOfAKilledStore) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string copy = ".klasse7.vok." + std::to_string(gone) + ".neu";
  writeFile(copy, "halb");
  removeFile("verben.lat");  // the start ends after the data check
  runWholeProgram();
  EXPECT_FALSE(std::filesystem::exists(workDir() / copy));
}

// A start that fails for a missing data file or config.dat ends with exit
// code 1 and, once the screen is given back, names the folder searched; an
// orderly end is exit code 0 and says nothing.
TEST_F(StartupTest, AFailedStartEndsWithExitCodeOneAndNamesTheFolder) {
  struct Case {
    const char* name;
    const char* missing;
    void (*body)();
    int exitCode;
  };
  const Case cases[] = {
      {"a data file", "verba.vok", app::runLinguatrix, 1},
      {"config.dat when it is loaded", "config.dat", config::loadConfigOrEnd, 1},
      {"nothing", nullptr, app::runLinguatrix, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    if (c.missing) removeFile(c.missing);
    keys({"e", "J"});
    testing::internal::CaptureStderr();
    const int exitCode = platform::runProgram(c.body);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, c.exitCode);
    const std::string note = "Linguatrix: Die Datendateien wurden im Ordner " +
                             std::filesystem::canonical(workDir()).string() + " gesucht.\n";
    EXPECT_EQ(said, c.missing ? note : "");
  }
}

TEST_F(StartupTest, NoDiskMotorMeansNoLoadingMessage) {
  run(app::waitForDiskMotor);
  EXPECT_FALSE(screenContains("Loading..."));
}

TEST(DiskMotorDeadline, NinetyOneTicksAheadAndReducedBeforeMidnight) {
  EXPECT_EQ(app::diskMotorDeadline(0), 91);
  EXPECT_EQ(app::diskMotorDeadline(1000), 1091);
  EXPECT_EQ(app::diskMotorDeadline(1572389), 1572480);
  // Past the reduced day the deadline lies behind the count: the wait ends at once.
  EXPECT_EQ(app::diskMotorDeadline(1572390), 1);
  EXPECT_LT(app::diskMotorDeadline(1573000), 1573000);
}

}  // namespace
