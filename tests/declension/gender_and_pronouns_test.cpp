// The choice of gender, the paths through the adjective and pronoun menus,
// and the five-case pronoun exercise.
#include <gtest/gtest.h>

#include "declension/adjective_menu.h"
#include "declension/declension_fixture.h"
#include "declension/gender_choice.h"
#include "declension/pronoun_menus.h"
#include "stats/practice_stats.h"
#include "ui/search_key.h"

namespace {

using namespace declension_testing;
using testing_support::expectScreen;
using testing_support::roleLegend;

class GenderAndPronounsTest : public DeclensionTest {};

// chooseGender returns nothing: it reads the word from ui::searchKey and leaves the key of the
// record in the same variable. The test therefore sets the variable before each run and compares
// it afterwards.
TEST_F(GenderAndPronounsTest, ChooseGenderReplacesTheMasculineKeyByTheKeyOfTheChosenGender) {
  struct Case {
    std::string word, masculine, feminine, neuter;
  };
  // Some genders share a key because they share a record: audax serves masculine and feminine, and
  // the neuter has audaxn. The added letter keeps records apart whose nominative is spelled the
  // same, as with idemm and idemn.
  const Case table[] = {
      {"bonus", "bonus", "bona", "bonum"},        {"liber", "liber", "libera", "liberum"},
      {"audax", "audax", "audax", "audaxn"},      {"omnis", "omnis", "omnis", "omne"},
      {"acer", "acer", "acris", "acre"},          {"is", "is", "ea", "id"},
      {"ille", "ille", "illa", "illud"},          {"hic", "hic", "haec", "hoc"},
      {"iste", "iste", "ista", "istud"},          {"ipse", "ipse", "ipsa", "ipsum"},
      {"idem", "idemm", "eadem", "idemn"},        {"qui", "qui", "quae", "quod"},
      {"quidam", "quidam", "quaedam", "quoddam"},
  };
  for (const Case& c : table) {
    // Pointers in the order of the menu digits, so digit 3 is compared with expected[2], the
    // neuter.
    const std::string* expected[] = {&c.masculine, &c.feminine, &c.neuter};
    for (int gender = 1; gender <= 3; ++gender) {
      SCOPED_TRACE(c.word + " " + std::to_string(gender));
      restart();
      key("4");  // refused, as are the exit key and Enter
      key("e");
      key("Enter");
      key(std::to_string(gender));
      ui::searchKey = c.word;
      const auto end = run([] { declension::chooseGender(); });
      EXPECT_FALSE(end.inputExhausted);
      EXPECT_EQ(ui::searchKey, *expected[gender - 1]);
    }
  }
}

// Calls genderKey without the menu for the two cases the table above leaves out: a word that has
// no genders and an empty word both come back unchanged.
TEST_F(GenderAndPronounsTest, AWordWithoutGendersKeepsItsKey) {
  EXPECT_EQ(declension::genderKey("dominus", declension::Gender::neuter), "dominus");
  EXPECT_EQ(declension::genderKey("", declension::Gender::feminine), "");
}

// A path through the menus to the exercise: the word shown, and which record
// it is, told by a form in which the genders differ.
TEST_F(GenderAndPronounsTest, MenuPathsPractiseTheRecordOfTheChosenWordAndGender) {
  struct Case {
    std::string name;
    void (*menu)();
    std::vector<std::string> keys;
    std::string shown;
    std::vector<std::string> firstForms;  // all right for the record expected
  };
  // Where two genders show the same word, the forms go as far as the accusative, which tells them
  // apart: audacem against audax, eundem against idem. A wrong record would count that line as an
  // error.
  const Case cases[] = {
      {"adjective 3 feminine",
       declension::adjectiveMenu,
       {"3", "2"},
       "audax",
       {"audax", "audacis", "audaci", "audacem"}},
      {"adjective 3 neuter", declension::adjectiveMenu, {"3", "3"}, "audax", {"audax", "audacis", "audaci", "audax"}},
      {"adjective 1 neuter", declension::adjectiveMenu, {"1", "3"}, "bonum", {"bonum"}},
      {"adjective 5 feminine", declension::adjectiveMenu, {"5", "2"}, "acris", {"acris"}},
      {"demonstrative 6 masculine",
       declension::pronounMenu,
       {"4", "6", "1"},
       "idem",
       {"idem", "eiusdem", "eidem", "eundem"}},
      {"demonstrative 6 feminine",
       declension::pronounMenu,
       {"4", "6", "2"},
       "eadem",
       {"eadem", "eiusdem", "eidem", "eandem"}},
      {"demonstrative 6 neuter",
       declension::pronounMenu,
       {"4", "6", "3"},
       "idem",
       {"idem", "eiusdem", "eidem", "idem"}},
      {"demonstrative 2 neuter", declension::pronounMenu, {"4", "2", "3"}, "illud", {"illud"}},
      {"personal 1", declension::pronounMenu, {"1", "1"}, "ego", {"ego", "mei"}},
      {"personal 2", declension::pronounMenu, {"1", "2"}, "tu", {"tu", "tui"}},
      {"relative feminine", declension::pronounMenu, {"2", "2"}, "quae", {"quae", "cuius", "cui", "quam"}},
      {"indefinite neuter", declension::pronounMenu, {"5", "3"}, "quoddam", {"quoddam", "cuiusdam"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    for (const std::string& k : c.keys) key(k);
    // These are fewer lines than the exercise asks for, so the run ends for lack of input inside
    // the exercise. Its screen is still up when row 4 is read, and the right answers counted equal
    // the lines typed.
    for (const std::string& form : c.firstForms) line(form);
    run(c.menu);
    EXPECT_EQ(trimmedRow(4), "Formen von " + c.shown + " ein.");
    EXPECT_EQ(stats::practiceStats.declRight, static_cast<int>(c.firstForms.size()));
    EXPECT_EQ(stats::practiceStats.declWrong, 0);
  }
}

TEST_F(GenderAndPronounsTest, InterrogativeKindsArePractisedInFiveCasesWithoutTheirLetter) {
  struct Case {
    std::string keyName, shown;
    std::vector<std::string> forms;
  };
  // Neighbouring kinds differ in few forms, so each list is complete: quis and quid part in the
  // accusative, quem against quid, while quae alone has qua in the ablative.
  const Case cases[] = {
      {"1", "quis", {"quis", "cuius", "cui", "quem", "quo"}}, {"2", "quid", {"quid", "cuius", "cui", "quid", "quo"}},
      {"3", "qui", {"qui", "cuius", "cui", "quem", "quo"}},   {"4", "quae", {"quae", "cuius", "cui", "quam", "qua"}},
      {"5", "quod", {"quod", "cuius", "cui", "quod", "quo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    restart();
    keys({"3", "6", "e", c.keyName});  // 6 and e are refused: no way out without a choice
    for (const std::string& form : c.forms) line(form);
    // Queued behind the fifth form, so it is taken at the next wait for input. Finding the pronoun
    // menu there shows that the exercise ended after five cases and did not go on to plural forms.
    const std::size_t back = keepScreen();  // the pronoun menu after the exercise
    run([] { declension::pronounMenu(); });
    EXPECT_EQ(stats::practiceStats.declRight, 5);
    EXPECT_EQ(stats::practiceStats.declWrong, 0);
    EXPECT_EQ(keptText(back, 31, 1, 20), "Auswahl der Pronomen");
  }
}

// Calls the exercise directly with the key quidf, which must appear as quid on the screen. The
// script mixes right answers, a form put right at the third attempt and a form failed three times,
// so that screen and counters can be checked together.
TEST_F(GenderAndPronounsTest, PronounExerciseScreenAndCountsAsSingular) {
  // Comes before the first line, so it keeps the screen with the nominative still unanswered.
  const std::size_t first = keepScreen();
  line("quid");
  line("cuius");
  line("cuiu");  // dative: two wrong, then right
  line("CUIUS");
  line("CUI");
  line("x");  // accusative: failed
  line("y");
  line("z");
  line("quo");
  key("x");  // would be read by a pause
  ui::searchKey = "quidf";
  const auto end = run([] { declension::runPronounExercise(); });
  EXPECT_FALSE(end.inputExhausted);
  // The x queued last is the one item left, which shows that the exercise read nothing after the
  // ablative.
  EXPECT_EQ(script().pendingScriptItems(), 1u);

  // The pronoun after its label, the five singular cases from row 7, the
  // answers as typed and the failed accusative shown as stored.
  expectScreen(keptScreen(first), R"(
                              Deklinationen üben

Sie deklinieren:  quid

Bitte Formen eingeben:

Nominativ :
)",
               R"(
..............................tttttttttttttttttt.
.
ttttttttttttttttt;kkkk.
.
kkkkkkkkkkkkkkkkkkkkkk.
.
wwwwwwwwwwwwwwwwwwwwww:
.
)",
               roleLegend());
  // The exercise has returned, so this is the screen it left behind. CUI stands as typed, while
  // the failed accusative shows the stored quid in the other role.
  expectScreen(currentScreen(), R"(
                              Deklinationen üben

Sie deklinieren:  quid

Bitte Formen eingeben:

Nominativ :            quid

Genitiv :              cuius

Dativ :                CUI

Akkussativ :           quid

Ablativ :              quo
)",
               R"(
..............................tttttttttttttttttt.
.
ttttttttttttttttt;kkkk.
.
kkkkkkkkkkkkkkkkkkkkkk.
.
wwwwwwwwwwwwwwwwwwwwww:kkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkkkk:
.
wwwwwwwwwwwwwwwwwwwwww:kkk:
.
wwwwwwwwwwwwwwwwwwwwww:wwww;
.
wwwwwwwwwwwwwwwwwwwwww:kkk:
.
)",
               roleLegend());

  const auto& s = stats::practiceStats;
  // Right are nominative, genitive, dative and ablative. The dative adds two wrong attempts and
  // the accusative three, five in all, and the failed form does not count as right.
  EXPECT_EQ(s.declRight, 4);
  EXPECT_EQ(s.declWrong, 5);
  EXPECT_EQ(s.declWrongSingular, 5);
  EXPECT_EQ(s.declWrongPlural, 0);
  // The per-form counters use the same positions as the ten-form exercise: 2 is the dative
  // singular and 3 the accusative singular.
  EXPECT_EQ(s.declWrongByForm[2], 2);
  EXPECT_EQ(s.declWrongByForm[3], 3);
  // One tone for each wrong attempt, the third one that reveals the form included.
  EXPECT_EQ(script().tones().size(), 5u);
}

TEST_F(GenderAndPronounsTest, DemonstrativeMenuLeftWithEGoesBackWithoutExercise) {
  key("4");
  markScreen();  // on the demonstrative menu
  key("E");
  const std::size_t back = keepScreen();
  const auto end = run([] { declension::pronounMenu(); });
  // Input ran out because the pronoun menu was waiting again; a return from it would give false
  // here.
  EXPECT_TRUE(end.inputExhausted);
  EXPECT_EQ(keptText(back, 31, 1, 20), "Auswahl der Pronomen");
  EXPECT_FALSE(keptMark(back));  // drawn on a cleared screen
  EXPECT_EQ(stats::practiceStats.declRight + stats::practiceStats.declWrong, 0);
}

}  // namespace
