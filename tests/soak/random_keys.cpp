// latein-randomkeys <build data folder> <seed> <keys>: a pupil who presses
// anything. The whole program runs headless on random keys and typed lines
// from a seeded generator (the same seed gives the same run), in a fresh
// working folder, and is started again whenever it ends. It fails when the
// program crashes or reports a run-time error, when it stops answering keys,
// when the cursor leaves the screen, or when a data file afterwards holds
// anything but its old content and whole new records.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/main_menu.h"
#include "config/config.h"
#include "internal/machine.h"
#include "internal/services.h"
#include "platform/cp437.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"
#include "stats/practice_stats.h"

namespace fs = std::filesystem;

namespace {

// Keys of the script language, weighted towards what moves through menus.
const std::vector<std::string> menuKeys = {"1", "2", "3", "4", "5", "6", "7", "8", "9",    "0",
                                           "e", "E", "J", "N", "j", "n", "D", "d", "Enter"};
const std::vector<std::string> otherKeys = {
    "F1",        "F2",        "F10",      "Esc",     "Backspace", "Tab",  "Shift+Tab", "Space", "Up",      "Down",
    "Left",      "Right",     "Home",     "End",     "PgUp",      "PgDn", "Ins",       "Del",   "Alt+X",   "Ctrl+F6",
    "ä",         "ö",         "ü",        "ß",       "Ä",         "a",    "z",         "q",     "x",       "Alt+0",
    "Ctrl+Left", "Ctrl+PgDn", "Shift+F1", "Alt+F10", "-",         ".",    "/",         "\\",    "Ctrl+End"};
const std::string lineLetters = "abcdefghijklmnopqrstuvwxyz -.,/\\*?";

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t lineCount(const std::string& bytes) {
  std::size_t lines = 0;
  for (char c : bytes) lines += c == '\n';
  if (!bytes.empty() && bytes.back() != '\n') ++lines;
  return lines;
}

// The data files: the old content, and the record length of what may be
// added (0: the file must not change).
struct Watched {
  std::string original;
  std::size_t recordLines;
};

bool checkFolder(const fs::path& folder, const std::map<std::string, Watched>& watched, std::string& problem) {
  for (const auto& [name, w] : watched) {
    const fs::path path = folder / name;
    if (!fs::is_regular_file(path)) {
      problem = name + " is gone";
      return false;
    }
    const std::string now = readBytes(path);
    if (name == "config.dat") {
      if (now.size() != 40) {
        problem = "config.dat holds " + std::to_string(now.size()) + " bytes";
        return false;
      }
      continue;
    }
    if (now.compare(0, w.original.size(), w.original) != 0) {
      problem = name + " lost some of its old content";
      return false;
    }
    const std::string added = now.substr(w.original.size());
    if (w.recordLines == 0 ? !added.empty()
                           : lineCount(added) % w.recordLines != 0 || (!added.empty() && !added.ends_with("\r\n"))) {
      problem = name + " holds a part of a record: " + std::to_string(lineCount(added)) + " lines added";
      return false;
    }
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".neu")) {
      problem = "a temporary file remains: " + name;
      return false;
    }
    if (name.ends_with(".vok") && lineCount(readBytes(entry.path())) % 5 != 0) {
      problem = name + " holds a part of an entry";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: latein-randomkeys <delivered data folder> <seed> <keys>\n";
    return 2;
  }
  const fs::path data = fs::absolute(argv[1]);
  const unsigned long seed = std::stoul(argv[2]);
  const long total = std::stol(argv[3]);

  char folderTemplate[] = "/tmp/latein-randomkeys-XXXXXX";
  if (!::mkdtemp(folderTemplate)) return 2;
  const fs::path folder = folderTemplate;
  for (const auto& entry : fs::directory_iterator(data)) fs::copy(entry.path(), folder / entry.path().filename());
  // The start-up pictures off: a run spends its keys on the menus.
  std::string config = readBytes(folder / "config.dat");
  config[0] = config[2] = 0;
  std::ofstream(folder / "config.dat", std::ios::binary | std::ios::trunc) << config;
  fs::current_path(folder);

