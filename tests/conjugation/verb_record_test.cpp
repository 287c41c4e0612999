#include "conjugation/verb_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/conjugation_fixture.h"
#include "conjugation/refusals.h"
#include "conjugation/verb_choice.h"
#include "formats/verb_keys.h"
#include "platform/cp437.h"
#include "ui/search_key.h"

namespace {

using conjugation::verbRecord;
using conjugation_testing::Record;
using conjugation_testing::verbFile;
using testing_support::cp;

class VerbRecordTest : public conjugation_testing::ConjugationTest {
 protected:
  // Loads the record of a verb in a choice; true when the run ended normally.
  bool load(std::string_view verb, char tense, char mode, char voice) {
    ui::searchKey = cp(verb);
    conjugation::tenseChoice = tense;
    conjugation::modeChoice = mode;
    conjugation::voiceChoice = voice;
    const auto end = run([] { conjugation::loadVerbRecord(); });
    return end.exitCode == 0 && end.report.empty();
  }
  static std::string utf8(const std::string& cp437) { return platform::cp437::toUtf8(cp437); }
  static std::vector<std::string> forms() {
    std::vector<std::string> out;
    for (const std::string& f : verbRecord.forms) out.push_back(utf8(f));
    return out;
  }
};

Record record(std::string verb, std::string tense, std::string mode, std::string voice, const std::string& stem) {
  Record r{std::move(verb), std::move(tense), std::move(mode), std::move(voice), {}};
  for (int i = 1; i <= 6; ++i) r.forms.push_back(stem + std::to_string(i));
  return r;
}

TEST_F(VerbRecordTest, TheDeliveredFileHasEveryChoosableCombinationOfEveryMenuVerb) {
  std::vector<std::string> verbs;
  for (const formats::VerbMenu& menu : formats::verbMenus)
    verbs.insert(verbs.end(), menu.infinitives.begin(), menu.infinitives.end());
  EXPECT_EQ(verbs.size(), 15u);
  int combinations = 0;
  for (const std::string& verb : verbs) {
    for (char tense = '1'; tense <= '6'; ++tense) {
      if (conjugation::tenseRefused(verb, tense)) continue;
      for (char mode = '1'; mode <= '2'; ++mode) {
        if (conjugation::modeRefused(tense, mode)) continue;
        for (char voice = '1'; voice <= '2'; ++voice) {
          if (conjugation::voiceRefused(verb, tense, voice)) continue;
          SCOPED_TRACE(verb + " " + tense + mode + voice);
          ++combinations;
          ASSERT_TRUE(load(verb, tense, mode, voice));
          EXPECT_EQ(verbRecord.verb, verb);
          EXPECT_EQ(verbRecord.tense, conjugation::tenseName(tense));
          EXPECT_EQ(verbRecord.mode, conjugation::modeName(mode));
          EXPECT_EQ(verbRecord.voice, conjugation::voiceName(voice));
          for (const std::string& form : verbRecord.forms) EXPECT_FALSE(form.empty());
        }
      }
    }
  }
  EXPECT_EQ(combinations, 205);
}

TEST_F(VerbRecordTest, FormsOfTheDeliveredFileInPersonOrder) {
  struct Case {
    const char* verb;
    char tense, mode, voice;
    std::vector<std::string> forms;
  } cases[] = {
      {"laudare", '1', '1', '1', {"laudo", "laudas", "laudat", "laudamus", "laudatis", "laudant"}},
      {"laudare",
       '3',
       '2',
       '2',
       {"laudatus sim", "laudatus sis", "laudatus sit", "laudati simus", "laudati sitis", "laudati sint"}},
      {"capere", '5', '1', '2', {"capiar", "capieris", "capietur", "capiemur", "capiemini", "capientur"}},
      {"nolle", '1', '1', '1', {"nolo", "non vis", "non vult", "nolumus", "non vultis", "nolunt"}},
      {"ire", '3', '1', '1', {"ii", "isti", "iit", "iimus", "istis", "ierunt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    ASSERT_TRUE(load(c.verb, c.tense, c.mode, c.voice));
    EXPECT_EQ(forms(), c.forms);
  }
}

TEST_F(VerbRecordTest, RecordsThatDifferInAnyOfTheFourHeadLinesAreSkipped) {
  writeFile("verben.lat", verbFile({
                              record("laudare", "Präsens", "Indikativ", "Passiv", "voice"),
                              record("laudare", "Imperfekt", "Indikativ", "Aktiv", "tense"),
                              record("laudare", "Präsens", "Konjunktiv", "Aktiv", "mode"),
                              record("Laudare", "Präsens", "Indikativ", "Aktiv", "case"),
                              record("laudare ", "Präsens", "Indikativ", "Aktiv", "blank"),
                              record("laudare", "präsens", "Indikativ", "Aktiv", "tensecase"),
                              record("laudare", "Präsens", "Indikativ", "Aktiv", "wanted"),
                              record("laudare", "Präsens", "Indikativ", "Aktiv", "later"),
                              record("esse", "Präsens", "Indikativ", "Aktiv", "last"),
                          }));
  ASSERT_TRUE(load("laudare", '1', '1', '1'));
  EXPECT_EQ(forms()[0], "wanted1");
  EXPECT_EQ(forms()[5], "wanted6");
}

TEST_F(VerbRecordTest, AKeyThatNoRecordHasLeavesTheLastRecordOfTheFile) {
  writeFile("verben.lat", verbFile({record("laudare", "Präsens", "Indikativ", "Aktiv", "first"),
                                    record("esse", "Futur 1", "Indikativ", "Aktiv", "last")}));
  for (const char* key : {"amare", "Laudare", "laudare "}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(load(key, '1', '1', '1'));
    EXPECT_EQ(verbRecord.verb, "esse");
    EXPECT_EQ(verbRecord.tense, "Futur 1");
    EXPECT_EQ(forms()[5], "last6");
  }
  // The right key in a combination that the file lacks: the last record too.
  ASSERT_TRUE(load("laudare", '2', '1', '1'));
  EXPECT_EQ(verbRecord.verb, "esse");
}

TEST_F(VerbRecordTest, AnEmptyFileLeavesTenEmptyLines) {
  ASSERT_TRUE(load("laudare", '1', '1', '1'));
  ASSERT_EQ(verbRecord.verb, "laudare");
  writeFile("verben.lat", "");
  ASSERT_TRUE(load("laudare", '1', '1', '1'));
  EXPECT_EQ(verbRecord.verb, "");
  EXPECT_EQ(verbRecord.voice, "");
  for (const std::string& form : verbRecord.forms) EXPECT_EQ(form, "");
}

TEST_F(VerbRecordTest, AnIncompleteLastRecordIsFilledWithEmptyLines) {
  writeFile("verben.lat", verbFile({record("laudare", "Präsens", "Indikativ", "Aktiv", "a")}) + "esse\r\nPerfekt\r\n");
  ASSERT_TRUE(load("amare", '1', '1', '1'));
  EXPECT_EQ(verbRecord.verb, "esse");
  EXPECT_EQ(verbRecord.tense, "Perfekt");
  EXPECT_EQ(verbRecord.mode, "");
  EXPECT_EQ(forms()[5], "");
}

TEST_F(VerbRecordTest, LinesAreCutAt255CharactersAndTheRecordStaysInStep) {
  Record longOne = record("laudare", "Präsens", "Indikativ", "Aktiv", "x");
  longOne.forms[1] = std::string(300, 'b');
  writeFile("verben.lat", verbFile({longOne, record("esse", "Präsens", "Indikativ", "Aktiv", "e")}));
  ASSERT_TRUE(load("laudare", '1', '1', '1'));
  EXPECT_EQ(verbRecord.forms[1], std::string(255, 'b'));
  EXPECT_EQ(forms()[2], "x3");
  ASSERT_TRUE(load("esse", '1', '1', '1'));
  EXPECT_EQ(forms()[0], "e1");
}

TEST_F(VerbRecordTest, LineFeedsAloneEndLinesToo) {
  std::string text = verbFile(
      {record("esse", "Präsens", "Indikativ", "Aktiv", "e"), record("ire", "Präsens", "Indikativ", "Aktiv", "i")});
  std::erase(text, '\r');
  writeFile("verben.lat", text);
  ASSERT_TRUE(load("esse", '1', '1', '1'));
  EXPECT_EQ(forms()[0], "e1");
  EXPECT_EQ(verbRecord.voice, "Aktiv");
}

TEST_F(VerbRecordTest, AVerbFileRemovedDuringTheRunEndsWithARuntimeError) {
  removeFile("verben.lat");
  ui::searchKey = "laudare";
  const auto end = run([] { conjugation::loadVerbRecord(); });
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_NE(end.report.find("Laufzeitfehler 2"), std::string::npos);
  EXPECT_NE(end.report.find("verben.lat"), std::string::npos);
}

}  // namespace
