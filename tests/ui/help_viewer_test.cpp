/*
 * Runs the help viewer on a small scrambled help file, written anew for each fixture test, and
 * checks the pages shown, the print switch in the prompt and the recorded printout. A page has its
 * header in row 1, up to 21 lines of text in rows 3 to 23 and the prompt in row 25. Each wait for
 * a key leaves one snapshot, so the number of snapshots tells how often the viewer asked. The last
 * test does without the fixture and goes through the topics of the delivered help file.
 */
#include "ui/help_viewer.h"

#include <gtest/gtest.h>

#include "formats/help_topics.h"
#include "platform/printer.h"
#include "support/fake_services.h"
#include "support/program_fixture.h"
#include "support/screen_grid.h"
#include "ui/kit.h"

namespace {

using testing_support::attr;
using testing_support::scrambled;

// Ends in a blank, so that the state of the print switch, AUS or EIN, can be appended directly.
const std::string prompt = " Weiter mit Return...                Am Ende der Helpline drucken (mit D): ";

// Builds one section: the topic as its key line, the numbered lines, then ENDE as the end mark.
// Each line is scrambled by itself and the line ends stay plain. A count of 2 gives four lines in
// the file.
std::string sectionLines(std::string_view topic, int count) {
  std::string text = scrambled(topic) + "\r\n";
  for (int i = 1; i <= count; ++i) text += scrambled(std::string(topic) + " Zeile " + std::to_string(i)) + "\r\n";
  return text + scrambled("ENDE") + "\r\n";
}

// Signs for the attribute pictures, as foreground and background: h is yellow on blue, the dot
// white on black, the colon grey on black, the underscore yellow on black.
const testing_support::AttributeLegend legend = {
    {'h', attr(14, 1)}, {'.', attr(15, 0)}, {':', attr(7, 0)}, {'_', attr(14, 0)}};

class HelpViewerTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ui::setColourRoles({.yellow = 14, .white = 15, .blue = 1});
    // Another section stands in front, so a topic is found only by passing over lines that belong
    // to a different one. The key fuenf.hlp comes twice, with 5 lines and later with 1, to show
    // which of the two is taken.
    writeFile("latein.hlp", sectionLines("vorne.hlp", 2) + sectionLines("fuenf.hlp", 5) +
                                sectionLines("einundzwanzig.hlp", 21) + sectionLines("fuenfzig.hlp", 50) +
                                sectionLines("fuenf.hlp", 1));
  }
  // Rows are padded with blanks up to the edge, so those at the end are cut. Leading blanks stay,
  // which lets the tests check the indent of the header.
  std::string snapText(std::size_t index, int row) {
    std::string text = snapshotRow(index, row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

TEST_F(HelpViewerTest, FiveLinesMakeOnePage) {
  key("x");
  const auto end = run([] { ui::showHelp("fuenf.hlp"); });
  EXPECT_FALSE(end.inputExhausted);
  ASSERT_EQ(script().snapshots().size(), 1u);
  // The first of two sections of that key counts.
  testing_support::expectScreen(snapshot(0), R"(
                            Linguatrix 1.0 Helpline

fuenf.hlp Zeile 1
fuenf.hlp Zeile 2
fuenf.hlp Zeile 3
fuenf.hlp Zeile 4
fuenf.hlp Zeile 5

















 Weiter mit Return...                Am Ende der Helpline drucken (mit D): AUS
)",
                                R"(
h
:
.................:
.................:
.................:
.................:
.................:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
:
hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:
)",
                                legend);
  // With the switch left at AUS nothing reaches the printer, not even a form feed.
  EXPECT_TRUE(testing_support::recordedPrintout().empty());
}

TEST_F(HelpViewerTest, TwentyOneLinesThenAPageWithOnlyTheHeader) {
  // 21 lines fill the page exactly, and the end mark is still unread. The viewer therefore asks
  // once more, on a page without text, and a second Enter is needed.
  keys({"Enter", "Enter"});
  run([] { ui::showHelp("einundzwanzig.hlp"); });
  ASSERT_EQ(script().snapshots().size(), 2u);
  EXPECT_EQ(snapText(0, 3), "einundzwanzig.hlp Zeile 1");
  EXPECT_EQ(snapText(0, 23), "einundzwanzig.hlp Zeile 21");
  EXPECT_EQ(snapText(0, 25), prompt + "AUS");
  // The empty rows are yellow on black here but grey on the first page: clearing uses the text
  // colour in force, which after the first prompt is yellow.
  testing_support::expectScreen(snapshot(1), R"(
                            Linguatrix 1.0 Helpline























 Weiter mit Return...                Am Ende der Helpline drucken (mit D): AUS
)",
                                R"(
h
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
_
hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh_
)",
                                legend);
}

TEST_F(HelpViewerTest, FiftyLinesMakeThreePages) {
  keys({"Enter", "Enter", "Enter"});
  const auto end = run([] { ui::showHelp("fuenfzig.hlp"); });
  EXPECT_FALSE(end.inputExhausted);
  ASSERT_EQ(script().snapshots().size(), 3u);
  EXPECT_EQ(snapText(1, 3), "fuenfzig.hlp Zeile 22");
  EXPECT_EQ(snapText(1, 23), "fuenfzig.hlp Zeile 42");
  EXPECT_EQ(snapText(2, 3), "fuenfzig.hlp Zeile 43");
  EXPECT_EQ(snapText(2, 10), "fuenfzig.hlp Zeile 50");
  EXPECT_EQ(snapText(2, 11), "");
}

