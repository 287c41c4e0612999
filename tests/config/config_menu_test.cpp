// The configuration menu, the colour menu and the data report: drawing, the
// key cycles, saving config.dat and the counts of the data files.
#include "config/config_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/config.h"
#include "platform/console.h"
#include "platform/files.h"
#include "support/program_fixture.h"
#include "support/screen_grid.h"
#include "support/store_faults.h"

namespace {

using testing_support::attr;

// The background colour is in bits 4 to 6 of a text attribute. Bit 7 is masked off, so 0x9E gives
// 1 and not 9.
int background(std::uint8_t attribute) { return (attribute >> 4) & 7; }

// config.dat with the delivered colours, the start-up screens off and
// recognisable values in the entries the menu never changes.
std::vector<int> startEntries() {
  // Entry n of the settings is element n - 1 here: entry 3, the printer, is 10 and entry 6, the
  // yellow role, is 14. Entries 4, 5 and 13 to 20 are the ones no menu key changes. Two of them
  // are negative, so a save that lost the sign would show.
  return {0, 0, 10, 404, -5, 14, 2, 4, 15, 1, 0, 1, 1300, 1400, 1500, 1600, 1700, 1800, 1900, -2000};
}

// Packs the values as config.dat holds them, two bytes each with the low byte first: 404 (0x0194)
// becomes 94 01, and -5 becomes FB FF.
std::string words(const std::vector<int>& values) {
  std::string bytes;
  for (int v : values) {
    // The step through the unsigned type keeps the two's complement bits of a negative value, so
    // that the mask and the shift below work on plain bits.
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
  }
  return bytes;
}

// The delivered colours, and each colour name of the colour menu in the
// colour it names (on black), the rest of its row cleared in black on black.
const testing_support::AttributeLegend legend = {{'t', attr(14, 1)},       {'k', attr(14, 4)}, {'w', attr(15, 2)},
                                                 {'p', attr(14 + 128, 1)}, {':', attr(7, 0)},  {' ', attr(15, 0)},
                                                 {'Y', attr(14, 0)},       {'G', attr(2, 0)},  {'R', attr(4, 0)},
                                                 {'B', attr(1, 0)},        {'_', attr(0, 0)}};

// Gives each test a known config.dat and reads it back after the run. Most tests call configMenu
// directly, so snapshot 0 is the configuration menu and not the main menu.
class ConfigMenuTest : public testing_support::ProgramTest {
 protected:
  // The file is written after the base class has set up, so that this content is the one the test
  // finds.
  void SetUp() override {
    ProgramTest::SetUp();
    writeFile("config.dat", words(startEntries()));
  }
  // The reverse of words(): element n - 1 of the result is entry n as it stands in the file.
  std::vector<int> savedEntries() const {
    const std::string bytes = readFile("config.dat");
    std::vector<int> values;
    // The bound i + 1 keeps the high byte inside the string; a single byte left over at the end
    // would be dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // The bytes go through an unsigned type because char may be signed, and a byte such as 0xFB
      // would then fill the upper bits with ones. The last cast brings the sign back: FB FF is
      // 65531, which becomes -5.
      values.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                 (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    }
    return values;
  }
};

TEST_F(ConfigMenuTest, DrawsItsItemsWithTheCurrentValues) {
  // The e is read only after snapshot 0 is taken, so it ends the run without touching the picture
  // checked here.
  key("e");
  run(config::configMenu);
  const std::size_t s = 0;
  // The blank before a value is in the background role.
  testing_support::expectScreen(snapshot(s), R"(
                             Konfigurations-Auswahl

                 Momentaner Status:  (Änderung durch auswählen)

                              (1)  Vorspann:        AUS

                              (2)  Anfangsgrafik:   AUS

                              (3)  Drucker:         Standarddrucker(08/15-Druck)

                              (4)  Farben ändern

                              (5)  Datenbericht

                              (e)  Konf. beenden

                          Bitte wählen! (Hilfe mit F1)
)",
                                R"(
:::::::::::::::::::::::::::::tttttttttttttttttttttt:
:
:::::::::::::::::tttttttttttttttttttttttttttttttttttttttttttttt:
:
:::::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwww kkk:
:
:::::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwYkkk:
:
:::::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwwwYk
:
:::::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwww:
:
:::::::::::::::::::::::::::::kkkkkwwwwwwwwwwwwwwwww:
:
::::::::::::::::::::::::::pppppppppppppppppppppppppppp:
:
:
:
:
:
:
:
:
)",
                                legend);
  EXPECT_FALSE(snapshot(s).cursorShape.visible());
}

