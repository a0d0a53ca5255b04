/*
 * Keeps one skin cell in step with the skins manager by polling. Each frame it looks its record up
 * by pack and id, decides whether that skin is the current one, and hands the single answer to the
 * markers, glow and outline. Init supplies the pack, id and animation and has to run before the
 * first frame, where the child handles are found and a sway is started. A tap only changes the
 * manager's choice and the tabs; the cell's own look follows at the next frame.
 */
#include "metagame/skins/SkinsMenuPageElement.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kernel/time/GameTime.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenuPagesManager.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/panels/UiManagerBase.h"

void SkinsMenuPageElement::Init(std::string pack, std::string skinId, SkinAnimation animation) {
  type = std::move(pack);
  id = std::move(skinId);
  skinAnimation = animation;
}

void SkinsMenuPageElement::OnFirstFrame() {
  engine::GameObject& self = gameObject();
  item = self.Find("Skin");
  // The listener holds a handle, not a bare pointer, so a click that arrives after the cell is
  // destroyed does nothing.
  engine::Handle<SkinsMenuPageElement> handle(this);
  if (auto* button = self.GetComponent<engine::Button>()) button->onClick.AddListener([handle] {
    if (handle) handle->OnClicked();
  });
  checkMark = self.Find("CheckMark");
  notification = self.Find("Notification");
  ad = self.Find("Ad");
  // Markers start hidden so that ShowMarker sees a change on the first frame and plays the pop for
  // those that apply.
  for (engine::GameObject* marker : {checkMark.Get(), notification.Get(), ad.Get()})
    if (marker) marker->SetActive(false);
  canvasGroup = self.GetComponent<engine::CanvasGroup>();
  engine::GameObject* glow = self.Find("Button/SelectionGlow");
  selectionGlow = glow ? glow->GetComponent<engine::CanvasGroup>() : nullptr;
  if (selectionGlow) selectionGlow->alpha = 0;
  lockOverlay = self.Find("LockOverlay");
  engine::GameObject* outlineObject = self.Find("Button/Outline");
  outline = outlineObject ? outlineObject->GetComponent<engine::Image>() : nullptr;
  if (outline) outline->color = UNSELECTED_OUTLINE_COLOR;
  UpdateMaterials();
  if (skinAnimation == SkinAnimation::SWAY) StartSway();
}

void SkinsMenuPageElement::StartSway() {
  if (!item) return;
  engine::Transform& holder = item->transform();
  glm::vec3 angles = holder.localEulerAngles();
  // The tween adds to the angle it starts from, so the holder is first turned back by half the
  // swing. A holder at 20 degrees starts at 5, swings to 35 in three seconds and returns, without
  // end. Unscaled time keeps it moving when the game's time scale is zero.
  holder.SetLocalEulerAngles({angles.x, angles.y - SWAY_ANGLE, angles.z});
  engine::Tween::LocalRotate(holder, {0, 2 * SWAY_ANGLE, 0}, SWAY_DURATION, engine::RotateMode::LocalAxisAdd)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(engine::TimeMode::Unscaled);
}

// The overlay's active flag doubles as the memory of what was last applied, so opacity is written
// only when the lock state flips. The prefab's starting opacity must therefore agree with its
// overlay's starting state.
void SkinsMenuPageElement::UpdateMaterials() {
  if (!skin || !lockOverlay) return;
  bool shown = lockOverlay->activeSelf();
  if (skin->locked && !shown) {
    lockOverlay->SetActive(true);
    if (canvasGroup) canvasGroup->alpha = LOCKED_ALPHA;
  } else if (!skin->locked && shown) {
    lockOverlay->SetActive(false);
    if (canvasGroup) canvasGroup->alpha = 1;
  }
}

bool SkinsMenuPageElement::IsCurrent() const {
  SkinsManager* skins = SkinsManager::instance.Get();
  const UnlockableSkin* current = skins ? skins->GetCurrentSkin(type) : nullptr;
  return current && current->id == id;
}

void SkinsMenuPageElement::FindSkin() {
  SkinsManager* skins = SkinsManager::instance.Get();
  skin = skins ? skins->FindSkin(type, id) : nullptr;
}

