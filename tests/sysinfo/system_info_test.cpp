// The system information screens from faked machines, from faked Linux
// system files, and once from this computer.
#include "sysinfo/system_info.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "config/config.h"
#include "platform/system_facts.h"
#include "support/fake_services.h"
#include "support/program_fixture.h"
#include "support/screen_grid.h"

namespace {

using testing_support::attr;

// The delivered colours: field labels white on green, values white on red.
const testing_support::AttributeLegend legend = {{'t', attr(14, 1)},       {'w', attr(15, 2)}, {'v', attr(15, 4)},
                                                 {'p', attr(14 + 128, 1)}, {':', attr(7, 0)},  {' ', attr(15, 0)}};

// A machine as a DOS computer of its time would answer.
testing_support::MachineFacts dosMachine() {
  testing_support::MachineFacts m;
  m.dos = {6, 22, 0xFF, std::pair{6, 22}, std::nullopt};
  m.freeMemoryBytes = 580 * 1024;
  m.displayCombination = 8;
  m.enhancedKeyboard = true;
  m.serialPorts = 2;
  m.parallelPorts = 1;
  m.processor = 8;
  m.coprocessor = 3;
  m.biosDate = "03/07/94";
  m.soundCard = {true, {0x220}};
  m.diskettes = {4, 1};
  m.driveC = {540LL * 1048576, 123LL * 1048576 + 5};
  return m;
}

class SystemInfoTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    writeFile("config.dat", testing_support::quietConfig());
    ASSERT_TRUE(config::loadConfig());
  }
  void TearDown() override {
    testing_support::clearFakeMachineFacts();
    testing_support::setSystemRoot("");
    ProgramTest::TearDown();
  }
  // Runs both screens with a key for each; returns the index of the first
  // screen's snapshot, the second's follows it.
  std::size_t showBoth(const testing_support::MachineFacts& machine) {
    const std::size_t first = script().snapshots().size();
    testing_support::fakeMachineFacts(machine);
    keys({"x", "x"});
    run(sysinfo::systemInfoScreens);
    return first;
  }
  // The clock of the run: 9:05:03 on 7 March 2026, local time.
  void atNineOFiveOnTheSeventhOfMarch() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 7;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 3;
    local.tm_isdst = -1;
    script().setWallClockStartMs(static_cast<std::int64_t>(std::mktime(&local)) * 1000);
  }
  std::string value(std::size_t snapshotIndex, int row, int length = 19) const {
    return snapshotText(snapshotIndex, 45, row, length);
  }
};

TEST_F(SystemInfoTest, TheFirstScreenShowsEveryRow) {
  atNineOFiveOnTheSeventhOfMarch();
  showBoth(dosMachine());
  testing_support::expectScreen(snapshot(0), R"(
                                  SYSTEMINFO

                 Von DOS angebenene Version:      ??-DOS 6.22
                 Ihr wirkliches DOS-System :      MS-DOS 6.22

                 Freier Hauptspeicher      :       580 KBytes

                 SYSTEMZEIT                :          9: 5: 3
                 SYSTEMDATUM               :        7. 3.2026

                 Grafikkartenart           :              VGA
                 Monitorart                : anlg.Farbmonitor
                 Erweiterte Tastatur       :        vorhanden

                 Serielle Ports            :                2
                 Parallele Ports           :                1

                 Prozessortyp              :            80486
                 Coprozessortyp            :            80487
                 BIOS Datum                :         03/07/94

                 Soundausgabegerät         :       Soundkarte
                 Soundkarten IO-Port       :             $220

                       Weiter mit Taste! (Hilfe mit F1)
)",
                                R"(
                                  tttttttttt 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvv 
 
                       pppppppppppppppppppppppppppppppp 
)",
                                legend);
  EXPECT_TRUE(snapshot(0).cursorShape.visible()) << "these screens keep the cursor";
}

