// What the command line and LINGUATRIX_GRAFIK ask of the frontend.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "internal/frontend.h"

namespace {

using platform::GraphicsChoice;

// Runs readFrontendRequest once for each row, with a fresh request and error text. Accepted rows
// compare the request's fields; refused rows only look for errorPart in the message, so their
// terminalOnly and graphics columns are not checked.
TEST(FrontendRequest, TheOptionsAndTheVariableChooseTheFrontendAndTheGraphics) {
  struct Case {
    std::vector<const char*> arguments;  // after the program's name
    const char* variable;                // LINGUATRIX_GRAFIK, nullptr: not set
    bool ok;
    bool terminalOnly;
    GraphicsChoice graphics;
    const char* errorPart;  // of the message, when refused
  };
  // Among options that contradict each other the last one counts: "--terminal", "--window" leaves
  // terminalOnly false, and "--grafik=text", "--grafik=bild" gives picture. Spelling is
  // case-sensitive, and an unset variable differs from an empty one: nullptr is accepted, "" is
  // refused.
  const Case cases[] = {
      {{}, nullptr, true, false, GraphicsChoice::automatic, ""},
      {{"--terminal"}, nullptr, true, true, GraphicsChoice::automatic, ""},
      {{"--terminal", "--window"}, nullptr, true, false, GraphicsChoice::automatic, ""},
      {{"--grafik=text"}, nullptr, true, false, GraphicsChoice::text, ""},
      {{"--terminal", "--grafik=bild"}, nullptr, true, true, GraphicsChoice::picture, ""},
      {{"--karteikasten", "--terminal"}, nullptr, true, true, GraphicsChoice::automatic, ""},
      {{"--Karteikasten"}, nullptr, false, false, GraphicsChoice::automatic, "--karteikasten"},
      {{}, "text", true, false, GraphicsChoice::text, ""},
      {{}, "bild", true, false, GraphicsChoice::picture, ""},
      {{"--grafik=bild"}, "text", true, false, GraphicsChoice::picture, ""},  // the command line wins
      {{"--grafik=text", "--grafik=bild"}, nullptr, true, false, GraphicsChoice::picture, ""},
      {{"--grafik=Text"}, nullptr, false, false, GraphicsChoice::automatic, "--grafik=Text"},
      {{"--grafik="}, nullptr, false, false, GraphicsChoice::automatic, "--grafik=text und --grafik=bild"},
      {{"--grafik"}, nullptr, false, false, GraphicsChoice::automatic, "--grafik"},
      {{"-x"}, nullptr, false, false, GraphicsChoice::automatic, "erlaubt sind --window, --terminal"},
      {{}, "pixel", false, false, GraphicsChoice::automatic, "LINGUATRIX_GRAFIK=\"pixel\""},
      {{}, "", false, false, GraphicsChoice::automatic, "LINGUATRIX_GRAFIK"},
      // Control characters are not shown as they are: they would act on the terminal.
      {{"--grafik=\033[2J"}, nullptr, false, false, GraphicsChoice::automatic, "--grafik=?[2J"},
      {{}, "\033]0;x\007", false, false, GraphicsChoice::automatic, "\"?]0;x?\""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"linguatrix"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::string trace;
    for (const char* a : argv) trace += std::string(a) + " ";
    // The variable may be nullptr, which must not be added to a std::string, so the trace shows
    // "(unset)" instead.
    SCOPED_TRACE(trace + "/ " + (c.variable ? c.variable : "(unset)"));
    platform::FrontendRequest request;
    std::string error;
    EXPECT_EQ(platform::readFrontendRequest(static_cast<int>(argv.size()), argv.data(), c.variable, request, error),
              c.ok)
        << error;
    if (c.ok) {
      EXPECT_EQ(request.terminalOnly, c.terminalOnly);
      EXPECT_EQ(request.graphics, c.graphics);
      // The table has no column for cardBox; the expected value is whether the option occurs in
      // the row's arguments. The string_view makes the search compare text, since two const char
      // pointers would compare as addresses.
      EXPECT_EQ(request.cardBox,
                std::ranges::find(c.arguments, std::string_view("--karteikasten")) != c.arguments.end());
    } else {
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
  }
}

}  // namespace
