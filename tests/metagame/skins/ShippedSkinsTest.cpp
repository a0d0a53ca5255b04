// The shipped skins configuration: two full pages per pack, and every template builds with the
// children gameplay and the menus look for.
#include <set>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "metagame/skins/SkinsConfig.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr size_t PAGE_SIZE = 9;

// Loads the shipped configuration anew for each test. The component types are registered first,
// since templates name them by strings such as "MeshRenderer".
class ShippedSkinsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Keeps expected errors off the console; log_ is what the tests read. TearDown turns the
    // output on again for the tests that follow.
    engine::Log::SetStderrEnabled(false);
    engine::Paths::SetAssetDir(ASSET_DIR);
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    auto loaded = engine::LoadConfigAsset<SkinsConfig>(SkinsConfig::ASSET_PATH);
    ASSERT_TRUE(loaded);
    config_ = *loaded;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }
  // Throws for an unknown id, as there is no pack to refer to; the test framework reports that as
  // a failure. The result points into config_.
  const SkinPack& Pack(const std::string& id) {
    for (const SkinPack& pack : config_.skinPacks)
      if (pack.id == id) return pack;
    throw std::runtime_error("no pack " + id);
  }
  // What a skin looks like: every renderer's mesh and material settings under "Model".
  static std::string Look(const engine::GameObject& model) {
    std::string look;
    for (const auto& child : model.children()) {
      if (auto* renderer = child->GetComponent<engine::MeshRenderer>()) {
        const engine::Material& m = *renderer->sharedMaterial();
        // The mesh counts by its number of vertices alone, so two skins of one pack must differ in
        // that number or in colour, shading or blend. Position and scale play no part.
        look += std::to_string(renderer->mesh->vertices().size()) + ":" + std::to_string(m.colour.r) + "," +
                std::to_string(m.colour.g) + "," + std::to_string(m.colour.b) + "," + std::to_string(m.colour.a) + "," +
                std::to_string(static_cast<int>(m.shading)) + std::to_string(static_cast<int>(m.blend)) + ";";
      }
      // Goes down depth first, so the order of the children is part of the look. The renderer of
      // the object first passed in is not included.
      look += Look(*child);
    }
    return look;
  }

  SkinsConfig config_;
};

TEST_F(ShippedSkinsTest, EachPackFillsTwoPagesWithDistinctSkinsAndAPricePerPage) {
  ASSERT_EQ(config_.skinPacks.size(), 2u);
  for (const char* id : {"ball", "track"}) {
    SCOPED_TRACE(id);
    const SkinPack& pack = Pack(id);
    EXPECT_GE(pack.skins.size(), 2 * PAGE_SIZE);
    // Rounds up to started pages: 18 skins need (18 + 8) / 9 = 2 prices, 19 need 3.
    EXPECT_EQ(pack.prices.size(), (pack.skins.size() + PAGE_SIZE - 1) / PAGE_SIZE);
    EXPECT_FALSE(pack.legacySaveFile.empty());
    std::set<std::string> ids;
    for (const UnlockableSkin& skin : pack.skins) ids.insert(skin.id);
    // A repeated id would collapse in the set and make it smaller than the pack.
    EXPECT_EQ(ids.size(), pack.skins.size());
    EXPECT_EQ(pack.skins.front().id, "default");
  }
}

TEST_F(ShippedSkinsTest, EveryTemplateBuildsWithItsNamedChildrenAndLooksDifferent) {
  for (const char* id : {"ball", "track"}) {
    // One set per pack, so a ball may look like a track but not like another ball.
    std::set<std::string> looks;
    for (const UnlockableSkin& skin : Pack(id).skins) {
      SCOPED_TRACE(std::string(id) + "/" + skin.id);
      auto prefab = skin.GetSkinTemplate();
      ASSERT_TRUE(prefab);
      engine::GameObject* copy = prefab->Instantiate();
      ASSERT_NE(copy, nullptr);
      engine::GameObject* model = copy->Find("Model");
      ASSERT_NE(model, nullptr);
      EXPECT_NE(copy->Find("UI"), nullptr);
      // Compared as a std::string, because == on two char pointers would compare addresses.
      if (std::string(id) == "ball") {
        ASSERT_NE(copy->Find("Dead"), nullptr);
        EXPECT_FALSE(copy->Find("Dead")->activeSelf());  // shown only after a fail
        for (const char* effect : {"TrailLine", "FeverFire", "ParticleTrail", "FeverParticleTrail", "Aura",
                                   "FeverShockwave", "WinParticles", "DeathParticles"})
          EXPECT_NE(copy->Find(std::string("Effects/") + effect), nullptr) << effect;
      }
      // insert reports false in `second` when an equal look is already there.
      EXPECT_TRUE(looks.insert(Look(*model)).second) << "looks like another skin";
      engine::GameObject::DestroyImmediate(copy);
    }
  }
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
}

}  // namespace

namespace {

// A typo in a skin template is one logged error and no skin, never a crash or a huge mesh.
TEST_F(ShippedSkinsTest, ABadMeshInATemplateIsLoggedAndBuildsNothing) {
  for (const char* mesh : {R"({"shape": "blob"})", R"({"shape": "uvSphere", "segments": 100000})"}) {
    SCOPED_TRACE(mesh);
    // Only the mesh is bad; the template around it is well formed, so the error can be put down to
    // the mesh.
    nlohmann::json data = nlohmann::json::parse(
        std::string(R"({"name": "Skin", "children": [{"name": "Model", "components": [{"type": "MeshRenderer", "mesh": )") +
        mesh + "}]}]}");
    // Cleared for each mesh, so the count below covers one parse and one build. The check holds
    // whichever of the two steps logs the error.
    log_.Clear();
    engine::Prefab prefab = engine::Prefab::Parse(data, "test skin");
    EXPECT_EQ(prefab.Instantiate(), nullptr);
    EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
  }
}

}  // namespace
