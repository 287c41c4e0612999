// The road of a typical practice through the whole program: main menu 1,
// nouns, o-declension, dominus, its ten forms, and back.
#include <gtest/gtest.h>

#include "declension/declension_fixture.h"
#include "stats/practice_stats.h"

namespace {

using namespace declension_testing;

class OverviewPathTest : public DeclensionTest {};

TEST_F(OverviewPathTest, MainMenuOneNounsODeclensionDominusTenFormsAndBack) {
  writeFile("config.dat", testing_support::quietConfig());
  const std::size_t mainMenu = keepScreen();
  key("1");
  const std::size_t declensionMenu = keepScreen();
  key("1");
  const std::size_t nounClassMenu = keepScreen();
  key("1");
  const std::size_t sampleMenu = keepScreen();
  key("1");
  const std::size_t exercise = keepScreen();
  line("DOMINUS");
  line("domini");
  line("domino");
  line("dominum");
  line("domino");
  line("domini");
  line("dominorum");
  line("dominis");
  line("dominis");  // the accusative plural: wrong, then right
  line("dominos");
  line("dominis");
  const std::size_t afterExercise = keepScreen();
  key("e");
  const std::size_t backInDeclensionMenu = keepScreen();
  key("e");
  const std::size_t backInMainMenu = keepScreen();
  keys({"e", "J"});
  const auto end = runWholeProgram();

  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(keptText(mainMenu, 34, 1, 14), " HAUPTAUSWAHL ");
  EXPECT_EQ(keptText(declensionMenu, 33, 1, 16), "Deklinieren üben");
  EXPECT_EQ(keptText(nounClassMenu, 31, 1, 20), " Auswahl der Nomen: ");
  EXPECT_EQ(keptText(sampleMenu, 25, 1, 31), "Bitte wählen Sie das Nomen aus,");
  EXPECT_EQ(keptText(sampleMenu, 22, 4, 37), " (1)  dominus   (Maskulina auf -us)  ");
  EXPECT_EQ(keptRow(exercise, 1), std::string(30, ' ') + "Deklinationen üben");
  EXPECT_EQ(keptRow(exercise, 4), "Formen von dominus ein.");
  EXPECT_EQ(keptText(exercise, 1, 6, 22), "Nominativ Singular:   ");
  // Colours of the delivered configuration: yellow 14, red 4, green 2,
  // white 15, title background 1, background 0.
  EXPECT_EQ(keptAttr(exercise, 12, 4), testing_support::attr(14, 1));
  EXPECT_EQ(keptAttr(exercise, 1, 6), testing_support::attr(15, 2));
  // After the tenth form: straight back to the noun class menu.
  EXPECT_EQ(keptText(afterExercise, 31, 1, 20), " Auswahl der Nomen: ");
  EXPECT_EQ(keptRow(afterExercise, 6), "");
  EXPECT_EQ(keptText(backInDeclensionMenu, 33, 1, 16), "Deklinieren üben");
  EXPECT_EQ(keptText(backInMainMenu, 34, 1, 14), " HAUPTAUSWAHL ");

  const auto& s = stats::practiceStats;
  EXPECT_EQ(s.declRight, 10);
  EXPECT_EQ(s.declWrong, 1);
  EXPECT_EQ(s.declWrongPlural, 1);
  EXPECT_EQ(s.declWrongByForm[8], 1);
  ASSERT_EQ(script().tones().size(), 1u);
  EXPECT_EQ(script().tones()[0].frequencyHz, 100);
  EXPECT_EQ(script().tones()[0].durationMs, 300);
}

}  // namespace
