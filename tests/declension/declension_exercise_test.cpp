#include "declension/declension_exercise.h"

#include <gtest/gtest.h>

#include <span>

#include "declension/declension_fixture.h"
#include "platform/frontends/terminal/decoder.h"
#include "stats/practice_stats.h"
#include "ui/kit.h"
#include "ui/search_key.h"

namespace {

using namespace declension_testing;
using testing_support::cp;
using testing_support::expectScreen;
using testing_support::roleLegend;

const Forms dominus = {"dominus", "domini",    "domino",  "dominum", "domino",
                       "domini",  "dominorum", "dominis", "dominos", "dominis"};

class DeclensionExerciseTest : public DeclensionTest {
 protected:
  platform::ProgramEnd exercise(std::string_view key) {
    ui::searchKey = cp(key);
    return run([] { declension::runDeclensionExercise(); });
  }
  int wrongTones() {
    int n = 0;
    for (const auto& tone : script().tones()) {
      EXPECT_EQ(tone.frequencyHz, 100);
      EXPECT_EQ(tone.durationMs, 300);
      ++n;
    }
    return n;
  }
};

// The header, the first label with its answer field cleared in the background
// role, and the typing from column 24 in the yellow role on the red role with
// the next label two rows below.
TEST_F(DeclensionExerciseTest, TheScreenOfTheFirstFormAndOfTheSecond) {
  const std::size_t first = keepScreen();
  line("dominus");
  const std::size_t second = keepScreen();
  exercise("dominus");
  expectScreen(keptScreen(first), R"(
                              Deklinationen üben

Bitten geben Sie nun die
Formen von dominus ein.

Nominativ Singular:
)",
               R"(
..............................kkkkkkkkkkkkkkkkkk.
.
rrrrrrrrrrrrrrrrrrrrrrrr.
rrrrrrrrrrrtttttttrrrrr.
.
wwwwwwwwwwwwwwwwwwwwww:
.
)",
               roleLegend());
  expectScreen(keptScreen(second), R"(
                              Deklinationen üben

Bitten geben Sie nun die
Formen von dominus ein.

Nominativ Singular:    dominus

Genitiv Singular:
)",
               R"(
..............................kkkkkkkkkkkkkkkkkk.
.
rrrrrrrrrrrrrrrrrrrrrrrr.
rrrrrrrrrrrtttttttrrrrr.
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:
.
)",
               roleLegend());
}

// The ten labels every other row from row 6, the answers given so far in the
// yellow role on the red role, and a form failed three times shown as stored
// in the white role on the green role.
TEST_F(DeclensionExerciseTest, TheScreenOfTheTenthFormAfterOneFailedForm) {
  for (std::size_t i = 0; i < 9; ++i) {
    if (i == 3) {
      for (const char* wrong : {"x", "y", "z"}) line(wrong);
    } else {
      line(dominus[i]);
    }
  }
  const std::size_t last = keepScreen();
  line(dominus[9]);
  exercise("dominus");
  expectScreen(keptScreen(last), R"(
                              Deklinationen üben

Bitten geben Sie nun die
Formen von dominus ein.

Nominativ Singular:    dominus

Genitiv Singular:      domini

Dativ Singular:        domino

Akkussativ Singular:   dominum

Ablativ Singular:      domino

Nominativ Plural:      domini

Genitiv Plural:        dominorum

Dativ Plural:          dominis

Akkussativ Plural:     dominos

Ablativ Plural:
)",
               R"(
..............................kkkkkkkkkkkkkkkkkk.
.
rrrrrrrrrrrrrrrrrrrrrrrr.
rrrrrrrrrrrtttttttrrrrr.
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:wwwwwww;
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkkkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:
.
)",
               roleLegend());
}

