// The graphics screen on a pseudo-terminal: what is sent in each picture
// protocol, the terminal's answers kept away from the keys, the pacing of
// redraws and the text screen after the picture.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "internal/machine.h"
#include "platform/frontends/terminal/pty_pair.h"
#include "platform/frontends/terminal/terminal_frontend.h"

namespace platform::terminal {
namespace {

using testing_support::PtyPair;

std::string readable(const std::string& bytes, std::size_t limit = 300) {
  std::string out;
  for (char c : bytes.substr(0, limit)) out += c == '\033' ? std::string("\\e") : std::string(1, c);
  return out;
}

// The code points of a UTF-8 text (bytes outside UTF-8 are skipped).
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      ++i;
      continue;
    }
    char32_t cp = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

bool isBlockSymbol(char32_t cp) { return (cp >= 0x2580 && cp <= 0x259F) || (cp >= 0x1FB00 && cp <= 0x1FB3B); }

std::size_t blockSymbols(const std::string& text) {
  std::size_t count = 0;
  for (char32_t cp : codePoints(text)) count += isBlockSymbol(cp) ? 1 : 0;
  return count;
}

// The 256-colour numbers set as text or background colour.
std::set<int> colourNumbers(const std::string& text) {
  std::set<int> out;
  for (std::size_t at = 0; (at = text.find("8;5;", at)) != std::string::npos; at += 4) {
    out.insert(std::atoi(text.c_str() + at + 4));
  }
  return out;
}

// Reads everything the terminal side sends on a thread of its own, so that
// a frontend writing a large picture never waits for the test.
class DrainingPty {
 public:
  DrainingPty() : reader_([this] { run(); }) {}
  ~DrainingPty() {
    stop_ = true;
    reader_.join();
  }
  PtyPair& pty() { return pty_; }
  // A terminal that stops taking output (busy, or behind a slow line).
  void pause(bool paused) { paused_ = paused; }

  // Everything the frontend has sent so far. The frontend writes only
  // inside its calls, so a mark written behind them on the terminal side
  // arrives after all of it: what stands before the mark is the whole
  // output, however slowly the machine runs. (The limit only ends a test
  // whose terminal stays paused.)
  std::string take() {
    constexpr std::string_view mark = PtyPair::outputMark;
    pty_.writeMark();
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, std::chrono::seconds(60), [&] { return received_.find(mark) != std::string::npos; });
    const std::size_t at = received_.find(mark);
    std::string out = received_.substr(0, at);
    received_.erase(0, at == std::string::npos ? std::string::npos : at + mark.size());
    return out;
  }

 private:
  void run() {
    char buffer[65536];
    while (!stop_) {
      if (paused_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      pollfd fd{pty_.controllerFd(), POLLIN, 0};
      if (::poll(&fd, 1, 20) <= 0) continue;
      const ssize_t n = ::read(pty_.controllerFd(), buffer, sizeof buffer);
      if (n <= 0) continue;
      {
        std::lock_guard lock(mutex_);
        received_.append(buffer, static_cast<std::size_t>(n));
      }
      arrived_.notify_all();
    }
  }

  PtyPair pty_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string received_;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> paused_ = false;
  std::thread reader_;
};

// The system's clock, which the test can stop: while it stands, the frontend
// sees one instant. A frontend that waited for time to pass would wait for
// ever; after many reads the clock gives in, goes on and says so.
class StoppableClock final : public Clock {
 public:
  static constexpr int readsBeforeGivingIn = 1000;

  std::int64_t monotonicMs() override {
    if (stopped_ && ++readsWhileStopped_ < readsBeforeGivingIn) return stoppedAtMs_;
    if (stopped_) {
      gaveIn_ = true;
      stopped_ = false;
    }
    return std::max(stoppedAtMs_, system_.monotonicMs());
  }
  std::int64_t wallClockMs() override { return system_.wallClockMs(); }

