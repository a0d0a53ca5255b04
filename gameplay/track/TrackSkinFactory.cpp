#include "gameplay/track/TrackSkinFactory.h"

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "gameplay/track/EnvironmentObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/UnlockableSkin.h"

namespace gameplay {

void TrackSkinFactory::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { ResetSkin(); });
  bus.AddListener<Events::Skins::SkinChanged>(this, [this](const Events::Skins::SkinChanged& changed) {
    if (changed.type == SKIN_TYPE) ResetSkin();
  });
}

void TrackSkinFactory::ResetSkin() {
  engine::GameObject* environment = FindEnvironmentObject();
  engine::GameObject* trackSkin = environment ? environment->Find("TrackSkin") : nullptr;
  if (!trackSkin) {
    engine::Log::Error("No \"TrackSkin\" under \"Environment\"", ToString());
    return;
  }
  UnlockableSkin* current = SkinsManager::instance ? SkinsManager::instance->GetCurrentSkin(SKIN_TYPE) : nullptr;
  std::shared_ptr<const engine::Prefab> skinTemplate = current ? current->GetSkinTemplate() : nullptr;
  if (!skinTemplate) {
    engine::Log::Error("No template for the current track skin; the track keeps its pieces", ToString());
    return;
  }
  for (size_t i = trackSkin->children().size(); i-- > 0;) engine::GameObject::Destroy(trackSkin->Child(i));
  for (int i = 0; i < SKIN_PIECE_COUNT; ++i) {
    engine::GameObject* piece = skinTemplate->Instantiate(trackSkin);
    if (!piece) return;
    piece->transform().SetLocalPosition({0, 0, SKIN_WIDTH * static_cast<float>(i) + FIRST_PIECE_Z});
    if (engine::GameObject* menuPart = piece->Find("UI")) engine::GameObject::DestroyImmediate(menuPart);
    if (engine::GameObject* model = piece->Find("Model")) model->SetActive(true);
  }
}

}  // namespace gameplay
