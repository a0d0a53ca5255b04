/*
 * Dresses one stretch of the map: Init gathers the child objects, numbers the buttons, paints
 * ground and gradient, then scatters decorations. The index has to be set first, because level
 * numbers and worlds are worked out from it. worldName records which world the decorations belong
 * to, so a palette change can tell a plain repaint from a new scattering. Decorations are borrowed
 * from RoadMapManager and go back through RecycleDecorations, which must run before the list is
 * filled again.
 */
#include "metagame/roadmap/RoadMapChunk.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/window/Screen.h"
#include "gameplay/worlds/RoadMapManager.h"
#include "kernel/utils/QSceneObject.h"
#include "metagame/roadmap/RoadMapLevelButton.h"

namespace {

using engine::GameObject;
using gameplay::RoadMapManager;
using gameplay::World;
using Utils::QRandom;

constexpr const char* ROAD_MAP_LAYER = "RoadMap";
constexpr const char* DEFAULT_LAYER = "Default";
// Keeps decoration centres 0.05 inside either end of the one-unit chunk, so those of neighbouring
// chunks stay at least 0.1 apart along the path.
constexpr float DECORATION_Z_EXTENT = 0.45f;
constexpr float FULL_TURN = 360;

// The chunk's first level decides: chunk 2 asks for level 21. The result is null without a
// manager, so callers must check it.
const World* WorldOfChunk(int32_t index) {
  RoadMapManager* worlds = RoadMapManager::instance.Get();
  return worlds ? worlds->GetWorld(RoadMapChunk::LEVEL_COUNT * index + 1) : nullptr;
}

void SwitchOffColliders(GameObject& object) {
  for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
}

}  // namespace

// All four channels are compared, so opaque black (0, 0, 0, 1) counts as a colour of its own and
// does not fall back.
glm::vec4 RoadMapChunk::GetWorldRoadMapBackgroundColor(const World& world) {
  return world.roadMapBackgroundColor == glm::vec4(0) ? world.backgroundColor : world.roadMapBackgroundColor;
}

void RoadMapChunk::Init(int32_t chunkIndex, int32_t levelNumber) {
  // A ResetDecorations still waiting from before would otherwise scatter again after this set-up.
  StopAllRoutines();
  index = chunkIndex;
  CollectParts();
  InitButtons(levelNumber);
  const World* world = WorldOfChunk(index);
  worldName = world ? world->name : std::string();
  InitGroundMaterials();
  InitDecorations();
}

void RoadMapChunk::CollectParts() {
  if (!partsCollected) {
    partsCollected = true;
    if (GameObject* row = gameObject().Find("Buttons")) {
      for (const auto& child : row->children()) {
        if (buttons.size() == LEVEL_COUNT) break;
        if (auto* button = child->GetComponent<RoadMapLevelButton>()) buttons.push_back(button);
      }
    }
    if (buttons.size() != LEVEL_COUNT)
      engine::Log::Error("A road-map chunk needs ten buttons under \"Buttons\"; it has " +
                             std::to_string(buttons.size()),
                         ToString());
    decorationsParent = gameObject().Find("Decorations");
  }
  // Guides are read anew on each Init; the buttons and the decorations' parent are kept from the
  // first.
  decorationGuides.clear();
  if (GameObject* guides = gameObject().Find("DecorationGuides"))
    for (const auto& guide : guides->children()) decorationGuides.emplace_back(guide.get());
}

void RoadMapChunk::InitButtons(int32_t levelNumber) {
  for (size_t k = 0; k < buttons.size(); ++k) {
    // In chunk 2 the button at k = 3 gets level 24.
    buttons[k]->Init(LEVEL_COUNT * index + static_cast<int32_t>(k) + 1, levelNumber);
    float scale = QRandom::Range(BUTTON_SCALE_MULTIPLIER_RANGE) * BUTTON_SCALE;
    buttons[k]->transform().SetLocalScale(glm::vec3(scale));
  }
}

GameObject* RoadMapChunk::GetButton(int32_t levelNumber) const {
  for (RoadMapLevelButton* button : buttons)
    if (button->GetNumber() == levelNumber) return &button->gameObject();
  return nullptr;
}

