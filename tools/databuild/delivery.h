// Reading sources and writing the delivered files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "databuild/databuild.h"
#include "formats/scramble_key.h"

namespace databuild {

inline constexpr std::uint8_t scrambleKey = formats::scrambleKey;

bool readSource(const std::string& path, Source& source);

// Converts to code page 437, scrambles if asked, ends each line with CR LF.
// Fails on a character missing from code page 437 and on one that would
// scramble into a line end or end-of-file character.
bool writeDelivered(const Source& source, const std::vector<OutputLine>& lines, const std::string& outputPath,
                    bool scramble, Problems& problems);

// config.dat from lines "entry value [comment]"; entries not named are 0.
bool writeConfig(const Source& source, const std::string& outputPath, Problems& problems);

}  // namespace databuild
