/*
 * Sends gem and key particles towards their counters and raises an event for each one found to
 * have landed. OnFirstFrame has to find the child objects and fill the pool before AddGems has
 * anything to emit with. After that, overlapping routines do the work: one emits a burst series,
 * one hands the pair back, and a watcher per gem system, started when its pair is created, looks
 * for arrivals. They share handles that can go null between frames, so the loops test them again
 * after a wait. Keys use one fixed system with its own watcher, and AddKey moves it before
 * emitting.
 */
#include "ui/game/inventory/InventoryEffectsManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleForceField.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/UiEvents.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/MenuServices.h"

engine::Handle<InventoryEffectsManager> InventoryEffectsManager::instance;

namespace {

constexpr float EMIT_INTERVAL = 0.03f;
constexpr int PARTICLES_PER_BURST = 2;

// A root with this name wins over a deeper object, even one below an earlier root. Null without a
// scene or a match.
engine::GameObject* FindObject(const engine::Scene* scene, std::string_view name) {
  if (!scene) return nullptr;
  for (const auto& root : scene->roots())
    if (root->name() == name) return root.get();
  for (const auto& root : scene->roots())
    if (engine::GameObject* found = root->Find(name)) return found;
  return nullptr;
}

// A failed load, a failed instantiation and a missing component all end the same way: one logged
// error and null, so callers test just the result.
template <class T>
T* InstantiateWith(const std::string& prefabPath, engine::GameObject& parent) {
  auto prefab = engine::Prefab::Load(prefabPath);
  engine::GameObject* object = prefab ? prefab->Instantiate(&parent) : nullptr;
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) engine::Log::Error("The prefab \"" + prefabPath + "\" gives no " + std::string(T::TYPE_NAME));
  return component;
}

}  // namespace

void InventoryEffectsManager::ReadFields(engine::FieldReader& fields) {
  fields.Read("gemSystemTemplate", gemSystemTemplate_);
  fields.Read("gemFieldTemplate", gemFieldTemplate_);
}

void InventoryEffectsManager::OnCreate() { Singleton::SetInstance(this, instance); }

void InventoryEffectsManager::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::End>(this, [this] { Clear(); });
  bus.AddListener<Events::UI::AddGemParticlesWorld>(
      this, [this](const Events::UI::AddGemParticlesWorld& add) { AddGems(add.position, add.particleCount); });

  gemParticleSystemsParent = gameObject().Find("GemParticleSystems");
  gemForceFieldsParent = gameObject().Find("GemForceFields");
  if (!gemParticleSystemsParent || !gemForceFieldsParent) {
    engine::Log::Error("No \"GemParticleSystems\" or \"GemForceFields\": gems will not fly", ToString());
  } else {
    for (int i = 0; i < GEM_PARTICLE_SYSTEMS_POOL_SIZE; ++i) {
      GemEffect effect = CreateGemEffect();
      // An empty pair means a template failed; the remaining tries would use the same two paths,
      // so the pool keeps what it has so far.
      if (!effect.system) break;
      availableGemEffects.push_back(effect);
      effect.system->gameObject().SetActive(false);
      effect.field->gameObject().SetActive(false);
    }
  }

  engine::GameObject* keyParticles = gameObject().Find("KeyParticles");
  engine::GameObject* keyField = gameObject().Find("KeyForceField");
  keyEffect = keyParticles ? keyParticles->GetComponent<engine::ParticleSystem>() : nullptr;
  keyForceField = keyField ? keyField->GetComponent<engine::ParticleForceField>() : nullptr;
  if (keyEffect && keyForceField) {
    keyEffect->AddForceField(*keyForceField);
    // Keys aim at the force field's own object, whereas gems aim at the parent of their fields.
    StartRoutine(WatchKeyArrivals(engine::Handle<engine::GameObject>(&keyForceField->gameObject())));
  } else {
    engine::Log::Error("No \"KeyParticles\" with \"KeyForceField\": keys will not fly", ToString());
  }
}

