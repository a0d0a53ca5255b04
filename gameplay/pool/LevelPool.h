#pragma once
// The scene's source of everything a level is built from: one template per obstacle kind, the
// gem and key templates and the two obstacle materials. Gems are pooled; obstacles and keys are
// made new for each level and go with it.
//
//   { "type": "LevelPool", "gemTemplate": "prefabs/obstacles/Gem.json",
//     "primitiveCube": "prefabs/obstacles/PrimitiveCube.json", ...,
//     "firstMaterial": "prefabs/obstacles/FirstMaterial.json", "pooledTemplates": [...] }

#include <array>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "gameplay/level/ObstacleType.h"
#include "kernel/pool/ObjectPool.h"

namespace gameplay {

class LevelPool final : public ObjectPool {
  COMPONENT_TYPE(LevelPool)

 public:
  // The obstacle template fields, in their order; each is also its key in scene data.
  static constexpr std::array<std::string_view, 42> OBSTACLE_TEMPLATE_FIELDS = {
      "primitiveBigSphere", "primitiveCapsule",    "primitiveCube",       "primitiveLargeSphere",
      "primitiveMediumSphere", "primitiveSmallSphere", "primitiveTinySphere", "complexBarrel",
      "complexBowlingPin",  "complexCone",         "complexCylinder",     "complexDodecahedron",
      "complexDumbbell0",   "complexDumbbell1",    "complexGamePiece0",   "complexIcosphere",
      "complexIncompleteCylinder", "complexOctahedron", "complexParabola", "complexPyramid",
      "complexSpinningTop0", "complexSpinningTop1", "complexSpinningTop2", "complexSpinningTop3",
      "complexStar0",       "complexStar1",        "complexStarSimple",   "complexTeardrop0",
      "complexTeardrop1",   "complexTetrahedron",  "complexX",            "chessBishop",
      "chessKing",          "chessKnight",         "chessPawn",           "chessQueen",
      "chessRook",          "trigger",             "complexFan",          "complexPendulum1",
      "complexPendulum2",   "complexPendulum3"};

  static engine::Handle<LevelPool> instance;

  // The template field a kind is built from; kinds without a template of their own share one,
  // and any value past the named kinds builds a small sphere.
  static size_t TemplateFieldOf(ObstacleType obstacleType);

  const PoolTemplate& GetTemplate(ObstacleType obstacleType) const;
  // A new obstacle of that kind under `parent`, or null (logged) when its template is missing.
  engine::GameObject* GetObstacle(ObstacleType obstacleType, engine::GameObject* parent);
  engine::GameObject* GetGem(engine::GameObject* parent);
  // A new key at the world origin under `parent`, or null (logged) without a key template.
  engine::GameObject* GetKey(engine::GameObject* parent);
  const engine::MaterialPtr& GetFirstMaterial() const { return firstMaterial; }
  const engine::MaterialPtr& GetSecondMaterial() const { return secondMaterial; }

  void ReadFields(engine::FieldReader& fields) override;

  PoolTemplate gemTemplate;
  PoolTemplate keyTemplate;
  std::array<PoolTemplate, OBSTACLE_TEMPLATE_FIELDS.size()> obstacleTemplates;
  engine::MaterialPtr firstMaterial;
  engine::MaterialPtr secondMaterial;

 protected:
  void OnFirstFrame() override;
  void Init() override {}
};

}  // namespace gameplay
