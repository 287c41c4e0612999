// The verb builder of latein-databuild: the delivered verben.lat source builds,
// and a record of a combination the choice screens refuse is a fault, so that
// the file holds no form the program cannot ask and no form Latin lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/databuild_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

const std::string realSource = readFile(fs::path(LINGUATRIX_SOURCE_DIR) / "data" / "verben.lat");

std::string record(const std::string& verb, const std::string& tense, const std::string& voice) {
  std::string text = "[" + verb + " | " + tense + " | Indikativ | " + voice + "]\n";
  for (const char* label : {"1.Sg.", "2.Sg.", "3.Sg.", "1.Pl.", "2.Pl.", "3.Pl."}) {
    text += std::string("  ") + label + "  forma\n";
  }
  return text;
}

class VerbsBuildTest : public testing_support::DataBuildTest {
 protected:
  // Exit code and messages of a build of the source.
  std::pair<int, std::string> build(const std::string& source) const {
    const Run run = runBuilder("verbs", "verben.src", source, "verben.lat");
    return {run.exitCode, run.messages};
  }
};

TEST_F(VerbsBuildTest, TheRealSourceBuildsWithoutPassiveOfVenireOrPerfectPassiveOfMetuere) {
  const auto [code, messages] = build(realSource);
  EXPECT_EQ(code, 0) << messages;
  EXPECT_EQ(realSource.find("[venire | Präsens | Indikativ | Passiv]"), std::string::npos);
  EXPECT_EQ(realSource.find("[metuere | Perfekt | Indikativ | Passiv]"), std::string::npos);
  EXPECT_NE(realSource.find("[metuere | Präsens | Indikativ | Passiv]"), std::string::npos);
}

TEST_F(VerbsBuildTest, ARecordOfARefusedCombinationIsAFault) {
  const struct {
    const char* verb;
    const char* tense;
    const char* voice;
  } refused[] = {{"venire", "Präsens", "Passiv"},  {"venire", "Perfekt", "Passiv"},
                 {"metuere", "Perfekt", "Passiv"}, {"metuere", "Plusquamperfekt", "Passiv"},
                 {"metuere", "Futur 2", "Passiv"}, {"esse", "Präsens", "Passiv"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(std::string(r.verb) + " " + r.tense + " " + r.voice);
    const auto [code, messages] = build(realSource + record(r.verb, r.tense, r.voice));
    EXPECT_NE(code, 0);
    EXPECT_NE(messages.find("the choice screens refuse this combination for " + std::string(r.verb)), std::string::npos)
        << messages;
  }
}

TEST_F(VerbsBuildTest, TheChoosablePassiveOfMetuereMustStandInTheFile) {
  const std::string head = "[metuere | Futur 1 | Indikativ | Passiv]";
  const std::size_t at = realSource.find(head);
  ASSERT_NE(at, std::string::npos);
  std::string source = realSource;
  source.replace(at, head.size(), "[metuere | Futur 1 | Indikativ | Aktiv]");
  const auto [code, messages] = build(source);
  EXPECT_NE(code, 0);
  EXPECT_NE(messages.find("missing record [metuere | Futur 1 | Indikativ | Passiv]"), std::string::npos) << messages;
}

}  // namespace
