#include "platform/printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "internal/shared_library.h"
#include "support/program_fixture.h"

namespace {

class PrinterTest : public testing_support::ProgramTest {
 protected:
  void TearDown() override {
    platform::setPrinterTarget(platform::PrinterTarget::recorder);
    platform::usePrinterLibrary("libcups.so.2");
    platform::clearMissingFeatureReports();
    ProgramTest::TearDown();
  }
};

// Without a spooler the printout is appended to drucker.txt, byte for byte
// as the printer would get it.
TEST_F(PrinterTest, TheFileTargetAppendsLinesAndFormFeeds) {
  platform::setPrinterTarget(platform::PrinterTarget::file);
  EXPECT_TRUE(platform::writePrinterLine(testing_support::cp("Übung")));
  EXPECT_TRUE(platform::writeFormFeed());
  EXPECT_TRUE(platform::writePrinterLine(""));
  EXPECT_EQ(readFile("drucker.txt"), testing_support::cp("Übung") + "\r\n\f\r\n");
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsNotAccepted) {
  platform::setPrinterTarget(platform::PrinterTarget::file);
  std::filesystem::create_directory(workDir() / "drucker.txt");  // in the way of the file
  EXPECT_FALSE(platform::writePrinterLine("eins"));
  EXPECT_FALSE(platform::writeFormFeed());
}

TEST_F(PrinterTest, TheRecorderRefusesFromTheGivenWriteOn) {
  platform::refusePrinterLinesFrom(2);
  EXPECT_TRUE(platform::writePrinterLine("eins"));
  EXPECT_FALSE(platform::writePrinterLine("zwei"));
  EXPECT_FALSE(platform::writeFormFeed());
  EXPECT_EQ(platform::recordedPrintout(), "eins\r\n");
}

#ifdef LINGUATRIX_HAVE_CUPS
// libcups is opened at the first printout; where it cannot be, the printout
// still goes to drucker.txt, and the end of the program says why once.
TEST_F(PrinterTest, WithoutLibcupsPrintoutsGoToTheFileAndTheEndSaysWhy) {
  platform::usePrinterLibrary("libcups-nicht-da.so.2");
  platform::setPrinterTarget(platform::PrinterTarget::automatic);
  testing::internal::CaptureStderr();
  const int exitCode = platform::runProgram([] {
    EXPECT_TRUE(platform::writePrinterLine("eins"));
    EXPECT_TRUE(platform::writePrinterLine("zwei"));
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(readFile("drucker.txt"), "eins\r\nzwei\r\n");
  EXPECT_NE(said.find("Drucken über CUPS nicht möglich: libcups-nicht-da.so.2 lässt sich nicht laden"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("Ausdrucke stehen in drucker.txt."), std::string::npos) << said;
  EXPECT_EQ(said.find("Linguatrix:"), said.rfind("Linguatrix:")) << "said more than once: " << said;
}

bool libcupsLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("/libcups.so") != std::string::npos) return true;
  }
  return false;
}

TEST_F(PrinterTest, LibcupsIsLoadedAtTheFirstPrintoutHandedOver) {
  if (libcupsLoaded()) GTEST_SKIP() << "an earlier test of this process printed";
  // No spooler to reach: the printout must end up in the file, never on a
  // printer of this machine.
  ::setenv("CUPS_SERVER", (workDir() / "kein-cups.sock").c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  platform::setPrinterTarget(platform::PrinterTarget::automatic);
  platform::finishPrintJob();
  EXPECT_FALSE(libcupsLoaded()) << "loaded before anything was printed";
  EXPECT_TRUE(platform::writePrinterLine("eins"));
  platform::finishPrintJob();
  ::unsetenv("CUPS_SERVER");
  if (!platform::missingFeatureReports().empty()) GTEST_SKIP() << platform::missingFeatureReports().front();
  EXPECT_TRUE(libcupsLoaded());
  EXPECT_EQ(readFile("drucker.txt"), "eins\r\n");
}
#endif

}  // namespace
