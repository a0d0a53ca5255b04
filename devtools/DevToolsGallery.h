#pragma once
// The developer scene that shows every tool at work (`--gallery DevTools`): tuning rows whose
// sliders turn and lift a cube live, with their share button; a circle of debug lines redrawn
// every frame, a line living two seconds and one for ever; world texts; log rows refreshed every
// frame; and a billboard label that keeps facing away from the camera.
//
// Scene: a child "Cube", the object the sliders move; the tools' managers come before it.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class DevToolsGallery final : public engine::Component {
  COMPONENT_TYPE(DevToolsGallery)

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void AddRows();
  void DrawLines(float duration, float radius, const glm::vec4& colour) const;

  engine::Handle<engine::GameObject> cube;
  float spinSpeed = 90;
  float height = 1;
  float radius = 2;
  int frames = 0;
};