TEST_F(SystemInfoTest, TheFactsOfFakedMachines) {
  struct Case {
    std::string name;
    std::function<void(testing_support::MachineFacts&)> change;
    int row;
    std::string expected;  // from column 45; empty means the row shows no value
  };
  const Case cases[] = {
      {"MS-DOS 6.22 reported", [](auto&) {}, 3, "      ?\?-DOS 6.22  "},
      {"DR-DOS 6.0 reports 3.31",
       [](auto& m) {
         m.dos = {3, 31, 0, std::nullopt, 0x1067};
       },
       3, "      ?\?-DOS 3.31  "},
      {"DR-DOS 6.0 recognised",
       [](auto& m) {
         m.dos = {3, 31, 0, std::nullopt, 0x1067};
       },
       4, "      DR-DOS 6. 0  "},
      {"DR-DOS 3.41",
       [](auto& m) {
         m.dos = {3, 31, 0, std::nullopt, 0x1063};
       },
       4, "      DR-DOS 3.41  "},
      {"DR-DOS 5.0",
       [](auto& m) {
         m.dos = {3, 31, 0, std::nullopt, 0x1065};
       },
       4, "      DR-DOS 5. 0  "},
      {"another answer stays 3.31",
       [](auto& m) {
         m.dos = {3, 31, 0, std::nullopt, 0x1234};
       },
       4, "      MS-DOS 3.31  "},
      {"a true version",
       [](auto& m) {
         m.dos = {7, 10, 0, std::pair{5, 50}, std::nullopt};
       },
       4, "      MS-DOS 5.50  "},
      {"OEM FFh 4.0 is 4.1",
       [](auto& m) {
         m.dos = {4, 0, 0xFF, std::nullopt, std::nullopt};
       },
       4, "      MS-DOS 4. 1  "},
      {"other OEM 4.0 stays",
       [](auto& m) {
         m.dos = {4, 0, 0x00, std::nullopt, std::nullopt};
       },
       4, "      MS-DOS 4. 0  "},
      {"a Linux kernel",
       [](auto& m) {
         m.dos = {6, 1, 0, std::nullopt, std::nullopt};
       },
       3, "      ?\?-DOS 6. 1  "},
      {"memory beyond 32 bits", [](auto& m) { m.freeMemoryBytes = 64LL << 30; }, 6, "  67108864 KBytes  "},
      {"memory rounded down", [](auto& m) { m.freeMemoryBytes = 2047; }, 6, "         1 KBytes  "},
      {"no enhanced keyboard", [](auto& m) { m.enhancedKeyboard = false; }, 13, "  nicht vorhanden  "},
      {"no serial port", [](auto& m) { m.serialPorts = 0; }, 15, "                0  "},
      {"seven serial ports", [](auto& m) { m.serialPorts = 7; }, 15, "                7  "},
      {"three parallel ports", [](auto& m) { m.parallelPorts = 3; }, 16, "                3  "},
      {"MDA on a monochrome monitor", [](auto& m) { m.displayCombination = 1; }, 11, "              MDA  "},
      {"its monitor", [](auto& m) { m.displayCombination = 1; }, 12, "      S/W-Monitor  "},
      {"EGA on a colour monitor", [](auto& m) { m.displayCombination = 4; }, 12, "    HiRes-Monitor  "},
      {"monochrome VGA", [](auto& m) { m.displayCombination = 7; }, 12, " anlg.S/W-Monitor  "},
      {"no display", [](auto& m) { m.displayCombination = 0; }, 11, ""},
      {"display code 3 is none", [](auto& m) { m.displayCombination = 3; }, 12, ""},
      {"display code 9 is none", [](auto& m) { m.displayCombination = 9; }, 11, ""},
      {"display code 255 is none", [](auto& m) { m.displayCombination = 255; }, 12, ""},
      {"an 80386 with its coprocessor", [](auto& m) { m.processor = 7; }, 19, "            80387  "},
      {"an 80286 with its coprocessor",
       [](auto& m) {
         m.processor = 6;
         m.coprocessor = 2;
       },
       19, "            80287  "},
      {"an 80286 beside an 80387 class", [](auto& m) { m.processor = 6; }, 19, ""},
      {"no coprocessor", [](auto& m) { m.coprocessor = 0; }, 19, "  nicht vorhanden  "},
      {"an 8088", [](auto& m) { m.processor = 0; }, 18, "             8088  "},
      {"a processor outside the table", [](auto& m) { m.processor = 9; }, 18, ""},
      {"a coprocessor outside the table", [](auto& m) { m.coprocessor = 4; }, 19, ""},
      {"no BIOS date", [](auto& m) { m.biosDate = ""; }, 20, "                   "},
      {"no sound card", [](auto& m) { m.soundCard = {}; }, 22, "  PC-Lautsprecher  "},
      {"no sound card, no port", [](auto& m) { m.soundCard = {}; }, 23, " nicht zutreffend  "},
      {"a card at 240",
       [](auto& m) {
         m.soundCard = {true, {0x240}};
       },
       23, "             $240  "},
      {"a card the system names no port for",
       [](auto& m) {
         m.soundCard = {true, {}};
       },
       23, " nicht zutreffend  "},
      {"a card at another port",
       [](auto& m) {
         m.soundCard = {true, {0xE000}};
       },
       23, "            $E000  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::MachineFacts machine = dosMachine();
    c.change(machine);
    const std::size_t last = showBoth(machine);
    if (c.expected.empty()) {
      EXPECT_EQ(value(last, c.row, 20), std::string(20, ' '));
    } else {
      EXPECT_EQ(value(last, c.row, static_cast<int>(c.expected.size())), c.expected);
      EXPECT_EQ(snapshotAttr(last, 45, c.row), attr(15, 4));
    }
  }
}

TEST_F(SystemInfoTest, TwoSoundCardsStandOnTwoRows) {
  testing_support::MachineFacts machine = dosMachine();
  machine.soundCard = {true, {0x220, 0x240}};
  showBoth(machine);
  EXPECT_EQ(value(0, 22), "       Soundkarte  ");
  EXPECT_EQ(value(0, 23), "             $220  ");
  EXPECT_EQ(snapshotText(0, 1, 24, 19), "             $240  ");
  EXPECT_EQ(snapshotAttr(0, 1, 24), attr(15, 4));
}

TEST_F(SystemInfoTest, TimeAndDateArePaddedWithBlanks) {
  atNineOFiveOnTheSeventhOfMarch();
  showBoth(dosMachine());
  EXPECT_EQ(snapshotText(0, 16, 8, 48), "  SYSTEMZEIT                :          9: 5: 3  ");
  EXPECT_EQ(snapshotText(0, 16, 9, 48), "  SYSTEMDATUM               :        7. 3.2026  ");
}

TEST_F(SystemInfoTest, TheSecondScreenShowsTheDrives) {
  showBoth(dosMachine());
  testing_support::expectScreen(snapshot(1), R"(
                                  SYSTEMINFO

                 Diskformat Laufwerk A     : 3,5  Zoll (1,44 MByte)

                 Diskformat Laufwerk B     : 5,25 Zoll (320/360 KByte)

                 Kapazität Festplatte C    :       540 MBytes
                        davon verfügbar    :       123 MBytes

                       Weiter mit Taste! (Hilfe mit F1)
)",
                                R"(
                                  tttttttttt 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvvvvvvvvvv 
 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvvvvvvvvv 
               wwwwwwwwwwwwwwwwwwwwwwwwwwwwwvvvvvvvvvvvvvvvvvvvvvvvvvv 
 
                       pppppppppppppppppppppppppppppppp 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
)",
                                legend);
}

