#pragma once
// What is painted on the track: lines at a quarter, half, three quarters and the end, a line at
// the player's best progress on this level, the level's name, and the how-to-play hint with its
// sliding finger until the first touch. Placed after every level build at initialisation.
//
// The scene layout gives it the children "Line25", "Line50", "Line75", "Line100", "BestLine",
// "LevelText" (a world-space text) and "HowToPlay" (with "Touch" and "Arrows"); positions are
// local to this object, whose origin is the start of the track.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace gameplay {

class MarkersController : public engine::Component {
  COMPONENT_TYPE(MarkersController)

 public:
  static constexpr int32_t BEST_LINE_MIN_PERCENT = 10;
  static constexpr float END_LINE_BEYOND_TRACK = 0.5f;
  static constexpr float TOUCH_ICON_X = 1.3f;
  static constexpr float TOUCH_ICON_SWEEP_TIME = 0.75f;
  static constexpr int32_t LAST_LEVEL_WITH_ARROWS = 3;

  // After a level build, with the new track's length.
  void OnInit(float trackLength);
  void InitHowToPlay();
  void OnStart();
  void OnSkinPreviewStart(const std::string& type);
  void OnSkinPreviewEnd();

  // The level's name as the track shows it.
  static std::string LevelName();

 protected:
  void OnFirstFrame() override;

 private:
  engine::GameObject* Part(const char* name);

  engine::Handle<engine::GameObject> line25, line50, line75, line100, bestLine, howToPlay;
  engine::Handle<engine::Text> levelText;
  engine::Tween touchIconTweener;
};

}  // namespace gameplay
