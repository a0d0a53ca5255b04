#pragma once
// The promoted games' videos: a few seconds of generated animation each, named after the ad ids
// of the default ads in config/LumoraConfig.json.

#include <string>
#include <vector>

#include "tools/videogen/core/VideoWriter.h"

namespace videogen {

struct VideoRecipe {
  std::string fileName;
  VideoSpec spec;
  Painter paint;
};

const std::vector<VideoRecipe>& Recipes();

// Writes every recipe into `assetDir`/Lumora.
bool WriteAllVideos(const std::string& assetDir);

}  // namespace videogen
