/*
 * Flattens a canvas's object tree into a list by a depth-first walk, parents before children.
 * Opacity, clip and raycast state travel down the recursion by value, so what one branch changes
 * never reaches its siblings. Collect seeds that state, Walk updates it per object, and WalkHidden
 * takes over below a disabled nested canvas.
 */
#include "engine/ui/UiDrawOrder.h"

#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine::UiDrawOrder {

namespace {

struct Inherited {
  float alpha;
  bool clipped;
  UiRect clip;
  bool raycastable;
};

void AddModels(GameObject& object, const Inherited& state, std::vector<DrawEntry>& out) {
  for (const auto& component : object.components())
    if (auto* model = dynamic_cast<RendererComponent*>(component.get()); model && model->enabled())
      out.push_back({nullptr, model, state.alpha, state.clipped, state.clip, false});
}

// Makes no test for nested canvases, so models below a self-sorting canvas inside the disabled one
// are listed as well.
void WalkHidden(GameObject& object, std::vector<DrawEntry>& out) {
  if (!object.activeInHierarchy()) return;
  AddModels(object, {0, false, {}, false}, out);
  for (const auto& child : object.children()) WalkHidden(*child, out);
}

void Walk(GameObject& object, const GameObject& root, Inherited state, Models models, std::vector<DrawEntry>& out) {
  if (!object.activeInHierarchy()) return;
  if (&object != &root) {
    // The root is exempt from this test, or a canvas with overrideSorting would drop its own tree.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && (!canvas->enabled() || canvas->overrideSorting)) {
      if (models == Models::Include && !canvas->enabled()) WalkHidden(object, out);
      return;
    }
  }
  // Groups and masks are applied in a pass of their own, so they affect this object's graphics
  // whatever the component order.
  for (const auto& component : object.components()) {
    if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->enabled()) {
      // With 0.5 from above and a group alpha of 0.5 the result is 0.25, or 0.5 when the group
      // ignores its parents.
      state.alpha = (group->ignoreParentGroups ? 1 : state.alpha) * group->alpha;
      state.raycastable = (group->ignoreParentGroups || state.raycastable) && group->blocksRaycasts;
    } else if (auto* mask = dynamic_cast<RectMask*>(component.get()); mask && mask->enabled()) {
      UiRect rect = mask->WorldClipRect();
      state.clip = state.clipped ? state.clip.Intersect(rect) : rect;
      state.clipped = true;
    }
  }
  for (const auto& component : object.components())
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled())
      out.push_back({graphic, nullptr, state.alpha, state.clipped, state.clip, state.raycastable});
  if (models == Models::Include) AddModels(object, state, out);
  for (const auto& child : object.children()) Walk(*child, root, state, models, out);
}

}  // namespace

// Appends to `out` without clearing it. Opacity and raycast blocking are taken from groups above
// the canvas, but the clip starts empty: masks above do not cut it.
void Collect(Canvas& sortingCanvas, std::vector<DrawEntry>& out, Models models) {
  GameObject& root = sortingCanvas.gameObject();
  Inherited start{1, false, {}, true};
  if (GameObject* parent = root.parent()) {
    start.alpha = CanvasGroup::GroupAlpha(*parent);
    start.raycastable = CanvasGroup::AllowsRaycasts(*parent);
  }
  Walk(root, root, start, models, out);
}

}  // namespace engine::UiDrawOrder
