// videogen --out ASSET_DIR   encodes the promoted games' videos into ASSET_DIR/Lumora

#include <iostream>
#include <string_view>

#include "tools/videogen/core/VideoRecipes.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--out") return videogen::WriteAllVideos(argv[2]) ? 0 : 1;
  std::cerr << "usage: videogen --out ASSET_DIR\n";
  return 2;
}
