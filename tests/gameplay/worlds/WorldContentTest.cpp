// The shipped worlds, decorations and palettes load and keep the rules the scene relies on.

#include <cmath>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/palette/GamePaletteManager.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/run/RunComponents.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "gameplay/worlds/RoadMapConfig.h"
#include "kernel/pool/ReusableObject.h"
#include "metagame/roadmap/RoadMapComponents.h"
#include "tests/support/EngineFixture.h"

namespace {

using gameplay::GamePalette;
using gameplay::RoadMapConfig;
using gameplay::World;

constexpr float LARGEST_SCALE = 2.75f;
constexpr float STRIP_INNER_X = 6;
constexpr float WALL_OUTER_X = 5.3f;

class ShippedLooks : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Climbs two levels from the test data: repo/tests/data would give repo/assets/data. It comes
    // before the loading below, so that relative asset paths resolve to the shipped files.
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
    // Prefab data names its components by type, so the types have to be registered before the
    // config that refers to prefabs is read.
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    ReusableObject::RegisterType<ReusableObject>();
    // The road-map segment is read with the worlds: its layer and types must be known.
    engine::PhysicsWorld::Install(engine(), engine::PhysicsSettings::Load());
    engine::RegisterUiComponents();
    RegisterRoadMapComponents();
    std::optional<RoadMapConfig> worlds = engine::LoadConfigAsset<RoadMapConfig>(RoadMapConfig::ASSET_PATH);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
    // worlds_ being filled.
    ASSERT_TRUE(worlds);
    worlds_ = *worlds;
  }
  // Adds the three special worlds to the listed ones so that they meet the same rules. The
  // pointers lead into worlds_ and hold only while it is left unchanged.
  std::vector<const World*> AllWorlds() const {
    std::vector<const World*> all;
    for (const World& world : worlds_.worlds) all.push_back(&world);
    all.insert(all.end(), {&worlds_.bonusWorld, &worlds_.challengeWorld, &worlds_.editorWorld});
    return all;
  }
  RoadMapConfig worlds_;
};

TEST_F(ShippedLooks, WorldsLoadWithoutProblems) {
  EXPECT_GE(worlds_.worlds.size(), 6u);
  // Check returns the problems it finds, so an empty result means there are none.
  EXPECT_TRUE(worlds_.Check().empty());
  for (const World* world : AllWorlds()) EXPECT_FALSE(world->name.empty());
  ASSERT_FALSE(worlds_.backgroundMaterials.empty());
  for (const auto& info : worlds_.backgroundMaterials) EXPECT_TRUE(info.material);
}

// At the largest scale, at the strip's inner edge and turned any way, no vertex reaches the wall.
TEST_F(ShippedLooks, EveryDecorationIsPooledAndStaysClearOfTheWall) {
  // The gap of 6 - 5.3 = 0.7 is divided by the largest scale, giving about 0.255 in the template's
  // own units. That way the unscaled vertices can be compared directly.
  float reach = (STRIP_INNER_X - WALL_OUTER_X) / LARGEST_SCALE;
  for (const World* world : AllWorlds()) {
    // A decoration is optional, so worlds without one have nothing to measure.
    if (!world->decorationTemplate) continue;
    SCOPED_TRACE(world->name);
    engine::GameObject* copy = world->decorationTemplate->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<ReusableObject>());
    // Cancels the root's own placement, so vertices of nested parts are measured from the root
    // wherever the copy stands.
    glm::mat4 rootInverse = glm::inverse(copy->transform().localToWorld());
    for (engine::MeshRenderer* renderer : copy->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      glm::mat4 toRoot = rootInverse * renderer->transform().localToWorld();
      for (const auto& vertex : renderer->mesh->vertices()) {
        glm::vec3 at = toRoot * glm::vec4(vertex.position, 1);
        // Distance from the root's vertical axis, which a turn about that axis cannot change;
        // height is left out. A vertex at x 0.2, z 0.1 is 0.224 away and passes, while x 0.2, z
        // 0.2 is 0.283 away and fails.
        EXPECT_LE(std::hypot(at.x, at.z), reach) << renderer->gameObject().name();
      }
      // Decorations take the world's colours through the shared extra materials.
      bool worldMaterial = false;
      // Looks for the same material object, not an equal colour: a separate material would not
      // follow when a world repaints the shared ones.
      for (const auto& info : *worlds_.extraMaterials) worldMaterial |= renderer->sharedMaterial() == info.material;
      EXPECT_TRUE(worldMaterial) << renderer->gameObject().name();
    }
    for (engine::Collider* collider : copy->GetComponentsInChildren<engine::Collider>(true))
      EXPECT_EQ(collider->gameObject().name(), "Base") << "colliders stand only on the base";
    // Removes each copy before the next world's is made, so they do not pile up in the scene.
    engine::GameObject::DestroyImmediate(copy);
  }
}