TEST_F(SystemInfoTest, EveryDisketteTypeHasAText) {
  const std::pair<int, std::string> types[] = {
      {0, " nicht vorhanden!         "}, {1, " 5,25 Zoll (320/360 KByte) "}, {2, " 5,25 Zoll (1,2 MByte)    "},
      {3, " 3,5  Zoll (720 KByte)    "}, {4, " 3,5  Zoll (1,44 MByte)   "},  {5, " 3,5  Zoll (2,88 MByte)   "},
      {6, " unbekanntes Format       "}, {15, " unbekanntes Format       "}, {-1, " unbekanntes Format       "},
  };
  for (const auto& [type, text] : types) {
    SCOPED_TRACE(type);
    testing_support::MachineFacts machine = dosMachine();
    machine.diskettes = {type, 0};
    const std::size_t second = showBoth(machine) + 1;
    EXPECT_EQ(snapshotText(second, 45, 3, static_cast<int>(text.size()) + 1), text + " ");
    EXPECT_EQ(snapshotText(second, 45, 5, 26), " nicht vorhanden!         ");
  }
}

TEST_F(SystemInfoTest, DriveCNotReady) {
  testing_support::MachineFacts machine = dosMachine();
  machine.driveC = {-1, 0};
  showBoth(machine);
  EXPECT_EQ(snapshotText(1, 16, 7, 27), " Laufwerk C nicht bereit!  ");
  EXPECT_EQ(snapshotAttr(1, 16, 7), attr(15, 4));
  EXPECT_EQ(snapshotRow(1, 8), std::string(80, ' '));
}

