// icongen --out ASSET_DIR   paints the game's icons as image files under ASSET_DIR

#include <iostream>
#include <string_view>

#include "tools/icongen/core/IconPainter.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--out") return icongen::WriteIcons(argv[2]) ? 0 : 1;
  std::cerr << "usage: icongen --out ASSET_DIR\n";
  return 2;
}
