#pragma once
// The skins screen from its shipped prefab under the game's panel manager, over a skins manager
// with a configuration built by the test. Packs get skins "s0", "s1", ... whose first one is worn;
// every model is the shipped ruby ball unless a test says otherwise.
#include <string>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/PageScrollRect.h"
#include "kernel/events/MetagameEvents.h"
#include "metagame/skins/SkinsComponents.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenu.h"
#include "metagame/skins/SkinsMenuPageElement.h"
#include "metagame/skins/SkinsMenuPagesManager.h"
#include "metagame/skins/SkinsMenuTabButton.h"
#include "metagame/skins/SkinsNotificationController.h"
#include "tests/ui/game/MenuFixture.h"

class SkinsMenuFixture : public MenuFixture {
 public:
  static constexpr const char* MODEL = "prefabs/skins/ball/RubyBall.json";

  static SkinPack Pack(std::string id, int skinCount, std::vector<int32_t> prices = {100, 200, 300}) {
    SkinPack pack;
    pack.id = std::move(id);
    for (int i = 0; i < skinCount; ++i) pack.skins.emplace_back("s" + std::to_string(i), MODEL);
    pack.prices = std::move(prices);
    pack.menuElementAnimation = SkinAnimation::ROTATE;
    return pack;
  }
  static SkinsConfig Config(std::vector<SkinPack> packs) {
    SkinsConfig config;
    config.skinPacks = std::move(packs);
    config.skinsMenuAppearAnimation = true;
    return config;
  }

 protected:
  // The manager reads its file, the screen is placed under the canvas and the game scene starts.
  void OpenGame(SkinsConfig config) {
    RegisterSkinsComponents();
    engine::RegisterPhysicsComponents();  // the skin templates hold the pieces of a broken ball
    auto& object = engine::GameObject::Create("SkinsManager", kept_);
    skins_ = &object.AddComponent<SkinsManager>();
    skins_->config = std::move(config);
    skins_->Init();
    RunFrames(1);  // its first frame: it hears the game-scene starts from now on
    auto prefab = engine::Prefab::Load("prefabs/ui/skins/SkinsMenu.json");
    ASSERT_TRUE(prefab && prefab->Instantiate(canvasObject_));
    menu_ = canvasObject_->Find("SkinsMenu")->GetComponent<SkinsMenu>();
    RunFrames(1);  // as in the game, the screen lives a frame before its pages are built
    events_->AddListener<Events::Skins::SkinPreviewStart>(
        EventOwner::Plain(this, "test"), std::function<void(const Events::Skins::SkinPreviewStart&)>(
                                             [this](const Events::Skins::SkinPreviewStart& e) { previews_.push_back(e.type); }));
    Init();
    Advance(0.1);
  }
  void SetGems(int32_t count) {
    gems_->gemCount = count;
  }
  void Open() {
    manager_->Invoke("ShowSkinsMenu");
    Advance(0.5);
  }
  bool IsOpen() { return IsUp("SkinsMenu"); }

  engine::GameObject& Screen(const std::string& path) { return *menu_->gameObject().Find(path); }
  SkinsMenuPagesManager& Pages() { return *SkinsMenuPagesManager::instance; }
  engine::GameObject& Cell(const std::string& pack, int page, const std::string& skin) {
    return Screen("Panel/Skins/" + pack + "/Content/" + std::to_string(page + 1) + "/" + skin);
  }
  void Tap(engine::GameObject& object) { object.GetComponent<engine::Button>()->onClick.Invoke(); }
  void TapPath(const std::string& path) { Tap(Screen(path)); }
  UnlockableSkin& Skin(const std::string& pack, const std::string& id) { return *skins_->FindSkin(pack, id); }
  void Answer(const char* query, int32_t value) {
    MessageManager::instance->Listen(query, [value]() -> int32_t { return value; });
  }

  SkinsManager* skins_ = nullptr;
  SkinsMenu* menu_ = nullptr;
  std::vector<std::string> previews_;
};
