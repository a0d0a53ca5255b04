#pragma once
// The prize wheel's screen from its shipped prefab under the game's panel manager, over the real
// progression managers, a small skins configuration and the wheel's state, on a local clock that
// follows the engine's real time from a fixed noon (tests may jump it). Rewarded videos, sounds
// and menu vibrations are the menu fixture's fakes; heavy vibrations reach a recording device.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/random/QRandom.h"
#include "kernel/sessions/LocalDateTime.h"
#include "kernel/vibration/VibrationManager.h"
#include "metagame/roulette/Roulette.h"
#include "metagame/skins/SkinsManager.h"
#include "tests/ui/game/MenuFixture.h"
#include "ui/game/roulette/RouletteMenu.h"

class RouletteMenuFixture : public MenuFixture {
 public:
  static constexpr int64_t SECOND = LocalDateTime::TICKS_PER_SECOND;
  static constexpr int64_t HOUR = 3600 * SECOND;
  static inline const int64_t T0 = LocalDateTime::FromDate(2026, 3, 10, 12);

  // Eight gem sectors of equal chance paying 2, 4, ... 256, so a balance names the sectors paid.
  static RouletteConfig PowersConfig() {
    RouletteConfig config;
    config.waitHours = 6;
    config.maxAdSpins = 2;
    for (int32_t i = 0; i < RouletteConfig::SECTOR_COUNT; ++i)
      config.prizes.push_back({RoulettePrizeType::GEM, 10, 2 << i});
    return config;
  }
  // "ball": default and four more; "track": default and one more. Every skin past the default is locked.
  static SkinsConfig SkinConfig() {
    SkinsConfig config;
    for (auto [pack, ids] : {std::pair<const char*, std::vector<const char*>>{"ball", {"default", "b1", "b2", "b3", "b4"}},
                             {"track", {"default", "t1"}}}) {
      SkinPack& skins = config.skinPacks.emplace_back();
      skins.id = pack;
      for (const char* id : ids) skins.skins.emplace_back(id, "prefabs/skins/ball/RubyBall.json");
      skins.prices = {100};
    }
    return config;
  }

 protected:
  void SetUp() override {
    LocalDateTime::SetSource([this] { return T0 + offset_ + static_cast<int64_t>(engine().clock().realtime() * SECOND); });
    LocalDateTime::SetZone([](int64_t) { return int64_t{0}; });
    engine::RegisterPhysicsComponents();  // the skin models' templates carry bodies
    MenuFixture::SetUp();
    if (HasFatalFailure()) return;
    auto device = std::make_unique<engine::RecordingHapticDevice>();
    haptics_ = device.get();
    engine::Vibrator::Install(engine(), std::move(device));
    kept_->AddComponent<VibrationManager>();
    VibrationManager::DetectAmplitudeControl();
    auto prefab = engine::Prefab::Load("prefabs/ui/RouletteMenu.json");
    ASSERT_TRUE(prefab && prefab->Instantiate(canvasObject_));
    menu_ = Panel("RouletteMenu").GetComponent<RouletteMenu>();
    events_->AddListener<Events::UI::AddGemParticlesWorld>(
        EventOwner::Plain(this, "particles"),
        std::function<void(const Events::UI::AddGemParticlesWorld&)>(
            [this](const Events::UI::AddGemParticlesWorld& e) { particles_.push_back(e.particleCount); }));
    events_->AddListener<Events::Roulette::Spin>(EventOwner::Plain(this, "spins"), std::function<void()>([this] { ++spins_; }));
    Init();
    Advance(0.5);
  }
  void TearDown() override {
    MenuFixture::TearDown();
    LocalDateTime::SetSource(nullptr);
    LocalDateTime::SetZone(nullptr);
  }
  void BeforeStart() override {
    auto& meta = engine::GameObject::Create("MetaGame");
    meta.KeepOnSceneLoad();
    meta.SetActive(false);
    skins_ = &meta.AddComponent<SkinsManager>();
    skins_->configPath.clear();
    skins_->config = SkinConfig();
    roulette_ = &meta.AddComponent<Roulette>();
    roulette_->configPath.clear();
    roulette_->config = WheelConfig();
    meta.SetActive(true);
  }
  virtual RouletteConfig WheelConfig() { return PowersConfig(); }

  void Open() {
    UiManagerBase::main->Invoke("ShowRouletteMenu");
    Advance(0.5);
  }
  void Close() {
    UiManagerBase::main->Invoke("HideRouletteMenu");
    Advance(0.5);
  }
  // Only `sector` can be drawn.
  void OnlyDraw(int32_t sector) {
    for (int32_t i = 0; i < RouletteConfig::SECTOR_COUNT; ++i) roulette_->config.prizes[static_cast<size_t>(i)].chance = i == sector ? 1 : 0;
  }
  // The free spin or, through the fake video, an extra spin, run to its end.
  void SpinFree() {
    Click("RouletteMenu/SpinButton");
    Advance(RouletteMenu::SPIN_SECONDS + RouletteMenu::SPIN_END_PAUSE + 0.1);
  }
  void SpinExtra() {
    Click("RouletteMenu/ExtraSpinButton");
    ASSERT_TRUE(services_.pendingSuccess);
    auto success = std::move(services_.pendingSuccess);
    services_.pendingSuccess = nullptr;
    success();
    Advance(RouletteMenu::SPIN_SECONDS + RouletteMenu::SPIN_END_PAUSE + 0.1);
  }
  bool Shown(const std::string& path) { return Widget("RouletteMenu/" + path).activeInHierarchy(); }
  std::string ClockText() { return Widget("RouletteMenu/Time/Text").GetComponent<engine::Text>()->text; }
  float RotaryAngle() {
    float z = Widget("RouletteMenu/Roulette/Parts").transform().localEulerAngles().z;
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
  }
  static float SeededRest(int32_t waitCycleCount) {
    Utils::QRandom::Generator random(waitCycleCount);
    return RouletteMenu::SECTOR_DEGREES * static_cast<float>(random.Next(0, 8)) + RouletteMenu::SECTOR_DEGREES / 2;
  }
  // The angle at which `sector` lies under the pointer.
  static float RestOn(int32_t sector) { return std::fmod(RouletteMenu::SECTOR_DEGREES * static_cast<float>(sector) + 360.0f, 360.0f); }
  int32_t Balance() const { return gems_->gemCount; }

  int64_t offset_ = 0;
  SkinsManager* skins_ = nullptr;
  Roulette* roulette_ = nullptr;
  RouletteMenu* menu_ = nullptr;
  engine::RecordingHapticDevice* haptics_ = nullptr;
  std::vector<int32_t> particles_;
  int spins_ = 0;
};