TEST_F(SystemInfoTest, HelpOnEitherScreenComesBackToItWithTheSameDriveC) {
  testing_support::fakeMachineFacts(dosMachine());
  key("F1");
  // The help is shown; meanwhile the disk fills up.
  script().addAction([] {
    testing_support::MachineFacts fuller = dosMachine();
    fuller.driveC.freeBytes = 7 * 1048576;
    fuller.serialPorts = 4;
    testing_support::fakeMachineFacts(fuller);
  });
  keys({"Return", "x", "F1", "Return", "x"});
  run(sysinfo::systemInfoScreens);
  ASSERT_EQ(script().snapshots().size(), 6u);
  const auto shows = [this](std::size_t index, std::string_view text) {
    for (int row = 1; row <= 25; ++row) {
      if (snapshotRow(index, row).find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(shows(1, "SYSTEMINFO (erste Seite)"));
  EXPECT_EQ(value(2, 15), "                4  ") << "the other facts are read anew";
  EXPECT_EQ(snapshotText(3, 45, 8, 14), "       123 MBy") << "drive C as taken first";
  EXPECT_TRUE(shows(4, "SYSTEMINFO (zweite Seite)"));
  // Drive C stands for the disk of the working folder, not of the program.
  EXPECT_TRUE(shows(4, "Ihr Datenordner liegt (das Verzeichnis, in dem das Programm arbeitet)"));
  EXPECT_EQ(snapshotText(5, 45, 8, 14), "       123 MBy");
}

TEST_F(SystemInfoTest, TheMainMenuShowsThemWithEight) {
  testing_support::fakeMachineFacts(dosMachine());
  keys({"8", "x", "x"});
  runWholeProgram();
  bool first = false, second = false;
  for (std::size_t i = 0; i < script().snapshots().size(); ++i) {
    first = first || snapshotText(i, 16, 3, 29) == "  Von DOS angebenene Version:";
    second = second || snapshotText(i, 16, 3, 29) == "  Diskformat Laufwerk A     :";
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

// This computer: every row is there and nothing crashes.
TEST_F(SystemInfoTest, ThisComputer) {
  keys({"x", "x"});
  const auto end = run(sysinfo::systemInfoScreens);
  EXPECT_TRUE(end.report.empty()) << end.report;
  ASSERT_EQ(script().snapshots().size(), 2u);
  for (int row : {3, 4, 6, 8, 9, 11, 12, 13, 15, 16, 18, 19, 20, 22, 23}) {
    SCOPED_TRACE(row);
    EXPECT_NE(snapshotText(0, 16, row, 29).find(':'), std::string::npos);
    EXPECT_EQ(snapshotAttr(0, 16, row), attr(15, 2));
    EXPECT_EQ(snapshotAttr(0, 45, row), attr(15, 4)) << "the value is written";
    if (row != 20) {
      EXPECT_NE(value(0, row, 17), std::string(17, ' ')) << "and not blank";
    }
  }
  EXPECT_EQ(value(0, 11), "              VGA  ");
  const bool driveCReady = snapshotText(1, 16, 7, 26) != " Laufwerk C nicht bereit! ";
  for (int row : driveCReady ? std::vector<int>{3, 5, 7, 8} : std::vector<int>{3, 5}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(snapshotAttr(1, 16, row), attr(15, 2));
    EXPECT_EQ(snapshotAttr(1, 45, row), attr(15, 4));
    EXPECT_NE(snapshotText(1, 45, row, 10), std::string(10, ' '));
  }
  EXPECT_TRUE(driveCReady) << "the current folder's file system answers";
}

// The Linux files behind the facts, in a folder that stands for the root.
class LinuxFactsTest : public SystemInfoTest {
 protected:
  void put(const std::string& path, const std::string& text) {
    const std::filesystem::path file = workDir() / "root" / path.substr(1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  void useRoot() { testing_support::setSystemRoot((workDir() / "root").string()); }
};

TEST_F(LinuxFactsTest, AnEmptyRootTellsNothing) {
  std::filesystem::create_directories(workDir() / "root");
  useRoot();
  EXPECT_EQ(platform::detectDosSystem(), (platform::DosSystem{0, 0, 0, 0, 0, false}));
  EXPECT_EQ(platform::freeMemoryBytes(), 0);
  EXPECT_FALSE(platform::hasEnhancedKeyboard());
  EXPECT_EQ(platform::countSerialPorts(), 0);
  EXPECT_EQ(platform::countParallelPorts(), 0);
  EXPECT_EQ(platform::detectProcessor(), platform::processor80486);
  EXPECT_EQ(platform::detectCoprocessor(), platform::coprocessorNone);
  EXPECT_EQ(platform::readBiosDate(), "        ");
  EXPECT_FALSE(platform::detectSoundCard().present);
  EXPECT_EQ(platform::disketteTypes().driveA, 0);
  EXPECT_EQ(platform::disketteTypes().driveB, 0);
}

TEST_F(LinuxFactsTest, AnOldPcWithEverything) {
  put("/proc/sys/kernel/osrelease", "6.12.9-amd64\n");
  put("/proc/meminfo", "MemTotal:       16318440 kB\nMemFree:          412345 kB\nMemAvailable:    8123456 kB\n");
  put("/proc/bus/input/devices",
      "I: Bus=0019 Vendor=0000 Product=0001 Version=0000\nN: Name=\"Power Button\"\nH: Handlers=kbd event0 \n"
      "B: KEY=10000000000000 0\n\n"
      "I: Bus=0011 Vendor=0001 Product=0001 Version=ab41\nN: Name=\"AT Translated Set 2 keyboard\"\n"
      "H: Handlers=sysrq kbd event1 leds \nB: EV=120013\n"
      "B: KEY=402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe\n\n");
  put("/sys/class/tty/ttyS0/type", "4\n");
  put("/sys/class/tty/ttyS1/type", "0\n");
  put("/sys/class/tty/ttyUSB0/dev", "188:0\n");
  put("/sys/class/tty/tty1/dev", "4:1\n");
  put("/proc/sys/dev/parport/parport0/base-addr", "888\t1912\n");
  put("/sys/class/usbmisc/lp0/dev", "180:0\n");
  put("/proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nfpu\t\t: yes\n\n");
  put("/sys/class/dmi/id/bios_date", "12/01/2006\n");
  put("/sys/class/sound/card0/device/resource",
      "0x0000000000000000 0x0000000000000000 0x0000000000000000\n"
      "0x000000000000e000 0x000000000000e03f 0x0000000000040101\n");
  put("/sys/class/sound/card1/device/resources", "state = active\nio 0x240-0x24f\nirq 5\n");
  put("/proc/driver/nvram", "Checksum status: valid\nFloppy 0 type  : 3.5'' 1.44M\nFloppy 1 type  : none\n");
  useRoot();
  EXPECT_EQ(platform::detectDosSystem(), (platform::DosSystem{6, 12, 0, 6, 12, false}));
  EXPECT_EQ(platform::freeMemoryBytes(), 8123456LL * 1024);
  EXPECT_TRUE(platform::hasEnhancedKeyboard());
  EXPECT_EQ(platform::countSerialPorts(), 2);
  EXPECT_EQ(platform::countParallelPorts(), 2);
  EXPECT_EQ(platform::detectProcessor(), platform::processor80486);
  EXPECT_EQ(platform::detectCoprocessor(), platform::coprocessor387);
  EXPECT_EQ(platform::readBiosDate(), "12/01/06");
  const platform::SoundCard sound = platform::detectSoundCard();
  EXPECT_TRUE(sound.present);
  EXPECT_EQ(sound.ioPorts, (std::vector<int>{0xE000, 0x240}));
  EXPECT_EQ(platform::disketteTypes().driveA, 4);
  EXPECT_EQ(platform::disketteTypes().driveB, 0);
}

TEST_F(LinuxFactsTest, OtherMachines) {
  // A keyboard without F11 and F12, an 80386, an ARM board.
  put("/proc/bus/input/devices", "N: Name=\"Old keyboard\"\nH: Handlers=kbd event1\nB: KEY=7fffff 0\n\n");
  put("/proc/cpuinfo", "processor\t: 0\ncpu family\t: 3\nfpu\t\t: no\n");
  put("/proc/meminfo", "MemTotal: 8000 kB\nMemFree: 300 kB\n");
  put("/proc/driver/nvram", "Floppy 0 type  : unknown\nFloppy 1 type  : 5.25'' 1.2M\n");
  put("/sys/class/sound/card0/id", "PCH\n");
  put("/sys/class/dmi/id/bios_date", "garbage\n");
  useRoot();
  EXPECT_FALSE(platform::hasEnhancedKeyboard());
  EXPECT_EQ(platform::detectProcessor(), platform::processor80386);
  EXPECT_EQ(platform::detectCoprocessor(), platform::coprocessorNone);
  EXPECT_EQ(platform::freeMemoryBytes(), 300 * 1024) << "MemFree where MemAvailable is missing";
  EXPECT_EQ(platform::disketteTypes().driveA, 6);
  EXPECT_EQ(platform::disketteTypes().driveB, 2);
  EXPECT_TRUE(platform::detectSoundCard().present);
  EXPECT_TRUE(platform::detectSoundCard().ioPorts.empty());
  EXPECT_EQ(platform::readBiosDate(), "        ");

  put("/proc/cpuinfo", "processor\t: 0\nBogoMIPS\t: 48.00\nFeatures\t: fp asimd evtstrm aes\n");
  EXPECT_EQ(platform::detectProcessor(), platform::processor80486);
  EXPECT_EQ(platform::detectCoprocessor(), platform::coprocessor387);
}

TEST(DisplayCombination, EveryCodeStaysInsideTheTable) {
  EXPECT_EQ(platform::videoIdentityFor(8), (platform::VideoIdentity{1, 5, 0, 0}));
  EXPECT_EQ(platform::videoIdentityFor(2, 1), (platform::VideoIdentity{5, 2, 3, 1}));
  EXPECT_EQ(platform::videoIdentityFor(5), (platform::VideoIdentity{2, 1, 0, 0}));
  for (int code : {0, 3, 6, 9, 12, 255, -1}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(platform::videoIdentityFor(code, code), (platform::VideoIdentity{}));
  }
}

}  // namespace