// Puts a start value into one entry, presses the keys, leaves by e and compares all the entries of
// the saved file. A key that also changed a neighbouring entry would fail here.
TEST_F(ConfigMenuTest, EachKeyCyclesItsEntryAndWraps) {
  struct Case {
    std::string name;
    std::vector<std::string> keys;  // after them: e (and e again from the colour menu)
    // Counted from 1, as in config::settings, hence the - 1 wherever it indexes a vector.
    int entry;
    int start;
    int expected;
  };
  // A cycle turns back only at its exact top value: the printer goes from 10 to 1, but from 11 to
  // 12. Yellow and white wrap from 15 to 1, while green, red, blue and the two backgrounds wrap
  // from 7 to 0. The two switches turn 1 into 0 on and off, and a stored value such as 5 or 2
  // becomes 1. The last case presses the key fifteen times, once round the values 1 to 15.
  const Case cases[] = {
      {"presentation on", {"1"}, 1, 0, 1},
      {"presentation off", {"1"}, 1, 1, 0},
      {"presentation twice", {"1", "1"}, 1, 0, 0},
      {"presentation stored 5", {"1"}, 1, 5, 1},
      {"title picture on", {"2"}, 2, 0, 1},
      {"title picture stored 2", {"2"}, 2, 2, 1},
      {"printer 9 to 10", {"3"}, 3, 9, 10},
      {"printer 10 wraps to 1", {"3"}, 3, 10, 1},
      {"printer 0 becomes 1", {"3"}, 3, 0, 1},
      {"printer 11 keeps rising", {"3"}, 3, 11, 12},
      {"yellow 14 to 15", {"4", "1"}, 6, 14, 15},
      {"yellow 15 wraps to 1", {"4", "1"}, 6, 15, 1},
      {"green 7 wraps to 0", {"4", "2"}, 7, 7, 0},
      {"red 3 to 4", {"4", "3"}, 8, 3, 4},
      {"red 7 wraps to 0", {"4", "3"}, 8, 7, 0},
      {"white 15 wraps to 1", {"4", "4"}, 9, 15, 1},
      {"white 0 to 1", {"4", "4"}, 9, 0, 1},
      {"blue 7 wraps to 0", {"4", "5"}, 10, 7, 0},
      {"background 7 wraps to 0", {"4", "6"}, 11, 7, 0},
      {"background 0 to 1", {"4", "6"}, 11, 0, 1},
      {"title background 7 wraps to 0", {"4", "7"}, 12, 7, 0},
      {"title background 9 keeps rising", {"4", "7"}, 12, 9, 10},
      {"yellow all round", {"4", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 6, 14, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto entries = startEntries();
    entries[static_cast<std::size_t>(c.entry - 1)] = c.start;
    // Written anew in each round, because the menu takes its start values from the file and the
    // round before has saved its own result there.
    writeFile("config.dat", words(entries));
    for (const auto& k : c.keys) key(k);
    // The colour menu is one level deeper. Its own e only returns to the configuration menu, and
    // the next one leaves that and saves.
    if (c.keys.front() == "4") key("e");
    key("e");
    const auto end = run(config::configMenu);
    EXPECT_TRUE(end.report.empty()) << end.report;
    auto expected = entries;
    expected[static_cast<std::size_t>(c.entry - 1)] = c.expected;
    EXPECT_EQ(savedEntries(), expected);
    // Twenty entries of two bytes each.
    EXPECT_EQ(readFile("config.dat").size(), 40u);
  }
}

TEST_F(ConfigMenuTest, LeavingWritesFortyBytesEvenWhenNothingChanged) {
  const auto before = std::filesystem::last_write_time(workDir() / "config.dat");
  // The file now differs from the settings in memory: the menu starts from the file.
  config::settings.entry(6) = 3;
  key("e");
  run(config::configMenu);
  EXPECT_EQ(readFile("config.dat"), words(startEntries()));
  // Not older rather than newer: the two writes may fall into the same tick of the file system's
  // clock.
  EXPECT_GE(std::filesystem::last_write_time(workDir() / "config.dat"), before);
  // The 3 set in memory is gone, replaced by the 14 read from the file.
  EXPECT_EQ(config::settings.entry(6), 14);
  EXPECT_TRUE(temporaryFiles().empty());
}

// A save that fails keeps the old config.dat, says why and may be tried
// again (J) or given up (N); the program goes on either way.
TEST_F(ConfigMenuTest, AFailingSaveKeepsTheOldFileSaysWhyAndMayBeTriedAgain) {
  // The new content is written whole: the disk fills in its middle.
  for (const testing_support::StoreFault& fault : testing_support::storeFaults(20)) {
    // Every fault is met with both answers: N gives the save up with the fault still there, J
    // tries again after it has been mended.
    for (const char* answer : {"N", "J"}) {
      SCOPED_TRACE(fault.name + ", " + answer);
      // Also brings config.dat back to the start entries. The expected values below are worked out
      // from them in each round, so a file saved by the J of an earlier round must not remain.
      restart();
      // A bystander in the same folder, which neither the fault nor the save may change.
      writeFile("draussen.txt", "unberührt");
      const std::string before = readFile("config.dat");
      fault.plant(workDir(), "config.dat");
      // Two changes and then e, which starts the save. The fault makes it fail, so the next key
      // read is the answer to the question.
      keys({"1", "3", "e"});
      // Queued before the answer, so the obstacle is gone by the time J starts the second attempt.
      if (std::string(answer) == "J") script().addAction([&] { fault.mend(workDir(), "config.dat"); });
      key(answer);
      const auto end = run(config::configMenu);
      // Needed after N, where the fault has lasted for the whole run. After J this is the second
      // call, so mend() must bear being called twice.
      fault.mend(workDir(), "config.dat");
      // One answer is enough: neither a save given up nor a successful second one asks for another
      // key.
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(end.report, "");
      // The question is the last wait for a key.
      ASSERT_GE(script().snapshots().size(), 2u);
      const std::size_t question = script().snapshots().size() - 1;
      // Cuts the trailing blanks of a row. On a blank row the search finds nothing, npos + 1 wraps
      // to 0, and the result is an empty string.
      auto shown = [&](int row) {
        std::string text = snapshotRow(question, row);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
      };
      EXPECT_EQ(shown(3), testing_support::filledIn(fault.first, "Die Datei config.dat", "config.dat"));
      // A reason with a second line pushes this sentence down from row 4 to row 5.
      EXPECT_EQ(shown(fault.second.empty() ? 4 : 5), "Die Einstellungen sind noch nicht gespeichert.");
      // The expected result of the keys 1 and 3 on the start entries: the presentation goes from 0
      // to 1, and the printer wraps from 10 to 1.
      auto changed = startEntries();
      changed[0] = changed[0] == 1 ? 0 : 1;
      changed[2] = changed[2] == 10 ? 1 : changed[2] + 1;
      EXPECT_EQ(readFile("config.dat"), std::string(answer) == "J" ? words(changed) : before);
      EXPECT_EQ(readFile("draussen.txt"), "unberührt");
      // Whether the save was given up or repeated, no half-written copy may stay in the folder.
      EXPECT_TRUE(temporaryFiles().empty());
    }
  }
}

// The key 3 wraps the printer from 10 to 1. The old name fills 28 cells and the new one 20, so the
// last eight must be overwritten with blanks.
TEST_F(ConfigMenuTest, AShorterPrinterNameLeavesNothingOfTheLongerOne) {
  keys({"3", "e"});
  run(config::configMenu);
  EXPECT_EQ(snapshotText(0, 53, 9, 28), "Standarddrucker(08/15-Druck)");
  EXPECT_EQ(snapshotText(1, 53, 9, 28), "HP Deskjet 550 Color        ");
  // Column 75 lies in the part that only the old name covered, and it must have the black of the
  // background role.
  EXPECT_EQ(background(snapshotAttr(1, 75, 9)), 0);
}

TEST_F(ConfigMenuTest, AValueWithoutNameShowsNothing) {
  auto entries = startEntries();
  // One above the last printer of the cycle, a value that can only come from the file.
  entries[2] = 11;
  writeFile("config.dat", words(entries));
  key("e");
  run(config::configMenu);
  // From column 52 to the edge of the screen, the blank before the value included.
  EXPECT_EQ(snapshotText(0, 52, 9, 29), std::string(29, ' '));
}

TEST_F(ConfigMenuTest, HelpAndUnknownKeysComeBackToTheMenu) {
  // The help topic has two pages.
  keys({"F1", "Return", "Return", "x", "1", "e"});
  run(config::configMenu);
  std::string help;
  // The rows are joined into one string, so the sentence may stand on any row, as long as it is
  // not broken across two.
  for (int row = 1; row <= 25; ++row) help += snapshotRow(1, row);
  EXPECT_NE(help.find("Hier stellen Sie ein, was beim Programmstart gezeigt wird"), std::string::npos);
  EXPECT_EQ(snapshotText(3, 30, 1, 22), "Konfigurations-Auswahl");
  EXPECT_EQ(snapshotText(3, 52, 5, 4), " AUS");
  EXPECT_EQ(snapshotText(3, 53, 9, 28), "Standarddrucker(08/15-Druck)");
  EXPECT_EQ(snapshotText(4, 52, 5, 4), " AUS") << "an unknown key changes nothing";
  EXPECT_EQ(snapshotText(5, 52, 5, 4), " EIN");
}

TEST_F(ConfigMenuTest, TheMainMenuOpensItWithZero) {
  writeFile("config.dat", testing_support::quietConfig());
  // After the last e the main menu finds no more keys and the run stops there. The change is in
  // the file all the same, since leaving the configuration menu saves it.
  keys({"0", "2", "e"});
  runWholeProgram();
  // Searches every snapshot, so the check does not depend on how many waits come before the menu.
  bool seen = false;
  for (std::size_t i = 0; i < script().snapshots().size(); ++i) {
    if (snapshotText(i, 30, 1, 22) == "Konfigurations-Auswahl") seen = true;
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(savedEntries()[1], 1);
}

// Uses the same config.dat. The colour menu is opened with 4, so its first picture is snapshot 1.
class ColourMenuTest : public ConfigMenuTest {};

TEST_F(ColourMenuTest, DrawsEachNameInTheColourItNames) {
  keys({"4", "e", "e"});
  run(config::configMenu);
  const std::size_t s = 1;
  // Black, the background role's colour, has no name.
  testing_support::expectScreen(snapshot(s), R"(
                                 Farben ändern

         Achten Sie bitte darauf,daß keine Farbkombinationen entstehen,
              durch die man eventuell nichts mehr erkennen würde!

                           (1)  Gelb darstellen als:  Gelb

                           (2)  Grün darstellen als:  Grün

                           (3)  Rot darstellen als:   Rot

                           (4)  Weiß darstellen als:  Weiß

                           (5)  Blau darstellen als:  Blau

                           (6)  Hintergrundfarbe:

                           (7)  Titelhintergründe:    Blau

                           (e)  Farbenändern beenden

                          Bitte wählen!(Hilfe mit F1)
)",
                                R"(
                                 ttttttttttttt 
 
         tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt 
              ttttttttttttttttttttttttttttttttttttttttttttttttttt 
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwwwYYYYY_
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwwwGGGGG_
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwwwRRRR_
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwww     _
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwwwBBBBB_
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwww_
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwwwBBBBB_
 
                          kkkkkwwwwwwwwwwwwwwwwwwwwww 
 
                          ppppppppppppppppppppppppppp 
 
 
 
)",
                                legend);
}

TEST_F(ColourMenuTest, TheWrapShowsTheNewNameAtOnce) {
  auto entries = startEntries();
  entries[5] = 15;  // yellow role white
  entries[6] = 6;   // green role brown
  writeFile("config.dat", words(entries));
  // Snapshot 1 shows the start values. The 1 takes yellow from 15 to 1 (snapshot 2), and the three
  // 2s take green from 6 to 7, then 0, then 1 (snapshots 3 to 5).
  keys({"4", "1", "2", "2", "2", "e", "e"});
  run(config::configMenu);
  EXPECT_EQ(snapshotText(1, 54, 6, 6), " Weiß ");
  EXPECT_EQ(snapshotText(2, 54, 6, 6), " Blau ");
  EXPECT_EQ(snapshotAttr(2, 55, 6), attr(1, 0));
  EXPECT_EQ(snapshotAttr(2, 27, 6), attr(1, 4)) << "the key labels use the new yellow role";
  EXPECT_EQ(snapshotText(2, 54, 8, 7), " Braun ");
  EXPECT_EQ(snapshotText(3, 54, 8, 10), " Hellgrau ");
  // Ten blanks, so nothing of the longer name before it is left.
  EXPECT_EQ(snapshotText(4, 54, 8, 10), "          ") << "black has no name";
  EXPECT_EQ(snapshotText(5, 54, 8, 10), " Blau     ");
}

TEST_F(ColourMenuTest, ANewBackgroundClearsTheScreenAtOnce) {
  key("4");
  // Set after the 4, so the mark stands on the colour menu's own screen, below its prompt.
  markScreen(24);
  key("6");
  keys({"e", "e"});
  run(config::configMenu);
  EXPECT_EQ(snapshotText(2, 1, 24, 5), "     ");
  // The 6 raised the background from 0 to 1. A cell that holds no text has the new colour too,
  // which drawing the items alone would not bring about.
  EXPECT_EQ(background(snapshotAttr(2, 1, 24)), 1) << "cleared in the new background role";
  EXPECT_EQ(background(snapshotAttr(2, 80, 2)), 1);
  // Black had no name, so this text appears only with the new value.
  EXPECT_EQ(snapshotText(2, 54, 16, 5), " Blau");
}

// The counterpart of the test before: a change of the yellow role leaves cells outside the menu's
// text as they were.
TEST_F(ColourMenuTest, AnotherItemRedrawsOverTheOldPicture) {
  key("4");
  markScreen(24);
  key("1");
  keys({"e", "e"});
  run(config::configMenu);
  EXPECT_EQ(snapshotText(2, 1, 24, 5), "MARKE");
}

class DataReportTest : public ConfigMenuTest {};

TEST_F(DataReportTest, ShowsTheCountsAndSizes) {
  std::string vocabulary;
  for (int i = 1; i <= 12; ++i) vocabulary += "zeile " + std::to_string(i) + "\r\n";
  writeFile("verba.vok", vocabulary);
  writeFile("sprichwo.rte", "");                                // an empty file counts one line
  writeFile("schimpf.lat", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng");  // no line end at the end
  // The x only ends the wait on the report. Snapshot 1 is the finished report, since the progress
  // display before it waits for no key.
  keys({"5", "x", "e"});
  run(config::configMenu);
  const std::size_t s = 1;
  EXPECT_EQ(snapshotText(s, 1, 1, 13), "Datenbericht:");
  EXPECT_EQ(snapshotAttr(s, 1, 1), attr(14, 1));
  const auto size = [this](const char* name) { return std::to_string(std::filesystem::file_size(workDir() / name)); };
  // Counts line ends. The files that use it keep the fixture's contents, so the expected numbers
  // are worked out from them: 6, 11 or 10 lines to a record, remainders dropped.
  const auto lines = [this](const char* name) {
    const std::string text = readFile(name);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  };
  // The labels are padded to 40 columns, so the values line up. On Linux /proc/self/exe is the
  // running program, here the test binary, so the expected size follows each build.
  const std::pair<std::string, std::string> rows[] = {
      {"In der Datei verba.vok befinden sich:   ", "2 Vokabelgruppen"},
      {"In der Datei sprichwo.rte befinden sich:", "0 Sprichwortgruppen"},
      {"In der Datei schimpf.lat befinden sich: ", "2 Schimpfwortgruppen"},
      {"In der Datei stammfor.men befinden sich:",
       std::to_string(lines("stammfor.men") / 6) + " Stammformen mit Daten"},
      {"In der Datei nomen.lat befinden sich:   ", std::to_string(lines("nomen.lat") / 11) + " Nomen mit Daten"},
      {"In der Datei verben.lat befinden sich:  ", std::to_string(lines("verben.lat") / 10) + " Verben mit Daten"},
      {"Die Konfig-Datei hat eine Größe von:    ", "40 Bytes"},
      {"Die EXE-Datei hat eine Größe von:       ",
       std::to_string(std::filesystem::file_size("/proc/self/exe")) + " Bytes"},
      {"Die Help-Datei hat eine Größe von:      ", size("latein.hlp") + " Bytes"},
      {"Die Lerndaten-Datei hat eine Größe von: ", size("lernen.lat") + " Bytes"},
      {"Das Titelbild hat eine Größe von:       ", size("titel.vga") + " Bytes"},
      {"Die Anleitung hat eine Größe von:       ", size("latein.doc") + " Bytes"},
  };
  int row = 3;
  for (const auto& [label, value] : rows) {
    SCOPED_TRACE(label);
    EXPECT_EQ(snapshotText(s, 1, row, 40), label);
    EXPECT_EQ(snapshotAttr(s, 1, row), attr(15, 2));
    // Four blanks, the value from column 45 on, and one blank after it, which catches a stray
    // character behind the number.
    EXPECT_EQ(snapshotText(s, 41, row, 4 + static_cast<int>(value.size()) + 1), "    " + value + " ");
    EXPECT_EQ(snapshotAttr(s, 45, row), attr(14, 0));
    // The twelve lines stand on rows 3, 5 and so on to 25, the last of the screen, which has no
    // row below it to check.
    if (row < 25) {
      EXPECT_EQ(snapshotText(s, 1, row + 1, 80), std::string(80, ' ')) << "row " << row + 1;
    }
    row += 2;
  }
  // Keeps the comparison above from passing on an almost empty file.
  EXPECT_GT(lines("nomen.lat") / 11, 10);
  // Back in the menu after the key, on a cleared screen.
  EXPECT_EQ(snapshotText(2, 30, 1, 22), "Konfigurations-Auswahl");
  // Row 25 held the last line of the report and the menu writes nothing there, so blanks prove the
  // clearing.
  EXPECT_EQ(snapshotText(2, 1, 25, 13), "             ");
}

TEST_F(DataReportTest, TheProgressRisesStepByStep) {
  // The step times 100 / 12, cut to a whole number: step 5 gives 41.
  const int percents[] = {8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100};
  // Sixty cells are 100 percent, and the length comes from the percentage already cut, not from
  // the step: step 1 is 8 percent, 4.8 cells, so 4 are filled, where 60 / 12 would give 5.
  const int bars[] = {4, 9, 15, 19, 24, 30, 34, 39, 45, 49, 54, 60};
  for (int step = 1; step <= 12; ++step) {
    SCOPED_TRACE(step);
    // Each step is drawn on a cleared screen, so its picture must be right without the steps
    // before it.
    run([step] {
      platform::clearScreen();
      config::showProgress(step);
    });
    char expectedStep[32];
    std::snprintf(expectedStep, sizeof expectedStep, "Datei:       %2d von 12", step);
    EXPECT_EQ(rowText(7).substr(0, 22), expectedStep);
    char expectedPercent[32];
    std::snprintf(expectedPercent, sizeof expectedPercent, "Fortschritt: %3d %%", percents[step - 1]);
    EXPECT_EQ(rowText(9).substr(0, 18), expectedPercent);
    const std::string bar = textAt(9, 4, 60);
    std::string expectedBar;
    // The block takes several bytes in UTF-8, so it is appended as a string; the constructor with
    // a count takes only single characters.
    for (int i = 0; i < bars[step - 1]; ++i) expectedBar += "█";
    expectedBar += std::string(static_cast<std::size_t>(60 - bars[step - 1]), ' ');
    EXPECT_EQ(bar, expectedBar);
  }
}

// A missing file ends the program with the run-time error report, over the
// progress as far as it came.
TEST_F(DataReportTest, AMissingFirstFileEndsTheProgramOverTheEmptyFrame) {
  // The first file to be counted, so the run ends before any step has filled a part of the bar.
  removeFile("verba.vok");
  key("5");
  const auto end = run(config::configMenu);
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_NE(end.report.find("verba.vok"), std::string::npos);
  EXPECT_EQ(rowText(1).substr(0, 48), "Einen Moment, der Datenbestand wird getestet ...");
  EXPECT_EQ(attrAt(1, 1), attr(10, 0));
  EXPECT_EQ(rowText(2), std::string(80, ' '));
  std::string line;
  for (int i = 0; i < 60; ++i) line += "─";
  // Seven blanks put the corner in column 8. The 60 cells of the bar then run from column 9 to 68,
  // and eleven blanks complete the 80 columns.
  EXPECT_EQ(rowText(3), "       ┌" + line + "┐" + std::string(11, ' '));
  EXPECT_EQ(rowText(5), "       └" + line + "┘" + std::string(11, ' '));
  std::string middle;
  for (int cell = 1; cell <= 60; ++cell) {
    // The darker cells are the scale: both ends and the quarters, cell 15 being 25 percent of 60.
    middle += (cell == 1 || cell == 15 || cell == 30 || cell == 45 || cell == 60) ? "▓" : "░";
  }
  EXPECT_EQ(rowText(4), "   0 % │" + middle + "│ 100 %     ");
  EXPECT_EQ(attrAt(8, 3), attr(4, 0));
  EXPECT_EQ(attrAt(4, 4), attr(12, 0));
  EXPECT_EQ(attrAt(71, 4), attr(10, 0));
}

TEST_F(DataReportTest, AMissingSizedFileEndsTheProgramOverTheFullBar) {
  // This file is only measured, not counted, and the sizes are taken after the twelfth step. The
  // error therefore comes over a full bar.
  removeFile("titel.vga");
  key("5");
  const auto end = run(config::configMenu);
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_NE(end.report.find("titel.vga"), std::string::npos);
  std::string full;
  for (int i = 0; i < 60; ++i) full += "█";
  EXPECT_EQ(textAt(9, 4, 60), full);
  EXPECT_EQ(attrAt(9, 4), attr(14, 0));
  EXPECT_EQ(rowText(7).substr(0, 22), "Datei:       12 von 12");
  EXPECT_EQ(rowText(9).substr(0, 18), "Fortschritt: 100 %");
}

}  // namespace
