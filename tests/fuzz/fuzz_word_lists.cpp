// Fuzzing latein-vok's reader of word lists: spreadsheet and flash-card
// files of any bytes, with any separator. What it accepts must be a
// dictionary the program can read, and that dictionary must come back byte
// for byte through an export and an import.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vok/vok.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the options, the rest is the file.
  const std::uint8_t choice = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  vok::ImportOptions options;
  options.replace = (choice & 1) != 0;
  if ((choice & 2) != 0) options.lesson = "7";
  constexpr char separators[] = {',', ';', '\t'};
  if ((choice >> 2) % 4 != 3) options.separator = separators[(choice >> 2) % 4];
  const vok::ImportResult result = vok::importWordList(text, options);
  if (result.error && !result.entries.empty()) __builtin_trap();
  for (const vok::WordEntry& e : result.entries) {
    if (e.latin.empty() || e.german1.empty() || e.german2.empty() || !vok::validLesson(e.lesson)) __builtin_trap();
  }
  std::vector<vok::Finding> problems;
  const std::string bytes = vok::dictionaryBytes(result.entries, options.replace, problems);
  if (!problems.empty()) __builtin_trap();
  const std::vector<std::string> lines = vok::splitLines(bytes);
  if (lines.size() != 5 * result.entries.size()) __builtin_trap();
  for (const std::string& line : lines) {
    if (line.size() > 255) __builtin_trap();
  }
  const auto entries = vok::readDictionary(bytes, problems);
  for (const vok::ExportFormat& format : {vok::csvFormat, vok::excelFormat}) {
    const vok::ImportResult back = vok::importWordList(vok::exportText(entries, format), {});
    if (back.error || !back.problems.empty()) __builtin_trap();
    std::vector<vok::Finding> unused;
    if (vok::dictionaryBytes(back.entries, false, unused) != bytes) __builtin_trap();
  }
  return 0;
}