TEST_F(HelpViewerTest, DTogglesThePrintChoice) {
  // Either case of the letter switches the choice and brings the prompt back without leaving the
  // page; x then ends the help. Two switches cancel out, so nothing is printed.
  keys({"D", "d", "x"});
  run([] { ui::showHelp("fuenf.hlp"); });
  ASSERT_EQ(script().snapshots().size(), 3u);
  EXPECT_EQ(snapText(1, 25), prompt + "EIN");
  EXPECT_EQ(snapText(2, 25), prompt + "AUS");
  EXPECT_TRUE(testing_support::recordedPrintout().empty());
}

TEST_F(HelpViewerTest, DOnAnyPagePrintsTheWholeSectionWithAFormFeed) {
  // The switch is set on the first page only, yet the printout holds the lines of all three pages,
  // without the topic's key line.
  keys({"d", "Enter", "Enter", "Enter"});
  run([] { ui::showHelp("fuenfzig.hlp"); });
  std::string expected;
  for (int i = 1; i <= 50; ++i) expected += "fuenfzig.hlp Zeile " + std::to_string(i) + "\r\n";
  EXPECT_EQ(testing_support::recordedPrintout(), expected + "\f");
}

TEST_F(HelpViewerTest, APrinterThatRefusesALineStopsThePrintout) {
  testing_support::refusePrinterLinesFrom(3);
  keys({"d", "x"});
  const auto end = run([] { ui::showHelp("fuenf.hlp"); });
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(testing_support::recordedPrintout(), "fuenf.hlp Zeile 1\r\nfuenf.hlp Zeile 2\r\n");
  EXPECT_TRUE(script().snapshots().size() == 2u);
}

TEST_F(HelpViewerTest, AMissingTopicShowsAnEmptyPage) {
  // A topic that is not in the file is no error: the viewer shows one page with header and prompt
  // and waits for a key.
  key("x");
  const auto end = run([] { ui::showHelp("fehlt.hlp"); });
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(snapText(0, 1), "                            Linguatrix 1.0 Helpline");
  EXPECT_EQ(snapText(0, 3), "");
  EXPECT_EQ(snapText(0, 25), prompt + "AUS");
}

TEST_F(HelpViewerTest, ASectionWithoutEndeStopsAtTheEndOfTheFile) {
  // Replaces the file from SetUp. Besides the end mark, the last line also lacks its line end, and
  // it must still be shown and printed.
  writeFile("latein.hlp", scrambled("offen.hlp") + "\r\n" + scrambled("eins") + "\r\n" + scrambled("zwei"));
  keys({"d", "x"});
  run([] { ui::showHelp("offen.hlp"); });
  EXPECT_EQ(snapText(0, 3), "eins");
  EXPECT_EQ(snapText(0, 4), "zwei");
  EXPECT_EQ(testing_support::recordedPrintout(), "eins\r\nzwei\r\n\f");
}

TEST_F(HelpViewerTest, DeletedHelpFileEndsWithARuntimeError) {
  removeFile("latein.hlp");
  // No key is queued, because the error comes before the first wait. Code 2 is Turbo Pascal's
  // runtime error for a file that was not found.
  const auto end = run([] { ui::showHelp("fuenf.hlp"); });
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_NE(end.report.find("Laufzeitfehler 2"), std::string::npos);
  EXPECT_NE(end.report.find("latein.hlp"), std::string::npos);
}

// Every topic of the menus has its section in the delivered help file, and
// no page of it wraps or scrolls.
TEST(DeliveredHelp, EveryTopicHasAPageThatFits) {
  for (std::string_view topic : formats::helpTopics) {
    SCOPED_TRACE(std::string(topic));
    auto frontend = std::make_unique<platform::headless::HeadlessFrontend>();
    // The machine takes over the frontend, so this plain pointer is good only until the next topic
    // installs another one.
    auto* script = frontend.get();
    // Ten times Enter, with its scan code 28. Keys left over do no harm, but a section that needs
    // more than ten would exhaust the input and fail.
    for (int i = 0; i < 10; ++i) script->addKey({13, 28});
    platform::installFrontend(std::move(frontend));
    platform::machine().reset();
    // The viewer opens its file by a relative name. The old directory is put back after the catch,
    // so that it is restored however showHelp ends.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(LINGUATRIX_DATA_DIR);
    platform::ProgramEnd end;
    try {
      ui::showHelp(topic);
    } catch (const platform::ProgramEnd& e) {
      end = e;
    }
    std::filesystem::current_path(previous);
    EXPECT_FALSE(end.inputExhausted);
    ASSERT_FALSE(script->snapshots().empty());
    // The first page: text from row 3, nothing scrolled away from row 1.
    const auto& cells = script->snapshots()[0].cells;
    std::string header;
    // Columns count from 0 here: 28 to 50 are the 23 characters of the header. Had the page
    // scrolled, other text would stand there.
    for (int c = 28; c < 51; ++c) header += static_cast<char>(cells[static_cast<std::size_t>(c)].ch);
    EXPECT_EQ(header, "Linguatrix 1.0 Helpline");
    bool text = false;
    // Row 3 begins at cell 2 * 80 = 160.
    for (int c = 0; c < 80; ++c) text = text || cells[static_cast<std::size_t>(2 * 80 + c)].ch != ' ';
    EXPECT_TRUE(text) << "first text line empty";
  }
}

}  // namespace
