// soundgen --out ASSET_DIR   synthesises every sound effect of the game as WAV files under ASSET_DIR/sounds

#include <iostream>
#include <string_view>

#include "tools/soundgen/core/SoundWriter.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--out") return soundgen::WriteAllSounds(argv[2]) ? 0 : 1;
  std::cerr << "usage: soundgen --out ASSET_DIR\n";
  return 2;
}
