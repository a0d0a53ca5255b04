/*
 * A coroutine waits one frame before the change; under a parent turned 180 degrees, a world yaw of
 * 210 becomes the local 30.
 */
#include "gameplay/triggers/RetainRotation.h"

#include "engine/scene/Transform.h"

namespace gameplay {
namespace {

engine::Routine KeepAuthoredAngles(engine::Transform& transform) {
  co_await engine::NextFrame{};
  transform.SetEulerAngles(transform.localEulerAngles());
}

}  // namespace

void RetainRotation::OnFirstFrame() { StartRoutine(KeepAuthoredAngles(transform())); }

}  // namespace gameplay
