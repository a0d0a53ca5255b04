/*
 * Places its object along z each frame from the main camera's position. OnFirstFrame subscribes
 * OnInit to the Init event, which puts back the starting position and resets cameraFar; between
 * such events OnFrame only lets cameraFar grow.
 */
#include "gameplay/palette/BackgroundController.h"

#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"

namespace gameplay {

void BackgroundController::OnFirstFrame() {
  EventManager::instance->AddListener<Events::Core::Init>(this, [this] { OnInit(); });
}

void BackgroundController::OnInit() {
  // Later Init events restore the recorded start instead of recording again, since OnFrame has
  // moved z by then; the children are likewise collected just once.
  if (initialPosition == NOT_RECORDED) {
    initialPosition = transform().localPosition();
    for (const char* name : PARTICLE_CHILDREN) {
      engine::GameObject* child = gameObject().Find(name);
      engine::ParticleSystem* particles = child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
      if (particles) particleSystems.emplace_back(particles);
    }
  }
  transform().SetLocalPosition(initialPosition);
  for (const auto& particles : particleSystems)
    if (particles) particles->gameObject().SetActive(false);
  cameraFar = INITIAL_CAMERA_FAR;
}

void BackgroundController::OnFrame() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  cameraFar = std::max(cameraFar, camera->farClipPlane);
  glm::vec3 local = transform().localPosition();
  local.z = camera->transform().position().z + cameraFar - INSIDE_FAR_CLIP;
  transform().SetLocalPosition(local);
}

}  // namespace gameplay
