#include "gameplay/ball/BallFactory.h"

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/track/EnvironmentObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/UnlockableSkin.h"

namespace gameplay {

void BallFactory::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { ResetSkin(); });
  bus.AddListener<Events::Skins::SkinChanged>(this, [this](const Events::Skins::SkinChanged& changed) {
    if (changed.type == SKIN_TYPE) ResetSkin();
  });
  bus.AddListener<Events::Progression::Revive>(this, [this] { ResetSkin(); });
}

void BallFactory::ResetSkin() {
  engine::GameObject* environment = FindEnvironmentObject();
  BallController* ball = environment ? environment->GetComponentInChildren<BallController>(true) : nullptr;
  engine::GameObject* skin = ball ? ball->gameObject().Find("Skin") : nullptr;
  if (!skin) {
    engine::Log::Error("No ball with a \"Skin\" under \"Environment\"", ToString());
    return;
  }
  UnlockableSkin* current = SkinsManager::instance ? SkinsManager::instance->GetCurrentSkin(SKIN_TYPE) : nullptr;
  std::shared_ptr<const engine::Prefab> skinTemplate = current ? current->GetSkinTemplate() : nullptr;
  // Without a template the ball keeps the skin it wears rather than going invisible.
  if (!skinTemplate) {
    engine::Log::Error("No template for the current ball skin; the ball keeps its skin", ToString());
    ball->OnSkinReset();
    return;
  }
  // Detached first, so the new skin is the first child at once; destruction completes later.
  while (engine::GameObject* old = skin->Child(0)) {
    old->SetParent(nullptr, false);
    engine::GameObject::Destroy(old);
  }
  if (engine::GameObject* placed = skinTemplate->Instantiate(skin)) {
    // The menus' part of a skin (its stand) has no place on a rolling ball.
    if (engine::GameObject* menuPart = placed->Find("UI")) menuPart->SetActive(false);
  }
  ball->OnSkinReset();
}

}  // namespace gameplay
