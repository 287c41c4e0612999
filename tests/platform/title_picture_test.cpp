/*
 * Feeds decodeTitlePicture with files built byte by byte, with the output of the encoder and with
 * the delivered picture, and compares what arrives in the emulated video memory. A file is a
 * 128-byte header followed by run-length coded rows of 320 bytes, 80 for each of four planes. The
 * decoder returns the number of rows it has written and puts its result into the planes and colour
 * tables of the shared machine, so graphics mode has to be started before each decoding.
 */
#include "platform/title_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "internal/machine.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/graphics.h"
#include "titlepicture/encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class TitlePictureTest : public ::testing::Test {
 protected:
  // The machine outlives a single test, so it is reset before graphics mode is started.
  void SetUp() override {
    platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
    platform::machine().reset();
    platform::initGraph();
  }

  // A header whose palette triple i is (4i, 8i, 12i) and whose byte 69 is given.
  static Bytes header(std::uint8_t paletteInfoHigh = 0) {
    Bytes bytes(128, 0);
    for (int i = 0; i < 16; ++i) {
      // The largest values, for i = 15, are 60, 120 and 180, so all of them fit into a byte.
      // Divided by 4 they become 15, 30 and 45, which the palette test expects in the colour
      // registers.
      bytes[static_cast<std::size_t>(16 + 3 * i)] = static_cast<std::uint8_t>(4 * i);
      bytes[static_cast<std::size_t>(17 + 3 * i)] = static_cast<std::uint8_t>(8 * i);
      bytes[static_cast<std::size_t>(18 + 3 * i)] = static_cast<std::uint8_t>(12 * i);
    }
    bytes[68] = 1;
    bytes[69] = paletteInfoHigh;
    return bytes;
  }

  // A whole row of one value, coded as runs of 63 and a rest.
  static void appendFlatRow(Bytes& bytes, std::uint8_t value) {
    int left = platform::titlePictureRowBytes;
    while (left > 0) {
      // The two top bits of a count byte mark it as a run, which leaves six bits and a largest
      // count of 63. A row of 320 bytes becomes five runs of 63 and one of 5.
      const int n = std::min(63, left);
      bytes.push_back(static_cast<std::uint8_t>(0xC0 | n));
      bytes.push_back(value);
      left -= n;
    }
  }

  static std::uint8_t planeByte(int plane, int row, int byteInRow) {
    // Each byte holds one bit of eight neighbouring pixels, so a row of 640 pixels takes 80 bytes
    // in a plane. The last byte of the picture, row 479 and byte 79, is at offset 38399.
    return platform::machine()
        .video.planes[static_cast<std::size_t>(plane)][static_cast<std::size_t>(row * 80 + byteInRow)];
  }

  // The decoded bytes of a row in file order: plane 0 to 3, 80 bytes each.
  static Bytes rowBytes(int row) {
    Bytes out;
    for (int plane = 0; plane < 4; ++plane) {
      for (int i = 0; i < 80; ++i) out.push_back(planeByte(plane, row, i));
    }
    return out;
  }
};

TEST_F(TitlePictureTest, RunsOfCountZeroTakeTwoBytesAndProduceNothing) {
  Bytes file = header();
  // Row 0: 320 single data bytes 0..159 repeated, each followed by an empty run.
  Bytes expected;
  for (int i = 0; i < 320; ++i) {
    // Values stay below 0xC0 (at most 159); a larger one would be read as a run count instead of a
    // data byte.
    const auto value = static_cast<std::uint8_t>(i % 160);
    file.push_back(value);
    file.push_back(0xC0);
    file.push_back(0xFF);  // the value of the empty run, never written
    expected.push_back(value);
  }
  // A second row of one value shows that the decoder has consumed all the empty runs, the last one
  // included, before it starts the next row.
  appendFlatRow(file, 0x5A);
  EXPECT_EQ(platform::decodeTitlePicture(file), 2);
  EXPECT_EQ(rowBytes(0), expected);
  EXPECT_EQ(rowBytes(1), Bytes(320, 0x5A));
}

TEST_F(TitlePictureTest, ARunCrossingTheRowEndIsCutThereAndTheNextRowStartsAfterIt) {
  Bytes file = header();
  // 316 bytes of 0x11, then a run of 10 bytes 0x22 of which only 4 fit.
  for (int i = 0; i < 5; ++i) {
    file.push_back(0xC0 | 63);
    file.push_back(0x11);
  }
  file.push_back(0x11);
  file.push_back(0xC0 | 10);
  file.push_back(0x22);
  // Six bytes of the cut run are left over. If they were carried on, row 1 would begin with 0x22
  // instead of 0x33.
  appendFlatRow(file, 0x33);
  EXPECT_EQ(platform::decodeTitlePicture(file), 2);
  const Bytes row0 = rowBytes(0);
  EXPECT_EQ(Bytes(row0.begin(), row0.begin() + 316), Bytes(316, 0x11));
  EXPECT_EQ(Bytes(row0.begin() + 316, row0.end()), Bytes(4, 0x22));
  EXPECT_EQ(rowBytes(1), Bytes(320, 0x33));
}