// Needs both parents, which it dereferences unchecked; callers test them first. On failure it
// returns an empty pair and adds nothing to the lists. The new pair is not put in the pool here:
// OnFirstFrame does that itself, and TakeGemEffect hands it straight out.
InventoryEffectsManager::GemEffect InventoryEffectsManager::CreateGemEffect() {
  GemEffect effect;
  effect.system = InstantiateWith<engine::ParticleSystem>(gemSystemTemplate_, *gemParticleSystemsParent);
  effect.field = InstantiateWith<engine::ParticleForceField>(gemFieldTemplate_, *gemForceFieldsParent);
  if (!effect.system || !effect.field) return {};
  effect.system->AddForceField(*effect.field);
  gemParticleSystems.push_back(effect.system);
  gemForceFields.push_back(effect.field);
  StartRoutine(WatchGemArrivals(effect.system, gemForceFieldsParent));
  return effect;
}

// Takes the pair that has been idle longest and wakes it, or makes a new one when none is idle. A
// pair in flight is absent from availableGemEffects until ReturnGemEffect puts it back, so two
// calls cannot share one. The result is empty when the parents are missing or creation fails.
InventoryEffectsManager::GemEffect InventoryEffectsManager::TakeGemEffect() {
  GemEffect effect;
  if (!availableGemEffects.empty()) {
    effect = availableGemEffects.front();
    availableGemEffects.erase(availableGemEffects.begin());
  } else if (gemParticleSystemsParent && gemForceFieldsParent) {
    effect = CreateGemEffect();
  }
  if (effect.system && effect.field) {
    effect.system->gameObject().SetActive(true);
    effect.field->gameObject().SetActive(true);
  }
  return effect;
}

void InventoryEffectsManager::AddGems(glm::vec3 position, int particleCount) {
  if (particleCount <= 0) return;
  GemEffect effect = TakeGemEffect();
  if (!effect.system || !effect.field) return;
  StartRoutine(EmitGems(effect, position, particleCount));
  StartRoutine(ReturnGemEffect(effect));
}

// Emits in small bursts rather than all at once: 5 particles go out as 2, 2 and 1, with 0.03 s
// after each burst.
engine::Routine InventoryEffectsManager::EmitGems(GemEffect effect, glm::vec3 position, int particleCount) {
  int remaining = particleCount;
  while (remaining > 0 && effect.system) {
    engine::Transform& place = effect.system->transform();
    // Only x and y follow the widget; the system keeps its own depth.
    place.SetPosition({position.x, position.y, place.position().z});
    int burst = std::min(PARTICLES_PER_BURST, remaining);
    effect.system->Emit(burst);
    remaining -= burst;
    co_await engine::WaitRealSeconds{EMIT_INTERVAL};
  }
}

// The fixed 2.5 s come before the polling because the system may still be empty when this starts,
// and an empty system would look finished and go back to the pool too early.
engine::Routine InventoryEffectsManager::ReturnGemEffect(GemEffect effect) {
  co_await engine::WaitRealSeconds{0.5f};
  co_await engine::WaitRealSeconds{2};
  while (effect.system && effect.system->particleCount() > 0) co_await engine::NextFrame{};
  if (!effect.system || !effect.field) co_return;
  availableGemEffects.push_back(effect);
  effect.system->gameObject().SetActive(false);
  effect.field->gameObject().SetActive(false);
}

