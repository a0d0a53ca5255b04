/*
 * Turns the screen size and the scaler's settings into a factor above zero, using 1 where the
 * inputs allow none.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldReader.h"

namespace engine {

float CanvasScaler::MatchedScale(glm::vec2 screenSize, glm::vec2 reference, float match) {
  // A zero or negative side would have no usable logarithm.
  if (reference.x <= 0 || reference.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
  float logWidth = std::log2(screenSize.x / reference.x);
  float logHeight = std::log2(screenSize.y / reference.y);
  float t = std::clamp(match, 0.0f, 1.0f);
  // For 1152x1280 on a 576x1280 reference the logs are 1 and 0, so match 0.5 gives 2^0.5, about
  // 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  return MatchedScale(screenSize, referenceResolution, matchWidthOrHeight);
}

void CanvasScaler::ReadFields(FieldReader& fields) {
  fields.Read("scaleMode", scaleMode);
  fields.Read("referenceResolution", referenceResolution);
  fields.Read("matchWidthOrHeight", matchWidthOrHeight);
  fields.Read("scaleFactor", scaleFactor);
}

}  // namespace engine