TEST_F(TitlePictureTest, AShortFileStopsAtItsEndWithoutWritingFurther) {
  struct Case {
    const char* name;
    Bytes tail;  // what follows two complete rows
    Bytes row2;  // row 2 afterwards
    int rows;
  };
  // Two runs of 50 give the 100 bytes that arrive before the file ends. The rest of a row once
  // begun is expected as zeros, not as the earlier screen contents, and the row counts in the
  // result.
  Bytes partial(100, 0x44);
  partial.resize(320, 0x00);
  const Case cases[] = {
      {"ends after whole rows", {}, Bytes(320, 0xEE), 2},
      {"ends inside a row", Bytes{0xC0 | 50, 0x44, 0xC0 | 50, 0x44}, partial, 3},
      {"ends between a run's count and value", Bytes{0xC0 | 50, 0x44, 0xC0 | 50, 0x44, 0xC5}, partial, 3},
      {"ends in the header", {}, Bytes(320, 0xEE), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::initGraph();
    // 0xEE does not occur in the coded rows of any case, so a byte that still holds it was not
    // written by the decoder.
    for (auto& plane : platform::machine().video.planes) plane.fill(0xEE);
    Bytes file = header();
    if (c.rows == 0) {
      // Shorter than the 128-byte header, so no row may be decoded and row 2 keeps its filling.
      file.resize(100);
    } else {
      appendFlatRow(file, 0x01);
      appendFlatRow(file, 0x02);
      file.insert(file.end(), c.tail.begin(), c.tail.end());
    }
    EXPECT_EQ(platform::decodeTitlePicture(file), c.rows);
    if (c.rows > 0) {
      EXPECT_EQ(rowBytes(1), Bytes(320, 0x02));
    }
    EXPECT_EQ(rowBytes(2), c.row2);
    EXPECT_EQ(rowBytes(3), Bytes(320, 0xEE));
    EXPECT_EQ(planeByte(3, 479, 79), 0xEE);
    // All four planes must be enabled for writing again afterwards, even when the file was cut
    // short; otherwise later drawing would reach only some of them.
    EXPECT_EQ(platform::machine().video.mapMask, 0x0F);
  }
}

TEST_F(TitlePictureTest, ByteSixtyNineDecidesWhetherThePaletteIsLoaded) {
  for (const std::uint8_t info : {0, 1, 255}) {
    SCOPED_TRACE(static_cast<int>(info));
    platform::initGraph();
    // A copy, taken before decoding, whereas v below refers to the live state.
    const auto standard = platform::machine().video;
    Bytes file = header(info);
    appendFlatRow(file, 0);
    platform::decodeTitlePicture(file);
    const auto& v = platform::machine().video;
    for (int i = 0; i < 16; ++i) {
      const auto entry = static_cast<std::size_t>(i);
      if (info == 0) {
        EXPECT_EQ(v.palette[entry], i);
        const std::array<std::uint8_t, 3> expected{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i),
                                                   static_cast<std::uint8_t>(3 * i)};
        EXPECT_EQ(v.colourRegisters[entry], expected);
      } else {
        // With any value but 0 in byte 69 both tables must stay as initGraph left them, although
        // the header carries other colours.
        EXPECT_EQ(v.palette, standard.palette);
        EXPECT_EQ(v.colourRegisters, standard.colourRegisters);
      }
    }
  }
}

TEST_F(TitlePictureTest, EncodedPicturesDecodeToTheSamePixels) {
  // Random pixels give data bytes of every value, 192 and more included;
  // stripes give long runs.
  std::mt19937 random(5);
  std::vector<std::uint8_t> pixels(640 * 480);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::size_t row = i / 640;
    // The lower half has sixteen stripes of 40 pixels, with the colours 0 to 15 from left to
    // right.
    pixels[i] = row < 240 ? static_cast<std::uint8_t>(random() % 16) : static_cast<std::uint8_t>((i % 640) / 40);
  }
  titlepicture::Palette palette{};
  for (int i = 0; i < 16; ++i) palette[static_cast<std::size_t>(i)] = {255, static_cast<std::uint8_t>(i * 16), 0};
  const auto file = titlepicture::encodeTitlePicture(pixels, palette);
  EXPECT_EQ(platform::decodeTitlePicture(file), 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // ASSERT ends the test at the first wrong pixel, which spares up to 307200 messages.
      ASSERT_EQ(platform::machine().video.pixel(x, y), pixels[static_cast<std::size_t>(y * 640 + x)]) << x << "," << y;
    }
  }
}

TEST_F(TitlePictureTest, TheDeliveredTitlePictureDecodesToWhatTheMakerDrew) {
  std::ifstream vga(std::string(LINGUATRIX_DATA_DIR) + "/titel.vga", std::ios::binary);
  std::ifstream raw(std::string(LINGUATRIX_BINARY_DIR) + "/tools/titel.pixels", std::ios::binary);
  ASSERT_TRUE(vga && raw);
  const Bytes file{std::istreambuf_iterator<char>(vga), {}};
  const Bytes pixels{std::istreambuf_iterator<char>(raw), {}};
  // The loops below index pixels without a check of their own, so the size has to be right first.
  ASSERT_EQ(pixels.size(), 640u * 480u);
  EXPECT_EQ(platform::decodeTitlePicture(file), 480);
  int differences = 0;
  std::array<int, 16> used{};
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int p = pixels[static_cast<std::size_t>(y * 640 + x)];
      differences += platform::machine().video.pixel(x, y) != p;
      // The mask keeps the index within the 16 counters even if the raw file holds a larger value;
      // such a value still counts as a difference above.
      ++used[static_cast<std::size_t>(p & 15)];
    }
  }
  EXPECT_EQ(differences, 0);
  // A real picture: all 16 colours of its own palette appear.
  for (int c = 0; c < 16; ++c) EXPECT_GT(used[static_cast<std::size_t>(c)], 0) << c;
  // Only with 0 here does the decoder load the palette of the file, which the register comparison
  // below relies on.
  EXPECT_EQ(file[69], 0);
  const auto& v = platform::machine().video;
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 3; ++c) {
      // The file stores eight bits for each colour component and the VGA registers take six, hence
      // the division: 255 becomes 63.
      EXPECT_EQ(v.colourRegisters[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)],
                file[static_cast<std::size_t>(16 + 3 * i + c)] / 4);
    }
  }
}

}  // namespace