// Runs as long as the system and the target exist, also while the pair lies in the pool; a fresh
// watcher per use is therefore not needed.
engine::Routine InventoryEffectsManager::WatchGemArrivals(engine::Handle<engine::ParticleSystem> system,
                                                          engine::Handle<engine::GameObject> targetObject) {
  std::vector<engine::Particle> buffer(GEM_PARTICLE_BUFFER);
  while (system && targetObject) {
    glm::vec3 target = targetObject->transform().position();
    if (Ui::IsActive(system->gameObject())) {
      int count = system->GetParticles(buffer);
      int arrived = 0;
      for (int i = 0; i < count; ++i) {
        engine::Particle& particle = buffer[static_cast<size_t>(i)];
        // A particle whose lifetime has run out must not be counted as an arrival.
        if (particle.remainingLifetime <= 0) continue;
        glm::vec2 offset = glm::vec2(particle.position) - glm::vec2(target);
        // Depth is ignored. Reaching the target's height counts as well as coming within 1 unit,
        // which catches particles that pass beside it: with the target at (0, 10), one at (3,
        // 10.2) has landed although it is 3 units off.
        if (glm::length(offset) <= 1 || particle.position.y >= target.y) {
          particle.remainingLifetime = 0;
          ++arrived;
        }
      }
      if (arrived > 0) {
        // The lifetimes were zeroed in the buffer, so they take effect only once it is written
        // back. Without this the same particles would be counted again next frame.
        system->SetParticles(std::span<const engine::Particle>(buffer.data(), static_cast<size_t>(count)));
        for (int i = 0; i < arrived; ++i) EventManager::instance->Call<Events::UI::GemParticleAbsorbed>();
      }
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine InventoryEffectsManager::WatchKeyArrivals(engine::Handle<engine::GameObject> targetObject) {
  std::vector<engine::Particle> buffer(KEY_PARTICLE_BUFFER);
  while (keyEffect && targetObject) {
    glm::vec3 target = targetObject->transform().position();
    int count = keyEffect->GetParticles(buffer);
    int arrived = 0;
    for (int i = 0; i < count; ++i) {
      engine::Particle& particle = buffer[static_cast<size_t>(i)];
      if (particle.remainingLifetime <= 0) continue;
      glm::vec2 offset = glm::vec2(particle.position) - glm::vec2(target);
      // Keys land up to 1 unit lower than gems: with the target at height 10, a key at 9.1 has
      // arrived however far it is to the side.
      if (glm::length(offset) <= 1 || particle.position.y >= target.y - 1) {
        particle.remainingLifetime = 0;
        ++arrived;
      }
    }
    if (arrived > 0) {
      keyEffect->SetParticles(std::span<const engine::Particle>(buffer.data(), static_cast<size_t>(count)));
      // Each event carries the balance read at that moment, not a step of one, so two keys landing
      // in one frame can report the same number twice.
      for (int i = 0; i < arrived; ++i)
        EventManager::instance->Call(Events::ChestRoom::KeyCountChanged(MenuServices::KeyCount()));
    }
    co_await engine::NextFrame{};
  }
}

// Maps the point through the main camera's viewport onto the plane of the orthographic interface
// camera, so the key starts where the player sees it in the world.
void InventoryEffectsManager::AddKey(glm::vec3 worldPosition) {
  engine::Camera* mainCamera = engine::Camera::main();
  engine::GameObject* uiCameraObject = FindObject(gameObject().scene(), "UICamera");
  engine::Camera* uiCamera = uiCameraObject ? uiCameraObject->GetComponent<engine::Camera>() : nullptr;
  if (!mainCamera || !uiCamera || !keyEffect) {
    engine::Log::Error("A key cannot fly without the main camera, \"UICamera\" and \"KeyParticles\"", ToString());
    return;
  }
  glm::vec3 viewport = mainCamera->WorldToViewportPoint(worldPosition);
  glm::vec3 eye = uiCamera->transform().position();
  float size = uiCamera->orthographicSize;
  // Viewport 0.5 is the middle of the view, and orthographicSize is half its height. With size 5,
  // aspect 0.5 and viewport x 0.75, the key starts 0.5 * 0.25 * 5 * 2 = 1.25 units right of the
  // camera.
  float x = eye.x + uiCamera->aspect() * (viewport.x - 0.5f) * size * 2;
  float y = eye.y + (viewport.y - 0.5f) * size * 2;
  engine::Transform& place = keyEffect->transform();
  place.SetPosition({x, y, place.position().z});
  keyEffect->Emit(1);
}

int InventoryEffectsManager::LiveParticleCount() const {
  int count = keyEffect ? keyEffect->particleCount() : 0;
  for (const auto& system : gemParticleSystems)
    if (system) count += system->particleCount();
  return count;
}

void InventoryEffectsManager::Clear() {
  // Every gem system, the ones made on demand too, so no particle lands in the next level.
  for (const auto& system : gemParticleSystems)
    if (system) system->Clear();
  if (keyEffect) keyEffect->Clear();
}
