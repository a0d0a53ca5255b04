/*
 * Drives the bar's fill and opacity from two progress values that are read afresh each frame. The
 * first frame looks up the canvas group and the fill image and empties both; OnFrame then moves
 * the fill towards the weighted target, resets the rotation and raises the alpha. If the group or
 * the image is missing, only its part is left out.
 */
#include "kernel/startup/LoadingBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kernel/app/App.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "kernel/time/GameTime.h"

float LoadingBar::FillAmount() const { return fill_ ? fill_->fillAmount : 0; }

void LoadingBar::OnFirstFrame() {
  canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
  engine::GameObject* fillObject = gameObject().Find("FillParent/Fill");
  fill_ = fillObject ? fillObject->GetComponent<engine::Image>() : nullptr;
  if (canvasGroup_) canvasGroup_->alpha = 0;
  if (fill_) {
    fill_->fillAmount = 0;
    // Our toolkit has no mask shaped by a filled image, so a bar without a child over its fill
    // shows the fill itself in the signature colour.
    engine::GameObject* glow = fillObject->Child(0);
    engine::Image* tinted = glow ? glow->GetComponent<engine::Image>() : fill_.Get();
    if (tinted) tinted->color = App::GetSignatureColor();
  }
  targetProgress_ = progressChangeStep_ = 0;
}

void LoadingBar::OnFrame() {
  UpdateFill();
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));  // the bar never turns with its parent's animations
  UpdateAlpha();
}

void LoadingBar::UpdateFill() {
  if (!fill_) return;
  float queue = ResourceManager::instance ? ResourceManager::instance->GetLoadingProgress() : 0;
  float scene = SceneTransitionManager::instance ? SceneTransitionManager::instance->sceneLoadProgress : 0;
  // With the queue at 0.5 and the scene at 0 the target is 0.45; with both at 1 it is 1.
  float target = QUEUE_SHARE * queue + SCENE_LOAD_SHARE * scene;
  // A reference, so the assignments below write to the image itself.
  float& fill = fill_->fillAmount;
  if (fill == target) return;
  // The step is worked out only when the target moves, which keeps the speed even: from 0.2 to 0.5
  // with an interval of 10 frames, each frame adds 0.03.
  if (target != targetProgress_) {
    targetProgress_ = target;
    progressChangeStep_ = (target - fill) / static_cast<float>(ResourceManager::GetLoadingUpdateIntervalFrameCount());
  }
  // A fill that has passed the target is set back to it on the next frame, so a target that falls
  // pulls the bar down at once.
  fill = fill > target ? target : std::min(1.0f, fill + progressChangeStep_);
}

void LoadingBar::UpdateAlpha() {
  // The first call adds nothing, so the alpha is still 0 after it.
  if (firstUpdate_) {
    firstUpdate_ = false;
    return;
  }
  // Unscaled time keeps the fade's speed independent of the time scale.
  if (canvasGroup_)
    canvasGroup_->alpha = std::min(1.0f, canvasGroup_->alpha + FADE_IN_SPEED * GameTime::UnscaledDeltaTime());
}
