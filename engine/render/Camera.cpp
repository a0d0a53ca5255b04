/*
 * Turns a camera's transform and lens settings into view and projection matrices, and uses them to
 * map points between world, viewport and pixels. The screen methods scale by pixelSize and leave
 * the rest to the viewport methods, which apply the combined matrix or its inverse. Enabling adds
 * the camera to the current RenderScene, whose list main() searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/FieldReader.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Screen.h"

namespace engine {

void Camera::ReadFields(FieldReader& fields) {
  bool orthographic = projection == CameraProjection::Orthographic;
  fields.Read("orthographic", orthographic);
  projection = orthographic ? CameraProjection::Orthographic : CameraProjection::Perspective;
  fields.Read("fieldOfView", fieldOfView);
  fields.Read("orthographicSize", orthographicSize);
  fields.Read("nearClipPlane", nearClipPlane);
  fields.Read("farClipPlane", farClipPlane);
  // Passes through 64 bits so that a mask with bit 31 set stays positive; the cast back keeps the
  // low 32 bits, so -1 selects all layers.
  int64_t mask = cullingMask;
  fields.Read("cullingMask", mask);
  cullingMask = static_cast<uint32_t>(mask);
  fields.Read("clearFlags", clearFlags);
  fields.Read("backgroundColour", backgroundColour);
  fields.Read("depth", depth);
}

glm::ivec2 Camera::pixelSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  return {Screen::width(), Screen::height()};
}

float Camera::aspect() const {
  glm::ivec2 size = pixelSize();
  // A height of 0 counts as 1, which keeps the division finite.
  return static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
}

glm::mat4 Camera::viewMatrix() const {
  // The world is seen along +z, GL looks along -z: mirror z after leaving the camera's space.
  glm::mat4 worldToCamera = glm::inverse(glm::mat4(glm::mat4_cast(transform().rotation())));
  // The translation is applied to a point first, then the inverse rotation. The object's scale is
  // left out, so scaling it does not distort the view.
  worldToCamera = glm::translate(worldToCamera, -transform().position());
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * worldToCamera;
}

glm::mat4 Camera::projectionMatrix() const {
  if (projection == CameraProjection::Orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1);
  // Points level with a perspective camera have w near 0; the tiny divisor avoids dividing by
  // zero.
  glm::vec3 ndc = glm::vec3(clip) / (std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f);
  glm::vec3 local = glm::vec3(viewMatrix() * glm::vec4(world, 1));
  // View space has z mirrored, so a point 10 units ahead has local.z = -10 and is reported as 10.
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  Ray ray = ViewportPointToRay(glm::vec2(viewport));
  // z is the distance along the view axis from the camera, not along the ray from the near plane.
  glm::vec3 forward = transform().forward();
  float start = glm::dot(ray.origin - transform().position(), forward);
  float along = glm::dot(ray.direction, forward);
  // The ray starts on the near plane and may slant. With start 0.3, z 10 and along 0.5, the point
  // lies (10 - 0.3) / 0.5 = 19.4 along the ray. A ray almost square to the view axis yields its
  // origin.
  return ray.PointAt(along > 1e-6f ? (viewport.z - start) / along : 0);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  glm::ivec2 size = pixelSize();
  return {v.x * static_cast<float>(size.x), v.y * static_cast<float>(size.y), v.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  glm::ivec2 size = pixelSize();
  return ViewportPointToRay(screen / glm::vec2(size));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
  glm::vec2 ndc = viewport * 2.0f - 1.0f;
  // Depths -1 and 1 are the two ends of the clip volume. Dividing by w afterwards undoes the
  // perspective, and the ray begins on the near plane.
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
  glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

Camera* Camera::main() {
  RenderScene* scene = RenderScene::Current();
  if (!scene || scene->cameras().empty()) return nullptr;
  for (Camera* camera : scene->cameras())
    if (camera->gameObject().name() == "Main Camera") return camera;
  return scene->cameras().front();
}

void Camera::OnEnable() {
  if (auto* scene = RenderScene::Current()) scene->Add(this);
}

void Camera::OnDisable() {
  if (auto* scene = RenderScene::Current()) scene->Remove(this);
}

}  // namespace engine
