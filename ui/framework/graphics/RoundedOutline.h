#pragma once
// An outline image whose sliced corners keep the proportion of its target rounded image's
// corners to their shorter sides. Applied at the first frame and once more a frame later.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class RoundedImage;

class RoundedOutline final : public engine::Component {
  COMPONENT_TYPE(RoundedOutline)
 public:
  engine::Handle<RoundedImage> target;

  void ForceUpdate();
  // The pixels-per-unit multiplier for an outline of shorter side `ownSide` around a target image
  // of shorter side `targetSide` and multiplier `targetMultiplier`.
  static float Multiplier(float targetSide, float ownSide, float targetMultiplier);

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Routine ApplyTwice();
  void Apply();
  std::string targetPath_;
};
