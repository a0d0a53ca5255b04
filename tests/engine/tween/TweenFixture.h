#pragma once
// An engine with a tween manager, stepped at 60 frames per second of virtual time.

#include <cmath>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

namespace tween_testing {

class TweenFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    manager_ = &engine::TweenManager::Install(engine());
  }

  engine::TweenManager& manager() { return *manager_; }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / testing_support::FRAME_TIME))); }

  // A linear tween of a plain float.
  static engine::Tween FloatTo(float& value, float end, float duration) {
    return engine::Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(engine::Ease::Linear);
  }

 private:
  engine::TweenManager* manager_ = nullptr;
};

}  // namespace tween_testing
