/*
 * Resolves an asset path, parses the JSON there and builds a material from its fields.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/mesh/MeshFromData.h"

namespace engine {

MaterialPtr LoadMaterialAsset(const std::string& assetPath) {
  try {
    nlohmann::json data = ReadJsonFile(Paths::Asset(assetPath).string());
    return MaterialFromData(FieldReader(data, assetPath));
  } catch (const DataError& error) {
    // A DataError stops here and becomes null, so callers must check the result.
    Log::Error(std::string("Cannot load material: ") + error.what());
    return nullptr;
  }
}

}  // namespace engine
