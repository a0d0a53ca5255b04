// The backdrop inside the camera's far clip and the finish line with its confetti.

#include "engine/data/Prefab.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/palette/BackgroundController.h"
#include "gameplay/track/EnvironmentController.h"
#include "kernel/events/ProgressionEvents.h"
#include "tests/gameplay/scenery/SceneryFixture.h"

namespace {

using gameplay::BackgroundController;

class Backdrop : public SceneryFixture {
 protected:
  void SetUp() override {
    SceneryFixture::SetUp();
    auto& object = engine::GameObject::Create("Background");
    object.transform().SetLocalPosition({0, 2, 5});
    // The particle children are made before the controller is added, so they are there whenever it
    // first looks for them.
    for (const char* name : BackgroundController::PARTICLE_CHILDREN)
      engine::GameObject::Create(name, &object).AddComponent<engine::ParticleSystem>();
    backdrop_ = &object.AddComponent<BackgroundController>();
    MoveCameraTo(10);
    // The new objects get their first frame before Init is raised.
    RunFrames(1);
    bus_->Call<Events::Core::Init>();
  }
  // Gives the distance ahead of the camera along z rather than a position, so the expected numbers
  // do not depend on the camera standing at 10.
  float AfterAFrameWithFarClip(float far) {
    camera_->farClipPlane = far;
    RunFrames(1);
    return backdrop_->transform().localPosition().z - CameraZ();
  }

  BackgroundController* backdrop_ = nullptr;
};

// The backdrop stands 2 short of the far clip: 27 gives 25 and 30 gives 28. A far clip of 1 leaves
// it at 28, because the largest one seen still counts.
TEST_F(Backdrop, StaysInsideTheLargestFarClipSinceTheLevelBegan) {
  EXPECT_FLOAT_EQ(AfterAFrameWithFarClip(27), 25);
  EXPECT_FLOAT_EQ(AfterAFrameWithFarClip(30), 28);
  EXPECT_FLOAT_EQ(AfterAFrameWithFarClip(1), 28) << "a menu's short far clip does not pull it closer";
  EXPECT_FLOAT_EQ(backdrop_->transform().localPosition().y, 2);
}

TEST_F(Backdrop, InitSwitchesItsParticlesOffAndStartsTheFarClipAnew) {
  // Raises the remembered far clip to 30 first; if Init kept it, the last check would find 28
  // instead of 19.
  AfterAFrameWithFarClip(30);
  // Switched on by hand, so that finding them inactive afterwards shows Init's work.
  for (const char* name : BackgroundController::PARTICLE_CHILDREN) backdrop_->gameObject().Find(name)->SetActive(true);
  bus_->Call<Events::Core::Init>();
  EXPECT_EQ(glm::vec2(backdrop_->transform().localPosition()), glm::vec2(0, 2));
  for (const char* name : BackgroundController::PARTICLE_CHILDREN)
    EXPECT_FALSE(backdrop_->gameObject().Find(name)->activeSelf()) << name;
  EXPECT_FLOAT_EQ(AfterAFrameWithFarClip(1), 19) << "19 ahead while the far clip is below 21";
}

class FinishLine : public SceneryFixture {
 protected:
  void SetUp() override {
    SceneryFixture::SetUp();
    track_ = &engine::GameObject::Create("Environment").AddComponent<gameplay::EnvironmentController>();
    auto finishTemplate = engine::Prefab::Load("prefabs/track/FinishLine.json");
    ASSERT_TRUE(finishTemplate);
    // The assignment inside the assertion is intended: it keeps the instance and stops the set-up
    // if there is none.
    ASSERT_TRUE(line_ = finishTemplate->Instantiate());
    RunFrames(1);
    bus_->Call<Events::Core::Init>();
    // Set after Init and before a test raises Start, which is when the line takes its place from
    // it.
    track_->currentLevelTrackLength = 80;
  }
  engine::ParticleSystem& Cannon(const char* name) { return *line_->Find(name)->GetComponent<engine::ParticleSystem>(); }

  gameplay::EnvironmentController* track_ = nullptr;
  engine::GameObject* line_ = nullptr;
};

TEST_F(FinishLine, MovesToTheEndAtTheStartAndFiresBothCannonsOnceOnAWin) {
  EXPECT_FALSE(line_->Find("ConfettiCannon1")->activeSelf());
  bus_->Call<Events::Progression::Start>();
  // The track length of 80 plus 0.5.
  EXPECT_EQ(line_->transform().position(), glm::vec3(0, 0, 80.5f));
  bus_->Call(Events::Progression::Win(0, false, 0));
  RunFrames(1);
  for (const char* name : {"ConfettiCannon1", "ConfettiCannon2"}) {
    // The frames add up over the loop: the first cannon is checked after 1 and 31 frames, the
    // second after 31 and 61. The particles of the second must therefore outlive 61 frames for its
    // count to stay at the burst.
    EXPECT_EQ(Cannon(name).particleCount(), Cannon(name).burstCount) << name;
    RunFrames(30);
    EXPECT_EQ(Cannon(name).particleCount(), Cannon(name).burstCount) << name << ": one burst, no stream";
  }
  // The next level begins with both cannons off again, ready for another win.
  bus_->Call<Events::Core::Init>();
  EXPECT_FALSE(line_->Find("ConfettiCannon1")->activeSelf());
  EXPECT_FALSE(line_->Find("ConfettiCannon2")->activeSelf());
}

}  // namespace
