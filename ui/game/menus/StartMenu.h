#pragma once
// The panel in front of every common level before the first touch: the settings, share and
// Instagram buttons and a bar of bottom buttons built once from the configured list, each locked
// until its level and marked by a badge when its feature has something ready. The bar hides while
// the level is below the configured minimum and slides in after the delay that the show brings.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "ui/framework/panels/UiElement.h"
#include "ui/game/menus/StartMenuConfig.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class StartMenu final : public UiElement {
  COMPONENT_TYPE(StartMenu)
 public:
  static constexpr float BAR_HIDE_OFFSET = 60;
  static constexpr float BAR_MOVE_DURATION = 0.2f;
  static constexpr float NO_BANNER_BAR_Y = 15;
  static constexpr float RATE_DELAY = 0.1f;

  StartMenuConfig config;
  bool rateInProgress = false;
  float buttonsBarInitialY = -1;
  float buttonsBarHeight = -1;
  bool buttonsBarCreated = false;

  // `data`: the delay in seconds (a float) before the bottom bar may appear.
  void OnShow(const UiData& data) override;
  void OnHide() override;
  bool OnShowRequiresData() override { return true; }

  void OnSettingsButtonPressed();
  void OnShareButtonPressed();
  void OnInstagramButtonClicked();
  void OnRateButtonPressed();

  bool CanShowBottomButtons() const;
  bool IsBottomButtonLocked(size_t index) const;
  static int32_t GetNotificationsCount(BottomButton type);
  // The bar's button of list entry `index`; null when that entry could not be built.
  engine::GameObject* BottomButtonAt(size_t index) const;
  float ShownBarY() const { return buttonsBarInitialY; }

  // `config`: the asset path of the start menu's configuration.
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void BuildBar();
  void RefreshBadges();
  void RefreshLocks();
  void AnimateButtonsBar(bool show, bool force);
  engine::RectTransform* Bar() const;
  engine::Routine ShowButtonsOnStart(float delay);
  engine::Routine GoToRatePageInMarket();

  std::string configPath_ = StartMenuConfig::ASSET_PATH;
  // One per configured entry, in list order; empty where the entry could not be built.
  std::vector<engine::Handle<engine::GameObject>> bottomButtons_;
};
