/*
 * Turns its object away from the main camera each frame; without a camera it stays as it is.
 */
#include "devtools/DebugBillboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

void DebugBillboard::OnFrame() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 position = transform().position();
  // The target mirrors the camera through the object: camera at 0, object at 5, target at 10.
  transform().LookAt(2.0f * position - camera->transform().position(), up);
}
