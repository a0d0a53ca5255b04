#pragma once
// Registers the obstacle components under their type names for data files.

namespace gameplay {

void RegisterObstacleComponents();

}  // namespace gameplay
