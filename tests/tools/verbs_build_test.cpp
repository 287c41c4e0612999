// The verb builder of latein-databuild: the delivered verben.lat source builds,
// and a record of a combination the choice screens refuse is a fault, so that
// the file holds no form the program cannot ask and no form Latin lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "formats/verb_keys.h"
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

// The real source without any record of a verb.
std::string realSourceWithout(std::string_view verb) {
  const std::string head = "[" + std::string(verb) + " |";
  std::string source;
  bool dropping = false;
  for (const std::string& line : testing_support::sourceLines(realSource)) {
    if (line.starts_with("[")) dropping = line.starts_with(head);
    if (!dropping) source += line + "\n";
  }
  return source;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The builder's check reads the program's own tables: a source without a
// verb of a verb menu misses exactly the combinations that the choice screens
// let through for it.
TEST_F(VerbsBuildTest, ASourceWithoutTheRecordsOfAMenuVerbMissesEveryCombinationThatCanBeChosen) {
  for (const formats::VerbMenu& menu : formats::verbMenus) {
    for (std::string_view verb : menu.infinitives) {
      SCOPED_TRACE(verb);
      std::size_t choosable = 0;
      for (int tense = 0; tense < static_cast<int>(formats::tenseNames.size()); ++tense) {
        for (int mode = 0; mode < static_cast<int>(formats::modeNames.size()); ++mode) {
          for (int voice = 0; voice < static_cast<int>(formats::voiceNames.size()); ++voice) {
            choosable += formats::canBeChosen(verb, tense, mode, voice) ? 1 : 0;
          }
        }
      }
      const std::string source = realSourceWithout(verb);
      ASSERT_LT(source.size(), realSource.size());
      const auto [code, messages] = build(source);
      EXPECT_EQ(code, 1);
      EXPECT_EQ(occurrences(messages, "missing record [" + std::string(verb) + " | "), choosable) << messages;
      EXPECT_EQ(occurrences(messages, "(verb menu " + std::string(1, menu.conjugationKey) + ")"), choosable);
    }
  }
}

}  // namespace