TEST_F(DeclensionExerciseTest, AllTenRightInCapitalsCountTenAndReturnAtOnce) {
  for (const std::string& form : dominus) line(ui::upperGerman(form));
  key("x");  // would be read by a pause or a summary
  const auto end = exercise("dominus");
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(script().pendingScriptItems(), 1u);
  const auto& s = stats::practiceStats;
  EXPECT_EQ(s.declRight, 10);
  EXPECT_EQ(s.declWrong, 0);
  EXPECT_EQ(wrongTones(), 0);
  EXPECT_EQ(textAt(24, 24, 7), "DOMINIS");
}

// One form answered wrong a number of times (three: failed) and otherwise
// right; every other form right at once.
TEST_F(DeclensionExerciseTest, WrongAttemptsAreCountedByNumberAndFormAndTheThirdRevealsTheForm) {
  struct Case {
    int form;
    int wrongAttempts;
  };
  const Case cases[] = {{0, 1}, {2, 2}, {4, 3}, {5, 1}, {6, 3}, {9, 2}, {9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form) + ", wrong " + std::to_string(c.wrongAttempts));
    restart();
    const int row = 6 + 2 * c.form;
    std::size_t afterWrong = 0;
    std::size_t afterForm = 0;
    for (int i = 0; i < 10; ++i) {
      const std::string& right = dominus[static_cast<std::size_t>(i)];
      if (i == c.form) {
        for (int w = 0; w < c.wrongAttempts; ++w) {
          line(right + "x");
          if (w == 0) afterWrong = keepScreen();
        }
        if (c.wrongAttempts < 3) line(right);
        afterForm = keepScreen();
      } else {
        line(right);
      }
    }
    exercise("dominus");
    const bool failed = c.wrongAttempts == 3;
    const auto& s = stats::practiceStats;
    EXPECT_EQ(s.declRight, failed ? 9 : 10);
    EXPECT_EQ(s.declWrong, c.wrongAttempts);
    EXPECT_EQ(s.declWrongPlural, c.form >= 5 ? c.wrongAttempts : 0);
    EXPECT_EQ(s.declWrongSingular, c.form < 5 ? c.wrongAttempts : 0);
    for (int f = 0; f < 10; ++f) {
      EXPECT_EQ(s.declWrongByForm[static_cast<std::size_t>(f)], f == c.form ? c.wrongAttempts : 0) << f;
    }
    EXPECT_EQ(wrongTones(), c.wrongAttempts);
    // After a wrong attempt the label is written again and the answer wiped.
    EXPECT_EQ(keptText(afterWrong, 1, row, 22),
              std::string(declension::declensionLabels[static_cast<std::size_t>(c.form)]));
    EXPECT_EQ(keptText(afterWrong, 24, row, 20), std::string(20, ' '));
    const std::string& stored = dominus[static_cast<std::size_t>(c.form)];
    const int length = static_cast<int>(stored.size());
    // The last form leaves no wait behind it: the screen as the exercise left it.
    const bool last = c.form == 9;
    auto text = [&](int column, int n) { return last ? textAt(column, row, n) : keptText(afterForm, column, row, n); };
    auto attribute = [&](int column) { return last ? attrAt(column, row) : keptAttr(afterForm, column, row); };
    if (failed) {
      // The stored form at column 24 in the white role on the green role,
      // the rest of the row cleared in the background role.
      EXPECT_EQ(text(24, length + 1), stored + " ");
      EXPECT_EQ(attribute(24), whiteOnGreen);
      EXPECT_EQ(backgroundOf(attribute(24 + length)), backgroundRole);
      EXPECT_EQ(backgroundOf(attribute(80)), backgroundRole);
    } else {
      EXPECT_EQ(text(24, length), stored);
      EXPECT_EQ(attribute(24), yellowOnRed);
    }
  }
}

