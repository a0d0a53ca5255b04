/*
 * Builds a looping sequence on each enable from a rest, two swells and another rest, all on
 * unscaled time.
 */
#include "ui/framework/animation/HeartbeatAnimation.h"

#include "engine/scene/GameObject.h"

namespace {
engine::Tween Beat(engine::Transform& t, float scale, engine::Ease ease) {
  return engine::Tween::Scale(t, scale, 0.1f).SetEase(ease).SetUpdate(engine::TimeMode::Unscaled);
}
}  // namespace

void HeartbeatAnimation::OnEnable() {
  engine::Transform& t = transform();
  t.SetLocalScale(glm::vec3(1));
  // The old loop survives a disable, so it must be killed before its handle is overwritten.
  heartbeatSequence.Kill();
  heartbeatSequence = engine::Sequence::Create();
  // 0.3 s of rest, four steps of 0.1 s and 0.3 s of rest make 1 s; across the loop the rests join
  // into 0.6 s.
  heartbeatSequence.AppendInterval(0.3f)
      .Append(Beat(t, 1.1f, engine::Ease::OutQuad))
      .Append(Beat(t, 1, engine::Ease::InQuad))
      .Append(Beat(t, 1.1f, engine::Ease::OutQuad))
      .Append(Beat(t, 1, engine::Ease::InQuad))
      .AppendInterval(0.3f);
  heartbeatSequence.SetLoops(-1).SetUpdate(engine::TimeMode::Unscaled);
}
