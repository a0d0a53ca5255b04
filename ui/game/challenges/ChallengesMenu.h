#pragma once
// The full-screen list of the fifteen challenges: coloured buttons that pop in one after another,
// greyed and locked in turn, a video sign where a video must open the challenge first and a check
// mark once finished. An open challenge opens its box with a start button; a video-locked one opens
// the video box. The panel manager shows and hides the screen by its named operations.
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class ChallengesMenu final : public UiElement {
  COMPONENT_TYPE(ChallengesMenu)
 public:
  static constexpr float APPEAR_INTERVAL = 0.03f;
  static constexpr float APPEAR_INTERVAL_WITH_BOX = 0.015f;
  static constexpr float FINISHED_BRIGHTNESS = 0.75f;

  engine::Handle<engine::CanvasGroup> challengeBoxGroup, videoBoxGroup;
  engine::Handle<engine::GameObject> challenges;
  bool initialized = false;

  void Init();
  void OnShow() override;
  bool HandleBackButton() override;

  void InitButtonsAppearance();
  void UpdateButtons() { InitButtonsAppearance(); }
  void OnChallengeClicked(int32_t challengeIndex);
  void ShowChallenge(int32_t challengeIndex);
  void HideChallenge();
  void OnChallengeBoxCancelPressed() { HideChallenge(); }
  void ShowVideoBox(int32_t challengeIndex);
  void HideVideoBox();
  void OnBackButtonPressed();

  static bool IsChallengeLocked(int32_t index);
  static bool IsVideoLocked(int32_t index);
  static bool IsAnyChallengeVideoLocked();
  static float GetChallengeBrightness(int32_t index);
  // The screen under the canvas of the main panel manager, or null.
  static ChallengesMenu* Find();

 private:
  engine::Routine AppearRoutine();
  void FindBoxes();
};
