#pragma once
// Configuration assets: JSON files under the asset folder read into typed structs that carry
// their documented defaults. A struct reads itself with `void ReadFields(const FieldReader&)`.

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/FieldReader.h"

namespace engine {

template <class Config>
std::optional<Config> LoadConfigAsset(const std::string& assetPath) {
  std::string path = Paths::Asset(assetPath).string();
  try {
    nlohmann::json data = ReadJsonFile(path);
    Config config{};
    config.ReadFields(FieldReader(data, path));
    return config;
  } catch (const DataError& error) {
    Log::Error(std::string("Cannot load configuration: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace engine
