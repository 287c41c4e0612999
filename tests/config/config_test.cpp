/*
 * Checks how the settings are read from and written back to config.dat, and how a start without
 * that file ends. A file is built as raw bytes, loaded inside run, and judged by the global
 * config::settings, the text attribute, the screen or the bytes saved. Its unit is a 40-byte group
 * of twenty 16-bit entries, numbered from 1.
 */
#include "config/config.h"

#include <gtest/gtest.h>

#include "config/config_loader.h"
#include "platform/console.h"
#include "platform/files.h"
#include "support/program_fixture.h"
#include "ui/kit.h"

namespace {

// Each value becomes two bytes, low byte first, in two's complement: 300 (0x012C) gives 2C 01 and
// -1 gives FF FF. A value outside -32768 to 32767 would lose its upper bits in the casts.
std::string words(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) {
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
  }
  return bytes;
}

// Entry n of the group holds first * 100 + n, so a value tells both its group and its place:
// group(2) runs from 201 to 220.
std::string group(int first) {
  std::string bytes;
  for (int n = 1; n <= 20; ++n) bytes += words({first * 100 + n});
  return bytes;
}

class ConfigTest : public testing_support::ProgramTest {};

TEST_F(ConfigTest, FortyBytesAreReadOnceEightyTwice) {
  writeFile("config.dat", group(1));
  run([] { EXPECT_TRUE(config::loadConfig()); });
  EXPECT_EQ(config::settings.entry(1), 101);
  EXPECT_EQ(config::settings.entry(20), 120);

  // Both groups go into the same twenty entries, so the second one wins: entry 1 ends as 201, not
  // 101.
  writeFile("config.dat", group(1) + group(2));
  run([] { EXPECT_TRUE(config::loadConfig()); });
  EXPECT_EQ(config::settings.entry(1), 201);
  EXPECT_EQ(config::settings.entry(20), 220);
}

// Entries 6 to 12 are the colours of the yellow, green, red, white, blue,
// background and title background roles; each reaches its own role.
TEST_F(ConfigTest, LoadingGivesTheScreenKitTheColoursOfTheRoles) {
  writeFile("config.dat", words({0, 0, 0, 0, 0, 14, 2, 4, 15, 1, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
  const struct {
    const char* role;
    void (*use)();
    std::uint8_t attribute;
  } cases[] = {
      {"yellow", ui::useYellowText, 14},
      {"white", ui::useWhiteText, 15},
      {"green", ui::useGreenBackground, 2 << 4},
      {"red", ui::useRedBackground, 4 << 4},
      {"blue", ui::useBlueBackground, 1 << 4},
      {"background", ui::useScreenBackground, 3 << 4},
      {"title background", ui::useTitleBackground, 5 << 4},
  };
  run([&] {
    ASSERT_TRUE(config::loadConfig());
    for (const auto& c : cases) {
      SCOPED_TRACE(c.role);
      // Both halves of the attribute are zeroed, so that only the role just used shows: background
      // 3 gives 3 << 4 = 48, yellow text plain 14.
      platform::setTextColor(0);
      platform::setTextBackground(0);
      c.use();
      EXPECT_EQ(platform::textAttribute(), c.attribute);
    }
  });
}

TEST_F(ConfigTest, AnEmptyFileLeavesEverythingAsItWas) {
  writeFile("config.dat", "");
  const auto end = run([] { EXPECT_TRUE(config::loadConfig()); });
  EXPECT_EQ(end.exitCode, 0);
  // Compared with a fresh Config, so the settings must still hold their defaults when the test
  // begins.
  EXPECT_EQ(config::settings.entries, config::Config{}.entries);
}

TEST_F(ConfigTest, TwentyBytesEndInsideAGroupAndAreARuntimeError) {
  writeFile("config.dat", group(1).substr(0, 20));
  const auto end = run([] { (void)config::loadConfig(); });
  EXPECT_EQ(end.exitCode, 100);
  EXPECT_NE(end.report.find("config.dat"), std::string::npos);
}

TEST_F(ConfigTest, NegativeValuesAreSigned) {
  writeFile("config.dat", words({-1, 2, -32768, 32767, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  run([] { EXPECT_TRUE(config::loadConfig()); });
  EXPECT_EQ(config::settings.entry(1), -1);
  EXPECT_EQ(config::settings.entry(3), -32768);
  EXPECT_EQ(config::settings.entry(4), 32767);
}

TEST_F(ConfigTest, SavingWritesFortyBytesWithTheUnusedEntriesUnchanged) {
  writeFile("config.dat", group(3));
  run([] {
    ASSERT_TRUE(config::loadConfig());
    config::settings.entry(6) = 12;
    config::saveConfig();
  });
  std::string expected = group(3);
  // Entry 6 starts at byte (6 - 1) * 2 = 10; only its 306 becomes 12.
  expected.replace(10, 2, words({12}));
  EXPECT_EQ(readFile("config.dat"), expected);
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(ConfigTest, AMissingFileIsToldByTheLoaderAndEndsTheStartWithItsMessage) {
  removeFile("config.dat");
  // Starts as true, so that false can come only from loadConfig.
  bool loaded = true;
  run([&loaded] { loaded = config::loadConfig(); });
  EXPECT_FALSE(loaded);
  platform::setCursorShape({31, 0});
  const auto end = run(config::loadConfigOrEnd);
  EXPECT_EQ(end.exitCode, 1);
  EXPECT_TRUE(end.report.empty());
  EXPECT_EQ(rowText(1).substr(0, 45), "Die Konfigurationsdatei wurde nicht gefunden.");
  // substr counts bytes: the message has 60 characters, but the ö takes two bytes in UTF-8, which
  // makes 61.
  EXPECT_EQ(rowText(2).substr(0, 61), "Falls sie unwiederbringlich gelöscht wurde,neu installieren!");
  EXPECT_EQ(platform::whereY(), 4);
  EXPECT_TRUE(platform::cursorShape().visible());
  ASSERT_EQ(script().tones().size(), 1u);
  EXPECT_EQ(script().tones()[0].frequencyHz, 200);
  EXPECT_EQ(script().tones()[0].durationMs, 200);
  EXPECT_FALSE(platform::fileExists("config.dat"));
}

TEST(PrinterModels, NamesForOneToTenOnly) {
  EXPECT_EQ(config::printerModelName(1), "HP Deskjet 550 Color");
  EXPECT_EQ(config::printerModelName(10), "Standarddrucker(08/15-Druck)");
  EXPECT_EQ(config::printerModelName(0), "");
  EXPECT_EQ(config::printerModelName(11), "");
}

}  // namespace