  void stop() {
    stoppedAtMs_ = system_.monotonicMs();
    stopped_ = true;
    readsWhileStopped_ = 0;
  }
  void go() { stopped_ = false; }
  bool gaveIn() const { return gaveIn_; }

 private:
  SystemClock system_;
  bool stopped_ = false;
  bool gaveIn_ = false;
  int readsWhileStopped_ = 0;
  std::int64_t stoppedAtMs_ = 0;
};

// Each drawing of a moved picture in symbols sends its first row.
std::size_t drawings(const std::string& out) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = out.find("\033[1;1H", at)) != std::string::npos; ++at) ++count;
  return count;
}

class TerminalGraphics : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!picturesWithChafa()) GTEST_SKIP() << "built without libchafa: graphics screens are drawn in half blocks";
  }
  void TearDown() override {
    if (frontend_) frontend_->shutdown();
  }

  void open(TerminalEnvironment environment = {}, std::string type = "xterm-256color",
            GraphicsChoice graphics = GraphicsChoice::automatic) {
    ASSERT_TRUE(pty_.pty().ok());
    TerminalOptions options;
    options.inputFd = options.outputFd = pty_.pty().terminalFd();
    options.terminalType = std::move(type);
    options.ownProcess = false;
    options.environment = std::move(environment);
    options.replyWaitMs = replyWaitMs_;
    options.graphics = graphics;
    options.clock = clock_;
    std::string error;
    frontend_ = openTerminalFrontend(options, error);
    ASSERT_TRUE(frontend_) << error;
    opening_ = pty_.take();
    for (auto& cell : machine_.cells) cell = Cell{' ', 0x07};
  }

  // The test types the terminal's answer right after the start: the first
  // graphics screen waits for it as long as it takes to come (it would only
  // wait the whole time for an answer that never comes).
  void willAnswer() { replyWaitMs_ = 10'000; }

  // A fresh machine on a frontend opened anew, for the next case of a table.
  void reopen() {
    if (frontend_) frontend_->shutdown();
    frontend_.reset();
    machine_ = Machine{};
    open();
  }

  // A text screen with a title.
  void showText(std::string_view title) {
    machine_.mode = VideoMode::text;
    for (std::size_t i = 0; i < title.size(); ++i) {
      machine_.cells[10 + i] = Cell{static_cast<std::uint8_t>(title[i]), 0x1E};
    }
    ++machine_.displayGeneration;
  }

  // A picture of 16 upright colour bars, shifted by shift bars, written
  // into the planes as the title picture is.
  void showBars(int shift = 0) {
    machine_.mode = VideoMode::graphics;
    machine_.drawing.picture = true;
    VideoMemory& v = machine_.video;
    static constexpr std::uint8_t ega[16][3] = {
        {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
        {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    for (int c = 0; c < 16; ++c) {
      v.palette[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
      for (int k = 0; k < 3; ++k)
        v.colourRegisters[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = ega[c][k];
    }
    for (int row = 0; row < VideoMemory::height; ++row) {
      for (int byte = 0; byte < VideoMemory::bytesPerRow; ++byte) {
        const int colour = (byte / 5 + shift) % 16;
        for (int plane = 0; plane < 4; ++plane) {
          v.planes[static_cast<std::size_t>(plane)][static_cast<std::size_t>(row * VideoMemory::bytesPerRow + byte)] =
              (colour >> plane) & 1 ? 0xFF : 0x00;
        }
      }
    }
    ++machine_.displayGeneration;
  }

  // A table as the graphics operations record it: a case and its forms.
  void showTable(std::string_view plural = "dominorum") {
    machine_.mode = VideoMode::graphics;
    machine_.drawing = GraphicsRecord{};
    auto text = [&](int x, std::string_view s) {
      const int right = x + 8 * static_cast<int>(s.size());
      machine_.drawing.add(RecordedText{x, 197, std::string(s), TextSettings{}, 14, TextBox{x, 189, right, 197}});
    };
    text(10, "Genitiv");
    text(183, "domini");
    text(396, plural);
    ++machine_.displayGeneration;
  }

  // The frontend sends a large picture while the program waits, as it does
  // after every screen.
  std::string presentAndTake() {
    frontend_->present(machine_);
    frontend_->delay(machine_, 200);
    return pty_.take();
  }

  DrainingPty pty_;
  int replyWaitMs_ = 100;         // nobody answers: symbols or text after this wait
  std::shared_ptr<Clock> clock_;  // empty: the system's
  std::unique_ptr<Console> frontend_;
  Machine machine_;
  std::string opening_;  // what the frontend sent when it took the terminal over
};

TEST_F(TerminalGraphics, SymbolsWhereTheTerminalDrawsNoImages) {
  open();
  EXPECT_NE(opening_.find("\033[c"), std::string::npos) << "the terminal is asked for its device attributes";
  showBars();
  const std::string out = presentAndTake();  // nobody answers: symbols after the wait
  EXPECT_EQ(out.find("\033P"), std::string::npos) << "sixels sent to a terminal without them";
  EXPECT_EQ(out.find("\033_G"), std::string::npos) << "kitty graphics sent to a terminal without them";
  EXPECT_GE(blockSymbols(out), 25u * 60u) << "the picture is not drawn in block symbols: " << readable(out);
  EXPECT_GE(colourNumbers(out).size(), 12u) << "the 16 bars need their colours: " << readable(out);

  frontend_->present(machine_);
  EXPECT_EQ(pty_.take(), "") << "an unchanged picture is sent again";
  showBars(1);
  // Every bar moves: every row changes, but only the rows are sent, not a
  // cleared screen. The change is drawn once the pacing lets it (a loaded
  // machine stretches the gap): waited for while the program waits.
  std::string moved = presentAndTake();
  for (int round = 0; round < 40 && blockSymbols(moved) < 25u * 60u; ++round) {
    frontend_->waitForKey(machine_, 100);
    moved += pty_.take();
  }
  EXPECT_GE(blockSymbols(moved), 25u * 60u);
  EXPECT_EQ(moved.find("\033[2J"), std::string::npos) << "a changed picture clears the screen";
}

TEST_F(TerminalGraphics, SixelsWhenTheDeviceAttributesListThem) {
  willAnswer();
  open();
  // The terminal answers the questions of the start-up, and a key follows.
  pty_.pty().type("\033[6;20;10t\033[?62;4;22cx");
  showBars();
  const std::string out = presentAndTake();
  const std::size_t dcs = out.find("\033P");
  ASSERT_NE(dcs, std::string::npos) << "no sixel data: " << readable(out);
  const std::size_t q = out.find('q', dcs);
  ASSERT_NE(q, std::string::npos);
  EXPECT_LT(q - dcs, 12u) << "ESC P parameters q";
  EXPECT_NE(out.find("\033\\", q), std::string::npos) << "the sixel data are not ended";
  EXPECT_EQ(blockSymbols(out), 0u);
  // Raster attributes "1;1;width;height: with cells of 10x20 pixels and a
  // terminal of 25 rows, the image keeps off the bottom row (it would scroll).
  const std::size_t raster = out.find('"', q);
  ASSERT_NE(raster, std::string::npos);
  int aspectY = 0, aspectX = 0, width = 0, height = 0;
  ASSERT_EQ(std::sscanf(out.c_str() + raster, "\"%d;%d;%d;%d", &aspectY, &aspectX, &width, &height), 4);
  EXPECT_LE(height, 24 * 20);
  EXPECT_GE(height, 23 * 20);
  EXPECT_LE(width, 80 * 10);
  EXPECT_NEAR(static_cast<double>(width) / height, 4.0 / 3.0, 0.05);
  // The answers are not keys; the key behind them is.
  ASSERT_TRUE(frontend_->waitForKey(machine_, 10'000));
  ASSERT_EQ(machine_.keys.size(), 1u);
  EXPECT_EQ(machine_.keys.front().ch, 'x');
}

TEST_F(TerminalGraphics, LateAnswerStillSwitchesToSixels) {
  open();
  showBars();
  const std::string first = presentAndTake();
  EXPECT_GT(blockSymbols(first), 0u) << "symbols while no answer came";
  pty_.pty().type("\033[?64;1;2;4;6c");
  // The answer is taken while the program waits for a key (waited for
  // until the picture comes again: a loaded machine may pass it on late).
  std::string again;
  for (int round = 0; round < 40 && again.find("\033P") == std::string::npos; ++round) {
    EXPECT_FALSE(frontend_->waitForKey(machine_, 200)) << "the answer came out as a key";
    again += pty_.take();
  }
  EXPECT_TRUE(machine_.keys.empty());
  EXPECT_NE(again.find("\033P"), std::string::npos) << "the picture is not drawn again in sixels";
}

TEST_F(TerminalGraphics, KittyGraphicsInKitty) {
  TerminalEnvironment kitty;
  kitty.kittyWindowId = "1";
  open(kitty);
  EXPECT_EQ(opening_.find("\033[c"), std::string::npos) << "kitty is known without asking";
  showBars();
  const std::string out = presentAndTake();
  // The control keys of the image's transmission, up to its first data.
  const std::size_t transmit = out.find("a=T");
  ASSERT_NE(transmit, std::string::npos) << readable(out);
  const std::size_t apc = out.rfind("\033_G", transmit);
  ASSERT_NE(apc, std::string::npos);
  const std::string control = out.substr(apc, out.find(';', apc) - apc);
  EXPECT_NE(control.find("f=32"), std::string::npos) << control;
  EXPECT_NE(control.find("q=2"), std::string::npos) << "the terminal's answers would arrive as keys: " << control;
  EXPECT_NE(control.find("C=1"), std::string::npos) << "the cursor would move below the image: " << control;
  EXPECT_EQ(out.find("\033P"), std::string::npos);
  EXPECT_EQ(blockSymbols(out), 0u);

  showText("HAUPTAUSWAHL");
  const std::string text = presentAndTake();
  EXPECT_NE(text.find("\033_Ga=d"), std::string::npos) << "the image stays on the text screen";
  EXPECT_NE(text.find("HAUPTAUSWAHL"), std::string::npos);
}

TEST_F(TerminalGraphics, InsideTmuxSymbolsEvenFromKitty) {
  TerminalEnvironment tmux;
  tmux.kittyWindowId = "1";
  tmux.tmux = "/tmp/tmux-0/default,1,0";
  willAnswer();
  open(tmux, "tmux-256color");
  pty_.pty().type("\033[?1;2c");  // tmux's own answer
  showBars();
  const std::string out = presentAndTake();
  EXPECT_EQ(out.find("\033_G"), std::string::npos);
  EXPECT_EQ(out.find("\033P"), std::string::npos);
  EXPECT_GE(blockSymbols(out), 25u * 60u);
}

// ncurses knows nothing of the picture: the text screen after it must be
// drawn completely, even where it equals the one before the picture.
TEST_F(TerminalGraphics, TheTextScreenIsDrawnAgainAfterThePicture) {
  struct Mode {
    const char* name;
    std::string answer;
  };
  willAnswer();
  for (const Mode& mode : {Mode{"symbols", "\033[?62;22c"}, Mode{"sixel", "\033[6;16;8t\033[?62;4c"}}) {
    SCOPED_TRACE(mode.name);
    reopen();
    pty_.pty().type(mode.answer);
    showText("HAUPTAUSWAHL");
    ASSERT_NE(presentAndTake().find("HAUPTAUSWAHL"), std::string::npos);
    showBars();
    const std::string picture = presentAndTake();
    EXPECT_NE(picture.find(std::string(mode.name) == "sixel" ? "\033P" : "\xE2\x96"), std::string::npos)
        << readable(picture);
    showText("HAUPTAUSWAHL");
    const std::string text = presentAndTake();
    EXPECT_NE(text.find("HAUPTAUSWAHL"), std::string::npos) << "the text screen is not drawn again: " << readable(text);
    EXPECT_NE(text.find("\033[2J"), std::string::npos) << "the picture is not cleared away";
    EXPECT_EQ(blockSymbols(text), 0u);
    EXPECT_EQ(text.find("\033P"), std::string::npos);
    // And from then on only changes, as before.
    frontend_->present(machine_);
    EXPECT_EQ(pty_.take(), "");
    frontend_->shutdown();
    frontend_.reset();
  }
}

// A rolling picture changes at every retrace; redraws come no faster than
// the terminal can take them, the program does not wait for them, and the
// last change is shown while the program waits for a key.
TEST_F(TerminalGraphics, FastChangesAreSkippedButTheLastIsShown) {
  auto clock = std::make_shared<StoppableClock>();
  clock_ = clock;
  willAnswer();
  open();
  pty_.pty().type("\033[?62;22c");
  showBars();
  presentAndTake();
  // Two changes at one instant, as at two retraces of a roll: at most the
  // first is drawn, the second waits for its gap. Time stands still, so a
  // program held up by the pacing would never go on.
  clock->stop();
  showBars(3);
  frontend_->present(machine_);
  showBars(5);
  frontend_->present(machine_);
  EXPECT_FALSE(clock->gaveIn()) << "the program was held up by the pacing";
  clock->go();
  EXPECT_LE(drawings(pty_.take()), 1u) << "two changes in a row were both drawn at once";
  // The last change comes while the program waits, once its gap is over
  // (which a loaded machine may stretch: waited for until it comes).
  std::string later;
  for (int round = 0; round < 40 && drawings(later) == 0; ++round) {
    EXPECT_FALSE(frontend_->waitForKey(machine_, 300));
    later += pty_.take();
  }
  EXPECT_EQ(drawings(later), 1u) << "the last change was not drawn while waiting: " << readable(later);
  frontend_->present(machine_);
  EXPECT_EQ(pty_.take(), "") << "the last change is drawn twice";
}

TEST_F(TerminalGraphics, ASlowTerminalHoldsUpPicturesNotTheProgram) {
  TerminalEnvironment kitty;
  kitty.kittyWindowId = "1";
  open(kitty);
  // Megabytes of image that the terminal takes only once both presents have
  // returned: a program that waited for the terminal would never return, and
  // the terminal gives in after a long while only to end the test.
  pty_.pause(true);
  std::mutex presentedMutex;
  std::condition_variable presentedSignal;
  bool presented = false;
  bool gaveIn = false;
  std::thread resume([&] {
    std::unique_lock lock(presentedMutex);
    gaveIn = !presentedSignal.wait_for(lock, std::chrono::seconds(30), [&] { return presented; });
    pty_.pause(false);
  });
  showBars();
  frontend_->present(machine_);
  showBars(4);
  frontend_->present(machine_);
  {
    const std::lock_guard lock(presentedMutex);
    presented = true;
  }
  presentedSignal.notify_one();
  resume.join();
  EXPECT_FALSE(gaveIn) << "the program waited for the terminal";
  // The terminal takes the first picture while the program waits, then the
  // last change: waited for until both have come to their end (on a loaded
  // machine that takes longer than a second), then once more to see that
  // nothing follows them.
  auto count = [](const std::string& out, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = out.find(what, at)) != std::string::npos; at += what.size()) ++n;
    return n;
  };
  constexpr std::string_view imageEnd = "\033_Gm=0\033\\";
  std::string out;
  for (int round = 0; round < 100 && count(out, imageEnd) < 2; ++round) {
    EXPECT_FALSE(frontend_->waitForKey(machine_, 300));
    out += pty_.take();
  }
  EXPECT_FALSE(frontend_->waitForKey(machine_, 300));
  out += pty_.take();
  EXPECT_EQ(count(out, "a=T"), 2u);
  EXPECT_EQ(count(out, imageEnd), 2u);
  // Nothing of the text screen goes into the middle of a picture.
  showText("HAUPTAUSWAHL");
  const std::string text = presentAndTake();
  EXPECT_NE(text.find("HAUPTAUSWAHL"), std::string::npos);
  EXPECT_EQ(text.find("_Gm="), std::string::npos);
}

// Tables, charts and messages as text where the terminal draws no pixels,
// with or without libchafa.
class TerminalGraphicsAsText : public TerminalGraphics {
 protected:
  void SetUp() override {}
};

TEST_F(TerminalGraphicsAsText, TablesAreTextWhereTheTerminalDrawsNoPixels) {
  open();
  showText("HAUPTAUSWAHL");
  presentAndTake();
  showTable();
  const std::string out = presentAndTake();  // nobody answers: no pixels
  EXPECT_EQ(out.find("\033P"), std::string::npos);
  EXPECT_EQ(out.find("\033_G"), std::string::npos);
  EXPECT_EQ(blockSymbols(out), 0u) << readable(out);
  for (const char* word : {"Genitiv", "domini", "dominorum"}) EXPECT_NE(out.find(word), std::string::npos) << word;
  frontend_->present(machine_);
  EXPECT_EQ(pty_.take(), "") << "an unchanged table is sent again";
  showTable("dominis");
  // Only the cells that changed: "orum" becomes "is".
  const std::string changed = presentAndTake();
  EXPECT_NE(changed.find("is"), std::string::npos) << readable(changed);
  EXPECT_EQ(changed.find("domin"), std::string::npos) << "unchanged cells are sent again: " << readable(changed);
  EXPECT_LT(changed.size(), 60u) << readable(changed);
  showText("HAUPTAUSWAHL");
  EXPECT_NE(presentAndTake().find("HAUPTAUSWAHL"), std::string::npos) << "the text screen is not drawn again";
}

// Which way each kind of screen goes, by what the terminal draws and what
// was asked for.
TEST_F(TerminalGraphicsAsText, PicturesStayPicturesAndTheChoiceCanBeForced) {
  struct Case {
    const char* name;
    std::string answer;  // the device attributes
    GraphicsChoice choice;
    bool picture;    // the screen is mainly a picture
    bool sixelsOut;  // else: text, or (for a picture) symbols
  };
  const bool chafa = picturesWithChafa();
  willAnswer();
  const Case cases[] = {
      {"table, symbols terminal", "\033[?62;22c", GraphicsChoice::automatic, false, false},
      {"table, sixel terminal", "\033[?62;4c", GraphicsChoice::automatic, false, chafa},
      {"table, sixel terminal, text asked", "\033[?62;4c", GraphicsChoice::text, false, false},
      {"picture, sixel terminal, text asked", "\033[?62;4c", GraphicsChoice::text, true, chafa},
      {"picture, symbols terminal", "\033[?62;22c", GraphicsChoice::automatic, true, false},
      {"table, symbols terminal, picture asked", "\033[?62;22c", GraphicsChoice::picture, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (frontend_) frontend_->shutdown();
    frontend_.reset();
    machine_ = Machine{};
    open({}, "xterm-256color", c.choice);
    pty_.pty().type(c.answer);
    showTable();
    machine_.drawing.picture = c.picture;
    const std::string out = presentAndTake();
    const bool asText = out.find("dominorum") != std::string::npos;
    EXPECT_EQ(out.find("\033P") != std::string::npos, c.sixelsOut) << readable(out);
    EXPECT_EQ(asText, !c.sixelsOut && !c.picture && c.choice != GraphicsChoice::picture) << readable(out);
    if (!asText && !c.sixelsOut) {
      EXPECT_GT(blockSymbols(out), 100u) << "a picture of symbols";
    }
  }
}

}  // namespace
}  // namespace platform::terminal
