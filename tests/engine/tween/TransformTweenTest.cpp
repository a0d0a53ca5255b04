/*
 * Runs tweens on an object's position, scale and rotation and compares the transform with values
 * worked out by hand. The fixture creates one object per test, and the tests start tweens on it,
 * advance time and read the result back. Rotations are compared as quaternions, because different
 * angles can describe the same orientation. Where a tween must finish exactly on its target or its
 * start, the checks use equality instead of a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::RotateMode;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using tween_testing::TweenFixture;

namespace {

// Two rotations are the same when their quaternions are equal up to sign.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
  // The absolute value makes q and -q count as equal. The threshold lets rotations up to about
  // half a degree apart pass.
  float dot = std::fabs(glm::dot(a, b));
  if (dot > 1 - 1e-5f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ, |dot| = " << dot;
}

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }
glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

class TransformTweens : public TweenFixture {
 protected:
  void SetUp() override {
    // Goes first, so that the object is created after the base fixture has been set up.
    TweenFixture::SetUp();
    object_ = &GameObject::Create("moved");
  }
  Transform& transform() { return object_->transform(); }
  GameObject* object_ = nullptr;
};

TEST_F(TransformTweens, MoveAndScaleReachTheirTargets) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10, 0, 0});
  object_->SetParent(&parent, false);
  // Move works in world space: under a parent at x = 10, a target x of 10 becomes a local x of 0.
  Tween::Move(transform(), {10, 5, 0}, 1);
  Tween::Scale(transform(), 2, 0.5f).SetEase(Ease::Linear);
  RunSeconds(0.25);
  EXPECT_NEAR(transform().localScale().x, 1.5f, 1e-3f);
  RunSeconds(0.75);
  EXPECT_NEAR(transform().position().y, 5, 1e-4f);
  EXPECT_NEAR(transform().localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(transform().localScale().z, 2, 1e-5f);
}

TEST_F(TransformTweens, SingleAxisTweensLeaveTheOtherAxesAlone) {
  transform().SetLocalPosition({1, 2, 3});
  Tween::LocalMoveY(transform(), -4, 0.5f);
  // Two tweens write the same position at once, so each must leave the other's axis untouched.
  // Without a parent, world and local x are the same.
  Tween::MoveX(transform(), -1.3f, 0.5f);
  Tween::ScaleX(transform(), 0.92f, 0.5f);
  RunSeconds(0.5);
  // Exact equality holds only if the last step writes the target itself and not an interpolated
  // value.
  EXPECT_EQ(transform().localPosition(), glm::vec3(-1.3f, -4, 3));
  EXPECT_EQ(transform().localScale(), glm::vec3(0.92f, 1, 1));
}

TEST_F(TransformTweens, FastRotationTakesTheShortArc) {
  transform().SetLocalRotation(AboutY(350));
  Tween::LocalRotate(transform(), {0, 10, 0}, 1).SetEase(Ease::Linear);
  RunSeconds(0.5);
  // From 350 to 10 degrees is 20 degrees by way of 0; the long way round would be at 180 here.
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutY(0)));
  RunSeconds(0.5);
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutY(10)));
}

TEST_F(TransformTweens, BeyondFullTurnsTurnsThroughEveryTurn) {
  // The wheel: to 45 * 2 - 1080 degrees, three whole turns back before stopping.
  Tween::LocalRotate(transform(), {0, 0, 45 * 2 - 1080}, 5, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  RunSeconds(2.5);
  // The full turn is -990 degrees, so half way is -495, the same as -135. The short arc to 90
  // would be at 45 instead.
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutZ((45 * 2 - 1080) / 2.0f)));
  RunSeconds(2.5);
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutZ(90)));
}

TEST_F(TransformTweens, LocalAxisAddWithIncrementalLoopsTicksOnAndOn) {
  // A clock hand: a quarter turn back each second, each loop adding to the last.
  Tween::LocalRotate(transform(), {0, 0, -90}, 1, RotateMode::LocalAxisAdd)
      .SetEase(Ease::OutElastic, 1.075f)
      .SetLoops(-1, LoopType::Incremental);
  RunSeconds(3);
  // Three loops of -90 degrees add up. Restarting loops would stand at -90.
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutZ(-270)));
  RunSeconds(0.5);
  float progress = engine::EvaluateEase(Ease::OutElastic, 0.5f, 1.075f);
  // The fourth loop starts from -270, and its overshooting ease is applied to its own 90 degrees
  // alone.
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutZ(-270 - 90 * progress)));
}

TEST_F(TransformTweens, AxisAddTurnsAboutWorldOrOwnAxes) {
  // Tilted by 90 degrees about x: its own y axis is the world's z axis.
  glm::quat tilt = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  GameObject& other = GameObject::Create("other");
  transform().SetRotation(tilt);
  other.transform().SetRotation(tilt);
  Tween::Rotate(transform(), {0, 30, 0}, 1, RotateMode::WorldAxisAdd);
  Tween::Rotate(other.transform(), {0, 30, 0}, 1, RotateMode::LocalAxisAdd);
  RunSeconds(1);
  // In a quaternion product the right factor acts first. A turn about the world axis therefore
  // goes on the left of the tilt, and one about the object's own axis on the right.
  EXPECT_TRUE(SameRotation(transform().rotation(), AboutY(30) * tilt));
  EXPECT_TRUE(SameRotation(other.transform().rotation(), tilt * AboutY(30)));
}

TEST_F(TransformTweens, RelativeTurnsInASequenceAddUpToAWholeTurn) {
  // Back by 30 degrees, on by 390: one loop turns 360 in all.
  Sequence s = Sequence::Create();
  s.Append(Tween::LocalRotate(transform(), {0, -30, 0}, 0.2f, RotateMode::LocalAxisAdd))
      .Append(Tween::LocalRotate(transform(), {0, 390, 0}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear));
  RunSeconds(0.2);
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutY(-30)));
  RunSeconds(0.5);
  // Half of 390 is 195, added to -30.
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutY(165)));
  RunSeconds(0.5);
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutY(0)));
}

TEST_F(TransformTweens, YoyoRotationSwingsBetweenTwoAngles) {
  transform().SetLocalEulerAngles({0, 0, 25});
  Tween::LocalRotate(transform(), {0, 0, -25}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  RunSeconds(1);
  // The short arc from 25 to -25 degrees passes through 0, where the swing back is half a second
  // later.
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutZ(-25)));
  RunSeconds(0.5);
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutZ(0)));
  RunSeconds(0.5);
  EXPECT_TRUE(SameRotation(transform().localRotation(), AboutZ(25)));
}

TEST_F(TransformTweens, KillAllByTransformStopsItsTweensOnly) {
  GameObject& other = GameObject::Create("other");
  Tween::Move(transform(), {1, 1, 1}, 1);
  Tween::LocalRotate(transform(), {0, 90, 0}, 1);
  Tween kept = Tween::Move(other.transform(), {1, 1, 1}, 2);
  RunSeconds(0.5);
  glm::vec3 stoppedAt = transform().position();
  // Returns the number of tweens killed, here the move and the rotation.
  EXPECT_EQ(Tween::KillAll(&transform()), 2);
  RunSeconds(0.5);
  EXPECT_EQ(transform().position(), stoppedAt);
  // This tween lasts 2 s and only 1 s has passed, so it can be inactive here only if it was
  // killed.
  EXPECT_TRUE(kept.IsActive());
}

TEST_F(TransformTweens, TweenDiesWithItsObject) {
  int kills = 0;
  Tween tween = Tween::Move(transform(), {5, 0, 0}, 1).OnKill([&] { ++kills; });
  Sequence s = Sequence::Create();
  s.AppendInterval(0.5f).Append(Tween::Scale(transform(), 3, 1));
  RunSeconds(0.25);
  GameObject::Destroy(object_);
  // The object is gone after Destroy, so the fixture must not keep pointing at it.
  object_ = nullptr;
  // Brings the total to 1.75 s, beyond the sequence's 1.5 s, so it has had time to run out without
  // its part.
  RunSeconds(1.5);
  EXPECT_FALSE(tween.IsActive());
  // The handler runs exactly once when the target's death ends the tween.
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(s.IsActive());  // its part went quietly, the sequence simply ran out
}

TEST_F(TransformTweens, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
  transform().SetLocalPosition({1, 2, 3});
  engine::ShakeSettings settings;
  settings.strength = glm::vec3(2);
  settings.vibrato = 30;
  // Without fading, the strength stays at 2 up to the end, which makes the bounds below
  // meaningful.
  settings.fadeOut = false;
  Tween::ShakePosition(transform(), 0.4f, settings).SetEase(Ease::Linear);
  float farthest = 0;
  int moves = 0;
  glm::vec3 last = transform().localPosition();
  // 0.4 s is 24 frames, so the last pass reaches the end of the tween.
  for (int frame = 0; frame < 24; ++frame) {
    RunFrames(1);
    glm::vec3 now = transform().localPosition();
    farthest = std::max(farthest, glm::length(now - glm::vec3(1, 2, 3)));
    if (now != last) ++moves;
    last = now;
  }
  // The margin covers rounding in the vector length.
  EXPECT_LE(farthest, 2 + 1e-4f);
  EXPECT_GT(farthest, 1.0f);  // twelve swings of strength 2 go well away from the start
  EXPECT_GE(moves, 20);
  EXPECT_EQ(transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TransformTweens, ShakeFadesOutAndSnaps) {
  engine::ShakeSettings settings;
  settings.strength = glm::vec3(10);
  settings.vibrato = 10;
  settings.snapping = true;
  Tween::ShakePosition(transform(), 1, settings).SetEase(Ease::Linear);
  float early = 0, late = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    glm::vec3 p = transform().localPosition();
    // Snapping keeps every coordinate a whole number, also in the middle of a swing.
    EXPECT_EQ(p, glm::round(p));
    (frame < 20 ? early : late) = std::max(frame < 20 ? early : late, glm::length(p));
  }
  // Compares the farthest distance in the first 20 frames with that in the remaining 40, so it
  // fails if the shake does not fade.
  EXPECT_LT(late, early);
  EXPECT_EQ(transform().localPosition(), glm::vec3(0));
}

TEST_F(TransformTweens, PunchSwingsAroundTheStartAndSettles) {
  engine::PunchSettings settings;
  settings.punch = glm::vec3(0, 1, 0);
  settings.vibrato = 10;
  settings.elasticity = 0.5f;
  Tween::PunchPosition(transform(), 1, settings).SetEase(Ease::Linear);
  RunSeconds(0.1);  // first swing: the full punch
  // Ten swings in 1 s last 0.1 s each, so this is the end of the first.
  EXPECT_NEAR(transform().localPosition().y, 1, 1e-3f);
  RunSeconds(0.1);  // behind the start by half, a little less for the decay
  EXPECT_LT(transform().localPosition().y, -0.3f);
  EXPECT_GT(transform().localPosition().y, -0.5f);
  // Completes the full second, when the position must be exactly the start again.
  RunSeconds(0.8);
  EXPECT_EQ(transform().localPosition(), glm::vec3(0));
}

TEST_F(TransformTweens, RotationShakeReturnsToTheStartAngles) {
  transform().SetLocalEulerAngles({0, 45, 0});
  glm::quat start = transform().localRotation();
  engine::ShakeSettings settings;
  settings.strength = glm::vec3(20);
  Tween::ShakeRotation(transform(), 0.5f, settings).SetEase(Ease::Linear);
  float widest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    // The inverse of the start times the current rotation is the turn between them; its angle
    // comes in radians.
    widest = std::max(widest, glm::degrees(glm::angle(glm::inverse(start) * transform().localRotation())));
  }
  EXPECT_GT(widest, 10);  // the first swing goes the full 20 degrees away
  EXPECT_TRUE(SameRotation(transform().localRotation(), start));
}

TEST_F(TransformTweens, ShortestArcToAQuaternion) {
  glm::quat value = AboutZ(170);
  Tween::To<glm::quat>([&] { return value; }, [&](glm::quat q) { value = q; }, AboutZ(-170), 1)
      .SetEase(Ease::Linear);
  RunSeconds(0.5);
  // The quaternions of 170 and -170 degrees have a negative dot product. One must be negated, or
  // the turn would go 340 degrees through 0 instead of 20 through 180.
  EXPECT_TRUE(SameRotation(value, AboutZ(180)));
}

}  // namespace
