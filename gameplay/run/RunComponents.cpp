/*
 * Enters the components of a playable run in the registry that scene data draws on, from the level
 * generator and track to the ball, camera and fever mode.
 */
#include "gameplay/run/RunComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/ball/BallDeathCollider.h"
#include "gameplay/ball/BallFactory.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/fever/FeverMode.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/EnvironmentController.h"
#include "gameplay/track/LevelGenerator.h"
#include "gameplay/track/RoundedCubeController.h"
#include "gameplay/track/TrackSkinFactory.h"

namespace gameplay {

// Register takes the concrete type as its template argument, so a further component of the run
// needs both its include and its own line here.
void RegisterRunComponents() {
  engine::ComponentRegistry::Register<LevelGenerator>();
  engine::ComponentRegistry::Register<EnvironmentController>();
  engine::ComponentRegistry::Register<RoundedCubeController>();
  engine::ComponentRegistry::Register<TrackSkinFactory>();
  engine::ComponentRegistry::Register<GameManager>();
  engine::ComponentRegistry::Register<BallController>();
  engine::ComponentRegistry::Register<BallFactory>();
  engine::ComponentRegistry::Register<BallDeathCollider>();
  engine::ComponentRegistry::Register<CameraController>();
  engine::ComponentRegistry::Register<FeverMode>();
}

}  // namespace gameplay
