#pragma once
// The interface toolkit's engine module: it knows every enabled canvas, runs the layout pass,
// feeds pointer input (from the input system when one is installed, and whatever was fed
// directly) to the event system in the Input phase and, when a GL context is current (never in
// headless runs), draws all canvases in one pass in the Render phase. It adds itself to the engine
// the first time it is needed, so its hooks follow those added before it: the input system's
// (this frame's touches are ready) and the renderer's 3D cameras (the interface draws over them).
// The 3D renderers under its canvases are its own: it batches before the cameras draw, claiming
// them, and draws them in the interface's order, hidden with their panel.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiBatcher.h"

namespace engine {

class Canvas;
class UiRenderer;

class UiSystem final : public EngineModule {
 public:
  // Adds the module to `engine` now, so its hooks come right after those installed before it.
  static UiSystem& Install(Engine& engine);
  // The current engine's module, installed on first use.
  static UiSystem& Get();
  static UiSystem* Find();
  ~UiSystem() override;

  // The screen in pixels; the window's size unless set here (tests, offscreen targets).
  glm::vec2 screenSize() const;
  void SetScreenSizeOverride(std::optional<glm::vec2> size) { screenOverride_ = size; }

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);
  // Canvases that draw as their own entry, in draw order: by sorting order, then hierarchy.
  std::vector<Canvas*> SortedCanvases() const;

  // Places root canvases on the screen, runs layout groups and writes rects into transforms.
  void UpdateLayout();
  // Layout and batching of every canvas (what the Render phase does before drawing).
  const UiBatcher& Batch();
  void Draw();
  // Draw calls of the last Draw (0 without a GL context).
  int lastDrawCalls() const;

 private:
  explicit UiSystem(Engine& engine);
  void OnRender();

  Engine& engine_;
  std::vector<Handle<Canvas>> canvases_;
  std::optional<glm::vec2> screenOverride_;
  UiBatcher batcher_;
  std::unique_ptr<UiRenderer> renderer_;
  bool rendererFailed_ = false;
  bool batchedForFrame_ = false;
  int inputHook_ = 0;
  int renderHook_ = 0;
};

}  // namespace engine
