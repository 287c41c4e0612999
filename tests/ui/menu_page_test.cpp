// The menu engine: each variant of a menu page as one case of keys in, and
// screen, help topic and chosen key out.
#include "ui/menu_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "support/trainer_fixture.h"

namespace {

using namespace testing_support;
using namespace testing_support::roles;

// One piece of text the page must show, with column and row counted from 1. The attribute is
// compared at its first cell only.
struct ExpectedText {
  int column, row;
  std::string text;  // UTF-8
  std::uint8_t attribute;
};

// One run of the engine: F1 and back, a key that chooses nothing, then the key that chooses. The
// texts must stand on the screen both after the help and after the redraw.
struct EngineCase {
  const char* name;
  ui::MenuPage page;
  const char* redrawKey;  // pressed over a marked screen after the help
  // Tells whether redrawKey wipes the screen or lets the page be drawn over what is there.
  bool redrawClears;
  const char* finalKey;
  ui::KeyCode chosen;
  int helpBackground;  // of the screen just after the help
  std::vector<ExpectedText> texts;
  // Compared only if cursorHidden is set; otherwise the two numbers are ignored.
  int restoredColumn, restoredRow;  // where restoreCursor puts the cursor afterwards
  bool cursorHidden;
};

// An item is chosen by its key in either case and reported in upper case: 'e' here comes back as
// 'E'.
constexpr ui::MenuItem threeItems[] = {{'1', 3, " eins  "}, {'2', 5, " zwei  "}, {'e', 7, " Ende  "}};
constexpr ui::MenuItem twoDigits[] = {{'1', 4, " laudare "}, {'2', 6, " monere  "}};
constexpr ui::MenuText question[] = {{20, 3, "Welche Zahl?"}};
constexpr ui::MenuText secondLine[] = {{15, 4, " (zweite Zeile)"}};

// The page's own question, drawn from the text the page hands it.
void drawQuestion(const std::string_view& question) {
  ui::useYellowText();
  ui::useRedBackground();
  ui::writeAt(1, 10, question);
}
constexpr std::string_view ownQuestion = "Stimmt das (J/N) ?";

// The list is built on the first call. The suite's instantiation at the end asks for its size
// during static initialization, when a global list in another place might not be ready yet.
const std::vector<EngineCase>& cases() {
  // The restored position shows when the cursor was hidden. By default that is after the last
  // item, at column 1 of the row below it: items down to row 7 give 1, 8. Hidden at the prompt, it
  // is the prompt's own position, 27, 9. Hidden after the prompt, it is 27 plus the prompt's 28
  // characters, column 55.
  static const std::vector<EngineCase> all = {
      {"standard menu with exit item",
       {.title = "Titel",
        .titleSecondLine = "Zweite",
        .titleColumn = 30,
        .itemColumn = 10,
        .items = threeItems,
        .promptColumn = 27,
        .promptRow = 9,
        .helpTopic = "eins.hlp"},
       "x",
       false,
       "e",
       'E',
       backgroundRole,
       {{30, 1, "Titel", yellowOnTitle},
        {30, 2, "Zweite", yellowOnTitle},
        {10, 3, " (1) ", yellowOnRed},
        {15, 3, " eins  ", whiteOnGreen},
        {10, 7, " (e) ", yellowOnRed},
        {27, 9, "Bitte wählen! (Hilfe mit F1)", blinkingPrompt}},
       1,
       8,
       true},
      {"every other key clears the screen",
       {.title = "Titel",
        .titleColumn = 30,
        .itemColumn = 10,
        .items = threeItems,
        .promptColumn = 27,
        .promptRow = 9,
        .helpTopic = "eins.hlp",
        .otherKeys = ui::OtherKeys::clearAndDraw},
       "F2",
       true,
       "2",
       '2',
       backgroundRole,
       {{30, 1, "Titel", yellowOnTitle}, {10, 5, " (2) ", yellowOnRed}},
       1,
       8,
       true},
      {"verb heading, no exit item, help on black",
       {.heading = ui::Heading::verbChoice,
        .itemColumn = 33,
        .items = twoDigits,
        .promptColumn = 27,
        .promptRow = 8,
        .helpTopic = "zwei.hlp",
        .helpClearing = ui::HelpClearing::black},
       "E",
       false,
       "2",
       '2',
       0,
       {{26, 1, "Bitte wählen Sie das Verb aus,", yellowOnTitle},
        {26, 2, " das Sie konjugieren möchten! ", yellowOnTitle},
        {33, 6, " (2) ", yellowOnRed}},
       1,
       7,
       true},
      {"noun heading, compact prompt, clearing key",
       {.heading = ui::Heading::nounChoice,
        .itemColumn = 20,
        .items = threeItems,
        .promptColumn = 27,
        .promptRow = 11,
        .prompt = ui::compactPrompt,
        .helpTopic = "drei.hlp",
        .clearingKeys = "S"},
       "s",
       true,
       "1",
       '1',
       backgroundRole,
       {{25, 1, "Bitte wählen Sie das Nomen aus,", yellowOnTitle},
        {25, 2, " das Sie deklinieren möchten ! ", yellowOnTitle},
        {27, 11, "Bitte wählen!(Hilfe mit F1)", blinkingPrompt}},
       1,
       8,
       true},
      {"heading and item lines, cursor hidden at the prompt",
       {.title = "Auswahl",
        .titleColumn = 34,
        .itemColumn = 10,
        .items = twoDigits,
        .promptColumn = 27,
        .promptRow = 9,
        .helpTopic = "eins.hlp",
        .headingLines = question,
        .itemLines = secondLine,
        .helpClearing = ui::HelpClearing::black,
        .cursorHiding = ui::CursorHiding::atPrompt},
       "Esc",
       false,
       "1",
       '1',
       0,
       {{20, 3, "Welche Zahl?", yellowOnTitle},
        {15, 4, " (zweite Zeile)", whiteOnGreen},
        {15, 6, " monere  ", whiteOnGreen},
        {27, 9, "Bitte wählen! (Hilfe mit F1)", blinkingPrompt}},
       27,
       9,
       true},
      {"cursor hidden after the prompt",
       {.title = "Auswahl",
        .titleColumn = 34,
        .itemColumn = 10,
        .items = twoDigits,
        .promptColumn = 27,
        .promptRow = 9,
        .helpTopic = "zwei.hlp",
        .cursorHiding = ui::CursorHiding::afterPrompt},
       "3",
       false,
       "2",
       '2',
       backgroundRole,
       {{27, 9, "Bitte wählen! (Hilfe mit F1)", blinkingPrompt}},
       27 + 28,
       9,
       true},
      {"a question of its own answered with J or N",
       {.prompt = {},
        .helpTopic = "drei.hlp",
        .drawContents = ui::drawnFrom<drawQuestion>(ownQuestion),
        .answerKeys = "JN",
        .helpClearing = ui::HelpClearing::black},
       "e",
       false,
       "n",
       'N',
       0,
       {{1, 10, "Stimmt das (J/N) ?", yellowOnRed}},
       0,
       0,
       false},
  };
  return all;
}

// The parameter is an index into cases(); the trace in the test adds the case's name to a failure.
class MenuEngineTest : public TrainerTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(MenuEngineTest, DrawsReadsAndHelpsAsDescribed) {
  const EngineCase& c = cases().at(GetParam());
  SCOPED_TRACE(c.name);
  writeTopicHelp({"eins.hlp", "zwei.hlp", "drei.hlp"});
  // The script alternates between keys and kept screens. Each keepScreen records the screen at the
  // next wait, before the key queued after it is taken, so the order of these lines is the order
  // of events: menu, help, menu again, redrawn menu, choice.
  key("F1");
  const std::size_t help = keepScreen();
  key("Enter");
  const std::size_t afterHelp = keepScreen();
  // The mark goes into row 25, below everything the pages draw, and only after the screen
  // following the help was kept. It can disappear only if the redraw clears the screen.
  markScreen(25);
  key(c.redrawKey);
  const std::size_t afterRedraw = keepScreen();
  key(c.finalKey);
  ui::KeyCode chosen = 0;
  int column = 0;
  int row = 0;
  bool hidden = false;
  const auto end = run([&] {
    ui::clearScreen();
    chosen = ui::chooseMenuItem(c.page);
    // This must be read before restoreCursor, which makes a hidden cursor visible again.
    hidden = !platform::cursorShape().visible();
    ui::restoreCursor();
    column = platform::whereX();
    row = platform::whereY();
  });
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(chosen, c.chosen);
  EXPECT_EQ(helpTopicShown(help), c.page.helpTopic);
  // The pages draw nothing at column 80 of row 24, so this cell still has the background with
  // which the screen was cleared after the help.
  EXPECT_EQ(backgroundOf(keptAttr(afterHelp, 80, 24)), c.helpBackground);
  // Both sides are truth values: the mark must still be there exactly when the key does not clear.
  EXPECT_EQ(keptText(afterRedraw, 1, 25, 5) == "MARKE", !c.redrawClears);
  for (const ExpectedText& t : c.texts) {
    SCOPED_TRACE(t.text);
    // The length is taken in code page 437, where a character is one byte and one cell. In UTF-8
    // the ä of "wählen" would count twice.
    const auto length = static_cast<int>(cp(t.text).size());
    EXPECT_EQ(keptText(afterRedraw, t.column, t.row, length), t.text);
    EXPECT_EQ(keptAttr(afterRedraw, t.column, t.row), t.attribute);
    EXPECT_EQ(keptText(afterHelp, t.column, t.row, length), t.text);
  }
  if (c.cursorHidden) {
    EXPECT_EQ(column, c.restoredColumn);
    EXPECT_EQ(row, c.restoredRow);
  }
  EXPECT_EQ(hidden, c.cursorHidden);
}

// Lives outside the test because the action takes no argument through which it could report.
int chosenCount = 0;
void countChoice() { ++chosenCount; }
// The second item has no action, so choosing it only returns its key.
constexpr ui::MenuItem actionItems[] = {{'1', 3, " eins  ", countChoice}, {'e', 5, " Ende  "}};

class MenuActionTest : public ProgramTest {};

TEST_F(MenuActionTest, TheChosenItemRunsItsActionAndAnAnswerKeyNone) {
  const ui::MenuPage page{.items = actionItems, .helpTopic = "eins.hlp", .answerKeys = "J"};
  // The key is passed as the engine reports it, in upper case, and still finds the item written
  // with 'e'. Answer keys belong to no item and give a null pointer, which a caller has to expect.
  EXPECT_EQ(ui::chosenItem(page, '1'), &actionItems[0]);
  EXPECT_EQ(ui::chosenItem(page, 'E'), &actionItems[1]);
  EXPECT_EQ(ui::chosenItem(page, 'J'), nullptr);
  EXPECT_EQ(ui::chosenItem(page, 0), nullptr);
  chosenCount = 0;
  // Five keys serve four calls: x is neither an item nor an answer key, so the second call goes on
  // reading and takes the 1 after it. Of the four choices only the two 1s have an action, hence
  // the count of 2.
  keys({"1", "x", "1", "e", "j"});
  std::vector<ui::KeyCode> chosen;
  run([&] {
    for (int i = 0; i < 4; ++i) chosen.push_back(ui::runChosenItem(page));
  });
  EXPECT_EQ(chosen, (std::vector<ui::KeyCode>{'1', '1', 'E', 'J'}));
  EXPECT_EQ(chosenCount, 2);
}

// The range excludes its end, so the indices run from 0 to size - 1, and a case added to the list
// is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Variants, MenuEngineTest, ::testing::Range<std::size_t>(0, cases().size()));

}  // namespace
