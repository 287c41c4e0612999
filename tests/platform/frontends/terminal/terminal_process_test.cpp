// The terminal program as a whole process on a pseudo-terminal: what the
// terminal gets between two waits for a key, and which libraries it loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/frontends/terminal/terminal_frontend.h"
#include "support/program_fixture.h"
#include "support/program_on_pty.h"

namespace {

namespace fs = std::filesystem;

// Whether the terminal was sent black as a background colour of its own.
bool explicitBlack(const std::string& out) {
  return out.find("\033[40m") != std::string::npos || out.find(";40m") != std::string::npos ||
         out.find("48;5;0m") != std::string::npos;
}

class TerminalProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("linguatrix-terminal-process-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& entry : fs::directory_iterator(LINGUATRIX_DATA_DIR)) {
      fs::copy_file(entry.path(), dir_ / entry.path().filename());
    }
    const std::string quiet = testing_support::quietConfig();
    std::FILE* config = std::fopen((dir_ / "config.dat").c_str(), "wb");
    ASSERT_NE(config, nullptr);
    std::fwrite(quiet.data(), 1, quiet.size(), config);
    std::fclose(config);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string program() const { return std::string(LINGUATRIX_BINARY_DIR) + "/latein"; }

  fs::path dir_;
};

// From the start to the main menu's wait for a key the terminal gets the
// menu and nothing of the screens before it; S, which clears the screen and
// draws the menu anew, shows the unchanged menu again for a few bytes, and
// so does a key without an item, which draws it over itself.
TEST_F(TerminalProcessTest, TheFirstMainMenuAndTheSameMenuAgainCostFewBytes) {
  for (const char* term : {"tmux-256color", "xterm-256color"}) {
    SCOPED_TRACE(term);
    testing_support::ProgramOnPty latein(program(), {"--terminal"}, dir_, term);
    ASSERT_TRUE(latein.started());
    ASSERT_TRUE(latein.readUntil("Hilfe mit F1", 10'000)) << latein.output();
    latein.readUntilQuiet(300, 5000);
    const std::string first = latein.output();
    EXPECT_LE(first.size(), 2048u);
    EXPECT_NE(first.find("HAUPTAUSWAHL"), std::string::npos);
    EXPECT_EQ(first.find("Datencheck"), std::string::npos) << "the data check went out before the menu";

    for (const char* key : {"S", "x"}) {
      latein.clearOutput();
      latein.type(key);
      latein.readUntilQuiet(300, 5000);
      EXPECT_LE(latein.output().size(), 64u) << key << ": " << latein.output();
    }

    latein.clearOutput();
    latein.type("e");
    EXPECT_TRUE(latein.readUntil("Wirklich beenden", 5000)) << "the menu stopped answering";
    latein.type("J");
    EXPECT_EQ(latein.waitForExit(5000), 0);
  }
}

// Black stays real black where the terminal erases in colour (xterm), so
// the screen looks the same on a light terminal; where it cannot (tmux),
// black is the terminal's own background, which it can erase in.
TEST_F(TerminalProcessTest, BlackIsRealBlackWhereTheTerminalErasesInColour) {
  struct Case {
    const char* term;
    bool explicitBlack;
  };
  for (const Case& c : {Case{"xterm-256color", true}, Case{"tmux-256color", false}}) {
    SCOPED_TRACE(c.term);
    testing_support::ProgramOnPty latein(program(), {"--terminal"}, dir_, c.term);
    ASSERT_TRUE(latein.started());
    ASSERT_TRUE(latein.readUntil("Hilfe mit F1", 10'000)) << latein.output();
    latein.readUntilQuiet(300, 5000);
    EXPECT_EQ(explicitBlack(latein.output()), c.explicitBlack) << latein.output();
    latein.type("e");
    ASSERT_TRUE(latein.readUntil("Wirklich beenden", 5000));
    latein.type("J");
    EXPECT_EQ(latein.waitForExit(5000), 0);
  }
}

// Where black would be the terminal's own background (tmux), the program
// asks the terminal for its background: a light one keeps black real black,
// whether the answer comes before the first screen or after it (then the
// screen is drawn anew); a dark one, or none, keeps the terminal's own.
TEST_F(TerminalProcessTest, ALightBackgroundTheTerminalReportsKeepsBlackRealBlack) {
  struct Case {
    const char* name;
    const char* answer;  // before the device attributes, which every terminal sends
    bool afterTheFirstScreen;
    bool black;
  };
  const Case cases[] = {
      {"light, at once", "\033]11;rgb:ffff/ffff/ffff\033\\", false, true},
      {"light, late", "\033]11;rgb:fdfd/f6f6/e3e3\007", true, true},
      {"dark", "\033]11;rgb:0000/0000/0000\033\\", false, false},
      {"no answer to it", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ProgramOnPty latein(program(), {"--terminal"}, dir_, "tmux-256color");
    ASSERT_TRUE(latein.started());
    ASSERT_TRUE(latein.readUntil("\033]11;?\033\\", 10'000)) << "no question about the background";
    const std::string answer = std::string(c.answer) + "\033[?62;22c";
    if (!c.afterTheFirstScreen) latein.type(answer);
    ASSERT_TRUE(latein.readUntil("Hilfe mit F1", 10'000)) << latein.output();
    latein.readUntilQuiet(300, 5000);
    if (c.afterTheFirstScreen) {
      EXPECT_FALSE(explicitBlack(latein.output())) << "black before the answer";
      latein.clearOutput();
      latein.type(answer);
      ASSERT_TRUE(latein.readUntil("Hilfe mit F1", 5000)) << "the screen was not drawn anew";
      latein.readUntilQuiet(300, 5000);
      EXPECT_NE(latein.output().find("HAUPTAUSWAHL"), std::string::npos) << latein.output();
    }
    EXPECT_EQ(explicitBlack(latein.output()), c.black) << latein.output();
    latein.type("e");
    ASSERT_TRUE(latein.readUntil("Wirklich beenden", 5000));
    latein.type("J");
    EXPECT_EQ(latein.waitForExit(5000), 0);
  }
}

// A missing file ends the program at the data check: that screen is what the
// pupil sees, on the terminal and left on it after the end, followed by the
// folder that was searched; the exit code tells the shell the start failed.
TEST_F(TerminalProcessTest, TheDataCheckThatEndsTheProgramIsShown) {
  fs::remove(dir_ / "verben.lat");
  testing_support::ProgramOnPty latein(program(), {"--terminal"}, dir_, "xterm-256color");
  ASSERT_TRUE(latein.started());
  EXPECT_EQ(latein.waitForExit(10'000), 1);
  latein.readUntilQuiet(200, 2000);
  const std::string out = latein.output();
  EXPECT_NE(out.find("Linguatrix Datencheck"), std::string::npos) << out;
  const std::size_t message = out.find("gekennzeichnete(n) Datei(en)");
  EXPECT_NE(message, std::string::npos) << out;
  const std::size_t note = out.find("Die Datendateien wurden im Ordner " + fs::canonical(dir_).string() + " gesucht.");
  EXPECT_NE(note, std::string::npos) << out;
  EXPECT_GT(note, out.rfind("gekennzeichnete(n) Datei(en)")) << "the note came before the screen was given back";
}

// A terminal run that never prints, opens no window and shows no picture
// has none of their libraries loaded at the main menu.
TEST_F(TerminalProcessTest, TheMainMenuLoadsNoLibraryItDoesNotUse) {
  testing_support::ProgramOnPty latein(program(), {}, dir_, "xterm-256color");
  ASSERT_TRUE(latein.started());
  ASSERT_TRUE(latein.readUntil("Hilfe mit F1", 10'000)) << latein.output();
  const std::string maps = latein.procFile("maps");
  ASSERT_NE(maps.find("libncursesw"), std::string::npos) << "no libraries seen in the maps";
  for (const char* library : {"libcups", "libSDL2", "libchafa"}) {
    EXPECT_EQ(maps.find(library), std::string::npos) << library << " is loaded";
  }

  // The table of the o-declension, drawn as text in a terminal without
  // pixel graphics, needs no libchafa either.
  for (const char* key : {"3", "1", "1"}) {
    latein.type(key);
    latein.readUntilQuiet(500, 5000);
  }
  EXPECT_NE(latein.output().find("dominorum"), std::string::npos) << "the table is not drawn as text";
  EXPECT_EQ(latein.procFile("maps").find("libchafa"), std::string::npos) << "libchafa is loaded for text";
}

// The first picture in the terminal (with --grafik=bild, the table of the
// o-declension) opens libchafa, where it is there to be opened.
TEST_F(TerminalProcessTest, TheFirstPictureOpensThePictureLibrary) {
  testing_support::ProgramOnPty latein(program(), {"--grafik=bild"}, dir_, "xterm-256color");
  ASSERT_TRUE(latein.started());
  ASSERT_TRUE(latein.readUntil("Hilfe mit F1", 10'000)) << latein.output();
  EXPECT_EQ(latein.procFile("maps").find("libchafa"), std::string::npos) << "libchafa loaded before a picture";
  for (const char* key : {"3", "1", "1"}) {
    latein.type(key);
    latein.readUntilQuiet(500, 5000);
  }
  const bool loaded = latein.procFile("maps").find("libchafa") != std::string::npos;
  EXPECT_EQ(loaded, platform::terminal::picturesWithChafa());
  EXPECT_EQ(latein.output().find("dominorum"), std::string::npos) << "the picture came as text";
}

// Where no CUPS server can be (none named, no local socket), a printout goes
// to drucker.txt at once: libcups and what it brings are never loaded, the
// terminal's memory stays small, and the end says where the printout is.
TEST_F(TerminalProcessTest, APrintoutWithoutAPrintServerLoadsNoPrinterLibrary) {
  const char* server = std::getenv("CUPS_SERVER");
  const std::string savedServer = server ? server : "";
  ::setenv("CUPS_SERVER", (dir_ / "kein-cups.sock").c_str(), 1);  // inherited by the program
  testing_support::ProgramOnPty latein(program(), {"--terminal"}, dir_, "xterm-256color");
  if (server)
    ::setenv("CUPS_SERVER", savedServer.c_str(), 1);
  else
    ::unsetenv("CUPS_SERVER");
  ASSERT_TRUE(latein.started());
  ASSERT_TRUE(latein.readUntil("Hilfe mit F1", 10'000)) << latein.output();
  // The help of the main menu, printed at its end.
  latein.type("\033OP");
  ASSERT_TRUE(latein.readUntil("drucken (mit D)", 5000)) << latein.output();
  latein.type("D");
  latein.readUntilQuiet(200, 2000);
  latein.clearOutput();
  for (int page = 0; page < 10 && latein.output().find("HAUPTAUSWAHL") == std::string::npos; ++page) {
    latein.type("\r");
    latein.readUntilQuiet(200, 2000);
  }
  ASSERT_NE(latein.output().find("HAUPTAUSWAHL"), std::string::npos) << "the help did not end";
  ASSERT_GT(fs::file_size(dir_ / "drucker.txt"), 0u);

  EXPECT_EQ(latein.procFile("maps").find("libcups"), std::string::npos) << "libcups is loaded";
#if !defined(__SANITIZE_ADDRESS__)  // whose shadow memory is no measure of the program's
  const long residentKB = latein.residentKB();
  EXPECT_GT(residentKB, 0);
  EXPECT_LT(residentKB, 6 * 1024) << "the terminal's memory after the printout";
#endif

  latein.type("e");
  ASSERT_TRUE(latein.readUntil("Wirklich beenden", 5000));
  latein.type("J");
  EXPECT_EQ(latein.waitForExit(5000), 0);
  latein.readUntilQuiet(200, 2000);
  EXPECT_NE(latein.output().find("1 Ausdruck steht in der Datei " + fs::canonical(dir_).string() + "/drucker.txt"),
            std::string::npos)
      << latein.output();
}

}  // namespace
