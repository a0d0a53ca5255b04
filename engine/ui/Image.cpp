/*
 * Turns a sprite and its fill settings into triangles for the UI mesh. PopulateMesh first fits the
 * rect to the sprite's aspect if asked, then hands it to one builder for simple, sliced or filled
 * drawing; radial fills branch off from the filled one. Simple and filled drawing take position
 * and texture coordinate from the same normalised point, while slicing may shrink the drawn
 * borders without shrinking the sampled ones. Without a sprite, texture and coordinates fall back
 * together to the shared atlas.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/FieldReader.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAtlas.h"

namespace engine {

// Without a sprite an image is a plain rect drawn from the atlas's white patch, in the same
// batch as text and the generated sprites.
std::shared_ptr<UiTexture> Image::mainTexture() const {
  if (!sprite || !sprite->texture) return UiAtlas::Shared().texture();
  return sprite->texture;
}

glm::vec2 Image::SpriteUv(glm::vec2 normalized) const {
  // This test must match the one in mainTexture, or the coordinates would refer to a different
  // texture. Every corner gets the same white point, so the quad is evenly coloured.
  if (!sprite || !sprite->texture) return UiAtlas::Shared().whiteUv();
  return sprite->UvAt(sprite->rect.size() * normalized);
}

glm::vec2 Image::PreferredSize() const {
  if (!sprite) return {0, 0};
  // A sprite 128 pixels wide at 200 pixels per unit gives 128 * 100 / 200 = 64 rect units. The
  // lower bound keeps a zero pixelsPerUnit from dividing by zero.
  return sprite->rect.size() * (REFERENCE_PIXELS_PER_UNIT / std::max(0.0001f, sprite->pixelsPerUnit));
}

// Components are left, bottom, right, top, as AddSliced uses them. A 40-pixel border at 100 pixels
// per unit with a multiplier of 2 is drawn 20 units wide.
glm::vec4 Image::DrawnBorder() const {
  if (!sprite) return glm::vec4(0);
  float unitsPerPixel = REFERENCE_PIXELS_PER_UNIT / std::max(0.0001f, sprite->pixelsPerUnit);
  return sprite->border * unitsPerPixel / std::max(0.0001f, pixelsPerUnitMultiplier);
}

// Shrinks one side of the rect to keep the sprite's aspect and shares out the freed space by the
// pivot. A 2:1 sprite in a 100 by 100 rect with pivot 0.5 becomes 100 by 50, moved up by 25.
// Sliced images keep the full rect, since their middle is meant to stretch.
UiRect Image::DrawingRect() const {
  UiRect r = rectTransform().rect();
  if (!preserveAspect || !sprite || type == ImageType::Sliced) return r;
  glm::vec2 size = sprite->rect.size();
  // Empty sizes leave before the divisions below.
  if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteAspect = size.x / size.y;
  glm::vec2 pivot = rectTransform().pivot;
  if (spriteAspect > r.width / r.height) {
    float height = r.width / spriteAspect;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    float width = r.height * spriteAspect;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

void Image::PopulateMesh(UiMesh& mesh) {
  glm::u8vec4 packed = UiMesh::PackColor(color);
  UiRect r = DrawingRect();
  // A sliced image without a sprite or border has nothing to slice and is drawn as a simple quad.
  if (type == ImageType::Sliced && sprite && sprite->HasBorder())
    AddSliced(mesh, r, packed);
  else if (type == ImageType::Filled)
    AddFilled(mesh, r, packed);
  else
    AddSimple(mesh, r, packed);
}

void Image::AddSimple(UiMesh& mesh, const UiRect& r, glm::u8vec4 packed) const {
  mesh.AddQuad(r.min(), r.max(), SpriteUv({0, 0}), SpriteUv({1, 1}), packed);
}

void Image::AddSliced(UiMesh& mesh, const UiRect& r, glm::u8vec4 packed) const {
  glm::vec4 b = DrawnBorder();
  // Borders that do not fit shrink in proportion, as a small button keeps round corners.
  float horizontal = b.x + b.z, vertical = b.y + b.w;
  // Both sides use the sum taken before shrinking, so they keep their ratio: borders of 40 and 40
  // in a width of 60 become 30 each. The middle column is then empty and is skipped below.
  if (horizontal > r.width && horizontal > 0) b.x *= r.width / horizontal, b.z *= r.width / horizontal;
  if (vertical > r.height && vertical > 0) b.y *= r.height / vertical, b.w *= r.height / vertical;
  const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
  glm::vec2 px = sprite->rect.size();
  // These are sprite pixels and use the unshrunk border, so a small rect still shows whole
  // corners, only scaled down.
  const float us[4] = {0, sprite->border.x, px.x - sprite->border.z, px.x};
  const float vs[4] = {0, sprite->border.y, px.y - sprite->border.w, px.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, sprite->UvAt({us[column], vs[row]}),
                   sprite->UvAt({us[column + 1], vs[row + 1]}), packed);
    }
  }
}

void Image::AddFilled(UiMesh& mesh, const UiRect& r, glm::u8vec4 packed) const {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) {
    AddRadial(mesh, r, packed);
    return;
  }
  // The axis indexes the vectors below: 0 is x, 1 is y.
  int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  glm::vec2 lo(0), hi(1);
  if (fillOrigin == 1)
    lo[axis] = 1 - amount;
  else
    hi[axis] = amount;
  // Position and texture are cut at the same fractions, so the sprite is uncovered rather than
  // squeezed. An amount of 0.25 from origin 1 draws 0.75 to 1 along the axis.
  mesh.AddQuad(r.PointAt(lo), r.PointAt(hi), SpriteUv(lo), SpriteUv(hi), packed);
}

namespace {

constexpr float PI = 3.14159265358979f;

struct RadialSetup {
  glm::vec2 centre;  // normalised
  float lowAngle;    // degrees, counter-clockwise end of the range
  float range;       // degrees
};

// Gives the point the fill turns about and the range of angles that covers the square from there.
// Angles run counter-clockwise from the positive x axis, so the bottom-left corner covers 0 to 90
// and the top-left one 270 to 360.
RadialSetup RadialFor(FillMethod method, int origin) {
  // Wraps any origin into 0 to 3, negative ones too: 5 becomes 1 and -1 becomes 3, so the tables
  // are never overrun.
  origin = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial90) {
    const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float lows[4] = {0, 270, 180, 90};
    return {corners[origin], lows[origin], 90};
  }
  if (method == FillMethod::Radial180) {
    const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    const float lows[4] = {0, 270, 180, 90};
    return {edges[origin], lows[origin], 180};
  }
  const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
  return {{0.5f, 0.5f}, starts[origin], 360};
}

// Where a ray from `p` at `degrees` leaves the unit square.
glm::vec2 SquareExit(glm::vec2 p, float degrees) {
  glm::vec2 d(std::cos(degrees * PI / 180), std::sin(degrees * PI / 180));
  float t = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    // The nearer of the two sides hit is the exit. The threshold matters because rounding leaves
    // the sine or cosine of a right angle slightly off zero; from a point on the border that tiny
    // part could end the ray at once.
    if (d[axis] > 1e-6f) t = std::min(t, (1 - p[axis]) / d[axis]);
    if (d[axis] < -1e-6f) t = std::min(t, -p[axis] / d[axis]);
  }
  return glm::clamp(p + d * t, 0.0f, 1.0f);
}

}  // namespace

// Builds a triangle fan about the centre. With Radial360, origin 0, clockwise and an amount of
// 0.25, the start is 630 degrees (straight down) and the sweep 90, so the outline is bottom
// middle, bottom-left corner, left middle: two triangles.
void Image::AddRadial(UiMesh& mesh, const UiRect& r, glm::u8vec4 packed) const {
  RadialSetup setup = RadialFor(fillMethod, fillOrigin);
  float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * setup.range;
  float direction = fillClockwise ? -1.0f : 1.0f;
  float start = fillClockwise ? setup.lowAngle + setup.range : setup.lowAngle;

  // The outline of the filled part: the start ray, every square corner passed, the end ray.
  std::vector<std::pair<float, glm::vec2>> outline;
  outline.push_back({0.0f, SquareExit(setup.centre, start)});
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
    glm::vec2 toCorner = corner - setup.centre;
    // In Radial90 the centre is itself a corner, which has no direction from itself.
    if (glm::length(toCorner) < 1e-5f) continue;
    float angle = std::atan2(toCorner.y, toCorner.x) * 180 / PI;
    // Degrees turned from the start to this corner, in the fill direction. Adding 720 keeps the
    // value positive, since fmod would keep a negative sign.
    float along = std::fmod(direction * (angle - start) + 720.0f, 360.0f);
    // Corners lying on the start or end ray are left out, as those rays add the same points
    // themselves.
    if (along > 1e-3f && along < sweep - 1e-3f) outline.push_back({along, corner});
  }
  // Corners were visited in a fixed order and must follow the sweep, or the triangles would
  // overlap. The start point stays first.
  std::sort(outline.begin() + 1, outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  outline.push_back({sweep, SquareExit(setup.centre, start + direction * sweep)});

  uint32_t centre = mesh.AddVertex(r.PointAt(setup.centre), SpriteUv(setup.centre), packed);
  uint32_t previous = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 q = outline[i].second;
    uint32_t index = mesh.AddVertex(r.PointAt(q), SpriteUv(q), packed);
    if (i > 0) mesh.AddTriangle(centre, previous, index);
    previous = index;
  }
}

void Image::ReadFields(FieldReader& fields) {
  Graphic::ReadFields(fields);
  std::string spriteName;
  // An unknown name sets the sprite to null, so the image becomes a plain rect.
  if (fields.Read("sprite", spriteName)) sprite = GeneratedSprites::Find(spriteName);
  fields.Read("imageType", type);  // "type" names the component in data
  fields.Read("preserveAspect", preserveAspect);
  fields.Read("fillCenter", fillCenter);
  fields.Read("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
  fields.Read("fillMethod", fillMethod);
  fields.Read("fillOrigin", fillOrigin);
  fields.Read("fillClockwise", fillClockwise);
  fields.Read("fillAmount", fillAmount);
}

}  // namespace engine
