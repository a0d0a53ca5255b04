/*
 * Brings up the menu interface inside the test process and gives tests short calls to drive it.
 * SetUp resets process-wide state, registers the component types, fills MenuServices with lambdas
 * that write into services_, then starts the managers and builds the canvas before one frame runs.
 * A test raises game events through events_, moves time with Advance, and checks widgets by their
 * path under the canvas or the records in services_. Because the lambdas hold a pointer to the
 * fixture, TearDown has to reset the services before the next test builds its own.
 */
#pragma once
// The game's panel manager over the real progression managers and the run's state machine, with
// the shipped menu prefabs under its canvas (576 x 1280 on a screen of the same size) and two
// stand-in panels for features that bring their own ("ScoreGroup", "ChallengeStartMenu"). The
// services the menus call are fakes that record what they were asked; the clock is driven.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"
#include "gameplay/run/GameManager.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/time/GameTime.h"
#include "leaderboard/panel/LeaderboardsPanelComponents.h"
#include "tests/progression/ProgressionFixture.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/UiGameComponents.h"
#include "ui/game/common/CommonUi.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/manager/UiManager.h"

// Adds nothing to UiElement. BuildInterface puts it on objects with the expected names, so the
// lookups by name in PanelsUp find a panel there.
class StandInPanel final : public UiElement {
  COMPONENT_TYPE(StandInPanel)
};

// Works in two directions: the counters and lists are written by the fakes, while adsEnabled,
// videoReady, roadMapDue and keyCount are answers a test sets. The fakes read the answers at the
// time of the call, so a change made in the middle of a test counts from the next question on.
struct ServiceLog {
  int restarts = 0;
  bool adsEnabled = true;
  bool videoReady = true;
  bool roadMapDue = false;
  int keyCount = 0;
  std::vector<std::string> videoPlacements;
  // Callbacks of the latest video request. Neither runs until the test calls it, which lets a test
  // choose how long the video lasts and how it ends. A second request replaces both, and calling
  // one before any request throws std::bad_function_call.
  std::function<void()> pendingSuccess, pendingFailure;
  std::vector<std::string> sounds;  // "set/name@pitch"
  std::vector<MenuServices::Vibration> vibrations;
  int rateOpens = 0;
  int reschedules = 0;
  std::vector<int32_t> openedCards;
};

class MenuFixture : public ProgressionFixture {
 protected:
  static constexpr float WIDTH = 576;
  static constexpr float HEIGHT = 1280;
  // File names under prefabs/ui without the extension, instantiated in this order. The first that
  // fails to load ends BuildInterface through its ASSERT.
  static constexpr const char* MENUS[] = {"Inventory", "ProgressBar", "BonusLevelGroup", "InGameMenu", "StartMenu",
                                          "WinMenu",   "BonusWinMenu", "FailMenu",       "SettingsMenu", "MessageBox",
                                          "RateOffer", "WaitOverlay", "Flash",          "InventoryEffects"};

  // The order counts: component types are registered before BuildInterface loads prefabs that hold
  // them, and the services are in place before BeforeStart, so an override there can replace one
  // of them.
  void SetUp() override {
    ProgressionFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    GameTime::ResetForTests();
    engine::Screen::SetSize(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    engine::TweenManager::Install(engine());
    engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(WIDTH, HEIGHT));
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    RegisterUiGameComponents();
    RegisterLeaderboardsPanelComponents();  // the win menu holds the leaderboard panel
    InstallServices();
    BeforeStart();
    StartProcess();
    kept_->AddComponent<GameTime>();
    kept_->AddComponent<Preferences>();
    run_ = &engine::GameObject::Create("GameManager").AddComponent<gameplay::GameManager>();
    BuildInterface();
    RunFrames(1);
  }
  void TearDown() override {
    ProgressionFixture::TearDown();
    MenuServices::Reset();
    GameTime::ResetForTests();
    engine::Screen::ResetToDefaults();
    engine::Log::SetStderrEnabled(true);
  }

  // Runs once the scratch data folder exists and before the managers read it.
  virtual void BeforeStart() {}

