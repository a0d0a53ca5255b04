#pragma once
// A material kept in a file of its own under the assets, so that every renderer and setting
// naming that file shares the one material (see mesh/MeshFromData.h for its fields).

#include <string>

#include "engine/render/Material.h"

namespace engine {

// Null, with the error logged, when the file is missing or not a material.
MaterialPtr LoadMaterialAsset(const std::string& assetPath);

}  // namespace engine
