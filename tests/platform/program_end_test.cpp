// How the program's end reaches the frontend: the last screen is presented,
// and a frontend whose picture goes with the program is asked to hold it
// when the end carries a message (a missing file) or a run-time error, but
// not at an orderly end unless it has a note (printouts in drucker.txt).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "internal/frontend.h"
#include "internal/services.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "support/fake_services.h"

namespace {

struct Calls {
  std::vector<std::string> log;
};

// A display that logs what the end asks of it, on the headless parts.
class RecordingDisplay final : public platform::Display {
 public:
  explicit RecordingDisplay(Calls& calls) : calls_(calls) {}
  bool present(const platform::Machine&, const platform::ScreenDamage&) override {
    calls_.log.emplace_back("present");
    return true;
  }
  bool holdAtEnd(std::string_view report) override {
    calls_.log.push_back("hold:" + std::string(report));
    return false;
  }
  void shutdown() override { calls_.log.emplace_back("shutdown"); }

 private:
  Calls& calls_;
};

// The end never waits for a key.
class NoInput final : public platform::InputSource {
 public:
  void takeKeys(platform::Machine&) override {}
  void await(platform::Machine&, int, platform::WaitPurpose) override {}
};

std::unique_ptr<platform::Console> recordingFrontend(Calls& calls) {
  platform::FrontendParts parts;
  parts.clock = std::make_unique<platform::headless::VirtualClock>();
  parts.speaker =
      std::make_unique<platform::headless::ToneRecorder>(static_cast<platform::headless::VirtualClock&>(*parts.clock));
  parts.input = std::make_unique<NoInput>();
  parts.display = std::make_unique<RecordingDisplay>(calls);
  return std::make_unique<platform::Console>(std::move(parts));
}

TEST(ProgramEndTest, OnlyAnEndWithAMessageOrAnErrorIsHeld) {
  struct Case {
    const char* name;
    void (*body)();
    std::vector<std::string> expected;
    int exitCode;
  };
  const Case cases[] = {
      {"the farewell", [] { platform::endProgram(0); }, {"present", "shutdown"}, 0},
      {"a missing data file",
       [] {
         platform::holdScreenAtEnd();
         platform::endProgram(0);
       },
       {"present", "hold:", "shutdown"},
       0},
      {"a run-time error",
       [] { platform::runtimeError(2, "nomen.lat"); },
       {"present", "hold:Laufzeitfehler 2: Datei nicht gefunden (Datei nomen.lat).\n", "shutdown"},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;
    platform::installFrontend(recordingFrontend(calls));
    platform::machine().reset();
    EXPECT_EQ(platform::runProgram(c.body), c.exitCode);
    EXPECT_EQ(calls.log, c.expected);
  }
  // The request does not outlive its end.
  Calls calls;
  platform::installFrontend(recordingFrontend(calls));
  platform::machine().reset();
  platform::runProgram([] { platform::endProgram(0); });
  EXPECT_EQ(calls.log, (std::vector<std::string>{"present", "shutdown"}));
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  platform::machine().reset();
}

// Printouts that went to drucker.txt are a note of the end: a window keeps
// the farewell until a key, its title saying where they are.
TEST(ProgramEndTest, PrintoutsInTheFileHoldTheFarewellWithTheNote) {
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("linguatrix-end-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  const char* server = std::getenv("CUPS_SERVER");
  const std::string savedServer = server ? server : "";
  ::setenv("CUPS_SERVER", (folder / "kein-cups.sock").c_str(), 1);
  platform::installPrinter(platform::spoolerPrinter());

  Calls calls;
  platform::installFrontend(recordingFrontend(calls));
  platform::machine().reset();
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::runProgram([] {
              platform::writePrinterLine("Carpe diem");
              platform::endProgram(0);
            }),
            0);
  testing::internal::GetCapturedStderr();
  const std::string path = std::filesystem::canonical(folder).string() + "/drucker.txt";
  EXPECT_EQ(calls.log, (std::vector<std::string>{"present",
                                                 "hold:1 Ausdruck steht in der Datei " + path +
                                                     ", weil kein Druckserver (CUPS) erreichbar ist.",
                                                 "shutdown"}));

  if (server)
    ::setenv("CUPS_SERVER", savedServer.c_str(), 1);
  else
    ::unsetenv("CUPS_SERVER");
  testing_support::installRecordingPrinter();
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}

}  // namespace
