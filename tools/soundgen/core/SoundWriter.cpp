/*
 * Turns each recipe into WAV bytes in memory and then writes them to disk, stopping at the first
 * file that fails and leaving those already written in place.
 */
#include "tools/soundgen/core/SoundWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/audio/WavFile.h"

namespace soundgen {

std::string SoundPath(const Recipe& recipe) { return "sounds/" + recipe.set + "/" + recipe.id + ".wav"; }

std::vector<uint8_t> RenderWav(const Recipe& recipe) {
  return engine::WriteWav(ToClip(recipe.make(), SoundPath(recipe)));
}

bool WriteAllSounds(const std::string& assetDir) {
  for (const Recipe& recipe : AllRecipes()) {
    std::filesystem::path path = std::filesystem::path(assetDir) / SoundPath(recipe);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::vector<uint8_t> bytes = RenderWav(recipe);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A folder that could not be created shows up here too, since the file inside it then fails to
    // open.
    if (!file) {
      std::cerr << "soundgen: cannot write " << path << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace soundgen
