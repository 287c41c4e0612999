// The pixels of every graphics screen, as the PNG screenshot and the window
// show them at the screen's wait for a key, stay exactly as they were when
// the graphics operations began to keep their record for the text rendering:
// a hash of each picture against the one taken before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formtables/form_tables_menu.h"
#include "internal/screenshot.h"
#include "screens/credits_screens.h"
#include "stats/practice_stats.h"
#include "stats/statistics_menu.h"
#include "support/trainer_fixture.h"
#include "vocabulary/dictionary_choice.h"

#ifdef LINGUATRIX_HAVE_WINDOW
#include "platform/frontends/window/picture.h"
#endif

namespace {

using namespace testing_support;

// FNV-1a over the pixels.
std::uint64_t hashOf(const std::vector<std::uint32_t>& rgb) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint32_t pixel : rgb) {
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (pixel >> shift) & 0xFF;
      h *= 1099511628211ull;
    }
  }
  return h;
}

class GraphicsPixelsTest : public TrainerTest {
 protected:
  // The hashes of the screenshot and the window picture at the next wait.
  void keepHashes(std::string name) {
    script().addAction([this, name] {
      const platform::Machine& m = platform::machine();
      png_.push_back({name, hashOf(platform::screenImage(m).rgb)});
#ifdef LINGUATRIX_HAVE_WINDOW
      std::vector<std::uint32_t> rgb;
      platform::window::renderPicture(m, true, rgb);
      window_.push_back({name, hashOf(rgb)});
#endif
    });
  }

  std::vector<std::pair<std::string, std::uint64_t>> png_;
  std::vector<std::pair<std::string, std::uint64_t>> window_;
};

TEST_F(GraphicsPixelsTest, EveryGraphicsScreenKeepsItsPixels) {
  keys({"1", "1"});
  keepHashes("o-declension");
  keys({"x", "2", "4"});
  keepHashes("pluperfect");
  keys({"x", "e"});
  run(formtables::formTablesMenu);

  stats::practiceStats.vocabWrong = 7;
  stats::practiceStats.vocabRight = 13;
  stats::practiceStats.declWrong = 9;
  stats::practiceStats.declRight = 30;
  stats::practiceStats.declWrongByForm = {3, 1, 0, 2, 5, 0, 4, 1, 1, 2};
  key("1");
  keepHashes("pie");
  keys({"x", "2"});
  keepHashes("bars");
  keys({"x", "6"});
  keepHashes("errors by form");
  keys({"x", "7"});
  keepHashes("no data");
  keys({"x", "e"});
  run(stats::statisticsMenu);

  keepHashes("dictionary missing");
  key("x");
  run(vocabulary::showDictionaryMissing);
  keepHashes("credits");
  key("x");
  run(screens::showCredits);

  // Taken from the build before the record.
  const std::vector<std::pair<std::string, std::uint64_t>> expected = {
      {"o-declension", 0x568f7ac7548e00af},
      {"pluperfect", 0x317fb1a707b9ae25},
      {"pie", 0x1bbf4e8d61fb3f95},
      {"bars", 0x97c7bedfbe6781f9},
      {"errors by form", 0x1162536c0bdde68},
      {"no data", 0xb71a400aab1c1c89},
      {"dictionary missing", 0xddfa66509ec49e12},
      {"credits", 0xd85329e7564ad1b6},
  };
  EXPECT_EQ(png_, expected);
#ifdef LINGUATRIX_HAVE_WINDOW
  EXPECT_EQ(window_, expected);
#endif
}

}  // namespace
