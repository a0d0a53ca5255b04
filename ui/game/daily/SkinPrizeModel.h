#pragma once
// The 3D model of a skin prize on a daily screen: the skin's template made under its holder on
// the interface layer, fitted to the screen's size reference and centred on the holder. The
// measurement needs unscaled parents, so the given transforms sit at scale 1 while it runs.
#include <initializer_list>

#include "metagame/skins/RandomLockedSkins.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace SkinPrizeModel {

// Destroys what the holder held; none is made for a skin whose template cannot be read.
engine::GameObject* Build(engine::GameObject& holder, const engine::GameObject* sizeReference,
                          const LockedSkinPick& prize, std::initializer_list<engine::Transform*> unscaled);
void Clear(engine::GameObject& holder);
// The particle system "SkinEffect" under "Effects" moves to the x and y of `at` and bursts.
void Burst(const engine::GameObject& screen, const engine::GameObject& at);

}  // namespace SkinPrizeModel
