// How the program's end reaches the frontend: the last screen is presented,
// and a frontend whose picture goes with the program is asked to hold it
// when the end carries a message (a missing file) or a run-time error, but
// not at an orderly end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "internal/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"

namespace {

struct Calls {
  std::vector<std::string> log;
};

class RecordingFrontend final : public platform::Frontend {
 public:
  explicit RecordingFrontend(Calls& calls) : calls_(calls) {}
  void present(const platform::Machine&) override { calls_.log.emplace_back("present"); }
  bool waitForKey(platform::Machine&, int) override { return false; }
  void pollInput(platform::Machine&) override {}
  void tone(int) override {}
  void silence() override {}
  void delay(platform::Machine&, int) override {}
  std::int64_t monotonicMs() override { return 0; }
  std::int64_t wallClockMs() override { return 0; }
  void shutdown() override { calls_.log.emplace_back("shutdown"); }
  void holdAtEnd(platform::Machine&, std::string_view report) override {
    calls_.log.push_back("hold:" + std::string(report));
  }

 private:
  Calls& calls_;
};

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
    platform::installFrontend(std::make_unique<RecordingFrontend>(calls));
    EXPECT_EQ(platform::runProgram(c.body), c.exitCode);
    EXPECT_EQ(calls.log, c.expected);
  }
  // The request does not outlive its end.
  Calls calls;
  platform::installFrontend(std::make_unique<RecordingFrontend>(calls));
  platform::runProgram([] { platform::endProgram(0); });
  EXPECT_EQ(calls.log, (std::vector<std::string>{"present", "shutdown"}));
  platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
}

}  // namespace
