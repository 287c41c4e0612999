// The subsystems reach the machine only through the platform layer: no
// frontend library, no C stdio, clock, random, stream, file-system, thread or
// POSIX header outside it, no platform internals (nor a parent-folder path),
// and every text literal with letters beyond ASCII converted to code page 437
// at compile time. A second net beside the compiler: the private folder is
// not on the subsystems' include path, and src/platform/forbidden.h makes
// the host calls compile errors.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Matched against one line at a time. Only the beginning of the path is compared and the rest is
// free, so sys/ covers sys/stat.h and curses covers curses.h. For the same reason a project header
// whose path begins with a listed name, such as "random_words.h", would be refused too.
const std::regex forbiddenInclude(
    R"(^\s*#\s*include\s*[<"](ncurses|curses|SDL|SDL2/|cups/|chafa|png\.h|cstdio|stdio\.h|cstdlib|stdlib\.h|ctime|time\.h|chrono|random|iostream|fstream|filesystem|thread|unistd\.h|fcntl\.h|sys/|signal\.h|csignal|termios\.h|platform/frontends/|platform/internal/|internal/|platform_internal/|shared/|\.\./)[^>"]*[>"])");

// quote is the index of the opening quotation mark. The check for 4 comes first because quote - 4
// is unsigned and would wrap round near the start of the source.
bool startsConversion(std::string_view source, std::size_t quote) {
  // "..."_cp, or the template form _cp<"...">().
  return quote >= 4 && source.substr(quote - 4, 4) == "_cp<";
}

// The breaches of one subsystem source file, as "line: what".
std::vector<std::string> breaches(std::string_view source) {
  // Filled in two passes, so all include breaches stand before the literal breaches, whatever
  // their order in the source.
  std::vector<std::string> found;
  int line = 1;
  {
    // The first pass looks at whole lines and counts them itself; the second goes through the
    // source by character and keeps its count in line.
    std::istringstream lines{std::string(source)};
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
      if (std::regex_search(text, forbiddenInclude)) found.push_back(std::to_string(number) + ": " + text);
    }
  }
  for (std::size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (source.substr(i, 2) == "//") {
      // Stops on the newline instead of behind it, so that the next round counts the line. A
      // comment on the last line without a newline ends the scan.
      i = source.find('\n', i);
      if (i == std::string_view::npos) break;
    } else if (source.substr(i, 2) == "/*") {
      // Without a closing mark find gives npos, and min turns that into the end of the source. The
      // newlines inside are counted here because i jumps over them.
      const std::size_t end = std::min(source.find("*/", i + 2), source.size());
      for (std::size_t k = i; k < end; ++k) line += source[k] == '\n' ? 1 : 0;
      i = end + 2;
    } else if (c == '"' || (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1]))))) {
      // A string or character literal (a ' after a digit separates digits).
      std::size_t end = i + 1;
      bool beyondAscii = false;
      // A literal also ends at the end of its line, so an unpaired quotation mark cannot swallow
      // the lines that follow.
      while (end < source.size() && source[end] != c && source[end] != '\n') {
        // Steps over the backslash, and the ++end below over the escaped character. In
        // "\"Grün\""_cp the inner marks therefore do not close the literal, and the suffix is
        // looked for behind the last one.
        if (source[end] == '\\') ++end;
        // The source is UTF-8, where each letter beyond ASCII consists of bytes from 0x80 up: ä is
        // C3 A4. The cast is needed because a plain char may be signed, and such bytes would then
        // be negative.
        if (static_cast<unsigned char>(source[end]) >= 0x80) beyondAscii = true;
        ++end;
      }
      // The suffix must follow the closing mark directly. A call such as toCp437("Grün") does not
      // count, since it converts only at run time.
      const bool converted = source.substr(end + 1, 3) == "_cp" || startsConversion(source, i);
      // For a character literal no conversion is accepted: one with a letter beyond ASCII is a
      // breach in any form.
      if (beyondAscii && (c == '\'' || !converted)) {
        found.push_back(std::to_string(line) + ": literal " + std::string(source.substr(i, end + 1 - i)) +
                        " is not converted to code page 437 at compile time");
      }
      i = end + 1;
    } else {
      ++i;
    }
  }
  return found;
}

// One sample for a check: name appears in the failure message, breach is the verdict expected. The
// tests of both checks use it.
struct ProbeCase {
  const char* name;
  const char* source;
  bool breach;
};

TEST(PlatformBoundary, TheCheckRefusesWhatASubsystemMustNotDo) {
  // Besides the breaches, these hold permitted forms close to them, so a check that refuses too
  // much fails as well.
  const ProbeCase probes[] = {
      {"public platform header", "#include \"platform/console.h\"\n", false},
      {"kit header", "#include \"ui/kit.h\"\n#include <string_view>\n", false},
      {"chrono", "#include <chrono>\n", true},
      {"cstdlib", "#  include <cstdlib>\n", true},
      {"iostream", "#include <iostream>\n", true},
      {"fstream", "#include <fstream>\n", true},
      {"filesystem", "#include <filesystem>\n", true},
      {"thread", "#include <thread>\n", true},
      {"random", "#include <random>\n", true},
      {"ctime", "#include <ctime>\n", true},
      {"machine state", "#include \"platform/internal/machine.h\"\n", true},
      {"frontend by the internal path", "#include \"internal/frontend.h\"\n", true},
      {"a frontend", "#include \"platform/frontends/terminal/terminal_frontend.h\"\n", true},
      {"the escape from the forbidden names", "#include \"internal/host_calls.h\"\n", true},
      {"the descriptor I/O of the platform and the tools", "#include \"shared/fd_io.h\"\n", true},
      {"the private folder by a parent path", "#include \"../../platform_internal/internal/machine.h\"\n", true},
      {"umlaut converted", "auto t = \"Präsens\"_cp;\n", false},
      {"umlaut in the template form", "auto t = operator\"\"_cp<\"Bitte wählen!\">();\n", false},
      {"umlaut left in UTF-8", "auto t = \"Präsens\";\n", true},
      {"umlaut converted at run time", "auto t = toCp437(\"Grün\");\n", true},
      {"umlaut character", "char c = 'ä';\n", true},
      {"umlaut in a comment", "// Präsens\n/* Grün */ int x = 65'535;\n", false},
      {"ASCII text", "auto t = \"Tempus-Auswahl\";\n", false},
      {"escaped quote before an umlaut", "auto t = \"\\\"Grün\\\"\"_cp;\n", false},
  };
  for (const ProbeCase& probe : probes) {
    SCOPED_TRACE(probe.name);
    // Compares only whether something was found, not how many breaches or which.
    EXPECT_EQ(!breaches(probe.source).empty(), probe.breach);
  }
}

