/*
 * Sets up a playable game with both daily screens for the tests that derive from it.
 * InstallInterface must run before StartProcess, since it registers the component types, and
 * BuildScreens after it, since it needs the live event manager. Presses on the menus reach the
 * scripted ad provider, whose stored callbacks AnswerVideo calls, while panel operations and gem
 * particle events are recorded in calls and particles_. After a restart BuildScreens has to run
 * again.
 */
#pragma once
// The daily features with their two screens under a canvas, built from the shipped prefabs, the
// gem balance, and the advertising scheduler over the scripted provider, whose videos the test
// answers. The panel manager records the operations the screens invoke.

#include <string>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/UiEvents.h"
#include "kernel/time/GameTime.h"
#include "progression/gems/GemManager.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdManager.h"
#include "tests/metagame/daily/DailyFixture.h"
#include "tests/services/ads/ScriptedAdProvider.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/UiGameComponents.h"
#include "ui/game/daily/DailyMissionItem.h"
#include "ui/game/daily/DailyMissionsMenu.h"
#include "ui/game/daily/DailyRewardItem.h"
#include "ui/game/daily/DailyRewardMenu.h"

class RecordingDailyPanels : public UiManagerBase {
  COMPONENT_TYPE(RecordingDailyPanels)
 public:
  std::vector<std::string> calls;

 protected:
  void Init() override {
    // Capturing name by value copies a pointer to a string literal, which stays valid after the
    // loop.
    for (const char* name : {"HideDailyMissionsMenu", "HideDailyRewardMenu", "OnAdRequested", "OnAdRequestOver"})
      RegisterOperation(name, [this, name](std::span<const UiData>) { calls.push_back(name); });
    RegisterOperation("ShowMessage", [this](std::span<const UiData>) { calls.push_back("ShowMessage"); });
  }
};

class DailyScreenFixture : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    InstallInterface();
    StartProcess();
    BuildScreens();
  }
  // The shipped assets, the tweens and the interface's component types, before any process starts.
  void InstallInterface() {
    engine::Paths::SetAssetDir(ASSET_DIR);
    GameTime::ResetForTests();
    engine::TweenManager::Install(engine());
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    RegisterUiGameComponents();
  }

  void AddManagers(engine::GameObject& kept) override {
    kept.AddComponent<DebugShortcuts>();
    kept.AddComponent<GameTime>();
    kept.AddComponent<GemManager>();
    // Set anew each time the managers are added, so that AnswerVideo speaks to the provider of the
    // running process.
    provider_ = &kept.AddComponent<ScriptedAdProvider>();
    kept.AddComponent<AdConfig>();
    kept.AddComponent<AdManager>();
  }
  void BuildScreens() {
    engine::GameObject& ui = engine::GameObject::Create("UI");
    engine::GameObject& canvas = engine::GameObject::Create("Canvas", &ui);
    canvas.AddComponent<engine::Canvas>();
    panels_ = &ui.AddComponent<RecordingDailyPanels>();
    missionsMenu_ = Instantiate<DailyMissionsMenu>("prefabs/ui/DailyMissionsMenu.json", canvas);
    rewardMenu_ = Instantiate<DailyRewardMenu>("prefabs/ui/DailyRewardMenu.json", canvas);
    RunFrames(1);
    // The listener belongs to the current event manager, so each BuildScreens adds its own;
    // particles_ is not cleared and keeps growing across rebuilds.
    EventManager::instance->AddListener<Events::UI::AddGemParticlesWorld>(
        EventOwner::Plain(this, "test"), std::function<void(const Events::UI::AddGemParticlesWorld&)>(
                                             [this](const Events::UI::AddGemParticlesWorld& e) {
                                               particles_.push_back(e.particleCount);
                                             }));
  }
  template <class Menu>
  Menu* Instantiate(const std::string& path, engine::GameObject& canvas) {
    auto prefab = engine::Prefab::Load(path);
    engine::GameObject* screen = prefab ? prefab->Instantiate(&canvas) : nullptr;
    return screen ? screen->GetComponent<Menu>() : nullptr;
  }
  // The half rounds to the nearest frame. With frames of 1/60 s, 0.2 s is 12; a quotient of 11.999
  // would otherwise be cut to 11.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / testing_support::FRAME_TIME + 0.5)); }

  // Answers the video the screen asked for last; `paid` false closes it early.
  void AnswerVideo(bool paid) {
    // Reports every recorded load as ready; the two frames after it let the scheduler show the
    // video.
    for (auto& load : provider_->rewardedLoads) load.success(load.zone, std::make_shared<std::string>(load.zone));
    RunFrames(2);
    // A fatal assertion leaves only this helper, so the test goes on with its next line.
    ASSERT_FALSE(provider_->rewardedShows.empty()) << "no video was shown";
    // The last show is taken to be the pending one, so call this once for each video asked for.
    auto& show = provider_->rewardedShows.back();
    paid ? show.reward(show.placement) : show.incomplete(show.placement);
    RunSeconds(0.2);
  }
  size_t VideosShown() const { return provider_->rewardedShows.size(); }
  int32_t Gems() const { return GemManager::instance->GetGemCount(); }

  ScriptedAdProvider* provider_ = nullptr;
  RecordingDailyPanels* panels_ = nullptr;
  DailyMissionsMenu* missionsMenu_ = nullptr;
  DailyRewardMenu* rewardMenu_ = nullptr;
  std::vector<int32_t> particles_;
};
