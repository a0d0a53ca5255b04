/*
 * Checks that a layer set by name reaches one object or, when recursive, its whole subtree, and
 * that an unknown name changes nothing and logs an error.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "kernel/utils/QSceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class Layering : public testing_support::EngineFixture {};

TEST_F(Layering, SetsTheLayerOfInactiveChildrenTooWhenRecursive) {
  engine::Layers::SetName(20, "Panels");
  auto& panel = engine::GameObject::Create("Panel");
  auto& child = engine::GameObject::Create("Child", &panel);
  // The grandchild hangs below an inactive child, so the recursive call must pass through inactive
  // objects to reach it.
  child.SetActive(false);
  auto& grandchild = engine::GameObject::Create("Grandchild", &child);
  Utils::QSceneObject::SetLayer(panel, "Panels", false);
  EXPECT_EQ(panel.layer(), 20);
  EXPECT_EQ(child.layer(), engine::Layers::DEFAULT);
  Utils::QSceneObject::SetLayer(panel, "Panels", true);
  EXPECT_EQ(grandchild.layer(), 20);
  engine::Log::SetStderrEnabled(false);
  Utils::QSceneObject::SetLayer(panel, "NoSuchLayer", true);
  engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(panel.layer(), 20);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "There is no layer named \"NoSuchLayer\""));
  // Layer names are shared by the whole process, so the added name is removed for later tests.
  engine::Layers::ResetToDefaults();
}

}  // namespace
