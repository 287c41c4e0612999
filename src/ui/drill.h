// The shared protocol of the asking drills (vocabulary, stem forms): an
// item is asked until it is right, has failed three times or the pupil types
// dada; each answer gets "Stimmt!" or "Leider nicht richtig!" with a maxim,
// and the third wrong one says what would have been correct.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace ui {

// The wrong attempts at the item being asked; owned by the asking loop.
struct Attempts {
  static constexpr int allowed = 3;
  int wrong = 0;
  bool exhausted() const { return wrong >= allowed; }
};

enum class ItemEnd { right, failed, dada };

struct DrillItem {
  // Draws the question and reads the answer.
  std::function<std::string()> ask;
  std::function<bool(const std::string&)> isRight;
  // Writes the correct answer into the feedback of the last wrong attempt,
  // in the colours it needs, and leaves the white role.
  std::function<void()> writeCorrect;
  // After the last wrong attempt, and after dada when answerOnDada is set:
  // shows the answer on the drill's screen.
  std::function<void()> showAnswer = {};
  bool answerOnDada = false;
  // Counts a right answer and a wrong attempt.
  std::function<void()> recordRight = {};
  std::function<void()> recordWrong = {};
};

// Asks the item until it ends; every wrong attempt is counted in attempts.
ItemEnd askDrillItem(const DrillItem& item, Attempts& attempts);

// Writes the correct answer in the yellow role, then the white role.
void writeCorrectAnswer(std::string_view correct);

extern const std::array<std::string_view, 35> maximTable;

// Each writes from the cursor (the start of the row below the answer), waits
// for a key and leaves the background black and the text in the white role.
void showRightFeedback();
void showWrongFeedback(const Attempts& attempts, const std::function<void()>& writeCorrect);

}  // namespace ui
