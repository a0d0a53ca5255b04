#pragma once
// Meshes and materials described in scene and prefab data, for renderers laid out by hand:
//
//   "mesh": { "shape": "uvSphere", "radius": 0.5 }
//   "mesh": { "shape": "lathe", "profile": [[0, 0], [0.4, 0.1], [0, 1]], "segments": 24 }
//   "mesh": { "shape": "star", "points": 5, "outerRadius": 0.5, "innerRadius": 0.25, "depth": 0.2 }
//   "material": { "shading": "lit", "blend": "opaque", "colour": "#FF8800", "receivesFog": true }
//
// Equal descriptions share one mesh and one material, so many copies of a prefab draw in one
// batch; a renderer that recolours itself takes its own copy of the material as usual.

#include "engine/data/FieldReader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Throws DataError naming the key on an unknown shape or a bad field.
MeshPtr MeshFromData(const FieldReader& fields);
MaterialPtr MaterialFromData(const FieldReader& fields);

}  // namespace engine
