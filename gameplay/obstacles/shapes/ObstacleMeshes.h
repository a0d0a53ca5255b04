#pragma once
// The generated shapes of the obstacle templates, by the name a template gives in its
// ObstacleShape component. Each is built at its own natural size; the template fits it into the
// box it asks for, so the proportions live here and the sizes in the templates.

#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace gameplay::ObstacleMeshes {

// The shape with curved surfaces divided into `segments` around their axis; null for an unknown
// name. Fewer segments give the point cloud of a convex-hull collider.
engine::MeshPtr Build(std::string_view shape, int segments);

// Every name Build knows, for the tests and the error text.
const std::vector<std::string_view>& Names();

}  // namespace gameplay::ObstacleMeshes
