// latein-databuild <kind> <source> <output> [--scramble]
//
// Kinds: plain (lines as they stand), help, nouns, verbs, proverbs, cursewords,
// config; and lessons, whose output is a folder: one dictionary lektNN.vok for
// each lesson of the source dictionary.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "databuild/databuild.h"
#include "databuild/delivery.h"

namespace {

// Exit status 2 stands for a wrong call; 1 for an unreadable source, a fault in it or a failed
// write.
int usage() {
  std::cerr
      << "usage: latein-databuild plain|help|nouns|verbs|proverbs|cursewords|config <source> <output> [--scramble]\n"
         "       latein-databuild lessons <dictionary source> <output folder>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name counts too: three arguments make argc 4, and the optional --scramble makes it
  // 5.
  if (argc < 4 || argc > 5) return usage();
  const std::string kind = argv[1];
  const bool scramble = argc == 5 && std::strcmp(argv[4], "--scramble") == 0;
  if (argc == 5 && !scramble) return usage();

  databuild::Source source;
  if (!databuild::readSource(argv[2], source)) {
    std::cerr << argv[2] << ": cannot be read\n";
    return 1;
  }
  databuild::Problems problems;
  if (kind == "config") {
    return databuild::writeConfig(source, argv[3], problems) ? 0 : 1;
  }
  if (kind == "lessons") {
    // writeLessons has no scrambled form to offer, so the option is refused instead of being
    // silently dropped.
    if (scramble) return usage();
    const std::vector<databuild::Lesson> lessons = databuild::buildLessons(source, problems);
    // Stopping here leaves the folder untouched: with a faulty entry skipped, its lesson could be
    // absent from the list and its existing file would be removed.
    if (problems.any()) return 1;
    return databuild::writeLessons(source, lessons, argv[3], problems) ? 0 : 1;
  }
  std::vector<databuild::OutputLine> lines;
  if (kind == "plain") {
    lines = databuild::buildPlainText(source, problems);
  } else if (kind == "help") {
    lines = databuild::buildHelp(source, problems);
  } else if (kind == "nouns") {
    lines = databuild::buildNouns(source, problems);
  } else if (kind == "verbs") {
    lines = databuild::buildVerbs(source, problems);
  } else if (kind == "proverbs") {
    lines = databuild::buildProverbs(source, problems);
  } else if (kind == "cursewords") {
    lines = databuild::buildCurseWords(source, problems);
  } else {
    // An unknown kind is noticed only after the source was read, so an unreadable source is
    // reported first.
    return usage();
  }
  // The builders return lines even when they found faults; this check keeps such lines from being
  // written.
  if (problems.any()) return 1;
  return databuild::writeDelivered(source, lines, argv[3], scramble, problems) ? 0 : 1;
}
