// The roadside: where decorations stand, how they follow the camera, and when they go back.

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "gameplay/scenery/EnvironmentDecorationsGenerator.h"
#include "kernel/events/ProgressionEvents.h"
#include "tests/gameplay/scenery/SceneryFixture.h"

namespace {

using gameplay::EnvironmentDecorationsGenerator;
using Generator = EnvironmentDecorationsGenerator;

class Decorations : public SceneryFixture {
 protected:
  void SetUp() override {
    SceneryFixture::SetUp();
    generator_ = &engine::GameObject::Create("Decorations").AddComponent<Generator>();
    UseTreeWorld();
    RunFrames(1);
  }
  const auto& Placed() const { return generator_->GetDecorations(); }
  // Every copy of the tree there is: parked in the pool or standing by the track.
  size_t Copies() const { return worlds_->gameObject().children().size() + generator_->gameObject().children().size(); }
  // A decoration that fell behind waits while the far edge has no free spot on its line, which
  // the camera opens within one spacing; `lag` allows for that.
  void ExpectWithinEdges(float lag = 0) {
    for (const auto& decoration : Placed()) {
      float z = decoration->transform().position().z;
      EXPECT_GE(z, CameraZ() - Generator::NEAR_EDGE_BEHIND_CAMERA - lag);
      EXPECT_LE(z, CameraZ() + Generator::FAR_EDGE_AHEAD_OF_CAMERA + 1e-3f);
    }
  }

  Generator* generator_ = nullptr;
};

TEST_F(Decorations, StandInTheStripsBesideTheTrackApartFromEachOther) {
  MoveCameraTo(-13);
  PlayLevel(1);
  generator_->InitDecorations();
  EXPECT_TRUE(Placed().empty()) << "the set is made one frame later";
  RunFrames(1);
  // 30 or 31 are asked for; a strip narrower than the spacing has room for a few less.
  ASSERT_GE(Placed().size(), 20u);
  ASSERT_LE(Placed().size(), 31u);
  int background = *engine::Layers::Find("Background");
  for (size_t i = 0; i < Placed().size(); ++i) {
    const engine::GameObject& decoration = *Placed()[i];
    glm::vec3 at = decoration.transform().position();
    EXPECT_GE(std::abs(at.x), 6.0f);
    EXPECT_LE(std::abs(at.x), 8.5f);
    EXPECT_FLOAT_EQ(at.y, Generator::DECORATION_Y);
    float scale = decoration.transform().localScale().x;
    EXPECT_GE(scale, 1.25f - 1e-4f);
    EXPECT_LE(scale, 2.75f + 1e-4f);
    EXPECT_EQ(decoration.Find("Base")->layer(), background);
    EXPECT_TRUE(decoration.Find("Base")->GetComponent<engine::Collider>()->enabled());
    for (size_t j = 0; j < i; ++j)
      EXPECT_GE(glm::distance(at, Placed()[j]->transform().position()), Generator::MIN_DECORATIONS_DISTANCE);
  }
  ExpectWithinEdges();
}

TEST_F(Decorations, FollowTheCameraWithoutMakingAnyNewObject) {
  MoveCameraTo(0);
  PlayLevel(1);
  generator_->InitDecorations();
  RunFrames(2);
  size_t copies = Copies();
  // 60 units at a rolling ball's pace of 10 units a second.
  for (int frame = 1; frame <= 360; ++frame) {
    MoveCameraTo(static_cast<float>(frame) / 6);
    RunFrames(1);
  }
  ExpectWithinEdges(Generator::MIN_DECORATIONS_DISTANCE);
  EXPECT_EQ(Copies(), copies);
  int movedAhead = 0;
  for (const auto& decoration : Placed())
    if (decoration->transform().position().z > 45) ++movedAhead;
  EXPECT_GT(movedAhead, 0) << "the ones left behind were carried to the far edge";
}

TEST_F(Decorations, AWorldWithoutDecorationHasNoScenery) {
  PlayLevel(11);
  generator_->InitDecorations();
  RunFrames(3);
  EXPECT_TRUE(Placed().empty());
}

TEST_F(Decorations, EndAndARebuildReturnTheSetToThePoolFirst) {
  PlayLevel(1);
  generator_->InitDecorations();
  RunFrames(1);
  ASSERT_FALSE(Placed().empty());
  bus_->Call<Events::Core::End>();
  EXPECT_TRUE(Placed().empty());
  EXPECT_TRUE(generator_->gameObject().children().empty()) << "every copy is parked again";
  generator_->InitDecorations();
  RunFrames(1);
  ASSERT_FALSE(Placed().empty());
  generator_->InitDecorations();  // a revive's rebuild: the failed attempt's set goes back at once
  EXPECT_TRUE(Placed().empty());
  EXPECT_TRUE(generator_->gameObject().children().empty());
}

TEST_F(Decorations, ASkipMakesANewSetAroundTheCameraAfterTwoPhysicsSteps) {
  PlayLevel(1);
  generator_->InitDecorations();
  RunFrames(1);
  MoveCameraTo(200);
  bus_->Call<Events::Progression::SkipLevel>();
  EXPECT_FALSE(Placed().empty()) << "the old set stays until two physics steps have passed";
  RunFrames(6);  // two physics steps of 0.02 s, then one frame for the new set
  ASSERT_GE(Placed().size(), 20u);
  ExpectWithinEdges();
}

}  // namespace
