#pragma once
// Everything there is to draw: enabled cameras, renderers and lights, and the render settings.
// It needs no GL context, so headless runs still have cameras, bounds and view volumes; the
// Renderer reads it to draw.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class RendererComponent;

class RenderScene : public EngineModule {
 public:
  // The current engine's render scene, made on first use; nothing when no engine runs.
  static RenderScene* Current();

  RenderSettings& settings() { return settings_; }

  void Add(Camera* camera) { cameras_.push_back(camera); }
  void Remove(Camera* camera) { std::erase(cameras_, camera); }
  void Add(RendererComponent* renderer) { renderers_.push_back(renderer); }
  void Remove(RendererComponent* renderer) { std::erase(renderers_, renderer); }
  void Add(Light* light) { lights_.push_back(light); }
  void Remove(Light* light) { std::erase(lights_, light); }

  const std::vector<Camera*>& cameras() const { return cameras_; }
  // Cameras in drawing order: by depth, then by when they were enabled.
  std::vector<Camera*> CamerasInDrawOrder() const;
  const std::vector<RendererComponent*>& renderers() const { return renderers_; }
  Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

  // Renderers under the interface's canvases are drawn by the interface in its own order, not by
  // the cameras. Each drawn frame starts a new pass; the interface claims its renderers for the
  // pass from the hook, which the renderer runs before any camera draws.
  void SetInterfaceClaims(std::function<void()> claim) { claimInterface_ = std::move(claim); }
  void BeginDrawnFrame() {
    ++drawnFrame_;
    if (claimInterface_) claimInterface_();
  }
  uint64_t drawnFrame() const { return drawnFrame_; }

 private:
  std::function<void()> claimInterface_;
  uint64_t drawnFrame_ = 0;
  RenderSettings settings_;
  std::vector<Camera*> cameras_;
  std::vector<RendererComponent*> renderers_;
  std::vector<Light*> lights_;
};

}  // namespace engine