// ---- Colours ----

void RoadMapChunk::InitGroundMaterials() {
  const World* own = WorldOfChunk(index);
  const World* next = WorldOfChunk(index + 1);
  // The gradient needs both worlds; if either is missing, ground and gradient keep the colours
  // they have.
  if (!own || !next) return;
  if (!groundMaterial) {
    GameObject* ground = gameObject().Find("Ground");
    auto* renderer = ground ? ground->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer) groundMaterial = renderer->material();
  }
  if (groundMaterial) groundMaterial->colour = GetWorldRoadMapBackgroundColor(*own);
  InitGradient(GetWorldRoadMapBackgroundColor(*own), GetWorldRoadMapBackgroundColor(*next));
}

void RoadMapChunk::InitGradient(const glm::vec4& firstColor, const glm::vec4& secondColor) {
  if (!gradientMesh) {
    GameObject* gradient = gameObject().Find("Gradient");
    auto* renderer = gradient ? gradient->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh) return;
    // Meshes described alike are shared; this chunk paints its own.
    gradientMesh = std::make_shared<engine::Mesh>(renderer->mesh->name() + " (Instance)");
    gradientMesh->Append(*renderer->mesh);
    renderer->mesh = gradientMesh;
  }
  std::vector<engine::Vertex>& vertices = gradientMesh->vertices();
  // Vertices 0 and 1 take this world's colour, 2 and 3 the next world's, and further ones become
  // fully transparent.
  for (size_t i = 0; i < vertices.size(); ++i)
    vertices[i].colour = i < 2 ? firstColor : i < 4 ? secondColor : glm::vec4(0);
  gradientMesh->MarkChanged();
}

// ---- Decorations ----

void RoadMapChunk::InitDecorations() {
  // This only forgets the handles. Objects still out must have gone through RecycleDecorations
  // before, or they would never return to the pool.
  decorations.clear();
  const World* world = WorldOfChunk(index);
  if (!world || !world->fixedDecorationTemplate || !decorationsParent) return;
  int32_t count = QRandom::Range(DECORATION_COUNT_RANGE);
  // A 1080 by 1920 screen gives 1, a 3:4 screen 0.75 / 0.5625 = 1.33, which widens the band x is
  // drawn from.
  float aspect = engine::Screen::height() > 0
                     ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) /
                           REFERENCE_ASPECT
                     : 1;
  // The count is an upper bound: a decoration that finds no free spot is left out.
  for (int32_t i = 0; i < count; ++i) PlaceDecoration(world->fixedDecorationTemplate, aspect);
  for (const auto& decoration : decorations)
    if (decoration) SwitchOffColliders(*decoration);
}

// Draws one size, then tries up to 20 random spots for it. The pool is asked only once a spot is
// free, so a failed search leaves nothing to give back. The manager is used unchecked because the
// caller has just got its world from it.
bool RoadMapChunk::PlaceDecoration(const PoolTemplate& decorationTemplate, float aspect) {
  float scale = QRandom::Range(DECORATION_SCALE_RANGE);
  glm::vec3 origin = transform().position();
  for (int32_t attempt = 0; attempt < MAX_DECORATION_TRY_COUNT; ++attempt) {
    glm::vec3 local(QRandom::Range(-aspect / 2, aspect / 2), 0, QRandom::Range(-DECORATION_Z_EXTENT, DECORATION_Z_EXTENT));
    if (Overlaps(origin + local, scale * 0.5f)) continue;
    bool crowded = false;
    for (const auto& placed : decorations)
      if (placed && glm::distance(placed->transform().localPosition(), local) < MIN_DECORATION_DISTANCE) crowded = true;
    if (crowded) continue;
    GameObject* decoration = RoadMapManager::instance->GetObject(decorationTemplate, decorationsParent.Get());
    if (!decoration) return false;
    engine::Transform& shape = decoration->transform();
    shape.SetLocalPosition(local);
    shape.SetLocalScale(glm::vec3(scale));
    shape.SetLocalEulerAngles({0, QRandom::Range(0.0f, FULL_TURN), 0});
    Utils::QSceneObject::SetLayer(*decoration, ROAD_MAP_LAYER, true);
    InitDecorationAnimation(*decoration);
    decorations.emplace_back(decoration);
    return true;
  }
  return false;
}

