/*
 * Reads UTF-8 source texts as numbered lines and writes them out as data files, either as code
 * page 437 text or as a table of 16-bit numbers. The writers go through the whole source and
 * report each problem with its line number before giving up. They share the count in Problems, so
 * an error reported earlier through the same object also stops a later output.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "databuild/databuild.h"
#include "databuild/delivery.h"
#include "platform/cp437.h"

namespace databuild {

void Problems::error(const Source& source, int lineNumber, const std::string& message) {
  std::cerr << source.path << ":" << lineNumber << ": " << message << "\n";
  ++count_;
}

void Problems::error(const Source& source, const std::string& message) {
  std::cerr << source.path << ": " << message << "\n";
  ++count_;
}

bool readSource(const std::string& path, Source& source) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  source.path = path;
  source.lines.clear();
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // The file is read in binary mode, so the CR of a CR LF ending is dropped here; LF and CR LF
    // sources give the same lines.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    source.lines.push_back({++number, text});
  }
  return true;
}

bool writeDelivered(const Source& source, const std::vector<OutputLine>& lines, const std::string& outputPath,
                    bool scramble, Problems& problems) {
  std::string bytes;
  for (const OutputLine& line : lines) {
    const auto converted = platform::cp437::fromUtf8(line.text, platform::cp437::ControlMode::asControl);
    if (!converted) {
      problems.error(source, line.sourceLine, "character missing from code page 437");
      continue;
    }
    // Measured after conversion, where "ä" is one byte, not two.
    if (converted->size() > 255) {
      problems.error(source, line.sourceLine, "line longer than 255 characters");
    }
    for (char c : *converted) {
      auto b = static_cast<std::uint8_t>(c);
      if (b < 32) {
        problems.error(source, line.sourceLine, "control character in text");
        break;
      }
      if (scramble) {
        b ^= scrambleKey;
        // A scrambled byte equal to CR, LF or 26 would look like an ending to the reader. The real
        // CR LF below is added unscrambled.
        if (b == '\r' || b == '\n' || b == 26) {
          problems.error(source, line.sourceLine, "character would scramble into a line end or end of file");
          break;
        }
      }
      bytes += static_cast<char>(b);
    }
    bytes += "\r\n";
  }
  if (problems.any()) return false;
  // Writing to a temporary name first keeps an existing output intact if the write fails; the
  // inner block closes the stream before the rename.
  const std::string temp = outputPath + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) {
      std::cerr << temp << ": cannot be written\n";
      return false;
    }
  }
  if (std::rename(temp.c_str(), outputPath.c_str()) != 0) {
    std::cerr << outputPath << ": cannot be written\n";
    return false;
  }
  return true;
}

bool writeConfig(const Source& source, const std::string& outputPath, Problems& problems) {
  // Entries the source does not mention stay 0; if one is given twice, the later line wins.
  std::int16_t entries[20] = {};
  for (const SourceLine& line : source.lines) {
    if (line.text.empty() || line.text[0] == '#') continue;
    std::istringstream in(line.text);
    int entry = 0;
    long value = 0;
    if (!(in >> entry >> value) || entry < 1 || entry > 20 || value < -32768 || value > 32767) {
      problems.error(source, line.number, "expected \"entry value\" with entry 1 to 20");
      continue;
    }
    entries[entry - 1] = static_cast<std::int16_t>(value);
  }
  if (problems.any()) return false;
  std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
  for (std::int16_t e : entries) {
    // Low byte first: -2 becomes 0xFFFE and is written as FE FF.
    const auto bits = static_cast<std::uint16_t>(e);
    out.put(static_cast<char>(bits & 0xFF));
    out.put(static_cast<char>(bits >> 8));
  }
  return static_cast<bool>(out.flush());
}

}  // namespace databuild
