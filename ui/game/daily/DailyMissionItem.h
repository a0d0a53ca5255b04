#pragma once
// One row of the daily missions screen: the mission at its place in the live series, its bar,
// description and gem prize, a claim button once complete and a video button that skips a
// normal mission or, on the special row, claims its prize. The row hears the missions' progress
// for as long as it lives and refreshes its bar on each change.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

class DailyMissionsMenu;
class IDailyMission;

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class DailyMissionItem : public engine::Component {
  COMPONENT_TYPE(DailyMissionItem)
 public:
  enum class State { IN_PROGRESS = 0, COMPLETED = 1, COLLECTED = 2 };

  static constexpr const char* SKIP_PLACEMENT = "daily-missions-skip-single";
  static constexpr const char* CLAIM_PLACEMENT = "daily-missions-claim";

  int32_t index = 0;
  bool special = false;
  // The row's video paid out; set once and never cleared.
  bool watchedAd = false;
  engine::Handle<DailyMissionsMenu> menu;
  engine::Handle<engine::Image> progressBarFill;
  engine::Handle<engine::Text> progressBarText;
  engine::Handle<engine::CanvasGroup> progressBar, description, overlay, claimButton, adButton;
  engine::Handle<engine::GameObject> checkMark, gem;

  // The live series' mission at the row's place; null before the series exists.
  IDailyMission* Mission() const;
  void Init(int32_t rowIndex);
  void SetReady();
  void SetCompleted();
  void SetCollected();
  void UpdateProgress(bool immediate);
  void OnClaimPressed();
  void OnAdButtonPressed();
  glm::vec3 GetGemPosition() const;
  State GetState() const { return currentState_; }

 private:
  void FindParts();
  // Pays a video only for the series and row it was asked for: a timer reset meanwhile replaced them.
  bool StillAskedFor(int32_t series) const;
  void PopIn(engine::CanvasGroup* group);
  void PopOut(engine::CanvasGroup* group);

  State currentState_ = State::IN_PROGRESS;
  bool listening_ = false;
  engine::Tween fillTween_;
};
