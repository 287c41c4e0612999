// The window under Xvfb: what it hands to the display while it waits. A
// blink phase redraws only the blinking cells, a changed cell only itself.
#ifdef LINGUATRIX_HAVE_WINDOW
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/frontends/window/scaling.h"
#include "platform/frontends/window/window_frontend.h"
#include "support/private_display.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using platform::window::PixelArea;

constexpr int promptRow = 24;  // 0-based
constexpr int promptColumn = 26;
constexpr std::string_view prompt = "Bitte waehlen! (Hilfe mit F1)";

class WindowRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display_.ready()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    frontend_ = platform::window::createWindowFrontend({&log_, true});
    if (!frontend_) GTEST_SKIP() << "no window: SDL2 cannot be opened";
    // A menu: white on blue, the prompt blinking yellow on blue, no cursor.
    for (std::size_t i = 0; i < state_.cells.size(); ++i)
      state_.cells[i] = {static_cast<std::uint8_t>('A' + i % 26), 0x1F};
    for (std::size_t i = 0; i < prompt.size(); ++i) {
      cell(promptColumn + static_cast<int>(i), promptRow) = {static_cast<std::uint8_t>(prompt[i]), 0x9E};
    }
    state_.cursorShape = {32, 0};
    changed();
    frontend_->present(state_);
    ASSERT_FALSE(log_.empty());
    whole_ = log_.front();
    // The window being mapped and exposed draws it whole once more; wait
    // until the desktop has done with it.
    for (int i = 0; i < 20; ++i) {
      log_.clear();
      frontend_->waitForKey(state_, 100);
      if (std::find(log_.begin(), log_.end(), whole_) == log_.end()) break;
    }
    log_.clear();
  }
  void TearDown() override {
    if (frontend_) frontend_->shutdown();
  }

  platform::Cell& cell(int column, int row) {
    return state_.cells[static_cast<std::size_t>(row * platform::screenColumns + column)];
  }
  void changed() { ++state_.displayGeneration; }

  // The window pixels of cells first to end - 1 of a row.
  PixelArea cellsArea(int row, int first, int end) const {
    const auto view = platform::window::fitViewport(whole_.width, whole_.height, 640, 400);
    const int scale = view.width / 640;
    return {view.x + first * 8 * scale, view.y + row * 16 * scale, (end - first) * 8 * scale, 16 * scale};
  }

#if defined(__SANITIZE_ADDRESS__)
  // The desktop's libraries that SDL opens (D-Bus) keep blocks until the
  // process ends; they are not the program's.
  __lsan::ScopedDisabler keptByTheDesktopLibraries_;
#endif
  testing_support::PrivateDisplay display_;
  std::vector<PixelArea> log_;
  std::unique_ptr<platform::Console> frontend_;
  platform::Machine state_;
  PixelArea whole_;
};

TEST_F(WindowRedrawTest, TheFirstPictureFillsTheWholeWindowWithWholeNumberScaling) {
  EXPECT_EQ(whole_.x, 0);
  EXPECT_EQ(whole_.y, 0);
  EXPECT_GE(whole_.width, 640);
  EXPECT_GE(whole_.height, 480);
  const auto view = platform::window::fitViewport(whole_.width, whole_.height, 640, 400);
  EXPECT_EQ(view.width % 640, 0);
  EXPECT_EQ(view.height, view.width / 640 * 400);
}

TEST_F(WindowRedrawTest, ABlinkPhaseRedrawsOnlyTheBlinkingCells) {
  // 800 ms hold at least two changes of the 270 ms blink phase.
  EXPECT_FALSE(frontend_->waitForKey(state_, 800));
  ASSERT_GE(log_.size(), 2u);
  EXPECT_LE(log_.size(), 4u);
  const PixelArea blinking = cellsArea(promptRow, promptColumn, promptColumn + static_cast<int>(prompt.size()));
  for (const PixelArea& area : log_) EXPECT_EQ(area, blinking);
}

TEST_F(WindowRedrawTest, AnUnchangedScreenShownAgainSendsNothing) {
  frontend_->present(state_);
  changed();  // drawn again with the same cells, as a menu redraws itself
  frontend_->present(state_);
  frontend_->pollInput(state_);
  // Only blink phases may have come in between.
  const PixelArea blinking = cellsArea(promptRow, promptColumn, promptColumn + static_cast<int>(prompt.size()));
  for (const PixelArea& area : log_) EXPECT_EQ(area, blinking);
}

TEST_F(WindowRedrawTest, AChangedCellRedrawsItselfAndTheCursorItsTwoCells) {
  // Between blink changes: the blinking cells would come on their own.
  cell(5, 3) = {'#', 0x4E};
  changed();
  frontend_->present(state_);
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.front(), cellsArea(3, 5, 6));

  // A visible cursor in a screen without blinking cells: its cell alone
  // blinks, and moving it redraws where it was and where it is.
  for (std::size_t i = 0; i < prompt.size(); ++i) cell(promptColumn + static_cast<int>(i), promptRow).attr = 0x1E;
  state_.cursorShape = {6, 7};
  state_.cursorColumn = 10;
  state_.cursorRow = 12;
  changed();
  frontend_->present(state_);
  log_.clear();
  EXPECT_FALSE(frontend_->waitForKey(state_, 600));
  ASSERT_GE(log_.size(), 2u);
  for (const PixelArea& area : log_) EXPECT_EQ(area, cellsArea(12, 10, 11));
}

}  // namespace
#endif
