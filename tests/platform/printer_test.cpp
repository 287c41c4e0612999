#include "platform/printer.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace {

class PrinterTest : public testing_support::ProgramTest {
 protected:
  void TearDown() override {
    platform::setPrinterTarget(platform::PrinterTarget::recorder);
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

}  // namespace
