// Every rewrite of a data file interrupted at each of its steps: the copy not
// created, the disk full after any number of bytes, the flush failing, the
// program killed before the rename. The file is always the old one or the
// new one, whole, and a copy remains only where a kill left it, until the
// next store takes it away.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/fake_services.h"
#include "support/program_fixture.h"

namespace {

struct Rewrite {
  const char* name;
  const char* file;
  std::string before;
  std::string after;            // the file when the store succeeds
  std::function<bool()> store;  // true when it reports success
};

std::vector<std::string> linesOf(int count, const std::string& stem) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(stem + std::to_string(i));
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<Rewrite> rewrites() {
  const std::vector<std::string> noun = linesOf(11, "lupus");
  const std::vector<std::string> verb = linesOf(10, "amo");
  const std::vector<std::string> entry1 = linesOf(5, "porta");
  const std::string oldConfig(40, '\x01');
  const std::string newConfig(40, '\x02');
  return {
      {"own noun", "nomen.lat", "dominus\r\ndomini\r\n", "dominus\r\ndomini\r\n" + joined(noun),
       [noun] {
         platform::StoreFailure failure;
         return platform::tryAppendLinesSafely("nomen.lat", noun, failure);
       }},
      {"own verb", "verben.lat", "laudare\r\n", "laudare\r\n" + joined(verb),
       [verb] {
         platform::StoreFailure failure;
         return platform::tryAppendLinesSafely("verben.lat", verb, failure);
       }},
      {"dictionary entry", "eigen.vok", "amicus\r\nFreund\r\n-\r\n\r\n1\r\n",
       "amicus\r\nFreund\r\n-\r\n\r\n1\r\n" + joined(entry1),
       [entry1] {
         platform::StoreFailure failure;
         return platform::tryAppendLinesSafely("eigen.vok", entry1, failure);
       }},
      {"config.dat", "config.dat", oldConfig, newConfig,
       [newConfig] {
         platform::StoreFailure failure;
         return platform::tryReplaceFileSafely("config.dat", newConfig, failure);
       }},
  };
}

class SafeStoreSweep : public testing_support::ProgramTest {};

TEST_F(SafeStoreSweep, EveryStepOfEveryRewriteFailsSafely) {
  for (const Rewrite& r : rewrites()) {
    SCOPED_TRACE(r.name);
    std::vector<testing_support::FileFaults> faults = {{.fileName = r.file, .failCreate = true},
                                                       {.fileName = r.file, .failSync = true}};
    for (std::size_t bytes = 0; bytes < r.after.size(); ++bytes) {
      faults.push_back({.fileName = r.file, .failWriteAfterBytes = static_cast<std::int64_t>(bytes)});
    }
    for (const testing_support::FileFaults& f : faults) {
      SCOPED_TRACE(f.failCreate ? "create"
                   : f.failSync ? "sync"
                                : "disk full after " + std::to_string(f.failWriteAfterBytes));
      writeFile(r.file, r.before);
      testing_support::injectFileFaults(f);
      const bool stored = r.store();
      testing_support::clearFileFaults();
      EXPECT_FALSE(stored);
      EXPECT_EQ(readFile(r.file), r.before);
      EXPECT_TRUE(temporaryFiles().empty());
    }
    // Without a fault the store succeeds.
    writeFile(r.file, r.before);
    EXPECT_TRUE(r.store());
    EXPECT_EQ(readFile(r.file), r.after);
    EXPECT_TRUE(temporaryFiles().empty());
  }
}

TEST_F(SafeStoreSweep, AKillBeforeTheRenameLeavesTheOldFileAndTheNextStoreCleansUp) {
  for (const Rewrite& r : rewrites()) {
    SCOPED_TRACE(r.name);
    writeFile(r.file, r.before);
    testing_support::injectFileFaults({.fileName = r.file, .crashBeforeRename = true});
    EXPECT_THROW(r.store(), testing_support::SimulatedCrash);
    testing_support::clearFileFaults();
    EXPECT_EQ(readFile(r.file), r.before);
    ASSERT_EQ(temporaryFiles().size(), 1u);
    EXPECT_EQ(readFile(temporaryFiles()[0]), r.after);  // complete, and never taken for the file
    EXPECT_TRUE(r.store());
    EXPECT_EQ(readFile(r.file), r.after);
    EXPECT_TRUE(temporaryFiles().empty());
  }
}

}  // namespace
