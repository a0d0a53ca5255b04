#pragma once
// The worlds of the game: ten levels each, a colour theme (sky, ground and world materials,
// interface colour) with an optional roadside decoration, plus the worlds of bonus levels,
// challenges and development runs. Read from config/RoadMapConfig.json:
//
//   { "worlds": [ { "name": "Meadow", "uiColor": "#..", "backgroundColor": "#..",
//                   "roadMapBackgroundColor": [0, 0, 0, 0], "decorationTemplate": "prefabs/..json",
//                   "extraColors": ["#..", ...] }, ... ],
//     "bonusWorld": {..}, "challengeWorld": {..}, "editorWorld": {..},
//     "backgroundMaterials": [ { "material": "materials/Ground.json", "brightness": 1 } ],
//     "extraMaterials": [ { "material": "materials/..json", "brightness": 1, "index": 0 } ],
//     "roadMapChunkTemplate": "prefabs/..json" }
//
// Materials are named by file and so shared with every renderer that names the same file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/FieldReader.h"
#include "engine/render/Material.h"
#include "kernel/pool/ReusableObject.h"

namespace gameplay {

struct World {
  std::string name;
  glm::vec4 uiColor{1};
  glm::vec4 backgroundColor{1};
  glm::vec4 roadMapBackgroundColor{0};  // all zero: the road map uses backgroundColor
  PoolTemplate decorationTemplate;      // may be none: no scenery
  std::vector<glm::vec4> extraColors;
  PoolTemplate fixedDecorationTemplate;  // the pooled form of decorationTemplate, made once

  void ReadFields(const engine::FieldReader& fields);
};

using WorldList = std::vector<World>;

struct BackgroundMaterialInfo {
  engine::MaterialPtr material;
  float brightness = 1;
};

struct ExtraMaterialInfo {
  engine::MaterialPtr material;
  float brightness = 1;
  int32_t index = 0;  // into each world's extraColors
};

struct RoadMapConfig {
  static constexpr const char* ASSET_PATH = "config/RoadMapConfig.json";

  int32_t overrideWorldIndex = -1;  // kept for the file's sake; the manager starts without override
  WorldList worlds;
  World bonusWorld;
  World challengeWorld;
  World editorWorld;
  std::vector<BackgroundMaterialInfo> backgroundMaterials;
  std::optional<std::vector<ExtraMaterialInfo>> extraMaterials;
  PoolTemplate roadMapChunkTemplate;

  void ReadFields(const engine::FieldReader& fields);
  // Problems a world choice would trip over later, one sentence each: no worlds, an extra
  // material without a colour in some world, a material file that did not load.
  std::vector<std::string> Check() const;
};

}  // namespace gameplay
