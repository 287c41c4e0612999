#include "platform/printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "internal/print_spooler.h"
#include "internal/services.h"
#include "internal/shared_library.h"
#include "support/fake_services.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

// A print server of a few printers: what the printer asked of it, and the
// jobs it got.
struct FakeServer {
  std::vector<std::string> printers;
  std::string serverDefault;
  bool libraryLoads = true;
  int opened = 0;
  struct Job {
    std::string printer;
    std::string text;
    bool finished = false;
  };
  std::vector<Job> jobs;
};

class FakeSpooler final : public platform::PrintSpooler {
 public:
  explicit FakeSpooler(FakeServer& server) : server_(server) {}
  bool open() override {
    ++server_.opened;
    return server_.libraryLoads;
  }
  bool hasPrinter(const std::string& name) override {
    return std::find(server_.printers.begin(), server_.printers.end(), name) != server_.printers.end();
  }
  std::string serverDefault() override { return server_.serverDefault; }
  bool startJob(const std::string& printer) override {
    if (!hasPrinter(printer)) return false;
    server_.jobs.push_back({printer, {}});
    return true;
  }
  bool writeJob(std::string_view text) override {
    server_.jobs.back().text += text;
    return true;
  }
  void finishJob() override { server_.jobs.back().finished = true; }

 private:
  FakeServer& server_;
};

// The variables that decide where a printout goes, set for one test and put
// back afterwards; HOME and the system's CUPS folder point into the
// working folder, so no file of this machine counts.
class PrinterTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME", "LPDEST", "PRINTER"}) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(name);
    }
    fs::create_directories(workDir() / "home/.cups");
    fs::create_directories(workDir() / "etc-cups");
    ::setenv("HOME", (workDir() / "home").c_str(), 1);
    ::setenv("CUPS_SERVERROOT", (workDir() / "etc-cups").c_str(), 1);
  }
  void TearDown() override {
    platform::finishPrintJob();
    platform::installPrintSpooler(nullptr);
    testing_support::installRecordingPrinter();
    platform::usePrinterLibrary("libcups.so.2");
    platform::clearMissingFeatureReports();
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    ProgramTest::TearDown();
  }

  void useFakeServer() {
    platform::installPrintSpooler(std::make_unique<FakeSpooler>(server_));
    platform::installPrinter(platform::spoolerPrinter());
  }
  void writeSetting(const std::string& relativePath, const std::string& text) {
    std::ofstream(workDir() / relativePath) << text;
  }
  // One printout of one line, as a screen makes it before it waits again.
  void printOneLine(const std::string& text) {
    EXPECT_TRUE(platform::writePrinterLine(text));
    platform::finishPrintJob();
  }

  FakeServer server_;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Without a spooler the printout is appended to drucker.txt, byte for byte
// as the printer would get it.
TEST_F(PrinterTest, TheFileTargetAppendsLinesAndFormFeeds) {
  platform::installPrinter(platform::filePrinter());
  EXPECT_TRUE(platform::writePrinterLine(testing_support::cp("Übung")));
  EXPECT_TRUE(platform::writeFormFeed());
  EXPECT_TRUE(platform::writePrinterLine(""));
  EXPECT_EQ(readFile("drucker.txt"), testing_support::cp("Übung") + "\r\n\f\r\n");
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsNotAccepted) {
  platform::installPrinter(platform::filePrinter());
  std::filesystem::create_directory(workDir() / "drucker.txt");  // in the way of the file
  EXPECT_FALSE(platform::writePrinterLine("eins"));
  EXPECT_FALSE(platform::writeFormFeed());
}

TEST_F(PrinterTest, TheRecorderRefusesFromTheGivenWriteOn) {
  testing_support::refusePrinterLinesFrom(2);
  EXPECT_TRUE(platform::writePrinterLine("eins"));
  EXPECT_FALSE(platform::writePrinterLine("zwei"));
  EXPECT_FALSE(platform::writeFormFeed());
  EXPECT_EQ(testing_support::recordedPrintout(), "eins\r\n");
}