  std::map<std::string, Watched> watched;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // verba.vok is not watched for its old content: a pupil may empty it
    // with "Neues Wörterbuch" and J; like every dictionary it must hold
    // whole entries.
    if (name == "verba.vok") continue;
    std::size_t record = 0;
    if (name == "nomen.lat") record = 11;
    if (name == "verben.lat") record = 10;
    watched[name] = {readBytes(entry.path()), record};
  }

  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

  // A watchdog: the program must take a key within a bounded time.
  std::atomic<long> consumed{0};
  std::atomic<bool> finished{false};
  std::thread watchdog([&] {
    long last = -1;
    int stillSeconds = 0;
    while (!finished) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const long now = consumed.load();
      stillSeconds = now == last ? stillSeconds + 1 : 0;
      last = now;
      if (stillSeconds >= 60) {
        std::cerr << "FAIL: no key taken for a minute after key " << now << " (seed " << seed << ")\n";
        std::_Exit(3);
      }
    }
  });

  std::set<std::string> titles;
  long sent = 0;
  int runs = 0;
  int status = 0;
  while (sent < total && status == 0) {
    ++runs;
    auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
    auto& frontend = *owned;
    // One batch of keys per run; a run that ends early leaves the rest unused.
    const long batch = std::min<long>(total - sent, 5000);
    for (long k = 0; k < batch; ++k) {
      frontend.addAction([&consumed, &titles, &status, seed] {
        ++consumed;
        const platform::Machine& m = platform::machine();
        if (m.cursorColumn < 0 || m.cursorColumn >= 80 || m.cursorRow < 0 || m.cursorRow >= 25) {
          std::cerr << "FAIL: cursor outside the screen (seed " << seed << ")\n";
          status = 1;
        }
        if (m.mode == platform::VideoMode::text) {
          std::string row;
          for (int c = 0; c < 80; ++c) row += static_cast<char>(m.cells[static_cast<std::size_t>(c)].ch);
          const auto first = row.find_first_not_of(' ');
          if (first != std::string::npos) titles.insert(row.substr(first, row.find_last_not_of(' ') - first + 1));
        }
      });
      const std::size_t kind = pick(20);
      platform::KeyStroke key;
      if (kind < 12) {
        platform::headless::parseKeyName(menuKeys[pick(menuKeys.size())], key);
        frontend.addKey(key);
      } else if (kind < 17) {
        platform::headless::parseKeyName(otherKeys[pick(otherKeys.size())], key);
        frontend.addKey(key);
      } else {
        // A typed line of 0 to 400 characters, mostly short.
        const std::size_t length = pick(10) == 0 ? pick(401) : pick(12);
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += lineLetters[pick(lineLetters.size())];
        if (pick(4) == 0) text = "verba";
        if (pick(8) == 0) text = "\x84\x94\x81\xe1";  // äöüß
        frontend.addLine(text);
      }
    }
    sent += batch;
    platform::installPrinter(platform::filePrinter());
    platform::installFrontend(std::move(owned));
    platform::machine().reset();
    config::settings = config::Config{};
    config::applyColourRoles();
    stats::resetPracticeStats();
    platform::ProgramEnd end;
    try {
      app::runLinguatrix();
    } catch (const platform::ProgramEnd& e) {
      end = e;
    }
    if (!end.report.empty()) {
      std::cerr << "FAIL: run-time error in run " << runs << " (seed " << seed << "): " << end.report << "\n";
      status = 1;
    }
    std::string problem;
    if (status == 0 && !checkFolder(folder, watched, problem)) {
      std::cerr << "FAIL: " << problem << " after run " << runs << " (seed " << seed << ")\n";
      status = 1;
    }
  }
  finished = true;
  watchdog.join();
  std::cout << "random keys: seed " << seed << ", " << consumed.load() << " keys in " << runs << " runs, "
            << titles.size() << " different first rows\n";
  if (std::getenv("LINGUATRIX_SHOW_ROWS")) {
    for (const std::string& t : titles) std::cout << "  " << platform::cp437::toUtf8(t) << "\n";
  }
  if (status == 0) fs::remove_all(folder);
  return status;
}
