/*
 * Shows two text screens of facts about the computer and its drives, each drawn by a function that
 * asks the platform and writes rows of label and value at fixed positions. showScreen hands that
 * function to the shared page prompt, which may call it again after the help, so the facts are
 * asked anew with each drawing. Drive C is the exception: systemInfoScreens keeps its figures from
 * the first screen for the second. The text functions turn numeric codes into names and return an
 * empty or a fallback text for codes outside their tables.
 */
#include "sysinfo/system_info.h"

#include <functional>
#include <string>

#include "platform/console.h"
#include "platform/system_facts.h"
#include "platform/timing.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace sysinfo {

namespace {

// Shared by all rows; the labels are padded to one width as well, so that the values line up
// behind them.
constexpr int labelColumn = 16;
constexpr std::string_view prompt = "Weiter mit Taste! (Hilfe mit F1)";

using ui::rightAligned;

// Must come before the rows of a screen, since it clears everything.
void drawTitle() {
  ui::clearScreen();
  ui::useYellowText();
  ui::useTitleBackground();
  platform::gotoXY(35, 1);
  platform::writeLine("SYSTEMINFO");
}

// A fact row: the label in the white role on the green role, the value in
// the white role on the red role.
void writeLabel(int row, std::string_view label) {
  platform::gotoXY(labelColumn, row);
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::write(label);
  // Stays set on return: the caller writes the value at the cursor, right behind the label.
  ui::useRedBackground();
}

void writeRow(int row, std::string_view label, std::string_view value) {
  writeLabel(row, label);
  platform::writeLine(value);
}

// A table text right-aligned in 17, or nothing (and no line end) when the
// table has none.
void writeNamedRow(int row, std::string_view label, std::string_view name) {
  writeLabel(row, label);
  if (!name.empty()) platform::writeLine(rightAligned(name, 17) + "  ");
}

// Draws a screen with its prompt at a row and waits for a key; F1 shows the
// help and draws the screen anew.
void showScreen(int promptRow, std::string_view helpTopic, const std::function<void()>& draw) {
  // Nothing here calls draw directly; the prompt does the first drawing as well as the one after
  // the help.
  ui::pagePrompt({.column = 24,
                  .row = promptRow,
                  .look = ui::PromptLook::menuPrompt,
                  .continueText = prompt,
                  .helpTopic = helpTopic,
                  .drawPage = draw,
                  .flushAfterKey = true});
}

// Takes the lowest four bits in each pass and puts their digit in front: 0x220 grows as 0, 20, 220
// and is returned as $220. The loop tests at its end so that port 0 still gets a digit. The port
// must not be negative, or the loop ends after one digit.
std::string hexPort(int port) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), digits[port & 0xF]);
    port >>= 4;
  } while (port > 0);
  return "$" + text;
}

void drawFirstScreen() {
  drawTitle();
  const platform::DosSystem dos = platform::detectDosSystem();
  writeRow(3, "  Von DOS angebenene Version:",
           "      ?"
           "?-DOS" +
               rightAligned(dos.reportedMajor, 2) + "." + rightAligned(dos.reportedMinor, 2) + "  ");
  writeRow(4, "  Ihr wirkliches DOS-System :",
           std::string(dos.drDos ? "      DR-DOS" : "      MS-DOS") + rightAligned(dos.realMajor, 2) + "." +
               rightAligned(dos.realMinor, 2) + "  ");
  // Whole KBytes with the rest dropped: 655359 bytes show as 639.
  writeRow(6, "  Freier Hauptspeicher      :", rightAligned(platform::freeMemoryBytes() / 1024, 10) + " KBytes  ");
  // Read once for both rows, so that time and date belong together even around midnight.
  const platform::DateTime moment = platform::now();
  writeRow(8, "  SYSTEMZEIT                :",
           std::string(9, ' ') + rightAligned(moment.hour, 2) + ":" + rightAligned(moment.minute, 2) + ":" +
               rightAligned(moment.second, 2) + "  ");
  writeRow(9, "  SYSTEMDATUM               :",
           std::string(7, ' ') + rightAligned(moment.day, 2) + "." + rightAligned(moment.month, 2) + "." +
               rightAligned(moment.year, 4) + "  ");
  const platform::VideoIdentity video = platform::detectVideo();
  writeNamedRow(11, "  Grafikkartenart           :", adapterText(video.primaryAdapter));
  writeNamedRow(12, "  Monitorart                :", monitorText(video.primaryMonitor));
  writeRow(13, "  Erweiterte Tastatur       :",
           platform::hasEnhancedKeyboard() ? "        vorhanden  " : "  nicht vorhanden  ");
  writeRow(15, "  Serielle Ports            :", rightAligned(platform::countSerialPorts(), 17) + "  ");
  writeRow(16, "  Parallele Ports           :", rightAligned(platform::countParallelPorts(), 17) + "  ");
  // Kept in a variable because the coprocessor row needs it too.
  const int processor = platform::detectProcessor();
  writeNamedRow(18, "  Prozessortyp              :", processorName(processor));
  writeNamedRow(19, "  Coprozessortyp            :", coprocessorText(platform::detectCoprocessor(), processor));
  writeRow(20, "  BIOS Datum                :", rightAligned(platform::readBiosDate(), 17) + "  ");
  const platform::SoundCard sound = platform::detectSoundCard();
  writeRow(22, "  Soundausgabegerät         :"_cp, sound.present ? "       Soundkarte  " : "  PC-Lautsprecher  ");
  // At most two ports are listed, in rows 23 and 24, which leaves row 25 to the prompt.
  writeLabel(23, "  Soundkarten IO-Port       :");
  // A card without known ports counts as not applicable in this row, although the row above still
  // names the sound card.
  if (!sound.present || sound.ioPorts.empty()) {
    platform::writeLine(" nicht zutreffend  ");
  } else {
    // Each port with its own line end: a second one stands on the next row.
    for (std::size_t i = 0; i < sound.ioPorts.size() && i < 2; ++i) {
      platform::writeLine(rightAligned(hexPort(sound.ioPorts[i]), 17) + "  ");
    }
  }
}

