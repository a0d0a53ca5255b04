/*
 * Builds, clears and celebrates the skin model shown as a prize. Build replaces whatever the
 * holder contains, then measures the new model with the given parents temporarily at scale 1 and
 * restores them before returning. It returns null if no model could be made, in which case the
 * holder stays empty.
 */
#include "ui/game/daily/SkinPrizeModel.h"

#include <vector>

#include "engine/data/Prefab.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kernel/utils/QMath.h"
#include "kernel/utils/QSceneObject.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/UnlockableSkin.h"

namespace SkinPrizeModel {
namespace {

constexpr int BURST_PARTICLES = 50;

}  // namespace

void Clear(engine::GameObject& holder) {
  std::vector<engine::GameObject*> models;
  // The children are copied to a separate list first, because destroying one changes the list
  // being walked.
  for (const auto& child : holder.children()) models.push_back(child.get());
  for (engine::GameObject* model : models) engine::GameObject::DestroyImmediate(model);
}

engine::GameObject* Build(engine::GameObject& holder, const engine::GameObject* sizeReference,
                          const LockedSkinPick& prize, std::initializer_list<engine::Transform*> unscaled) {
  Clear(holder);
  auto skinTemplate = prize.skin ? prize.skin->GetSkinTemplate() : nullptr;
  engine::GameObject* model = skinTemplate ? skinTemplate->Instantiate(&holder) : nullptr;
  if (!model) return nullptr;
  // A menu shows the skin at rest: no trail, no pieces.
  for (const char* part : {"Effects", "Dead"})
    if (engine::GameObject* child = model->Find(part)) child->SetActive(false);
  Utils::QSceneObject::SetLayer(*model, "UI", true);

  std::vector<glm::vec3> scales;
  // Stores one scale per entry, with 1 standing in for a null transform, so that the restore loop
  // can use the same positions.
  for (engine::Transform* transform : unscaled) {
    scales.push_back(transform ? transform->localScale() : glm::vec3(1));
    if (transform) transform->SetLocalScale(glm::vec3(1));
  }
  if (SkinsManager* skins = SkinsManager::instance.Get())
    model->transform().SetLocalRotation(glm::quat(glm::radians(skins->GetSkinPackMenuRotation(prize.packId))));
  // Order matters: the model is turned first, then fitted, and centred last, since each step
  // measures it as the previous one left it.
  if (sizeReference) model->transform().SetLocalScale(Utils::QMath::GetFitScale(*model, *sizeReference));
  model->transform().SetPosition(Utils::QMath::GetCenteredPosition(*model, holder.transform().position()));
  size_t i = 0;
  for (engine::Transform* transform : unscaled) {
    if (transform) transform->SetLocalScale(scales[i]);
    ++i;
  }
  return model;
}

void Burst(const engine::GameObject& screen, const engine::GameObject& at) {
  engine::GameObject* effect = screen.Find("Effects/SkinEffect");
  auto* particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
  if (!particles) return;
  glm::vec3 position = effect->transform().position();
  glm::vec3 target = at.transform().position();
  // Only x and y follow the target; the effect keeps its own z and so its depth on the screen.
  effect->transform().SetPosition(glm::vec3(target.x, target.y, position.z));
  particles->Emit(BURST_PARTICLES);
}

}  // namespace SkinPrizeModel
