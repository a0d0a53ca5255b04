/*
 * Puts ObstacleController and ObstacleShape into the component registry, which has to happen
 * before data naming them is read.
 */
#include "gameplay/obstacles/ObstacleComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/obstacles/ObstacleShape.h"

namespace gameplay {

void RegisterObstacleComponents() {
  engine::ComponentRegistry::Register<ObstacleController>();
  engine::ComponentRegistry::Register<ObstacleShape>();
}

}  // namespace gameplay