// Drive C comes in as a parameter, so a redraw after the help does not access it; the diskette
// types are asked again.
void drawSecondScreen(const platform::DriveSpace& driveC) {
  drawTitle();
  const platform::DisketteTypes diskettes = platform::disketteTypes();
  writeRow(3, "  Diskformat Laufwerk A     :", disketteTypeText(diskettes.driveA));
  writeRow(5, "  Diskformat Laufwerk B     :", disketteTypeText(diskettes.driveB));
  // A size of -1 marks a drive that is not ready; one message then replaces both rows.
  if (driveC.sizeBytes == -1) {
    platform::gotoXY(labelColumn, 7);
    ui::useWhiteText();
    ui::useRedBackground();
    platform::writeLine(" Laufwerk C nicht bereit! ");
  } else {
    // MBytes of 1048576 bytes, truncated: 536870912 bytes show as 512.
    writeRow(7, "  Kapazität Festplatte C    :"_cp,
             " " + rightAligned(driveC.sizeBytes / 1048576, 9) + " MBytes         ");
    writeRow(8, "         davon verfügbar    :"_cp,
             " " + rightAligned(driveC.freeBytes / 1048576, 9) + " MBytes         ");
  }
}

}  // namespace

// The index is the place in the table: 0 gives 8088, 8 gives 80486, 9 or -1 an empty text. The
// order has to agree with the codes of detectProcessor.
std::string_view processorName(int index) {
  static constexpr std::string_view names[] = {"8088",  "8086",  "V20",   "V30",  "80188",
                                               "80186", "80286", "80386", "80486"};
  if (index < 0 || index >= static_cast<int>(std::size(names))) return {};
  return names[index];
}

// The last entry names two chips at once; the screen goes through coprocessorText, which tells
// them apart by the processor.
std::string_view coprocessorName(int index) {
  static constexpr std::string_view names[] = {"nicht vorhanden", "8087", "80287", "80387/80487"};
  if (index < 0 || index >= static_cast<int>(std::size(names))) return {};
  return names[index];
}

std::string_view coprocessorText(int coprocessor, int processor) {
  if (coprocessor != platform::coprocessor387) return coprocessorName(coprocessor);
  if (processor == platform::processor80486) return "80487";
  if (processor == platform::processor80386) return "80387";
  // The empty text makes writeNamedRow leave out the value.
  return {};
}

// The codes count from 1, so code 1 reads texts[0] and code 0 gives an empty text.
std::string_view adapterText(int code) {
  static constexpr std::string_view texts[] = {" VGA", " EGA", " MDA", " Hercules", " CGA"};
  if (code < 1 || code > 5) return {};
  return texts[code - 1];
}

// Counts from 1 like adapterText. The texts for codes 4 and 5 fill exactly the 17 columns that
// writeNamedRow aligns to; a longer one would stick out.
std::string_view monitorText(int code) {
  static constexpr std::string_view texts[] = {" S/W-Monitor", " Farbmonitor", " HiRes-Monitor", " anlg.S/W-Monitor",
                                               " anlg.Farbmonitor"};
  if (code < 1 || code > 5) return {};
  return texts[code - 1];
}

// Counts from 0, unlike the adapter and monitor codes: 0 is no drive, 4 is 1,44 MByte.
std::string_view disketteTypeText(int type) {
  static constexpr std::string_view texts[] = {
      " nicht vorhanden!         ", " 5,25 Zoll (320/360 KByte) ", " 5,25 Zoll (1,2 MByte)    ",
      " 3,5  Zoll (720 KByte)    ", " 3,5  Zoll (1,44 MByte)   ",  " 3,5  Zoll (2,88 MByte)   ",
  };
  if (type < 0 || type >= static_cast<int>(std::size(texts))) return " unbekanntes Format       ";
  return texts[type];
}

void systemInfoScreens() {
  ui::useWhiteText();
  ui::useBlackBackground();
  // Drive C is asked once a visit; the help does not ask it again.
  platform::DriveSpace driveC;
  bool firstDrawing = true;
  showScreen(25, "sysinfo.hlp", [&] {
    drawFirstScreen();
    // Asked after the rows are drawn, so the first screen already stands while the drive answers.
    if (firstDrawing) driveC = platform::driveC();
    firstDrawing = false;
  });
  // Relies on the first screen having filled driveC, so the two calls cannot change places.
  showScreen(10, "sysinfo2.hlp", [&] { drawSecondScreen(driveC); });
  ui::flushKeyboard();
}

}  // namespace sysinfo
