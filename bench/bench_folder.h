// A fresh working folder for a benchmark run of the whole program: the
// delivered data files and a config.dat with the start-up screens off, so a
// run stops at the main menu's first wait for a key.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace bench_support {

inline std::filesystem::path quietWorkFolder(std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(LINGUATRIX_DATA_DIR)) {
    fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  const unsigned char quiet[40] = {0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 14, 0, 2, 0, 4, 0, 15, 0, 1, 0};
  std::ofstream(dir / "config.dat", std::ios::binary).write(reinterpret_cast<const char*>(quiet), sizeof quiet);
  return dir;
}

}  // namespace bench_support
