// levelgen --out ASSET_DIR   writes every level file of the game under ASSET_DIR
// levelgen --dump FILE       prints the decoded content of one level file

#include <iostream>
#include <string_view>

#include "tools/levelgen/core/LevelDump.h"
#include "tools/levelgen/core/LevelFileWriter.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--out") return levelgen::WriteAllLevels(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string_view(argv[1]) == "--dump") {
    std::string error;
    auto layout = levelgen::ReadLevelFile(argv[2], error);
    if (!layout) {
      std::cerr << "levelgen: " << error << "\n";
      return 1;
    }
    std::cout << levelgen::DumpLevel(*layout);
    return 0;
  }
  std::cerr << "usage: levelgen --out ASSET_DIR | levelgen --dump FILE\n";
  return 2;
}
