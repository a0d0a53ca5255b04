#pragma once
// Renders every recipe into "sounds/<set>/<id>.wav" below an asset folder.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/core/Recipes.h"

namespace soundgen {

std::string SoundPath(const Recipe& recipe);
std::vector<uint8_t> RenderWav(const Recipe& recipe);
bool WriteAllSounds(const std::string& assetDir);

}  // namespace soundgen
