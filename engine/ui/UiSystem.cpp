/*
 * Joins the interface to the engine's frame: the Input hook feeds and processes events, the claim
 * callback lays out and batches before the cameras draw, and the Render hook draws. Layout must
 * precede batching, which Batch ensures. batchedForFrame_ links the last two steps, so a frame
 * already batched for the claims is not batched twice.
 */
#include "engine/ui/UiSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/window/Screen.h"

namespace engine {

UiSystem& UiSystem::Install(Engine& engine) {
  if (UiSystem* existing = engine.GetModule<UiSystem>()) return *existing;
  return engine.AddModule(std::unique_ptr<UiSystem>(new UiSystem(engine)));
}

UiSystem& UiSystem::Get() { return Install(Engine::Get()); }

UiSystem* UiSystem::Find() { return Engine::Exists() ? Engine::Get().GetModule<UiSystem>() : nullptr; }

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  inputHook_ = engine.AddHook(FramePhase::Input, [] {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    if (const InputSystem* input = InputSystem::Current()) UiInputBridge::FeedFrame(*input, *events);
    // Runs even without an input system, so events fed directly are still handled.
    events->Process();
  });
  renderHook_ = engine.AddHook(FramePhase::Render, [this] { OnRender(); });
  // The batch is built before the cameras draw, so they leave out the models it claims.
  if (RenderScene* scene = RenderScene::Current()) scene->SetInterfaceClaims([this] {
    if (!SDL_GL_GetCurrentContext()) return;
    Batch();
    batchedForFrame_ = true;
  });
}

UiSystem::~UiSystem() {
  // The callback captures `this`, so it must not outlive the module.
  if (auto* scene = engine_.GetModule<RenderScene>()) scene->SetInterfaceClaims(nullptr);
}

glm::vec2 UiSystem::screenSize() const {
  if (screenOverride_) return *screenOverride_;
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
  Handle<Canvas> handle(canvas);
  // Registering the same canvas twice keeps one entry, so it is not drawn twice.
  if (std::find(canvases_.begin(), canvases_.end(), handle) == canvases_.end()) canvases_.push_back(handle);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, Handle<Canvas>(canvas)); }

namespace {

// Sibling indices from the scene root down: comparing them gives hierarchy order.
std::vector<size_t> HierarchyPath(const GameObject& object) {
  std::vector<size_t> path;
  for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->SiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// Works strictly from the top down: an object's groups arrange first, then each child's rect is
// written to its transform before that child's own subtree is visited. Inactive branches are
// skipped whole.
void LayoutTree(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (auto* group : object.GetComponents<LayoutGroup>())
    if (group->enabled()) group->Arrange();
  for (const auto& child : object.children()) {
    if (auto* rt = child->GetComponent<RectTransform>()) rt->ApplyToTransform();
    LayoutTree(*child);
  }
}

}  // namespace

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  struct Entry {
    Canvas* canvas;
    std::vector<size_t> path;
  };
  std::vector<Entry> entries;
  for (const Handle<Canvas>& handle : canvases_) {
    Canvas* canvas = handle.Get();
    // Handles can come back null, so each is checked before use.
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->IsSortingRoot()) continue;
    // A nested canvas under a disabled canvas is hidden with it.
    bool hidden = false;
    for (GameObject* o = canvas->gameObject().parent(); o && !hidden; o = o->parent())
      if (auto* above = o->GetComponent<Canvas>()) hidden = !above->enabled();
    if (!hidden) entries.push_back({canvas, HierarchyPath(canvas->gameObject())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    // Paths compare element by element and a prefix comes first, so {0,2} sorts before its child
    // {0,2,1}, and both before {0,3}.
    return a.path < b.path;
  });
  std::vector<Canvas*> sorted;
  for (const Entry& e : entries) sorted.push_back(e.canvas);
  return sorted;
}

void UiSystem::UpdateLayout() {
  for (Canvas* canvas : SortedCanvases()) {
    // Nested canvases that sort themselves are in this list too, but they are laid out as part of
    // their root's tree.
    if (!canvas->IsRootCanvas()) continue;
    canvas->PlaceOnScreen();
    LayoutTree(canvas->gameObject());
  }
}

const UiBatcher& UiSystem::Batch() {
  UpdateLayout();
  RenderScene* scene = RenderScene::Current();
  batcher_.Build(SortedCanvases(), scene ? scene->drawnFrame() : 0);
  return batcher_;
}

void UiSystem::Draw() {
  // Creation is tried once, on the first draw. The failure flag stops a broken shader from being
  // rebuilt and logged every frame.
  if (!renderer_ && !rendererFailed_) {
    renderer_ = UiRenderer::Create();
    rendererFailed_ = !renderer_;
  }
  if (renderer_) renderer_->Draw(batcher_, screenSize());
}

int UiSystem::lastDrawCalls() const { return renderer_ ? renderer_->lastDrawCalls() : 0; }

void UiSystem::OnRender() {
  if (!SDL_GL_GetCurrentContext()) return;
  if (!batchedForFrame_) Batch();
  // Cleared for the next frame, which must batch afresh.
  batchedForFrame_ = false;
  Draw();
}

}  // namespace engine
