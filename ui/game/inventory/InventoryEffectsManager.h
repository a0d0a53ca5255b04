#pragma once
// Flies gem particles from a widget to the gem counter and a key particle from its place on the
// track to the key counter, and tells the counters when particles land. Gem effects are pairs of a
// particle system and the force field that pulls it, pooled: three are made at the start, more on
// demand when every pair is busy, and a pair goes back to the pool once its particles are gone.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/particles/Particle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class ParticleForceField;
class ParticleSystem;
}  // namespace engine

class InventoryEffectsManager final : public engine::Component {
  COMPONENT_TYPE(InventoryEffectsManager)
 public:
  static constexpr int GEM_PARTICLE_SYSTEMS_POOL_SIZE = 3;
  static constexpr int GEM_PARTICLE_BUFFER = 300;
  static constexpr int KEY_PARTICLE_BUFFER = 10;

  struct GemEffect {
    engine::Handle<engine::ParticleSystem> system;
    engine::Handle<engine::ParticleForceField> field;
  };

  static engine::Handle<InventoryEffectsManager> instance;

  engine::Handle<engine::GameObject> gemParticleSystemsParent, gemForceFieldsParent;
  std::vector<engine::Handle<engine::ParticleSystem>> gemParticleSystems;
  std::vector<engine::Handle<engine::ParticleForceField>> gemForceFields;
  std::vector<GemEffect> availableGemEffects;
  engine::Handle<engine::ParticleSystem> keyEffect;
  engine::Handle<engine::ParticleForceField> keyForceField;

  // `position`: a world position in the interface, usually a button's.
  void AddGems(glm::vec3 position, int particleCount);
  // `worldPosition`: a point of the 3D world, seen by the main camera.
  void AddKey(glm::vec3 worldPosition);
  int GemEffectCount() const { return static_cast<int>(gemParticleSystems.size()); }
  // Live particles of every gem system and of the key system.
  int LiveParticleCount() const;

  // `gemSystemTemplate`, `gemFieldTemplate`: prefab paths of one gem system and its field.
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  GemEffect CreateGemEffect();
  GemEffect TakeGemEffect();
  void Clear();
  engine::Routine EmitGems(GemEffect effect, glm::vec3 position, int particleCount);
  engine::Routine ReturnGemEffect(GemEffect effect);
  // The targets are read every frame: the interface lays itself out after the first frames.
  engine::Routine WatchGemArrivals(engine::Handle<engine::ParticleSystem> system,
                                   engine::Handle<engine::GameObject> target);
  engine::Routine WatchKeyArrivals(engine::Handle<engine::GameObject> target);

  std::string gemSystemTemplate_ = "prefabs/ui/GemParticles.json";
  std::string gemFieldTemplate_ = "prefabs/ui/GemForceField.json";
};
