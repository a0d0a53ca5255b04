#pragma once
// The level's progress bar: the fill follows the run, a marker stands at the best progress
// reached in this level (from 10 %), and the labels name this level and the next.
#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ProgressBar final : public UiElement {
  COMPONENT_TYPE(ProgressBar)
 public:
  static constexpr int32_t MIN_MARKED_PERCENT = 10;
  static constexpr float FILL_DURATION = 0.3f;

  engine::Handle<engine::Image> fill;
  engine::Handle<engine::RectTransform> highscoreMarker;
  engine::Handle<engine::Text> highscorePercentage;
  int32_t highscore = 0;
  engine::Tween fillTweener;

 protected:
  void OnFirstFrame() override;

 private:
  void Reset();
  void OnProgress(float progress);
};

// A label naming the level being played.
class LevelNumberIndicator final : public UiElement {
  COMPONENT_TYPE(LevelNumberIndicator)
 protected:
  void OnFirstFrame() override;

 private:
  void Write();
};
