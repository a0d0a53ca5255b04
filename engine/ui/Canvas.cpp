#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

glm::vec2 Canvas::screenSize() const { return UiSystem::Get().screenSize(); }

float Canvas::scaleFactor() const {
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  if (root.renderMode == CanvasRenderMode::WorldSpace) return 1;
  const auto* scaler = root.gameObject().GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenSize()) : 1;
}

namespace {
// World units per screen pixel of a canvas drawn through an interface camera.
float CameraUnitsPerPixel(const UiCameraView& view, glm::vec2 screen) {
  return screen.y > 0 ? 2 * view.orthographicSize / screen.y : 1;
}
}  // namespace

void Canvas::PlaceOnScreen() {
  if (!IsRootCanvas() || renderMode == CanvasRenderMode::WorldSpace) return;
  glm::vec2 screen = screenSize();
  float scale = scaleFactor();
  RectTransform& rt = rectTransform();
  rt.anchorMin = rt.anchorMax = glm::vec2(0);
  rt.pivot = glm::vec2(0.5f);
  rt.sizeDelta = screen / scale;
  if (UsesCamera()) {
    float unit = CameraUnitsPerPixel(*cameraView, screen);
    transform().SetPositionAndRotation(cameraView->position + glm::vec3(0, 0, cameraView->planeDistance), {1, 0, 0, 0});
    transform().SetLossyScale(glm::vec3(scale * unit));
  } else {
    transform().SetPositionAndRotation({screen.x / 2, screen.y / 2, 0}, {1, 0, 0, 0});
    transform().SetLossyScale(glm::vec3(scale));
  }
}

glm::mat4 Canvas::ViewProjection() const {
  glm::vec2 screen = screenSize();
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  if (root.renderMode == CanvasRenderMode::WorldSpace) return UiSystem::Get().worldViewProjection();
  if (root.UsesCamera()) {
    const UiCameraView& view = *root.cameraView;
    float halfHeight = view.orthographicSize;
    float halfWidth = screen.y > 0 ? halfHeight * screen.x / screen.y : halfHeight;
    glm::vec3 p = view.position;
    // The camera looks along +z; the far plane lies well past the canvas plane.
    return glm::ortho(p.x - halfWidth, p.x + halfWidth, p.y - halfHeight, p.y + halfHeight, -(p.z - 1000.0f),
                      -(p.z + view.planeDistance * 2 + 1000.0f));
  }
  return glm::ortho(0.0f, screen.x, 0.0f, screen.y, 1000.0f, -1000.0f);
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screenPoint) const {
  glm::vec2 screen = screenSize();
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  glm::vec3 canvasPosition = root.transform().position();
  if (root.renderMode == CanvasRenderMode::WorldSpace) {
    // A ray through the 3D camera meets the canvas plane.
    glm::mat4 inverse = glm::inverse(ViewProjection());
    glm::vec2 ndc = screenPoint / glm::max(screen, glm::vec2(1)) * 2.0f - 1.0f;
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    glm::vec3 normal = root.transform().forward();
    float denominator = glm::dot(b - a, normal);
    if (std::abs(denominator) < 1e-6f) return a;
    return a + (b - a) * (glm::dot(canvasPosition - a, normal) / denominator);
  }
  if (root.UsesCamera()) {
    float unit = CameraUnitsPerPixel(*root.cameraView, screen);
    glm::vec2 offset = (screenPoint - screen / 2.0f) * unit;
    return {root.cameraView->position.x + offset.x, root.cameraView->position.y + offset.y, canvasPosition.z};
  }
  return {screenPoint.x, screenPoint.y, canvasPosition.z};
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
  glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
  glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0 ? clip.w : 1);
  return (ndc + 1.0f) * 0.5f * screenSize();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
  Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  return root.rectTransform().WorldToLocal(ScreenToWorld(screenPoint));
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
  Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  return WorldToScreen(root.transform().TransformPoint({canvasPoint, 0}));
}

void Canvas::OnEnable() {
  RectTransform::Of(gameObject());
  UiSystem::Get().RegisterCanvas(this);
  PlaceOnScreen();
}

void Canvas::OnDisable() {
  if (UiSystem* system = UiSystem::Find()) system->UnregisterCanvas(this);
}

void Canvas::ReadFields(FieldReader& fields) {
  fields.Read("renderMode", renderMode);
  fields.Read("sortingOrder", sortingOrder);
  fields.Read("overrideSorting", overrideSorting);
}

}  // namespace engine
