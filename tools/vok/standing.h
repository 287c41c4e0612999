// latein-vok stand: how far a pupil is with a dictionary's card box (the
// program's --karteikasten), per lesson and in total.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/card_box_file.h"

namespace vok {

struct BoxCounts {
  std::string lesson;  // UTF-8; "zusammen" for the total
  std::size_t words = 0;
  std::array<std::size_t, formats::cardBoxCount> boxes{};
  std::size_t dueToday = 0;
};

struct Standing {
  std::vector<BoxCounts> lessons;  // whole-number lessons in order, then the others as they come
  BoxCounts total;
  std::size_t badRecords = 0;  // card box entries that count as new words
};

// The entries of the dictionary as the program reads them (at most 13.107),
// each in the box its card says; a word without a card (or without a card
// box, cardBox nullopt) is in box 1 and due. Due today: due on or before
// today.
Standing boxStanding(std::string_view dictionaryBytes, std::optional<std::string_view> cardBoxBytes,
                     formats::DayNumber today);

// For the terminal: a heading line with the file and the day, then the table.
std::string standingTable(std::string_view file, const Standing& standing, formats::DayNumber today);
// For a spreadsheet: rows "Datei,Lektion,Wörter,Fach 1,...,Fach 5,heute fällig"
// (the header row written once, by standingCsvHeader), UTF-8, CR LF.
std::string standingCsvHeader();
std::string standingCsv(std::string_view file, const Standing& standing);

}  // namespace vok
