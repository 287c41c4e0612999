// Data builder tests: a fresh scratch folder for each test and a run of
// latein-databuild on a source written into it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A source text split into its lines, and lines joined into a source text.
inline std::vector<std::string> sourceLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class DataBuildTest : public ::testing::Test {
 protected:
  struct Run {
    int exitCode = 0;
    std::string messages;  // what the builder wrote to standard error
  };

  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string(test->test_suite_name()) + "_" + std::to_string(::getpid()) + "_" + test->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes the source to folder_/sourceName and runs
  // `latein-databuild kind <source> <folder_/outputName> [option]`.
  Run runBuilder(const std::string& kind, const std::string& sourceName, const std::string& source,
                 const std::string& outputName, const std::string& option = "") const {
    writeFile(folder_ / sourceName, source);
    const std::filesystem::path tool = std::filesystem::path(LINGUATRIX_BINARY_DIR) / "tools" / "latein-databuild";
    std::string command = "'" + tool.string() + "' " + kind + " '" + (folder_ / sourceName).string() + "' '" +
                          (folder_ / outputName).string() + "'";
    if (!option.empty()) command += " " + option;
    command += " 2> '" + (folder_ / "messages").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder_ / "messages")};
  }

  std::filesystem::path folder_;
};

}  // namespace testing_support
