#pragma once
// The chest room: nine chests, three keys and up to two best prizes. A tap on a closed chest
// spends a key and opens it on a drawn prize, gems or a skin unlocked at once. After a turn's
// third key a rewarded video gives three more, at most twice a visit, or the player leaves.
// Leaving restarts the game scene, never into a bonus level. Every wait runs in real time.
//
// A chest's key and prize are written together when the prize shows; an opening cut short (the
// room left, the scene torn down) pays at once, so no key is spent without its prize.
#include <optional>
#include <vector>

#include "engine/routine/Routine.h"
#include "metagame/chestroom/ChestRoomRewards.h"
#include "ui/framework/panels/UiElement.h"

class ChestRoomChestController;
class ChestRoomSpecialRewardController;

class ChestRoomMenu final : public UiElement {
  COMPONENT_TYPE(ChestRoomMenu)
 public:
  static constexpr int CHEST_COUNT = 9;
  static constexpr int KEY_COUNT = 3;
  static constexpr int SPECIAL_REWARD_SLOTS = 2;
  static constexpr float NO_THANKS_DELAY = 3;
  static constexpr float KEY_STEP = 0.1f;
  static constexpr const char* REFILL_PLACEMENT = "chest-room-extra-keys";

  static engine::Handle<ChestRoomMenu> instance;

  void OnShow() override;
  void OnHide() override;
  // The back key is taken and does nothing.
  bool HandleBackButton() override { return true; }

  void OnChestClicked(int index);
  void OnKeyRefillClicked();
  void OnAdSeenSuccessfully();
  void OnNoThanksClicked();
  void OnNextClicked();
  void Exit();
  void ShowKeyRefillButtons();
  void ShowNextButton();
  void WakeUpKeys();
  void ResetSpecialRewardGroup();
  void ResetBlockGroup();
  void ResetKeyGroup();
  void SetSpecialRewardsText(int count);

  bool Showing() const { return showing; }
  // Openings whose prize has not shown (and is not paid) yet.
  size_t PendingPrizeCount() const { return pending_.size(); }

  std::vector<int> clickedBlockIndexes;
  int keyUsed = 0;
  int keyRefilled = 0;

 protected:
  void OnDestroy() override;

 private:
  struct Opening {
    int id;
    ChestRoom::RewardToken token;
  };

  void LookUpSceneObjects();
  void ShowBestPrizes();
  engine::Routine OpenChest(int index, int keyNumber, int openingId, bool special);
  engine::Routine KeyWakeUp();
  engine::Routine KeyRefillButtons();
  void ShowPrize(int index, const ChestRoom::RewardToken& token);
  void ShowSkin(engine::GameObject& holder, const ChestRoom::SpecialReward& skin);
  void ShowGems(engine::GameObject& holder, int32_t gems);
  void EndTurn();
  void FadeOutKeys();
  // Pays the opening once; false when it was paid already.
  bool Pay(int openingId);
  void PayPendingPrizes();
  void ForEachOtherChest(int index, void (ChestRoomChestController::*call)());

  bool initialized = false;
  bool showing = false;
  engine::Handle<engine::GameObject> panel;
  std::vector<engine::Handle<engine::GameObject>> blocks;
  std::vector<engine::Handle<engine::GameObject>> keys;
  std::vector<engine::Handle<ChestRoomSpecialRewardController>> specialRewards;
  engine::Handle<engine::GameObject> keyRefillButton, noThanksButton, nextButton;
  engine::RoutineId refillRoutine_;
  std::vector<Opening> pending_;
  int nextOpeningId_ = 0;
};
