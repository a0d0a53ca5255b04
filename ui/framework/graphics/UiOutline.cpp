/*
 * Walks round the rect corner by corner and turns each step into a group of two band vertices,
 * plus one at the rect's centre when filled. PopulateMesh works out the corner centres and the
 * texture advance, AddGroup appends the vertices to _verts, and neighbouring groups are then
 * joined by triangles. Every group must have the same size and vertex order, since the indices are
 * computed from the group number alone.
 */
#include "ui/framework/graphics/UiOutline.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/data/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace {
// The tolerance turns the tiny remainder of a float cosine at a right angle into a true zero;
// without it an axis direction would become a diagonal.
float SignOrZero(float x) { return std::abs(x) < 0.01f ? 0.0f : (x > 0 ? 1.0f : -1.0f); }

// The direction of an INNER band's inner point at one corner: the signs of the corner's first
// step, so each corner joins one point on its diagonal or an axis.
glm::vec2 InnerDirection(int corner, int segments) {
  float beta = glm::half_pi<float>() + (1.0f / static_cast<float>(segments)) * glm::half_pi<float>() -
               1.5f * glm::pi<float>() * static_cast<float>(corner);
  glm::vec2 g(SignOrZero(std::cos(beta)), SignOrZero(-std::sin(beta)));
  return g == glm::vec2(0) ? g : glm::normalize(g);
}
}  // namespace

std::shared_ptr<engine::UiTexture> UiOutline::mainTexture() const {
  return m_Texture ? m_Texture : engine::UiTexture::White();
}

void UiOutline::AddGroup(const Corner& corner, glm::vec2 direction, float u, glm::u8vec4 colour) {
  float r = corner.radius;
  bool outer = outlineType == Type::OUTER;
  glm::vec2 c = corner.centre;
  // In both modes a is the band's inner vertex and b its outer one, which keeps the triangle
  // winding the same. For INNER, a is one point for the whole corner, and a width beyond the
  // radius puts it past the arc's centre: radius 50 and width 100 give -50.
  glm::vec2 a = outer ? c + r * direction : c + corner.inner * (r - _outlineWidth);
  glm::vec2 b = outer ? c + (r + _outlineWidth) * direction : c + r * direction;
  float va = outer ? 0 : 1, vb = outer ? 1 : 0;
  _verts.push_back({{a, corner.z}, {u, va}, colour});
  _verts.push_back({{b, corner.z}, {u, vb}, colour});
  if (_fillCenter) _verts.push_back({{corner.rectCentre, corner.z}, {u, outer ? 0.0f : 1.0f}, colour});
}

void UiOutline::PopulateMesh(engine::UiMesh& mesh) {
  mesh.Clear();
  _verts.clear();
  engine::UiRect rect = rectTransform().rect();
  float r = std::min(std::min(rect.width, rect.height) / 2, _cornerRadius);
  _corners = {rect.min() + glm::vec2(r, r), glm::vec2(rect.x, rect.y + rect.height) + glm::vec2(r, -r),
              rect.max() + glm::vec2(-r, -r), glm::vec2(rect.x + rect.width, rect.y) + glm::vec2(-r, r)};
  float l0 = _corners[1].y - _corners[0].y, l1 = _corners[2].x - _corners[1].x;
  const std::array<float, 4> runs{l0, l1, l0, l1};
  int n = std::max(1, _cornerSegments);
  float bias = std::clamp(_mappingBias, 0.0f, 1.0f);
  // A quarter circle whose radius the bias picks between r and r plus the width: radius 50, width
  // 100 and bias 0.5 give 100, an arc of about 157.
  float arc = 2 * glm::pi<float>() * (r + _outlineWidth * bias) / 4;
  float step = arc / static_cast<float>(n);
  float total = 2 * (l0 + l1) + 4 * arc;
  if (total <= 0) return;  // nothing to go round
  glm::u8vec4 colour = engine::UiMesh::PackColor(color);
  float u = 0;
  for (int i = 0; i < 4; ++i) {
    // The rect's local corners lie in its plane: z 0.
    Corner corner{_corners[static_cast<size_t>(i)], InnerDirection(i, n), rect.center(), r, 0};
    for (int j = 0; j <= n; ++j) {
      float theta = glm::half_pi<float>() + (static_cast<float>(j) / static_cast<float>(n)) * glm::half_pi<float>() -
                    1.5f * glm::pi<float>() * static_cast<float>(i);
      AddGroup(corner, {std::cos(theta), -std::sin(theta)}, u, colour);
      // The last step of a corner advances u by the straight side that leads to the next corner.
      u += (j < n ? step : runs[static_cast<size_t>(i)]) / total;
    }
  }
  size_t groupSize = _fillCenter ? 3 : 2;
  for (size_t k = 0; k < groupSize; ++k) {
    // The first group is repeated with u 1: reusing the original, whose u is 0, would run the
    // texture backwards over the last side. One segment per corner thus makes 9 groups and 8
    // quads.
    engine::UiVertex closing = _verts[k];
    closing.uv.x = 1;
    _verts.push_back(closing);
  }
  mesh.vertices.assign(_verts.begin(), _verts.end());
  auto groups = static_cast<uint32_t>(_verts.size() / groupSize);
  auto size = static_cast<uint32_t>(groupSize);
  for (uint32_t g = 0; g + 1 < groups; ++g) {
    uint32_t a = g * size, b = a + 1, nextA = a + size, nextB = nextA + 1;
    mesh.AddTriangle(a, b, nextB);
    mesh.AddTriangle(a, nextB, nextA);
    if (_fillCenter) {
      uint32_t c = a + 2, nextC = nextA + 2;
      mesh.AddTriangle(c, a, nextA);
      mesh.AddTriangle(c, nextA, nextC);
    }
  }
}

void UiOutline::ReadFields(engine::FieldReader& fields) {
  Graphic::ReadFields(fields);
  fields.Read("outlineType", outlineType);
  fields.Read("outlineWidth", _outlineWidth);
  fields.Read("cornerRadius", _cornerRadius);
  fields.Read("cornerSegments", _cornerSegments);
  fields.Read("mappingBias", _mappingBias);
  fields.Read("fillCenter", _fillCenter);
}
