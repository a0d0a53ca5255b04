#pragma once
// A view into the scene. Cameras draw in the order of their `depth` (lowest first) into the window
// or their target texture; each clears as its clear flags say and draws the layers of its mask.

#include <glm/glm.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Colour, DepthOnly, Nothing };
enum class CameraProjection { Perspective, Orthographic };

class Camera : public Component {
  COMPONENT_TYPE(Camera)
 public:
  CameraProjection projection = CameraProjection::Perspective;
  float fieldOfView = 60;       // vertical, degrees
  float orthographicSize = 5;   // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  uint32_t cullingMask = ~0u;   // bit n draws layer n
  CameraClearFlags clearFlags = CameraClearFlags::Colour;
  glm::vec4 backgroundColour{0.19f, 0.3f, 0.47f, 1};
  float depth = 0;
  RenderTexturePtr targetTexture;

  void ReadFields(FieldReader& fields) override;

  // Width over height of what the camera draws into (the screen or its target texture).
  float aspect() const;
  glm::ivec2 pixelSize() const;
  // Looks along the object's forward (+z) with its up (+y).
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }
  FrustumPlanes frustumPlanes() const { return Frustum::FromMatrix(viewProjectionMatrix()); }

  // Viewport coordinates run 0..1 from the bottom-left, z is the distance along the view.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  // Screen coordinates are pixels from the bottom-left.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

  // The enabled camera tagged as main: the first one named "Main Camera", else the first enabled.
  static Camera* main();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