TEST(PlatformBoundary, SubsystemsKeepToThePlatformsPublicHeaders) {
  // A new folder under src/ is scanned only once it is entered here. The platform is left out,
  // since it is the one place where these headers may be used.
  const char* subsystems[] = {"app",        "screens",    "ui",    "config", "declension", "conjugation",
                              "formtables", "vocabulary", "stats", "extras", "sysinfo",    "formats"};
  int filesScanned = 0;
  for (const char* folder : subsystems) {
    const fs::path dir = fs::path(LINGUATRIX_SOURCE_DIR) / "src" / folder;
    // A folder that does not exist is passed over silently; the count at the end keeps a wrong
    // source path from passing as a success.
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Each breach begins with its line number, which gives path:line: what. ADD_FAILURE does not
      // stop the test, so one run lists them all.
      for (const std::string& breach : breaches(source)) ADD_FAILURE() << entry.path().string() << ":" << breach;
      ++filesScanned;
    }
  }
  EXPECT_GT(filesScanned, 10);
}

TEST(PlatformBoundary, ThePlatformAndItsFrontendsIncludeNoSubsystem) {
  // The folder formats is not in this list: the platform may include its headers.
  const std::regex subsystemInclude(
      R"(^\s*#\s*include\s*"(app|screens|ui|config|declension|conjugation|formtables|vocabulary|stats|extras|sysinfo)/)");
  int filesScanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(LINGUATRIX_SOURCE_DIR) / "src" / "platform")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      EXPECT_FALSE(std::regex_search(text, subsystemInclude)) << entry.path().string() << ":" << number << ": " << text;
    }
    ++filesScanned;
  }
  // Guards against a scan that passes because it found hardly any files: at least 21 must have
  // been read.
  EXPECT_GT(filesScanned, 20);
}

// The screen kit and its engines sit below every application folder: a file
// of src/ui/ includes only the kit itself, the platform's public headers and
// the shared formats, never the configuration, the program's screens or a
// subsystem.
bool kitIncludeBreach(const std::string& line) {
  // Group 1 is the opening mark, which decides the rule to apply, and group 2 the path. The
  // expressions are static because the function runs for every line of the kit, and building a
  // regex is costly.
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
  // Exactly one folder and a file name. The ban on a second slash refuses "ui/../config/config.h"
  // and the platform's inner folders although they begin with a permitted name.
  static const std::regex allowed(R"(^(ui|platform|formats)/[^/]+$)");
  static const std::regex applicationFolder(
      R"(^(app|screens|config|declension|conjugation|formtables|vocabulary|stats|extras|sysinfo|runners)/)");
  std::smatch match;
  if (!std::regex_search(line, match, include)) return false;
  const std::string path = match[2].str();
  // A system header in angle brackets, unless it names a folder of src/.
  if (match[1].str() == "<") return std::regex_search(path, applicationFolder);
  // Quoted paths are refused unless permitted, so a new folder, or a name without one like
  // "config.h", is a breach without being listed. Angle brackets work the other way round, as the
  // system headers cannot all be listed.
  return !std::regex_match(path, allowed);
}

TEST(ScreenKitBoundary, TheCheckRefusesWhatTheKitMustNotInclude) {
  const ProbeCase probes[] = {
      {"another kit header", "#include \"ui/prompts.h\"", false},
      {"a platform header", "  #  include \"platform/console.h\"", false},
      {"a shared format", "#include \"formats/scramble_key.h\"", false},
      {"a standard header", "#include <string_view>", false},
      {"the configuration", "#include \"config/config.h\"", true},
      {"the configuration, spaced", "# include \"config/config_menu.h\"", true},
      {"the program's screens", "#include \"screens/manual.h\"", true},
      {"a subsystem", "#include \"vocabulary/dictionary.h\"", true},
      {"the program's entry", "#include \"app/main_menu.h\"", true},
      {"the configuration by a parent path", "#include \"ui/../config/config.h\"", true},
      {"the configuration in angle brackets", "#include <config/config.h>", true},
      {"a header without a folder", "#include \"config.h\"", true},
  };
  for (const ProbeCase& probe : probes) {
    SCOPED_TRACE(probe.name);
    EXPECT_EQ(kitIncludeBreach(probe.source), probe.breach);
  }
}

// Applies the check to the real files of src/ui/, line by line and with subfolders, and reports
// each breach with its path and line.
TEST(ScreenKitBoundary, TheKitIncludesNoApplicationFolder) {
  int filesScanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(LINGUATRIX_SOURCE_DIR) / "src" / "ui")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      EXPECT_FALSE(kitIncludeBreach(text)) << entry.path().string() << ":" << number << ": " << text;
    }
    ++filesScanned;
  }
  EXPECT_GT(filesScanned, 10);
}

}  // namespace