void SkinsMenuPageElement::OnFrame() {
  // Comes first because the markers and the lock overlay read the record found here; it is null
  // when there is no manager, and they test for that.
  FindSkin();
  bool current = IsCurrent();
  RefreshMarkers(current);
  UpdateMaterials();
  RefreshGlow(current);
  RefreshOutline(current);
  if (skinAnimation == SkinAnimation::ROTATE && item) {
    float degrees = BALL_ROTATION_SPEED_UNLOCKED * GameTime::UnscaledDeltaTime();
    engine::Transform& holder = item->transform();
    // Multiplying from the left turns the holder about the world's vertical axis, so a tilted
    // model keeps its tilt. At 60 degrees a second a full turn takes six seconds.
    holder.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * holder.rotation());
  }
}

void SkinsMenuPageElement::ShowMarker(engine::GameObject* marker, bool show) {
  // Called every frame, so an unchanged state must return here; otherwise the appear animation
  // would start again each frame.
  if (!marker || marker->activeSelf() == show) return;
  marker->SetActive(show);
  if (!show) return;
  if (auto* animated = marker->GetComponent<AnimatedUiElement>()) animated->Appear();
}

void SkinsMenuPageElement::RefreshMarkers(bool current) {
  ShowMarker(checkMark.Get(), current);
  ShowMarker(notification.Get(), skin && !skin->locked && !skin->selectedOnce);
  if (ad && skin) ad->SetActive(skin->locked);
}

void SkinsMenuPageElement::RefreshGlow(bool current) {
  if (!selectionGlow) return;
  // At a speed of 4 a full fade takes a quarter of a second. With frames of 0.1 s the alpha goes
  // 0.4, 0.8, then 1, where the clamp stops it.
  float step = SELECTION_GLOW_ALPHA_CHANGE_SPEED * GameTime::UnscaledDeltaTime();
  float& alpha = selectionGlow->alpha;
  if (current && alpha < 1)
    alpha = std::min(alpha + step, 1.0f);
  else if (!current && alpha > 0)
    alpha = std::max(alpha - step, 0.0f);
}

void SkinsMenuPageElement::RefreshOutline(bool current) {
  if (!outline) return;
  glm::vec4 target = current ? SELECTED_OUTLINE_COLOR : UNSELECTED_OUTLINE_COLOR;
  engine::Tween& fade = current ? outlineFadeIn : outlineFadeOut;
  // A fade already running towards this target is left alone, as restarting it each frame would
  // keep it from ever finishing on time.
  if (glm::length(outline->color - target) <= 1e-5f || fade.IsActive()) return;
  // Stops the opposite fade, so that two tweens don't write the same colour. The new one starts
  // from the colour reached so far, and its SetTarget is what lets this call find it later.
  engine::Tween::KillAll(outline.Get());
  engine::Handle<engine::Image> image = outline;
  fade = engine::Tween::To<glm::vec4>([image] { return image ? image->color : glm::vec4(0); },
                                      [image](glm::vec4 colour) {
                                        if (image) image->color = colour;
                                      },
                                      target, OUTLINE_FADE_DURATION)
             .SetEase(engine::Ease::Linear)
             .SetUpdate(engine::TimeMode::Unscaled)
             .SetTarget(outline.Get())
             .SetLink(&outline->gameObject());
}

void SkinsMenuPageElement::OnClicked() {
  FindSkin();
  if (!skin || skin->locked) return;
  SkinsMenuPagesManager* pages = SkinsMenuPagesManager::instance.Get();
  if (IsCurrent()) {
    // Closing now would stop the purchase's animation before its result.
    if (pages && pages->IsBuyInProgress()) return;
    if (UiManagerBase::main) UiManagerBase::main->Invoke("HideSkinsMenu");
    return;
  }
  // The choice is stored before the tabs and badges refresh, so that they read the new one.
  if (SkinsManager* skins = SkinsManager::instance.Get()) skins->SetCurrentSkin(type, id);
  if (pages) {
    pages->UpdateTabsStates();
    pages->UpdateTabsNotifications(false);
  }
}
