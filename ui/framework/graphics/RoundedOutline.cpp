/*
 * Scales the target's multiplier by the ratio of the two shorter sides, so the target's own
 * multiplier must be set first; the pass a frame later replaces a result taken from sides or a
 * multiplier that were not final yet.
 */
#include "ui/framework/graphics/RoundedOutline.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectPath.h"
#include "ui/framework/graphics/RoundedImage.h"

// A target side of 100 with multiplier 2 and an own side of 125 gives 1.6. The floors keep a
// collapsed rect from dividing by zero and the result above zero.
float RoundedOutline::Multiplier(float targetSide, float ownSide, float targetMultiplier) {
  return std::max(0.0001f, std::max(0.001f, targetSide) / std::max(0.001f, ownSide) * targetMultiplier);
}

void RoundedOutline::ForceUpdate() {
  if (isActiveAndEnabled()) Apply();
}

void RoundedOutline::OnCreate() { engine::ObjectPath::Resolve(target, targetPath_, gameObject(), "RoundedImage"); }

void RoundedOutline::OnFirstFrame() { StartRoutine(ApplyTwice()); }

engine::Routine RoundedOutline::ApplyTwice() {
  Apply();
  co_await engine::NextFrame{};
  Apply();
}

void RoundedOutline::Apply() {
  auto* own = gameObject().GetComponent<engine::Image>();
  const auto* targetImage = target ? target->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!own || !targetImage) return;
  float multiplier = Multiplier(ShorterSide(*targetImage), ShorterSide(*own), targetImage->pixelsPerUnitMultiplier);
  if (own->pixelsPerUnitMultiplier != multiplier) own->pixelsPerUnitMultiplier = multiplier;
}

void RoundedOutline::ReadFields(engine::FieldReader& fields) { fields.Read("target", targetPath_); }
