/*
 * Checks the strip at the first frame and again at each Core::Init event, either switching it off
 * or making room for the safe area.
 */
#include "ui/game/common/AdBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "kernel/app/App.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"

void AdBar::OnFirstFrame() {
  if (EventManager* bus = EventManager::instance.Get()) bus->AddListener<Events::Core::Init>(this, [this] { Check(); });
  Check();
  glm::vec3 position = transform().localPosition();
  transform().SetLocalPosition({position.x, position.y, DEPTH});
}

void AdBar::Check() {
  engine::GameObject& strip = gameObject();
  if (!strip.activeSelf()) return;  // once off, off for the process
  if (!App::AreAdsEnabled() || !App::AreBannerAdsEnabled()) {
    strip.SetActive(false);
    return;
  }
  if (safeAreaInitialized) return;
  engine::RectTransform& rect = engine::RectTransform::Of(strip);
  // The inset is converted to canvas units and added to the present height, so a second pass would
  // add it again; safeAreaInitialized prevents that.
  rect.sizeDelta.y += engine::Screen::safeArea().y * SafeAreaUiElement::CanvasScale(rect);
  safeAreaInitialized = true;
}
