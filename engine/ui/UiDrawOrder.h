#pragma once
// The graphics of one sorting canvas in the order they are drawn, with what the tree above each
// adds: the group opacity, the clip of the masks above, and whether raycasts may reach it.
// Draw order is hierarchy order; inactive objects, disabled nested canvases and nested canvases
// that sort themselves are left out.

#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Graphic;

struct DrawEntry {
  Graphic* graphic;
  float alpha;
  bool clipped;
  UiRect clip;  // world x, y
  bool raycastable;
};

namespace UiDrawOrder {
void Collect(Canvas& sortingCanvas, std::vector<DrawEntry>& out);
}

}  // namespace engine
