#pragma once
// One cell of the skins screen: the skin's model turning or swaying in its holder "Skin", a lock
// overlay and half opacity while the skin is locked, a dot while it is new, and a check mark, a
// glow and a cyan outline while it is the pack's current skin. It refreshes itself every frame
// from the skins manager, so an unlock from anywhere shows at once. A tap wears an unlocked skin;
// a tap on the one worn closes the screen, except during a purchase, which that would cut short.
//
// Children by name: "Skin", "CheckMark", "Notification", "Ad" (optional), "LockOverlay",
// "Button/SelectionGlow" (a panel group) and "Button/Outline" (an image).
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "metagame/skins/SkinAnimation.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
class UnlockableSkin;

class SkinsMenuPageElement final : public engine::Component {
  COMPONENT_TYPE(SkinsMenuPageElement)
 public:
  using SkinAnimation = ::SkinAnimation;

  static constexpr float BALL_ROTATION_SPEED_UNLOCKED = 60;
  static constexpr float BALL_ROTATION_SPEED_LOCKED = 60;
  static constexpr float SELECTION_GLOW_ALPHA_CHANGE_SPEED = 4;
  static constexpr float OUTLINE_FADE_DURATION = 0.15f;
  static constexpr float SWAY_ANGLE = 15;
  static constexpr float SWAY_DURATION = 3;
  static constexpr glm::vec4 SELECTED_OUTLINE_COLOR{113 / 255.0f, 251 / 255.0f, 249 / 255.0f, 1};
  static constexpr glm::vec4 UNSELECTED_OUTLINE_COLOR{1, 185 / 255.0f, 48 / 255.0f, 1};
  static constexpr float LOCKED_ALPHA = 0.5f;

  std::string type, id;
  SkinAnimation skinAnimation = SkinAnimation::ROTATE;

  void Init(std::string pack, std::string skinId, SkinAnimation animation);
  const std::string& GetId() const { return id; }
  const std::string& GetSkinType() const { return type; }
  void OnClicked();
  void UpdateMaterials();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool IsCurrent() const;
  void RefreshMarkers(bool current);
  void RefreshGlow(bool current);
  void RefreshOutline(bool current);
  // Shown at once, popping in where its appear animation is on; hidden at once.
  static void ShowMarker(engine::GameObject* marker, bool show);
  void StartSway();

  engine::Handle<engine::GameObject> item, checkMark, notification, ad, lockOverlay;
  engine::Handle<engine::CanvasGroup> canvasGroup, selectionGlow;
  engine::Handle<engine::Image> outline;
  // Looked up again each frame and at a tap: a skins manager made anew (a reload) frees the old records.
  void FindSkin();
  UnlockableSkin* skin = nullptr;
  engine::Tween outlineFadeIn, outlineFadeOut;
};
