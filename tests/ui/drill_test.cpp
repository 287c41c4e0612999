// The shared protocol of the asking drills: three attempts, dada ends, the
// answer shown after the last wrong attempt.
#include "ui/drill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "platform/console.h"
#include "support/program_fixture.h"

namespace {

// Starts every test with the quiet configuration written and loaded. A test first queues the typed
// lines and keys, then starts the drill inside run(), so the queue has to match the drill's reads
// in order and number.
class DrillTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    writeFile("config.dat", testing_support::quietConfig());
    ASSERT_TRUE(config::loadConfig());
  }
};

TEST_F(DrillTest, AnItemEndsRightFailedOrAtDadaAndCountsItsAttempts) {
  struct Case {
    std::vector<std::string_view> answers;
    bool answerOnDada;
    ui::ItemEnd end;
    int wrong;
    int rights;
    int answersShown;
  };
  // With "x" then "DaDa" and answerOnDada set, one wrong attempt is counted, the item ends at dada
  // and the answer is shown once. Three wrong answers show it too, although the flag is false
  // there.
  const Case cases[] = {
      {{"amare"}, false, ui::ItemEnd::right, 0, 1, 0},        {{"x", "AMARE"}, false, ui::ItemEnd::right, 1, 1, 0},
      {{"x", "y", "z"}, false, ui::ItemEnd::failed, 3, 0, 1}, {{"dada"}, false, ui::ItemEnd::dada, 0, 0, 0},
      {{"x", "DaDa"}, true, ui::ItemEnd::dada, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.back());
    // The configuration is written and loaded again after each restart, as SetUp does before the
    // first case.
    restart();
    writeFile("config.dat", testing_support::quietConfig());
    ASSERT_TRUE(config::loadConfig());
    for (std::string_view answer : c.answers) {
      line(answer);
      // Ending with dada brings no feedback to dismiss, so no Enter is queued. Only the two
      // spellings used in the table are compared; a case with another one needs it added here.
      if (answer != "dada" && answer != "DaDa") key("Enter");  // the feedback's key
    }
    ui::Attempts attempts;
    int rights = 0;
    int wrongs = 0;
    int shown = 0;
    ui::ItemEnd end{};
    run([&] {
      end = ui::askDrillItem({.ask = [] { return platform::readLine(); },
                              .isRight = [](const std::string& a) { return a == "amare" || a == "AMARE"; },
                              .writeCorrect = [] { ui::writeCorrectAnswer("amare"); },
                              .showAnswer = [&] { ++shown; },
                              .answerOnDada = c.answerOnDada,
                              .recordRight = [&] { ++rights; },
                              .recordWrong = [&] { ++wrongs; }},
                             attempts);
    });
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(attempts.wrong, c.wrong);
    // The drill's own counter and the recordWrong calls must agree, so three wrong answers give 3
    // in both.
    EXPECT_EQ(wrongs, c.wrong);
    EXPECT_EQ(rights, c.rights);
    EXPECT_EQ(shown, c.answersShown);
  }
}

TEST_F(DrillTest, OnlyTheLastWrongAttemptSaysWhatWasCorrect) {
  for (int i = 0; i < 3; ++i) {
    line("falsch");
    key("Enter");
  }
  run([] {
    ui::Attempts attempts;
    ui::askDrillItem({.ask = [] { return platform::readLine(); },
                      .isRight = [](const std::string&) { return false; },
                      .writeCorrect = [] { ui::writeCorrectAnswer("amare"); }},
                     attempts);
  });
  // The feedback writes on below the answers: "Korrekt" comes with the third
  // "Leider nicht richtig!" and never before.
  auto count = [](const std::string& text, std::string_view what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  bool saidCorrect = false;
  for (std::size_t i = 0; i < script().snapshots().size(); ++i) {
    std::string text;
    for (int row = 1; row <= 25; ++row) text += snapshotRow(i, row) + "\n";
    if (count(text, "Korrekt wäre amare gewesen!") == 0) continue;
    saidCorrect = true;
    // Three wrong attempts give three refusals but only two invitations to retry, because the last
    // one gets the correct answer instead.
    EXPECT_EQ(count(text, "Leider nicht richtig!"), 3) << i;
    EXPECT_EQ(count(text, "Versuchen Sie es nochmal!"), 2) << i;
  }
  // Snapshots without the correct answer are skipped above, so without this check the test would
  // pass if it never appeared.
  EXPECT_TRUE(saidCorrect);
}

}  // namespace
