#pragma once
// One pooled stretch of the road map: ten level buttons on a ground in the road-map colour of
// the stretch's world, a gradient strip into the next world's colour, and that world's
// decorations scattered beside the path, gently breathing. Chunk i holds levels 10 i + 1 to
// 10 i + 10 and stands at z = i of the map, spanning one unit.
//
// Layout (children by name): "Buttons" (ten children with RoadMapLevelButton, in level order),
// "Decorations", "DecorationGuides" (points along the path that decorations keep away from),
// "Ground" (a mesh renderer) and "Gradient" (a mesh whose first two vertices are one end of the
// strip and the next two the other end).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Handle.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/random/QRandom.h"

namespace engine {
class GameObject;
}
namespace gameplay {
struct World;
}
class RoadMapLevelButton;

class RoadMapChunk final : public ReusableObject {
  COMPONENT_TYPE(RoadMapChunk)

 public:
  static constexpr int32_t LEVEL_COUNT = 10;
  static inline const Utils::QRandom::Domain<int32_t> DECORATION_COUNT_RANGE{7, 20};
  static inline const Utils::QRandom::Domain<float> DECORATION_SCALE_RANGE{0.05f, 0.1f};
  static inline const Utils::QRandom::Domain<float> BUTTON_SCALE_MULTIPLIER_RANGE{0.8f, 1.0f};
  static constexpr float MIN_DECORATION_DISTANCE = 1.2f * 0.1f;
  static constexpr int32_t MAX_DECORATION_TRY_COUNT = 20;
  static constexpr float BUTTON_SCALE = 0.1f;
  static constexpr float BREATHE_SCALE_CHANGE = 0.075f;
  // Decorations spread over the screen's width: a 9:16 portrait screen is one unit wide.
  static constexpr float REFERENCE_ASPECT = 0.5625f;

  // Builds the chunk for `index` while the player stands at `levelNumber`.
  void Init(int32_t index, int32_t levelNumber);
  // The button of that level, or none when the chunk does not hold it.
  engine::GameObject* GetButton(int32_t levelNumber) const;
  int32_t GetIndex() const { return index; }
  void OnRecycle() override;
  // The worlds' colours changed: repaint, and re-scatter when this stretch's world is another now.
  void OnPaletteChanged();

  // The road-map colour of a world: its own, or its background colour when that is all zero.
  static glm::vec4 GetWorldRoadMapBackgroundColor(const gameplay::World& world);

  const std::vector<engine::Handle<engine::GameObject>>& GetDecorations() const { return decorations; }
  const std::vector<RoadMapLevelButton*>& GetButtons() const { return buttons; }
  const engine::MaterialPtr& GetGroundMaterial() const { return groundMaterial; }
  const std::string& GetWorldName() const { return worldName; }

 private:
  void CollectParts();
  void InitButtons(int32_t levelNumber);
  void InitGroundMaterials();
  void InitGradient(const glm::vec4& firstColor, const glm::vec4& secondColor);
  void InitDecorations();
  bool PlaceDecoration(const PoolTemplate& decorationTemplate, float aspect);
  bool Overlaps(const glm::vec3& position, float radius) const;
  void InitDecorationAnimation(engine::GameObject& decoration);
  void RecycleDecorations();
  engine::Routine ResetDecorations();

  int32_t index = 0;
  std::string worldName;
  std::vector<RoadMapLevelButton*> buttons;  // children of this object, alive as long as it is
  engine::MaterialPtr groundMaterial;
  engine::MeshPtr gradientMesh;  // this chunk's own copy: every chunk blends other colours
  std::vector<engine::Handle<engine::GameObject>> decorations;
  engine::Handle<engine::GameObject> decorationsParent;
  std::vector<engine::Handle<engine::GameObject>> decorationGuides;
  bool partsCollected = false;
};
