#pragma once
// The graphics of one sorting canvas in the order they are drawn, with what the tree above each
// adds: the group opacity, the clip of the masks above, and whether raycasts may reach it.
// Draw order is hierarchy order; inactive objects, disabled nested canvases and nested canvases
// that sort themselves are left out. With models, the 3D renderers in the tree come in that
// order too; those under a disabled nested canvas come with alpha 0, as they belong to the
// interface even while hidden.

#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Graphic;
class RendererComponent;

struct DrawEntry {
  Graphic* graphic;            // one of the two is set
  RendererComponent* model;
  float alpha;
  bool clipped;
  UiRect clip;  // world x, y
  bool raycastable;
};

namespace UiDrawOrder {
enum class Models { Leave, Include };
void Collect(Canvas& sortingCanvas, std::vector<DrawEntry>& out, Models models = Models::Leave);
}

}  // namespace engine
