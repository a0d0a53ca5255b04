#pragma once
// The panel of a won common level or challenge: the banner, then the Next button, or the chest
// room offer when it is due, and the Instagram follow offer when the offers say so. A challenge
// won again restarts on its own after 1.7 s. Every way out restarts the game scene, except the
// chest room offer, which hands over to the chest room. The run's wins carry no reward, so the
// presentation of a positive reward is not built.
#include "engine/routine/Routine.h"
#include "kernel/events/ProgressionEvents.h"
#include "ui/framework/panels/UiElement.h"

class WinMenu final : public UiElement {
  COMPONENT_TYPE(WinMenu)
 public:
  static constexpr int32_t INSTAGRAM_REWARD = 50;
  static constexpr int INSTAGRAM_PARTICLES = 30;

  bool nextButtonPressed = false;
  bool shouldShowChestRoom = false;
  bool wasChallenge = false;
  bool wasPerfect = false;
  bool instagramOfferAcceptedOnce = false;
  bool gameLostFocus = false;

  // `data`: the win event.
  void OnShow(const UiData& data) override;
  bool OnShowRequiresData() override { return true; }

  void OnNextPressed();
  void OnChestRoomButtonPressed();
  void OnInstagramOfferAccepted();
  // The "Leaderboards" group shown and its panel filled; the console's "leaderboards.show" while
  // the menu is up (no win of the game carries the points that would show it).
  void ShowLeaderboards();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  engine::Routine BannerTexts();
  engine::Routine FinishedAgain();
  engine::Routine ShowReward(Events::Progression::Win win);
  engine::Routine InstagramReward();
  engine::Routine OpenInstagram();

  int pauseListener_ = -1;
};