TEST_F(DeclensionExerciseTest, AnswersAreCutTo255Characters) {
  Forms longForms = numberedForms("lang");
  longForms[1] = std::string(255, 'a');
  struct Case {
    std::size_t typed;
    bool right;
  };
  for (const Case c : {Case{300, true}, Case{256, true}, Case{255, true}, Case{254, false}}) {
    SCOPED_TRACE(c.typed);
    restart();
    writeFile("nomen.lat", nounFile({longForms}));
    line("lang");
    line(std::string(c.typed, 'A'));
    exercise("lang");
    EXPECT_EQ(stats::practiceStats.declRight, c.right ? 2 : 1);
    EXPECT_EQ(stats::practiceStats.declWrong, c.right ? 0 : 1);
  }
}

TEST_F(DeclensionExerciseTest, MarkedKeysAreShownAndAskedWithoutTheirLetter) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"audaxn", "audax"}, {"idemm", "idem"}, {"idemn", "idem"}, {"quisf", "quis"},
      {"quidf", "quid"},   {"quif", "qui"},   {"quaef", "quae"}, {"quodf", "quod"},
  };
  for (const auto& [key, shown] : cases) {
    SCOPED_TRACE(std::string(key));
    restart();
    line(std::string(shown));
    exercise(key);
    EXPECT_EQ(trimmedRow(4), "Formen von " + std::string(shown) + " ein.");
    EXPECT_EQ(stats::practiceStats.declRight, 1);
    EXPECT_EQ(stats::practiceStats.declWrong, 0);
  }
  // Revealed after three failures, also without the letter.
  restart();
  for (int i = 0; i < 3; ++i) line("audaxn");
  exercise("audaxn");
  EXPECT_EQ(stats::practiceStats.declWrong, 3);
  EXPECT_EQ(textAt(24, 6, 6), "audax ");
}

TEST_F(DeclensionExerciseTest, AKeyWithoutRecordAsksTheFormsOfTheLastRecord) {
  writeFile("nomen.lat", nounFile({numberedForms("erstes"), numberedForms("letztes")}));
  for (const std::string& form : numberedForms("letztes")) line(form);
  const auto end = exercise("keines");
  EXPECT_FALSE(end.inputExhausted);
  EXPECT_EQ(trimmedRow(4), "Formen von letztes ein.");
  EXPECT_EQ(stats::practiceStats.declRight, 10);
  EXPECT_EQ(stats::practiceStats.declWrong, 0);
}

TEST_F(DeclensionExerciseTest, UmlautsInAnswersMatchInEitherCase) {
  Forms forms = numberedForms("Bär");
  forms[1] = "bärenstark";
  writeFile("nomen.lat", nounFile({forms}));
  line("BÄR");
  line("BäRENSTARK");
  exercise("Bär");
  EXPECT_EQ(stats::practiceStats.declRight, 2);
  EXPECT_EQ(stats::practiceStats.declWrong, 0);
}

// What a terminal delivers for typed UTF-8: characters that code page 437
// lacks never reach the answer, the others arrive as their code-page byte.
TEST_F(DeclensionExerciseTest, CharactersOutsideCodePage437TypedInTheTerminalDoNotReachTheAnswer) {
  auto typeInTerminal = [this](std::string_view utf8) {
    std::vector<platform::KeyStroke> strokes;
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    while (!bytes.empty()) {
      const auto result = platform::terminal::decodeKey(bytes, true);
      ASSERT_NE(result.status, platform::terminal::DecodeStatus::incomplete);
      if (result.status == platform::terminal::DecodeStatus::accepted) strokes.push_back(result.key);
      bytes = bytes.subspan(result.length);
    }
    strokes.push_back({13, 28});
    script().addKeys(strokes);
  };
  Forms forms = numberedForms("Bär");
  forms[1] = "café";
  writeFile("nomen.lat", nounFile({forms}));
  typeInTerminal("B€är🙂");  // the euro sign and the emoji are not in code page 437
  typeInTerminal("CAFé\u0301");   // a combining accent neither
  exercise("Bär");
  EXPECT_EQ(textAt(24, 6, 4), "Bär ");
  EXPECT_EQ(stats::practiceStats.declRight, 2);
  EXPECT_EQ(stats::practiceStats.declWrong, 0);
}

}  // namespace
