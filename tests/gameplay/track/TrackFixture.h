/*
 * Registers the component types, then sets up the run, the pool and the generator, in that order,
 * because the prefabs are built from registered types. A test picks its level with one of the two
 * helpers, which turn a layout into the stream the generator holds. Neither helper builds
 * anything: the track takes up the stream at the next Init or revive.
 */
#pragma once
// The run's scene with the real level pool and a level generator fed with hand-made streams.

#include <string>

#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/run/RunComponents.h"
#include "gameplay/track/LevelGenerator.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "kernel/pool/ReusableObject.h"
#include "tests/gameplay/RunFixture.h"

class TrackTest : public RunFixture {
 protected:
  void SetUp() override {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    ReusableObject::RegisterType<ReusableObject>();
    gameplay::RegisterObstacleComponents();
    gameplay::RegisterTriggerComponents();
    gameplay::RegisterLevelPoolComponents();
    gameplay::RegisterCollectibleComponents();
    gameplay::RegisterRunComponents();
    RunFixture::SetUp();
    auto pool = engine::Prefab::Load("prefabs/obstacles/LevelPool.json");
    ASSERT_TRUE(pool && pool->Instantiate());
    generator_ = &environment_->AddComponent<gameplay::LevelGenerator>();
    RunFrames(1);
    ASSERT_TRUE(gameplay::LevelPool::instance);
  }

  // One row of first-colour cubes across the track every `spacing` units over `depth` units.
  void UseRowsLevel(float depth, float spacing) {
    gameplay::LevelLayout layout;
    gameplay::ObstacleGroupRecord group;
    group.typeByte = 2;
    group.weight = 1;
    group.y = 0.5f;
    // The small allowance keeps the last row when repeated adding drifts slightly past the depth.
    // Depth 30 with spacing 10 gives rows at 0, 10, 20 and 30, each with cubes at x -4, -2, 0, 2
    // and 4.
    for (float z = 0; z <= depth + 0.001f; z += spacing)
      for (float x = -4; x <= 4.001f; x += 2) group.positions.push_back({x, z});
    layout.groups.push_back(group);
    UseLayout(layout);
  }
  void UseLayout(const gameplay::LevelLayout& layout) {
    std::string error;
    // A layout that can't be written leaves the stream empty, and the assertion then reports the
    // writer's message.
    generator_->loadedLevelData = gameplay::WriteLevelStream(layout, error);
    ASSERT_TRUE(generator_->loadedLevelData) << error;
  }

  gameplay::LevelGenerator* generator_ = nullptr;
};
