/*
 * Checks answerIsRight from a table of typed and stored words, with no screen or script; cp turns
 * both sides into code page 437 first, so an umlaut is compared as one byte.
 */
#include <gtest/gtest.h>

#include "declension/form_question.h"
#include "support/program_fixture.h"

namespace {

using testing_support::cp;

TEST(AnswerJudging, CaseOfAToZAndOfUmlautsDoesNotCountEverythingElseDoes) {
  struct Case {
    std::string_view answer, stored;
    bool right;
  };
  // Pairs such as DOMINUS and dominus stand in both directions, because case must be ignored on
  // either side. ß is one character of its own, so STRASSE does not match straße.
  const Case cases[] = {
      {"dominus", "dominus", true},
      {"DOMINUS", "dominus", true},
      {"DoMiNuS", "dominus", true},
      {"dominus", "DOMINUS", true},
      {"dominus ", "dominus", false},  // a trailing blank
      {" dominus", "dominus", false},
      {"domi nus", "dominus", false},
      {"dominus.", "dominus", false},
      {"domin", "dominus", false},
      {"", "dominus", false},
      {"", "", true},
      {"für", "FÜR", true},  // umlauts in either case
      {"FÜR", "für", true},
      {"Ärger", "ärger", true},
      {"ÖL", "öl", true},
      {"Straße", "STRAßE", true},  // ß stays ß on both sides
      {"STRASSE", "straße", false},
      {"é", "É", false},  // other accented letters must match exactly
      {"é", "é", true},
      {"à", "À", false},
      {"ñ", "Ñ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(declension::answerIsRight(cp(c.answer), cp(c.stored)), c.right)
        << "answer '" << c.answer << "', stored '" << c.stored << "'";
  }
}

}  // namespace
