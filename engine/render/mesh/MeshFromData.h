#pragma once
// Meshes and materials described in scene and prefab data, for renderers laid out by hand:
//
//   "mesh": { "shape": "uvSphere", "radius": 0.5 }
//   "mesh": { "shape": "lathe", "profile": [[0, 0], [0.4, 0.1], [0, 1]], "segments": 24 }
//   "mesh": { "shape": "star", "points": 5, "outerRadius": 0.5, "innerRadius": 0.25, "depth": 0.2 }
//   "material": { "shading": "lit", "blend": "opaque", "colour": "#FF8800", "receivesFog": true }
//   "material": "materials/Track.json"   (a material file: one material for every user of that path)
//
// Equal descriptions share one mesh and one material, so many copies of a prefab draw in one
// batch; a renderer that recolours itself takes its own copy of the material as usual.

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldReader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Throws DataError naming the key on an unknown shape or a bad field.
MeshPtr MeshFromData(const FieldReader& fields);
MaterialPtr MaterialFromData(const FieldReader& fields);
// A material file's material is shared by path, so code that recolours it (the palettes) reaches
// every renderer that names the file.
MaterialPtr MaterialFromFile(const std::string& assetPath);
// `key` holds a description or the path of a material file.
MaterialPtr MaterialField(const FieldReader& fields, std::string_view key);
// `key` holds an array of descriptions or paths.
std::vector<MaterialPtr> MaterialsField(const FieldReader& fields, std::string_view key);

}  // namespace engine
