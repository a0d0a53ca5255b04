/*
 * Replaces the row of track pieces with copies of the current skin's template, on the
 * initialisation event and on a skin change of the track type. ResetSkin first finds the parent
 * and the template, then builds the new row, then removes the old one. Each early return therefore
 * leaves the earlier pieces standing, and old and new pieces share one parent for a short while.
 */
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
  // Past this check `current` is known to be non-null, since a template can only come from it; the
  // error message in the loop relies on that.
  if (!skinTemplate) {
    engine::Log::Error("No template for the current track skin; the track keeps its pieces", ToString());
    return;
  }
  // The new row is built in full before the old one goes, so a piece that fails leaves the
  // track as it was instead of half laid.
  std::vector<engine::Handle<engine::GameObject>> previous;
  // The old children are noted before the first Instantiate, because the new pieces join the same
  // parent and could not be told apart afterwards.
  for (const auto& child : trackSkin->children()) previous.emplace_back(child.get());
  std::vector<engine::GameObject*> pieces;
  for (int i = 0; i < SKIN_PIECE_COUNT; ++i) {
    engine::GameObject* piece = skinTemplate->Instantiate(trackSkin);
    if (!piece) {
      engine::Log::Error("A piece of the track skin \"" + current->GetId() + "\" failed; the track keeps its pieces",
                         ToString());
      // Undoes the pieces built so far; the failed one was never added to the list.
      for (engine::GameObject* built : pieces) engine::GameObject::DestroyImmediate(built);
      return;
    }
    // Piece 0 is centred 5 past the start of the floor, piece 1 at 15, piece 2 at 25, so
    // neighbours meet edge to edge.
    piece->transform().SetLocalPosition({0, 0, SKIN_WIDTH * static_cast<float>(i) + FIRST_PIECE_Z});
    if (engine::GameObject* menuPart = piece->Find("UI")) engine::GameObject::DestroyImmediate(menuPart);
    if (engine::GameObject* model = piece->Find("Model")) model->SetActive(true);
    pieces.push_back(piece);
  }
  // Handles are checked again here, so a piece that has gone in the meantime is skipped.
  for (size_t i = previous.size(); i-- > 0;)
    if (previous[i]) engine::GameObject::Destroy(previous[i].Get());
}

}  // namespace gameplay
