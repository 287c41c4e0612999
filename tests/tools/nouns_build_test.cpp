// The noun builder of latein-databuild: the delivered nomen.lat and the faults
// it reports in a source. The faulty sources are the real source with one
// fault put in, so every other check passes and only that fault is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/noun_keys.h"
#include "support/databuild_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

std::vector<std::string> splitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

const std::string realSource = readFile(fs::path(LINGUATRIX_SOURCE_DIR) / "data" / "nomen.lat");

struct BuildResult {
  int exitCode = 0;
  std::string messages;
  std::vector<std::string> delivered;
};

class NounsBuildTest : public testing_support::DataBuildTest {
 protected:
  BuildResult build(const std::string& source) {
    const Run run = runBuilder("nouns", "nomen.src", source, "nomen.lat");
    BuildResult result;
    result.exitCode = run.exitCode;
    result.messages = run.messages;
    if (fs::exists(folder_ / "nomen.lat")) result.delivered = splitCrLf(readFile(folder_ / "nomen.lat"));
    return result;
  }
};

// The real source with the first occurrence of a text replaced.
std::string realSourceWith(const std::string& text, const std::string& replacement) {
  std::string source = realSource;
  const std::size_t at = source.find(text);
  EXPECT_NE(at, std::string::npos) << text;
  if (at != std::string::npos) source.replace(at, text.size(), replacement);
  return source;
}

// The line number of the start of a text; the last occurrence if asked.
int lineOf(const std::string& source, const std::string& text, bool last = false) {
  const std::size_t at = last ? source.rfind(text) : source.find(text);
  int line = 1;
  for (std::size_t i = 0; i < at && i < source.size(); ++i) line += source[i] == '\n';
  return line;
}

// Record (first line) -> its eleven delivered lines, found by the program's
// own rule: read eleven lines at a time from the start, stop at the key.
std::vector<std::string> recordOf(const std::vector<std::string>& lines, const std::string& key) {
  for (std::size_t i = 0; i + 11 <= lines.size(); i += 11) {
    if (lines[i] == key) return {lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i + 11)};
  }
  return {};
}

TEST_F(NounsBuildTest, TheRealSourceDeliversSeventyFiveRecordsOfElevenLines) {
  const BuildResult result = build(realSource);
  ASSERT_EQ(result.exitCode, 0) << result.messages;
  ASSERT_EQ(result.delivered.size(), 75u * 11u);
  for (std::size_t i = 10; i < result.delivered.size(); i += 11) {
    EXPECT_EQ(result.delivered[i], "") << "separator of the record starting at line " << i - 9;
  }
  EXPECT_EQ(recordOf(result.delivered, "dominus"),
            (std::vector<std::string>{"dominus", "domini", "domino", "dominum", "domino", "domini", "dominorum",
                                      "dominis", "dominos", "dominis", ""}));
}

TEST_F(NounsBuildTest, EveryKeyAMenuCanSetOpensARecordAndMarkedKeysKeepTheirLetter) {
  const BuildResult result = build(realSource);
  ASSERT_EQ(result.exitCode, 0) << result.messages;
  int keys = 0;
  formats::forEachMenuKey([&](const formats::KeyMenu& menu, std::string_view key) {
    EXPECT_EQ(recordOf(result.delivered, std::string(key)).size(), 11u) << menu.name << ": " << key;
    ++keys;
  });
  EXPECT_EQ(keys, 75) << "every record of the file is one that a menu can choose";

  // The interrogative and the relative pronoun differ from the second line on.
  EXPECT_EQ(recordOf(result.delivered, "quif")[3], "quem");
  EXPECT_EQ(recordOf(result.delivered, "qui")[3], "quem");
  // The neuter of audax: the marker only in the first line, the accusative plain.
  EXPECT_EQ(recordOf(result.delivered, "audaxn")[3], "audax");
  EXPECT_EQ(recordOf(result.delivered, "idemn")[3], "idem");
  EXPECT_EQ(recordOf(result.delivered, "idemm")[3], "eundem");
}

struct FaultCase {
  const char* name;
  std::string source;
  std::string message;  // must appear in the messages
};

