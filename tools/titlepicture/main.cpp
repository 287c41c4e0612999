// latein-titlepicture <triplex.jhf> <titel.vga> [<pixels>]
//
// Draws the title picture and writes it as titel.vga; with a third argument
// also the raw colour numbers (640 * 480 bytes), which the tests compare with
// what the program decodes.
#include <fstream>
#include <iostream>

#include "titlepicture/encoder.h"
#include "titlepicture/scene.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: latein-titlepicture <triplex.jhf> <titel.vga> [<pixels>]\n";
    return 2;
  }
  const titlepicture::Picture picture = titlepicture::drawTitleScene(argv[1]);
  if (picture.pixels.empty()) {
    std::cerr << argv[1] << ": cannot be read as a Hershey font\n";
    return 1;
  }
  const auto bytes = titlepicture::encodeTitlePicture(picture.pixels, picture.palette);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  if (argc == 4) {
    std::ofstream raw(argv[3], std::ios::binary | std::ios::trunc);
    raw.write(reinterpret_cast<const char*>(picture.pixels.data()),
              static_cast<std::streamsize>(picture.pixels.size()));
    if (!raw) {
      std::cerr << argv[3] << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
