// The road through the whole program to the proverbs of one author: main
// menu 7, Extras 9, "horaz", every proverb of Horace, and back to the end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "formats/scramble_key.h"
#include "support/trainer_fixture.h"
#include "ui/kit.h"

namespace {

class ExtrasPathTest : public testing_support::TrainerTest {
 protected:
  // How many records of the delivered lexicon name the author in any case,
  // read here line by line: every fifth line from the fourth.
  int proverbsOf(const std::string& author) const {
    std::istringstream in(readFile("sprichwo.rte"));
    std::string line;
    int number = 0;
    int count = 0;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (++number % 5 != 4) continue;
      for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) ^ formats::scrambleKey);
      count += ui::upperGerman(line).find(ui::upperGerman(author)) != std::string::npos;
    }
    return count;
  }
};

TEST_F(ExtrasPathTest, MainMenuSevenExtrasNineHoraceAndBack) {
  writeFile("config.dat", testing_support::quietConfig());
  const int found = proverbsOf("Horaz");
  ASSERT_GE(found, 1);

  const std::size_t mainMenu = keepScreen();
  key("7");
  const std::size_t extrasMenu = keepScreen();
  key("9");
  line("horaz");
  std::vector<std::size_t> proverbs;
  for (int i = 0; i < found; ++i) {
    proverbs.push_back(keepScreen());
    key("Enter");
  }
  const std::size_t backInExtras = keepScreen();
  key("e");
  const std::size_t backInMainMenu = keepScreen();
  keys({"e", "J"});
  const auto end = runWholeProgram();

  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(keptText(mainMenu, 34, 1, 14), " HAUPTAUSWAHL ");
  EXPECT_EQ(keptText(extrasMenu, 38, 1, 6), "Extras");
  EXPECT_EQ(keptText(extrasMenu, 24, 19, 34), " (9)  Sprichw.eines Autors suchen ");
  for (std::size_t shot : proverbs) {
    EXPECT_EQ(keptRow(shot, 1), "Alle Sprichworte eines Autors suchen");
    EXPECT_EQ(keptRow(shot, 5), "horaz");
    EXPECT_EQ(keptText(shot, 1, 8, 10), "Lat. Wort:");
    EXPECT_NE(keptText(shot, 11, 8, 70).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(keptText(shot, 1, 14, 10), "Autor    :");
    EXPECT_NE(keptText(shot, 11, 14, 70).find("Horaz"), std::string::npos);
    // Colours of the delivered configuration: white 15 on green 2, yellow
    // 14 on red 4.
    EXPECT_EQ(keptAttr(shot, 1, 14), testing_support::attr(15, 2));
    EXPECT_EQ(keptAttr(shot, 80, 14), testing_support::attr(14, 4));
    EXPECT_EQ(keptText(shot, 2, 25, 25), "Fortsetzung mit Return...");
  }
  EXPECT_EQ(keptText(backInExtras, 38, 1, 6), "Extras");
  EXPECT_EQ(keptText(backInMainMenu, 34, 1, 14), " HAUPTAUSWAHL ");
}

}  // namespace