TEST_F(NounsBuildTest, EachFaultIsReportedWithItsLineAndStopsTheBuild) {
  const std::string duplicate = realSource +
                                "\n[dominus]\n  Nom. dominus domini\n  Gen. domini dominorum\n"
                                "  Dat. domino dominis\n  Akk. dominum dominos\n  Abl. domino dominis\n";
  const std::string threeForms = realSourceWith("  Gen.  domini      dominorum", "  Gen.  domini  dominorum  domini");
  const std::string oneForm = realSourceWith("  Gen.  servi       servorum", "  Gen.  servi");
  const std::string emptyKey = realSource + "\n[]\n";
  const std::string missingCase = realSourceWith("  Dat.  agro        agris\n", "");
  const std::string wrongOrder = realSourceWith("  Dat.  agro        agris\n  Akk.  agrum       agros\n",
                                                "  Akk.  agrum       agros\n  Dat.  agro        agris\n");
  const std::string missingKey = realSourceWith("[res]", "[rex]");
  const std::string plainNominative = realSourceWith("  Nom.  idem", "  Nom.  idemm");
  const std::string unmarkedDifference = realSourceWith("[servus]", "[servos]");
  const std::string formsFirst = "  Nom. dominus domini\n" + realSource;

  const std::vector<FaultCase> cases = {
      {"duplicate key", duplicate,
       "nomen.src:" + std::to_string(lineOf(duplicate, "\n[dominus]", true) + 1) + ": duplicate key \"dominus\""},
      {"three forms", threeForms,
       "nomen.src:" + std::to_string(lineOf(threeForms, "dominorum  domini")) + ": Gen. needs 2 forms"},
      {"one form", oneForm, "nomen.src:" + std::to_string(lineOf(oneForm, "  Gen.  servi\n")) + ": Gen. needs 2 forms"},
      {"empty key", emptyKey, "nomen.src:" + std::to_string(lineOf(emptyKey, "\n[]", true) + 1) + ": empty key"},
      {"missing case", missingCase,
       "nomen.src:" + std::to_string(lineOf(missingCase, "[ager]")) + ": record \"ager\" lacks the line of Dat."},
      {"wrong order", wrongOrder, "Dat. out of order in record \"ager\""},
      {"menu key without record", missingKey, "no record for key \"res\""},
      {"marked key with its marker in the nominative", plainNominative,
       "key \"idemm\" carries a marker letter, so its nominative singular must be \"idem\""},
      {"key that is not the nominative", unmarkedDifference,
       "key \"servos\" differs from its nominative singular \"servus\""},
      {"forms before the first key", formsFirst, "nomen.src:1: forms before the first key"},
  };
  for (const FaultCase& fault : cases) {
    SCOPED_TRACE(fault.name);
    const BuildResult result = build(fault.source);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.messages.find(fault.message), std::string::npos) << result.messages;
    EXPECT_TRUE(result.delivered.empty()) << "a faulty source must not deliver a file";
  }
}

// The real source without the record of a key: its block from the key line
// up to the next record's key line.
std::string realSourceWithout(std::string_view key) {
  const std::string head = "[" + std::string(key) + "]";
  const std::size_t at = realSource.find("\n" + head + "\n");
  EXPECT_NE(at, std::string::npos) << head;
  if (at == std::string::npos) return realSource;
  const std::size_t next = realSource.find("\n[", at + 1);
  return realSource.substr(0, at + 1) + (next == std::string::npos ? "" : realSource.substr(next + 1));
}

// The builder's check reads the menus' own table: for every key that a menu
// can set, a source without that key's record stops the build and names the
// key and its menu.
TEST_F(NounsBuildTest, ASourceWithoutTheRecordOfAnyMenuKeyStopsTheBuild) {
  formats::forEachMenuKey([&](const formats::KeyMenu& menu, std::string_view key) {
    SCOPED_TRACE(std::string(menu.name) + ": " + std::string(key));
    const BuildResult result = build(realSourceWithout(key));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(
        result.messages.find("no record for key \"" + std::string(key) + "\" of the menu " + std::string(menu.name)),
        std::string::npos)
        << result.messages;
    EXPECT_TRUE(result.delivered.empty());
  });
}

}  // namespace