  // The lambdas capture this, not copies of the values, so they follow services_ as the test
  // changes it.
  void InstallServices() {
    MenuServices& s = MenuServices::Get();
    s.restartGameScene = [this] { ++services_.restarts; };
    s.areAdsEnabled = [this] { return services_.adsEnabled; };
    s.isRewardedAdReady = [this] { return services_.videoReady; };
    s.showRewardedAd = [this](const std::string& placement, std::function<void()> success,
                              std::function<void()> failure) {
      services_.videoPlacements.push_back(placement);
      services_.pendingSuccess = std::move(success);
      services_.pendingFailure = std::move(failure);
    };
    s.playSound = [this](std::string_view set, std::string_view name, float pitch) {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "%.2f", pitch);
      services_.sounds.push_back(std::string(set) + "/" + std::string(name) + "@" + buffer);
    };
    s.vibrate = [this](MenuServices::Vibration kind) { services_.vibrations.push_back(kind); };
    s.roadMapShouldBeVisible = [this] { return services_.roadMapDue; };
    s.chestRoomKeyCount = [this] { return services_.keyCount; };
    s.openRatePage = [this] { ++services_.rateOpens; };
    s.notificationPreferenceChanged = [this] { ++services_.reschedules; };
    s.openChallengeCard = [this](int32_t index) { services_.openedCards.push_back(index); };
  }

  void BuildInterface() {
    root_ = &engine::GameObject::Create("UiManager");
    commonUi_ = &root_->AddComponent<CommonUi>();
    auto& uiCamera = engine::GameObject::Create("UICamera");
    uiCamera.transform().SetLocalPosition({0, 0, -100});
    uiCamera_ = &uiCamera.AddComponent<engine::Camera>();
    uiCamera_->projection = engine::CameraProjection::Orthographic;
    canvasObject_ = &engine::GameObject::Create("Canvas", root_);
    auto& canvas = canvasObject_->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera = uiCamera_;
    canvasObject_->AddComponent<engine::CanvasScaler>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    for (const char* name : MENUS) {
      auto prefab = engine::Prefab::Load(std::string("prefabs/ui/") + name + ".json");
      ASSERT_TRUE(prefab && prefab->Instantiate(canvasObject_)) << name;
    }
    for (const char* name : {"ScoreGroup", "ChallengeStartMenu"}) {
      auto& object = engine::GameObject::Create(name, canvasObject_);
      engine::RectTransform::Of(object).StretchToParent();
      object.AddComponent<StandInPanel>();
    }
    manager_ = &root_->AddComponent<UiManager>();
  }

  // Runs `seconds` of real time in frames of `frame` seconds. The interface is laid out before
  // each frame, as drawing it would, so widgets stand at their world positions.
  void Advance(double seconds, double frame = 1.0 / 60) {
    engine().clock().SetVirtualFrameTime(frame);
    // Rounds to the nearest whole frame and runs at least one: 0.05 s at 1/60 is 3 frames, 0.02 s
    // gives 1.7 and is cut to 1, and 0 s still runs 1.
    int frames = std::max(static_cast<int>(seconds / frame + 0.5), 1);
    for (int i = 0; i < frames; ++i) {
      engine::UiSystem::Get().UpdateLayout();
      RunFrames(1);
    }
  }
  void SetTimeScale(float scale) { engine().clock().SetTimeScale(scale); }

  // A game-scene start as the transition raises it.
  void Init() {
    // End comes first, so a second Init in the same test closes the earlier scene before the next
    // one is prepared, as a restart would.
    events_->Call<Events::Core::End>();
    events_->Call<Events::Core::PreInit>();
    events_->Call<Events::Core::Init>();
  }
  void Start() { events_->Call<Events::Progression::Start>(); }
  void RaiseWin() { events_->Call(Events::Progression::Win(0, false, 0)); }
  // The defaults describe a revivable fail, so a plain RaiseFail() meets that condition of the
  // second chance.
  void RaiseFail(int32_t percent = 40, bool canRevive = true) {
    events_->Call(Events::Progression::Fail(percent, canRevive));
  }
  void Revive() { events_->Call<Events::Progression::Revive>(); }

  // Panel and Widget dereference what Find returns, so the object has to exist. For a name that
  // may be absent use IsUp, which answers false.
  engine::GameObject& Panel(const std::string& name) { return *canvasObject_->Find(name); }
  engine::GameObject& Widget(const std::string& path) { return *canvasObject_->Find(path); }
  bool IsUp(const std::string& name) {
    engine::GameObject* object = canvasObject_->Find(name);
    return object && Ui::IsActive(*object);
  }
  // The names of the panels up now, out of `candidates`.
  std::vector<std::string> Up(std::initializer_list<const char*> candidates) {
    std::vector<std::string> up;
    for (const char* name : candidates)
      if (IsUp(name)) up.emplace_back(name);
    return up;
  }
  // The result follows the order of this list, not the order in which the panels were shown, so a
  // test can compare the whole vector.
  std::vector<std::string> PanelsUp() {
    return Up({"StartMenu", "ProgressBar", "ScoreGroup", "BonusLevelGroup", "ChallengeStartMenu", "InGameMenu",
               "WinMenu", "BonusWinMenu", "FailMenu", "SettingsMenu", "MessageBox", "Inventory/Gems",
               "Inventory/Keys"});
  }
  // Invokes the button's event directly, past the event system: whether the button is
  // interactable, visible or covered is not looked at here, and a test that cares has to check
  // that itself. The ASSERT leaves just this function; the test body goes on.
  void Click(const std::string& path) {
    auto* button = Widget(path).GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
  }

  ServiceLog services_;
  gameplay::GameManager* run_ = nullptr;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* canvasObject_ = nullptr;
  CommonUi* commonUi_ = nullptr;
  engine::Camera* uiCamera_ = nullptr;
  UiManager* manager_ = nullptr;
};
