#pragma once
// A graphic that builds the mesh of a rounded outline: OUTER draws a band of the outline width
// outside a rounded rectangle, INNER a band inside the rect's rounded edge; optionally filled.
// The texture runs once along the whole outline (u) and across the band (v = 0 on the rounded
// edge, 1 on the band's other edge).
#include <array>
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"

class UiOutline final : public engine::Graphic {
  COMPONENT_TYPE(UiOutline)
 public:
  enum class Type { OUTER = 0, INNER = 1 };

  Type outlineType = Type::OUTER;
  std::shared_ptr<engine::UiTexture> m_Texture;
  float _outlineWidth = 100;
  float _cornerRadius = 50;
  int _cornerSegments = 1;  // at least 1: the corner angles divide by it
  float _mappingBias = 0.5f;
  bool _fillCenter = false;

  std::shared_ptr<engine::UiTexture> mainTexture() const override;
  void PopulateMesh(engine::UiMesh& mesh) override;
  void ReadFields(engine::FieldReader& fields) override;

 private:
  struct Corner {
    glm::vec2 centre;      // of the corner's arc
    glm::vec2 inner;       // direction of an INNER band's inner point
    glm::vec2 rectCentre;  // the fill's middle
    float radius;
    float z;
  };
  // One step around a corner: its two band vertices, and the centre when filled.
  void AddGroup(const Corner& corner, glm::vec2 direction, float u, glm::u8vec4 colour);

  std::array<glm::vec2, 4> _corners{};
  std::vector<engine::UiVertex> _verts;
};