// The printer of a printout, as the print commands choose it: LPDEST, then
// PRINTER, then the user's default of lpoptions -d (the user's own file
// before the system's), then the server's default; a name the server does
// not know is passed over, and an instance after "/" names the same printer.
TEST_F(PrinterTest, ThePrinterIsTheUsersDefaultInTheOrderOfThePrintCommands) {
  struct Case {
    const char* name;
    const char* lpdest;
    const char* printer;
    const char* ownLpoptions;
    const char* systemLpoptions;
    const char* serverDefault;
    const char* expected;  // nullptr: drucker.txt
  };
  const Case cases[] = {
      {"only the server's default", nullptr, nullptr, nullptr, nullptr, "buero", "buero"},
      {"the user's default before the server's", nullptr, nullptr, "Default klasse7\n", nullptr, "buero", "klasse7"},
      {"with an instance and options", nullptr, nullptr, "Dest buero/duplex sides=two\nDefault klasse7/entwurf x=1\n",
       nullptr, "buero", "klasse7"},
      {"the system's lpoptions", nullptr, nullptr, nullptr, "Default lehrer\n", "buero", "lehrer"},
      {"the user's file before the system's", nullptr, nullptr, "default klasse7\n", "Default lehrer\n", "buero",
       "klasse7"},
      {"PRINTER before lpoptions", nullptr, "lehrer", "Default klasse7\n", nullptr, "buero", "lehrer"},
      {"LPDEST before PRINTER", "klasse7", "lehrer", nullptr, nullptr, "buero", "klasse7"},
      {"a printer the server does not know", "alt", nullptr, "Default weg\n", nullptr, "buero", "buero"},
      {"no default anywhere", nullptr, nullptr, nullptr, nullptr, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ::setenv("CUPS_SERVER", "druckserver.schule.example", 1);
    if (c.lpdest) ::setenv("LPDEST", c.lpdest, 1);
    if (c.printer) ::setenv("PRINTER", c.printer, 1);
    if (c.ownLpoptions) writeSetting("home/.cups/lpoptions", c.ownLpoptions);
    if (c.systemLpoptions) writeSetting("etc-cups/lpoptions", c.systemLpoptions);
    server_ = {};
    server_.printers = {"buero", "klasse7", "lehrer"};
    server_.serverDefault = c.serverDefault;
    useFakeServer();
    printOneLine(testing_support::cp("Übung"));
    if (c.expected) {
      ASSERT_EQ(server_.jobs.size(), 1u);
      EXPECT_EQ(server_.jobs[0].printer, c.expected);
      EXPECT_EQ(server_.jobs[0].text, "Übung\r\n");
      EXPECT_TRUE(server_.jobs[0].finished);
      EXPECT_FALSE(fs::exists(workDir() / "drucker.txt"));
      EXPECT_EQ(platform::printoutsInFileNotice(), "");
    } else {
      EXPECT_TRUE(server_.jobs.empty());
      EXPECT_EQ(readFile("drucker.txt"), testing_support::cp("Übung") + "\r\n");
      EXPECT_NE(platform::printoutsInFileNotice().find("weil kein Drucker eingerichtet ist"), std::string::npos);
    }
  }
}

// A socket that a server could listen on, in the working folder.
void listenOn(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.string();
  ASSERT_LT(name.size(), sizeof address.sun_path);
  std::copy(name.begin(), name.end(), address.sun_path);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// The spooler (libcups) is opened only where a CUPS server can be there at
// all: one named by CUPS_SERVER or by ServerName in client.conf (the user's
// before the system's; a socket only where it exists). Otherwise the
// printout goes to drucker.txt at once.
TEST_F(PrinterTest, TheSpoolerIsOpenedOnlyWhereAServerCanBe) {
  struct Case {
    const char* name;
    const char* cupsServer;  // "@" stands for the working folder
    const char* ownClientConf;
    const char* systemClientConf;
    bool socketThere;
    bool possible;
  };
  const Case cases[] = {
      {"a server host", "druckserver.schule.example:631", nullptr, nullptr, false, true},
      {"a socket that is not there", "@/cups.sock", nullptr, nullptr, false, false},
      {"a socket that is there", "@/cups.sock", nullptr, nullptr, true, true},
      {"the variable before client.conf", "@/cups.sock", "ServerName druckserver\n", nullptr, false, false},
      {"the user's client.conf", nullptr, "# Schule\nServerName druckserver\n", nullptr, false, true},
      {"the system's client.conf", nullptr, nullptr, "  servername   druckserver  \n", false, true},
      {"the user's before the system's", nullptr, "ServerName @/cups.sock\n", "ServerName druckserver\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    const auto inWorkDir = [&](std::string text) {
      if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, workDir().string());
      return text;
    };
    if (c.cupsServer) ::setenv("CUPS_SERVER", inWorkDir(c.cupsServer).c_str(), 1);
    if (c.ownClientConf) writeSetting("home/.cups/client.conf", inWorkDir(c.ownClientConf));
    if (c.systemClientConf) writeSetting("etc-cups/client.conf", inWorkDir(c.systemClientConf));
    if (c.socketThere) listenOn(workDir() / "cups.sock");
    server_ = {};
    server_.printers = {"buero"};
    server_.serverDefault = "buero";
    useFakeServer();
    printOneLine("eins");
    EXPECT_EQ(server_.opened > 0, c.possible);
    EXPECT_EQ(server_.jobs.size(), c.possible ? 1u : 0u);
    EXPECT_EQ(fs::exists(workDir() / "drucker.txt"), !c.possible);
    if (!c.possible) {
      EXPECT_NE(platform::printoutsInFileNotice().find("weil kein Druckserver (CUPS) erreichbar ist"),
                std::string::npos);
    }
  }
}

// At the end the program says how many printouts went to drucker.txt, where
// the file is and how to read it; a printout is what was sent between two
// waits of the program.
TEST_F(PrinterTest, TheEndNamesThePrintoutsInTheFileAndHowToReadThem) {
  ::setenv("CUPS_SERVER", (workDir() / "kein-cups.sock").c_str(), 1);
  useFakeServer();
  testing::internal::CaptureStderr();
  const int exitCode = platform::runProgram([] {
    EXPECT_TRUE(platform::writePrinterLine("eins"));
    EXPECT_TRUE(platform::writeFormFeed());
    platform::finishPrintJob();
    EXPECT_TRUE(platform::writePrinterLine("zwei"));
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, 0);
  const std::string path = fs::canonical(workDir()).string() + "/drucker.txt";
  EXPECT_EQ(said, "Linguatrix: 2 Ausdrucke stehen in der Datei " + path +
                      ", weil kein Druckserver (CUPS) erreichbar ist.\n"
                      "Linguatrix: Zu lesen mit: iconv -f CP437 -t UTF-8 " +
                      path + "\n");
  EXPECT_EQ(readFile("drucker.txt"), "eins\r\n\fzwei\r\n");

  // One printout, in a folder whose name the shell would split (a printer
  // installed afresh has counted none).
  platform::installPrinter(platform::spoolerPrinter());
  const fs::path spaced = workDir() / "Latein 7b";
  fs::create_directories(spaced);
  fs::current_path(spaced);
  printOneLine("drei");
  const std::string notice = platform::printoutsInFileNotice();
  EXPECT_EQ(notice.substr(0, notice.find(" in der Datei")), "1 Ausdruck steht");
  EXPECT_NE(notice.find("iconv -f CP437 -t UTF-8 '" + fs::canonical(spaced).string() + "/drucker.txt'\n"),
            std::string::npos)
      << notice;
  fs::current_path(workDir());
}

// Nothing to say when every printout reached a printer, or when a program
// chose the file itself (latein-script).
TEST_F(PrinterTest, PrintoutsThatReachedAPrinterOrTheChosenFileAreNotMentioned) {
  ::setenv("CUPS_SERVER", "druckserver", 1);
  server_.printers = {"buero"};
  server_.serverDefault = "buero";
  useFakeServer();
  printOneLine("eins");
  EXPECT_EQ(platform::printoutsInFileNotice(), "");
  platform::installPrinter(platform::filePrinter());
  printOneLine("zwei");
  EXPECT_EQ(platform::printoutsInFileNotice(), "");
}

#ifdef LINGUATRIX_HAVE_CUPS
// libcups is opened at the first printout; where it cannot be, the printout
// still goes to drucker.txt, and the end of the program says why once.
TEST_F(PrinterTest, WithoutLibcupsPrintoutsGoToTheFileAndTheEndSaysWhy) {
  ::setenv("CUPS_SERVER", "druckserver.schule.example", 1);
  platform::usePrinterLibrary("libcups-nicht-da.so.2");
  platform::installPrinter(platform::spoolerPrinter());
  testing::internal::CaptureStderr();
  const int exitCode = platform::runProgram([] {
    EXPECT_TRUE(platform::writePrinterLine("eins"));
    EXPECT_TRUE(platform::writePrinterLine("zwei"));
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(readFile("drucker.txt"), "eins\r\nzwei\r\n");
  EXPECT_NE(said.find("Drucken über CUPS nicht möglich: libcups-nicht-da.so.2 (Paket libcups2) lässt sich nicht laden"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("1 Ausdruck steht in der Datei"), std::string::npos) << said;
  EXPECT_NE(said.find("weil die CUPS-Bibliothek fehlt"), std::string::npos) << said;
  EXPECT_EQ(said.find("lässt sich nicht laden"), said.rfind("lässt sich nicht laden"))
      << "said more than once: " << said;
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
  // A server that cannot be reached (nothing listens on port 9 of this
  // machine): the printout must end up in the file, never on a printer.
  ::setenv("CUPS_SERVER", "127.0.0.1:9", 1);
  platform::installPrinter(platform::spoolerPrinter());
  platform::finishPrintJob();
  EXPECT_FALSE(libcupsLoaded()) << "loaded before anything was printed";
  EXPECT_TRUE(platform::writePrinterLine("eins"));
  platform::finishPrintJob();
  if (!platform::missingFeatureReports().empty()) GTEST_SKIP() << platform::missingFeatureReports().front();
  EXPECT_TRUE(libcupsLoaded());
  EXPECT_EQ(readFile("drucker.txt"), "eins\r\n");
  EXPECT_NE(platform::printoutsInFileNotice().find("weil kein Drucker eingerichtet ist"), std::string::npos);
}
#endif

}  // namespace