// The radius is half the decoration's scale. At scale 0.08 it is 0.04, so the centre must lie more
// than 0.08 from guides, from midpoints between successive guides and from placed decorations, and
// more than 0.12 from buttons.
bool RoadMapChunk::Overlaps(const glm::vec3& position, float radius) const {
  auto near = [&](const glm::vec3& point, float reach) { return glm::distance(point, position) <= reach * radius; };
  for (size_t i = 0; i < decorationGuides.size(); ++i) {
    if (!decorationGuides[i]) continue;
    glm::vec3 guide = decorationGuides[i]->transform().position();
    if (near(guide, 2)) return true;
    if (i + 1 < decorationGuides.size() && decorationGuides[i + 1] &&
        near((guide + decorationGuides[i + 1]->transform().position()) * 0.5f, 2))
      return true;
  }
  for (const auto& placed : decorations)
    if (placed && near(placed->transform().position(), 2)) return true;
  for (RoadMapLevelButton* button : buttons)
    if (near(button->transform().position(), 3)) return true;
  return false;
}

// Takes the current scale as the base, so it must run after that is set. From 0.08, x and z swing
// between 0.077 and 0.083 while y moves the opposite way.
void RoadMapChunk::InitDecorationAnimation(GameObject& decoration) {
  engine::Transform& shape = decoration.transform();
  float base = shape.localScale().x;
  float low = 1 - BREATHE_SCALE_CHANGE / 2;
  float high = 1 + BREATHE_SCALE_CHANGE / 2;
  glm::vec3 scale = shape.localScale();
  shape.SetLocalScale({low * scale.x, high * scale.y, low * scale.z});
  float duration = QRandom::Range(1.0f, 3.0f);
  auto breathe = [&](engine::Tween tween) {
    // Two yoyo loops go out and back, so the endless sequence restarts at the scale where it
    // ended, without a jump.
    return tween.SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
  };
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.Insert(0, breathe(engine::Tween::ScaleX(shape, high * base, duration)))
      .Insert(0, breathe(engine::Tween::ScaleZ(shape, high * base, duration)))
      .Insert(0, breathe(engine::Tween::ScaleY(shape, low * base, duration)));
  sequence.SetTarget(&shape).SetLoops(-1, engine::LoopType::Restart).SetUpdate(engine::TimeMode::Unscaled);
}

void RoadMapChunk::RecycleDecorations() {
  if (decorations.empty()) return;
  RoadMapManager* pool = RoadMapManager::instance.Get();
  for (const auto& decoration : decorations) {
    if (!decoration) continue;
    // The breathing never ends by itself and would go on scaling the object after its return to
    // the pool.
    engine::Tween::KillAll(&decoration->transform());
    Utils::QSceneObject::SetLayer(*decoration, DEFAULT_LAYER, true);
    if (pool) pool->Recycle(*decoration);
  }
  decorations.clear();
}

void RoadMapChunk::OnRecycle() {
  StopAllRoutines();
  RecycleDecorations();
  ReusableObject::OnRecycle();
}

void RoadMapChunk::OnPaletteChanged() {
  InitGroundMaterials();
  const World* world = WorldOfChunk(index);
  std::string name = world ? world->name : std::string();
  if (name == worldName) return;
  // Stored before the routine runs, so a further palette change that keeps this world does not
  // start it again.
  worldName = name;
  StopAllRoutines();
  StartRoutine(ResetDecorations());
}

engine::Routine RoadMapChunk::ResetDecorations() {
  co_await engine::NextFrame{};
  RoadMapManager* worlds = RoadMapManager::instance.Get();
  if (worlds && !worlds->GetWorlds().empty()) {
    World& world = worlds->GetWorlds()[static_cast<size_t>(worlds->GetRepeatableWorldIndex(LEVEL_COUNT * index + 1))];
    // The new world's pool is prepared before InitDecorations below takes objects from it.
    worlds->_InitPoolForWorld(world);
  }
  RecycleDecorations();
  InitDecorations();
}
