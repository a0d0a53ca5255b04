#pragma once
// The root of a tree of interface objects. A root canvas covers the screen (scaled by its
// CanvasScaler) and is drawn either straight in screen pixels or through a camera (the
// orthographic interface camera), standing planeDistance in front of it; a world-space canvas is
// a rect placed in the 3D world (labels, markers), seen through its camera or the main one.
// A nested canvas draws with its parent in hierarchy order unless it overrides sorting; disabling
// it hides its whole subtree.

#include <glm/glm.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
  COMPONENT_TYPE(Canvas)
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  Handle<Camera> worldCamera;
  float planeDistance = 100;

  bool IsRootCanvas() const;
  // Drawn as its own entry of the draw order: a root, or a nested canvas that overrides sorting.
  bool IsSortingRoot() const { return IsRootCanvas() || overrideSorting; }
  Canvas& rootCanvas();
  RectTransform& rectTransform() const;

  // Canvas units per screen pixel is 1 / scaleFactor.
  float scaleFactor() const;
  glm::vec2 screenSize() const;
  // The camera a root canvas is seen through; none for screen pixels.
  Camera* ViewCamera() const;

  // Places a root screen-space canvas over the screen: its size and its Transform.
  void PlaceOnScreen();
  // Screen points are pixels from the lower-left corner of the window.
  glm::vec3 ScreenToWorld(glm::vec2 screen) const;
  glm::vec2 WorldToScreen(const glm::vec3& world) const;
  // A point in the root canvas's own units (its origin at its centre).
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
  // World to clip space for drawing this canvas.
  glm::mat4 ViewProjection() const;

  void ReadFields(FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string worldCameraPath_;
};

}  // namespace engine