// Drops alpha, so two colours that differ only in transparency count as identical.
float Distance(const glm::vec4& a, const glm::vec4& b) { return glm::distance(glm::vec3(a), glm::vec3(b)); }

TEST_F(ShippedLooks, PalettesKeepTrackAndBothObstacleColoursPlainlyApart) {
  std::optional<gameplay::GamePaletteConfig> palettes =
      engine::LoadConfigAsset<gameplay::GamePaletteConfig>("config/GamePalettes.json");
  ASSERT_TRUE(palettes);
  ASSERT_GE(palettes->palettes.size(), 2u);
  EXPECT_GE(palettes->startingPaletteIndex, 0);
  // The starting index has to point into the list of ordinary palettes; the special ones added
  // below do not widen its range.
  EXPECT_LT(palettes->startingPaletteIndex, static_cast<int32_t>(palettes->palettes.size()));
  std::vector<GamePalette> all = palettes->palettes;
  // The fever, bonus and challenge palettes must be just as readable. In a failure trace they are
  // the last three numbers.
  all.insert(all.end(), {palettes->feverModePalette, palettes->bonusPalette, palettes->challengePalette});
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE("palette " + std::to_string(i));
    // Black to white is about 1.73 on this scale. Greys of 0.2 and 0.5 are 0.52 apart and just
    // pass as obstacle colours, while against the track half that separation is enough.
    EXPECT_GT(Distance(all[i].firstObjectColor, all[i].secondObjectColor), 0.5f);
    EXPECT_GT(Distance(all[i].firstObjectColor, all[i].trackColor), 0.25f);
    EXPECT_GT(Distance(all[i].secondObjectColor, all[i].trackColor), 0.25f);
  }
  EXPECT_TRUE(palettes->trackMaterial && palettes->firstObjectMaterial && palettes->secondObjectMaterial);
}

// What the palette paints is what obstacles and the default track skin are drawn with.
TEST_F(ShippedLooks, ThePalettesMaterialsAreTheOnesThePoolAndTheDefaultTrackHold) {
  // The pool and track prefabs draw on components from several modules, so these are registered
  // before either prefab is loaded.
  gameplay::RegisterObstacleComponents();
  gameplay::RegisterTriggerComponents();
  gameplay::RegisterLevelPoolComponents();
  gameplay::RegisterCollectibleComponents();
  gameplay::RegisterRunComponents();
  auto palettes = engine::LoadConfigAsset<gameplay::GamePaletteConfig>("config/GamePalettes.json");
  ASSERT_TRUE(palettes);
  auto poolTemplate = engine::Prefab::Load("prefabs/obstacles/LevelPool.json");
  ASSERT_TRUE(poolTemplate);
  engine::GameObject* poolObject = poolTemplate->Instantiate();
  ASSERT_TRUE(poolObject);
  auto* pool = poolObject->GetComponent<gameplay::LevelPool>();
  ASSERT_TRUE(pool);
  // The palette config and the prefab are loaded separately and must still end up with one
  // material object. With two equal ones, painting the palette's would leave the obstacles
  // unchanged.
  EXPECT_EQ(pool->GetFirstMaterial(), palettes->firstObjectMaterial);
  EXPECT_EQ(pool->GetSecondMaterial(), palettes->secondObjectMaterial);

  auto trackTemplate = engine::Prefab::Load("prefabs/skins/track/DefaultTrack.json");
  ASSERT_TRUE(trackTemplate);
  engine::GameObject* piece = trackTemplate->Instantiate();
  ASSERT_TRUE(piece);
  // The track is held to the same rule, on the renderer at this path inside the piece, so renaming
  // either node in the prefab breaks the lookup.
  EXPECT_EQ(piece->Find("Model/Surface")->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            palettes->trackMaterial);
}

}  // namespace
