/*
 * Fits a canvas to the screen and converts points between screen pixels, world space and canvas
 * units. The outermost enabled canvas above an object, or the canvas itself, decides the render
 * mode, camera and scale, so nested canvases follow their root. Scale and camera are looked up on
 * each call rather than stored, and both placement and the conversions build on them. With no view
 * camera, world x and y are taken as screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Disabled canvases higher up are skipped, so switching a parent canvas off can turn a nested one
// into a root. Its own enabled state plays no part.
bool Canvas::IsRootCanvas() const {
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

// The walk goes on to the top instead of stopping at the first match, so the last enabled canvas
// found, the outermost, wins.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

glm::vec2 Canvas::screenSize() const { return UiSystem::Get().screenSize(); }

// Only a scaler on the root counts; one on a nested canvas has no effect.
float Canvas::scaleFactor() const {
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  if (root.renderMode == CanvasRenderMode::WorldSpace) return 1;
  const auto* scaler = root.gameObject().GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenSize()) : 1;
}

// Null means pixel coordinates to the callers. Only world-space canvases fall back to the main
// camera; a camera-space canvas without a usable camera is laid out like an overlay.
Camera* Canvas::ViewCamera() const {
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  if (root.renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
  Camera* camera = root.worldCamera.Get();
  if (!camera && root.renderMode == CanvasRenderMode::WorldSpace) camera = Camera::main();
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

namespace {
// World units per screen pixel on a plane `distance` in front of the camera.
float UnitsPerPixel(const Camera& camera, float distance, float screenHeight) {
  if (screenHeight <= 0) return 1;
  // For example, a 60 degree view at distance 100 is about 115.5 units high, so on 1080 pixels one
  // pixel is about 0.107 units.
  float viewHeight = camera.projection == CameraProjection::Orthographic
                         ? 2 * camera.orthographicSize
                         : 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return viewHeight / screenHeight;
}
}  // namespace

void Canvas::PlaceOnScreen() {
  if (!IsRootCanvas() || renderMode == CanvasRenderMode::WorldSpace) return;
  glm::vec2 screen = screenSize();
  float scale = scaleFactor();
  RectTransform& rt = rectTransform();
  rt.anchorMin = rt.anchorMax = glm::vec2(0);
  rt.pivot = glm::vec2(0.5f);
  // The anchors coincide, so sizeDelta is the whole size: 1920x1080 at scale 2 gives 960x540
  // units, which the scale stretches back over the screen.
  rt.sizeDelta = screen / scale;
  glm::vec3 position(screen.x / 2, screen.y / 2, 0);
  glm::quat rotation(1, 0, 0, 0);
  if (Camera* camera = ViewCamera()) {
    const Transform& view = camera->transform();
    position = view.position() + view.forward() * planeDistance;
    rotation = view.rotation();
    scale *= UnitsPerPixel(*camera, planeDistance, screen.y);
  }
  // Unchanged placements leave the transforms below with their cached matrices.
  Transform& t = transform();
  if (t.position() != position || t.rotation() != rotation) t.SetPositionAndRotation(position, rotation);
  if (t.lossyScale() != glm::vec3(scale)) t.SetLossyScale(glm::vec3(scale));
}

glm::mat4 Canvas::ViewProjection() const {
  if (Camera* camera = ViewCamera()) return camera->viewProjectionMatrix();
  glm::vec2 screen = screenSize();
  return glm::ortho(0.0f, screen.x, 0.0f, screen.y, 1000.0f, -1000.0f);
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screenPoint) const {
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  glm::vec3 canvasPosition = root.transform().position();
  Camera* camera = ViewCamera();
  if (!camera) return {screenPoint.x, screenPoint.y, canvasPosition.z};
  // The camera's ray through the point meets the canvas's plane.
  Ray ray = camera->ScreenPointToRay(screenPoint);
  glm::vec3 normal = root.transform().forward();
  float along = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane would divide by nearly zero, so its origin is returned
  // instead.
  if (std::abs(along) < 1e-6f) return ray.origin;
  return ray.PointAt(glm::dot(canvasPosition - ray.origin, normal) / along);
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
  if (Camera* camera = ViewCamera()) return glm::vec2(camera->WorldToScreenPoint(world));
  return glm::vec2(world);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
  Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  return root.rectTransform().WorldToLocal(ScreenToWorld(screenPoint));
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
  Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  return WorldToScreen(root.transform().TransformPoint({canvasPoint, 0}));
}

void Canvas::OnCreate() { ObjectPath::Resolve(worldCamera, worldCameraPath_, gameObject(), "Camera"); }

void Canvas::OnEnable() {
  RectTransform::Of(gameObject());
  UiSystem::Get().RegisterCanvas(this);
  // The rect is right at once for code that lays out before the first layout pass; the
  // Transform is left alone, as code may still make this a world-space canvas.
  if (IsRootCanvas() && renderMode != CanvasRenderMode::WorldSpace)
    rectTransform().sizeDelta = screenSize() / scaleFactor();
}

void Canvas::OnDisable() {
  // Find may give null, in which case there is nothing to unregister from.
  if (UiSystem* system = UiSystem::Find()) system->UnregisterCanvas(this);
}

void Canvas::ReadFields(FieldReader& fields) {
  fields.Read("renderMode", renderMode);
  fields.Read("sortingOrder", sortingOrder);
  fields.Read("overrideSorting", overrideSorting);
  fields.Read("planeDistance", planeDistance);
  // Only the path is read here; OnCreate resolves it into worldCamera.
  fields.Read("worldCamera", worldCameraPath_);
}

}  // namespace engine
