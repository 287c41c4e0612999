// The card box's rules with a fixed day and fixed draws: how an answer moves
// a word, and which word comes next.
#include "vocabulary/card_box_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vocabulary::CardAnswer;
using vocabulary::CardState;

const formats::DayNumber today = formats::dayNumber(2026, 9, 14);

// The draw a case gives, and the range it was asked for.
int draw = 0;
int askedRange = 0;

TEST(CardBoxRules, AnAnswerMovesTheWordAsTheBoxesSay) {
  struct Case {
    CardState before;
    CardAnswer answer;
    CardState after;  // due as days from today
  };
  const Case cases[] = {
      {{1, 0}, CardAnswer::rightAtFirstAttempt, {2, 1}},
      {{2, -4}, CardAnswer::rightAtFirstAttempt, {3, 3}},
      {{3, 0}, CardAnswer::rightAtFirstAttempt, {4, 7}},
      {{4, -1}, CardAnswer::rightAtFirstAttempt, {5, 14}},
      {{5, 0}, CardAnswer::rightAtFirstAttempt, {5, 14}},
      {{5, 9}, CardAnswer::rightAtFirstAttempt, {5, 14}},  // asked by chance before it was due
      {{1, 0}, CardAnswer::rightLater, {1, 1}},
      {{3, -2}, CardAnswer::rightLater, {3, 1}},
      {{5, 0}, CardAnswer::rightLater, {5, 1}},
      {{1, 0}, CardAnswer::failed, {1, 0}},
      {{4, -3}, CardAnswer::failed, {1, 0}},
      {{5, 10}, CardAnswer::failed, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.before.box) + ", answer " + std::to_string(static_cast<int>(c.answer)));
    const CardState after = vocabulary::afterAnswer({c.before.box, today + c.before.due}, c.answer, today);
    EXPECT_EQ(after.box, c.after.box);
    EXPECT_EQ(after.due - today, c.after.due);
  }
  EXPECT_EQ(vocabulary::newCard(today).box, 1);
  EXPECT_EQ(vocabulary::newCard(today).due, today);
}

TEST(CardBoxRules, TheNextWordIsTheDueOneOfTheLowestBoxDueLongest) {
  struct Case {
    const char* what;
    std::vector<CardState> cards;  // due as days from today
    int lastAsked;
    int draw;      // what the random draw gives for a tie
    int expected;  // -1: none due, the quiz draws at random
    int tieSize;   // the range the draw was asked for, 0 when not drawn
  };
  const Case cases[] = {
      {"no cards", {}, -1, 0, -1, 0},
      {"nothing due", {{2, 1}, {5, 14}, {3, 2}}, -1, 0, -1, 0},
      {"the only due word", {{2, 1}, {3, 0}, {5, 14}}, -1, 0, 1, 0},
      {"overdue counts as due", {{2, 1}, {4, -6}}, -1, 0, 1, 0},
      {"lowest box first", {{3, -9}, {2, 0}, {4, -20}}, -1, 0, 1, 0},
      {"within a box, due longest first", {{2, -1}, {2, -5}, {2, -3}}, -1, 0, 1, 0},
      {"new words are box 1 and due today", {{1, 0}, {2, -30}}, -1, 0, 0, 0},
      {"a tie is drawn: first", {{1, 0}, {2, 0}, {1, 0}, {1, 0}}, -1, 0, 0, 3},
      {"a tie is drawn: second", {{1, 0}, {2, 0}, {1, 0}, {1, 0}}, -1, 1, 2, 3},
      {"a tie is drawn: third", {{1, 0}, {2, 0}, {1, 0}, {1, 0}}, -1, 2, 3, 3},
      {"not the word just asked while another is due", {{1, 0}, {3, 0}}, 0, 0, 1, 0},
      {"the word just asked leaves the tie", {{1, 0}, {1, 0}, {1, 0}}, 1, 1, 2, 2},
      {"the word just asked when it is the only due one", {{1, 0}, {2, 3}}, 0, 0, 0, 0},
      {"the word just asked is not due", {{2, 1}, {5, 14}}, 0, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CardState> cards;
    for (const CardState& card : c.cards) cards.push_back({card.box, today + card.due});
    askedRange = 0;
    draw = c.draw;
    const int chosen = vocabulary::chooseDueCard(cards, today, c.lastAsked, [](int range) {
      askedRange = range;
      return draw;
    });
    EXPECT_EQ(chosen, c.expected);
    EXPECT_EQ(askedRange, c.tieSize);
  }
}

}  // namespace
